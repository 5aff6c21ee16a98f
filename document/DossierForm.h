#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "DossierChecks.h"
#include "DossierFormDef.h"
#include "DossierMemos.h"
#include "DossierText.h"
#include "ElementType.h"
#include "UserText.h"

// The binding model of a dossier form: the dossier and notice texts of one element and the values
// of the form's fields, bound to spans of those texts. Reading fills the values from the texts;
// every change of a value writes it back and runs its check. The editor is a view over this, the
// command-line tool reads through it.

namespace zandavo {

enum class TFieldStatus : std::uint8_t { fsNormal, fsRed };

// The two texts of a dossier element.
struct TDossierTexts {
    TTextLines dossier;
    TTextLines notice;
};

// Where a dossier's template texts come from: called only for an element without lines.
using TDossierTemplateSource = std::function<TDossierTexts()>;

class TDossierForm
{
public:
    // kind must be one of the form's two kinds.
    TDossierForm(const TDossierFormDef &form, TElementType kind);

    const TDossierFormDef &Form() const { return m_form; }
    TElementType Kind() const { return m_kind; }
    bool IsDisabledKind() const { return m_kind == m_form.disabledKind; }

    // Fills the texts from the element's lines, split where the notice starts (NoticeStart), or
    // from the templates when the element has no lines (trailing empty lines do not count; the
    // templates' lines are split as their saved element's will be), and reads the form. A stored dossier shorter than the form's fewest lines is kept as
    // it is: read-only, saved unchanged.
    void Load(const TTextLines &elementLines, const TDossierTemplateSource &templates);
    // A dossier text file in place of the dossier text; accepted when it has the form's fewest
    // lines and its first two lines name the federation and the dossier. Refused: the form starts
    // from the templates, with empty memos. Whether it was accepted.
    bool Import(const TTextLines &fileLines, const TDossierTemplateSource &templates);
    // The element's lines: the typed dates normalised, the memos written back, then the dossier
    // text and the notice text. False, and the lines unchanged, when a typed date is no date.
    bool Save(TTextLines &elementLines);

    // Leaving a typed date: rewrites it as "dd/mm/yyyy". False when it is no date (kDateError).
    bool LeaveDate(int i);
    static constexpr TTextKey kDateError = TTextKey::DossierDateFormat;

    bool ReadOnly() const { return m_readOnly; }
    // Why the form is read-only, or empty.
    std::string Warning() const { return EnglishText(m_warning); }
    const TText &WarningText() const { return m_warning; } // for the desktop program to translate

    const TTextLines &DossierText() const { return m_texts.dossier; }
    const TTextLines &NoticeText() const { return m_texts.notice; }
    // Line 2 of the dossier, or the kind's default element name for a text of fewer lines.
    std::string Heading() const;
    int TemplateYear() const { return m_templateYear; }

    // Fields, in the form's order.
    int FieldCount() const { return int(m_form.fields.size()); }
    const TDossierFieldDef &Field(int i) const { return m_form.fields[std::size_t(i)]; }
    int IndexOf(std::string_view name) const;
    TDossierChoices Choices(int i) const;
    // Shown for the element's kind.
    bool Shown(int i) const;
    // Shown, its line found in the text, allowed by the template year, and the form not
    // read-only.
    bool Enabled(int i) const;
    // The dossier line the field is bound to (1-based), as found in the text.
    int Line(int i) const { return m_fields[std::size_t(i)].line; }
    // The shown value (Windows-1252): a text, a choice's text, a date "yyyy-mm-dd", a site code.
    const std::string &Value(int i) const { return m_fields[std::size_t(i)].value; }
    // The selected choice, -1 when none.
    int ChoiceIndex(int i) const;
    TFieldStatus Status(int i) const { return m_fields[std::size_t(i)].status; }

    // The user's change: the value is written into the texts and its check runs (which may
    // change computed fields and colours). False when the field cannot be changed.
    bool SetValue(int i, std::string_view value);
    bool SetChoice(int i, int choice);

    // The memos as read from the texts (or as last set).
    const TTextLines &Memo(TDossierMemo memo) const { return m_memos[memo]; }
    // Whether the memo's section exists with its markers on both sides (a damaged dossier may
    // lack them); only then is the memo written.
    bool HasMemoSection(TDossierMemo memo) const;
    // Sets the memo and writes it into its section; lines that the next reading would take as a
    // marker are changed first. Returns whether any was.
    bool SetMemo(TDossierMemo memo, TTextLines lines);

    // "0.266 (0.261-0.271)".
    std::string RatioCaption(TRampRow row) const;

    // The current year, for two-digit years in dates; tests fix it.
    void SetCurrentYear(int year) { m_currentYear = year; }

private:
    struct TFieldState {
        int line = 0;
        bool lineFound = true; // the line (and a list's lines) exist in the text
        bool itemFound = true;
        std::string value;
        TFieldStatus status = TFieldStatus::fsNormal;
    };

    void ReadForm();
    void BindLines();
    void ReadField(int i);
    void WriteField(int i);
    void RunCheck(int i);
    void SetComputed(int i, const std::string &value);
    // Shows a computed ratio in its field, rounded to fit its span; the value shown.
    long double ShowRatio(int i, long double ratio, int decimals);
    void SetStatus(int i, bool red);
    // Red outside the range; with keepWhileEmpty an empty field keeps its colour.
    void CheckRange(int i, TCheckRange range, bool keepWhileEmpty = false);
    void CheckDeviation();
    void CheckOlderDeviation();
    void WriteSpan(TTextLines &text, int line, int column, int width, const std::string &value);
    bool SpanEndsBeyond(const TTextLines &text, int line, int lastColumn) const;
    void CheckAverageWidths(int changed);
    void ComputeApron();
    void ComputeRampRow(int row);
    long double Number(int i) const;
    bool Readable(int i) const;
    static TDossierTexts SplitTexts(const TTextLines &elementLines);
    void StartFromTemplates(const TDossierTemplateSource &templates);
    std::string WrittenValue(int i) const;

    const TDossierFormDef &m_form;
    TElementType m_kind;
    TDossierTexts m_texts;
    std::vector<TFieldState> m_fields;
    std::array<TTextLines, kDossierMemoCount> m_memos;
    TTextLines m_storedLines; // a read-only dossier's lines, saved back unchanged
    bool m_readOnly = false;
    TText m_warning; // key Count: none
    bool m_reading = false;
    int m_templateYear = 0;
    int m_currentYear = 0;
    // Fields found by role, -1 when the form has none.
    std::array<std::array<int, kRampValueCount>, kRampRowCount> m_rampFields{};
    std::vector<int> m_deviationFields;
    std::vector<int> m_averageWidthFields;
    std::vector<int> m_apronFields;
    int m_apronRatio = -1;
};

} // namespace zandavo
