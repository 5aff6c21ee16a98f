/*
 * Binds one dossier form definition to an element's text lines. For each field it keeps a value, a
 * line and a red or normal status. Load or Import fills m_texts, which holds the dossier and
 * notice parts. ReadForm then locates every field's line through BindLines, reads the readable
 * fields, runs their checks and recomputes the ratio fields. SetValue and SetChoice write an
 * edited value straight into the texts and re-run its check, so Save only joins the two parts
 * again. While the whole form is read, m_reading stops writes and deferred computations.
 * m_readOnly freezes a stored form that is too short. The index lists built in the constructor
 * link the checks to the shown fields.
 */
#include "DossierForm.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "AsciiText.h"

namespace zandavo {

namespace {

// BindLines bounds checklist section h by heading h and heading h+1. The order must therefore
// follow dsBoat to dsJump, with JUMP SETUP closing the jump checklist.
constexpr std::array<std::string_view, 5> kHeadings = {"BOAT CHECKLIST", "SLALOM CHECKLIST",
                                                       "TRICKS CHECKLIST", "JUMP CHECKLIST",
                                                       "JUMP SETUP"};
constexpr std::string_view kRampSetting = "RAMP SETTING";
constexpr std::string_view kOlderChecklist = "HOMOLOGATOR'S CHECKLIST";
// A typed value equal to a limit in decimal counts as inside; this matches the allowance InRange
// uses.
constexpr long double kSlack = 1e-9L;

// Slides a window of wanted's length over text and compares each position without regard to case.
bool ContainsNoCase(std::string_view text, std::string_view wanted)
{
    if (wanted.size() > text.size())
        return false;
    for (std::size_t i = 0; i + wanted.size() <= text.size(); ++i)
        if (EqualsNoCase(text.substr(i, wanted.size()), wanted))
            return true;
    return false;
}

// The year comes from the system clock. It is fixed in m_currentYear at construction and passed to
// the date readers.
int ThisYear()
{
    using namespace std::chrono;
    return int(year_month_day(floor<days>(system_clock::now())).year());
}

// Clears a flag when leaving the scope, also by an exception.
class TFlagGuard
{
public:
    // The destructor sets the flag to false rather than back to its earlier value. Copying is
    // deleted so only one guard clears it.
    explicit TFlagGuard(bool &flag) : m_flag(flag) { m_flag = true; }
    ~TFlagGuard() { m_flag = false; }
    TFlagGuard(const TFlagGuard &) = delete;
    TFlagGuard &operator=(const TFlagGuard &) = delete;

private:
    bool &m_flag;
};

} // namespace

// Throws std::invalid_argument for a kind that is neither of the form's two. Only shown fields
// enter the index lists. The ramp grid starts at -1 so ComputeRampRow can skip a row that lacks a
// field.
TDossierForm::TDossierForm(const TDossierFormDef &form, TElementType kind)
    : m_form(form), m_kind(kind), m_fields(form.fields.size()), m_currentYear(ThisYear())
{
    if (kind != form.classicKind && kind != form.disabledKind)
        throw std::invalid_argument("not a kind of this dossier form");
    for (auto &row : m_rampFields)
        row.fill(-1);
    for (int i = 0; i < FieldCount(); ++i) {
        const TDossierFieldDef &f = Field(i);
        if (!Shown(i))
            continue;
        if (f.rampRow >= 0 && f.rampValue >= 0)
            m_rampFields[std::size_t(f.rampRow)][std::size_t(f.rampValue)] = i;
        // CheckDeviation takes the first dcDeviation field as the centre and the second as the
        // point, so the field table's order matters.
        if (f.check == TDossierCheck::dcDeviation)
            m_deviationFields.push_back(i);
        if (f.check == TDossierCheck::dcAverageWidth)
            m_averageWidthFields.push_back(i);
        if (f.check == TDossierCheck::dcApron)
            m_apronFields.push_back(i);
        // Compared exactly here, while IndexOf ignores case.
        if (f.name == "EditApronRatio")
            m_apronRatio = i;
    }
}

// A linear search that returns the first case-insensitive match, hidden fields included, or -1.
int TDossierForm::IndexOf(std::string_view name) const
{
    for (int i = 0; i < FieldCount(); ++i)
        if (EqualsNoCase(Field(i).name, name))
            return i;
    return -1;
}

TDossierChoices TDossierForm::Choices(int i) const
{
    const TDossierFieldDef &f = Field(i);
    // Homologation fields offer the list for the element's kind instead of their own choices.
    if (f.flags & ffHomologation)
        return IsDisabledKind() ? m_form.disabledHomologation : m_form.classicHomologation;
    return f.choices;
}

bool TDossierForm::Shown(int i) const
{
    return (Field(i).variants & (IsDisabledKind() ? dvDisabled : dvClassic)) != 0;
}

bool TDossierForm::Readable(int i) const
{
    const TFieldState &s = m_fields[std::size_t(i)];
    return Shown(i) && s.lineFound && s.itemFound
           && (!(Field(i).flags & ffNewWidth) || m_templateYear > 2023);
}

bool TDossierForm::Enabled(int i) const { return !m_readOnly && Readable(i); }

// The stored value must equal a choice exactly. An empty or unmatched value gives -1.
int TDossierForm::ChoiceIndex(int i) const
{
    const TDossierChoices choices = Choices(i);
    const std::string &value = Value(i);
    for (std::size_t c = 0; c < choices.size(); ++c)
        if (choices[c] == value)
            return int(c);
    return -1;
}

std::string TDossierForm::Heading() const
{
    // The second dossier line is the heading; a text shorter than two lines uses the kind's
    // default name.
    if (m_texts.dossier.size() < 2)
        return std::string(DefaultElementName(m_kind));
    return m_texts.dossier[1];
}

std::string TDossierForm::RatioCaption(TRampRow row) const
{
    return RatioToleranceCaption(m_kind, row);
}

// The dossier and notice texts of an element's lines: the notice from where NoticeStart finds it.
TDossierTexts TDossierForm::SplitTexts(const TTextLines &elementLines)
{
    // Lines before NoticeStart's index form the dossier part, and the rest form the notice.
    const auto noticeStart = elementLines.begin() + std::ptrdiff_t(NoticeStart(elementLines));
    return {TTextLines(elementLines.begin(), noticeStart),
            TTextLines(noticeStart, elementLines.end())};
}

void TDossierForm::StartFromTemplates(const TDossierTemplateSource &templates)
{
    const TDossierTexts texts = templates ? templates() : TDossierTexts{};
    // Split as the saved lines will be when the element is read again: a template whose own lines
    // put the notice's start elsewhere (a notice title in the dossier, the dossier's end marker
    // lines only in the notice) opens as its saved element will, and saving settles at once.
    TTextLines lines = texts.dossier;
    lines.insert(lines.end(), texts.notice.begin(), texts.notice.end());
    m_texts = SplitTexts(lines);
}

void TDossierForm::Load(const TTextLines &elementLines, const TDossierTemplateSource &templates)
{
    m_readOnly = false;
    m_warning = {};
    m_storedLines.clear();
    // Trailing empty lines do not count: the homologation file separates its sections by one.
    auto end = elementLines.end();
    // Trailing blank lines are skipped only when counting. SplitTexts and m_storedLines still get
    // elementLines in full.
    while (end != elementLines.begin() && Trimmed(*(end - 1)).empty())
        --end;
    const int count = int(end - elementLines.begin());
    if (count == 0) {
        StartFromTemplates(templates);
    } else {
        m_texts = SplitTexts(elementLines);
        // The warning carries the counted lines and the form's minimum.
        if (count < m_form.fewestLines) {
            // Never replaced by the templates: shown as stored and saved back unchanged.
            m_readOnly = true;
            m_storedLines = elementLines;
            m_warning = {TTextKey::DossierShortForm,
                         {std::to_string(count), std::to_string(m_form.fewestLines)}};
        }
    }
    ReadForm();
}

bool TDossierForm::Import(const TTextLines &fileLines, const TDossierTemplateSource &templates)
{
    m_readOnly = false;
    m_warning = {};
    m_storedLines.clear();
    // The size test runs first, so the first two lines are only looked at in a file of at least
    // fewestLines lines. An accepted file replaces only the dossier part; the notice part is kept.
    const bool accepted = int(fileLines.size()) >= m_form.fewestLines
                          && ContainsNoCase(fileLines[0], m_form.federationMark)
                          && ContainsNoCase(fileLines[1], "Homologation Dossier");
    if (accepted)
        m_texts.dossier = fileLines;
    else
        StartFromTemplates(templates);
    ReadForm();
    return accepted;
}

// Returns true for any field that is not a typed date, that is blank or that is disabled. Returns
// false only when the value cannot be normalised. A normalised form that differs from the typed
// one replaces it and is written.
bool TDossierForm::LeaveDate(int i)
{
    if (i < 0 || i >= FieldCount() || Field(i).kind != TDossierFieldKind::fkTypedDate)
        return true;
    if (Trimmed(Value(i)).empty() || !Enabled(i))
        return true;
    const auto date = NormaliseTypedDate(Value(i), m_currentYear);
    if (!date)
        return false;
    if (*date != Value(i)) {
        m_fields[std::size_t(i)].value = *date;
        WriteField(i);
    }
    return true;
}

// A read-only form gives back its stored lines unchanged. A typed date that fails to normalise
// stops the save before elementLines is assigned.
bool TDossierForm::Save(TTextLines &elementLines)
{
    if (m_readOnly) {
        elementLines = m_storedLines;
        return true;
    }
    for (int i = 0; i < FieldCount(); ++i)
        if (!LeaveDate(i))
            return false;
    // The memos are in the texts since they were set; a memo never set leaves its section's
    // lines as they were read.
    elementLines = m_texts.dossier;
    elementLines.insert(elementLines.end(), m_texts.notice.begin(), m_texts.notice.end());
    return true;
}

bool TDossierForm::HasMemoSection(TDossierMemo memo) const
{
    // The remarks memo lives in the notice part; all other memos live in the dossier part.
    const auto section =
        FindMemoSection(memo == dmNoticeRemarks ? m_texts.notice : m_texts.dossier, memo);
    return section && section->marked;
}

bool TDossierForm::SetMemo(TDossierMemo memo, TTextLines lines)
{
    // m_memos keeps the lines as given, before DefuseMarkerLines sees them. The result reports
    // DefuseMarkerLines' return even when nothing is written.
    m_memos[memo] = lines;
    const bool defused = DefuseMarkerLines(lines);
    if (m_readOnly)
        return defused;
    TTextLines &text = memo == dmNoticeRemarks ? m_texts.notice : m_texts.dossier;
    const auto section = FindMemoSection(text, memo);
    if (!section || !section->marked)
        return defused;
    // An unchanged memo leaves its section as it stands (its blank lines included).
    const auto full = [](const std::string &line) { return !Trimmed(line).empty(); };
    const auto first = std::find_if(lines.begin(), lines.end(), full);
    const auto last = std::find_if(lines.rbegin(), lines.rend(), full).base();
    // The memo, trimmed of its leading and trailing blank lines, is compared with the section; an
    // all-blank memo is compared with emptiness. The section is rewritten only when they differ,
    // so its blank padding survives an unchanged memo.
    if (first < last ? ReadMemo(text, *section) != TTextLines(first, last)
                     : !ReadMemo(text, *section).empty())
        WriteMemo(text, *section, std::move(lines));
    return defused;
}

void TDossierForm::ReadForm()
{
    {
        // The guard makes WriteField do nothing and defers apron and ramp computation. Its scope
        // ends before the computations below, so the computed ratios are written into the texts.
        const TFlagGuard reading(m_reading);
        m_templateYear = 0;
        if (m_texts.dossier.size() >= 2) {
            const std::string_view line2 = m_texts.dossier[1];
            if (line2.size() >= 4) {
                // Only four leading digits count; a second line starting "2024" gives 2024. This
                // must be set before BindLines and Readable run, because new-width fields depend
                // on it.
                const std::string_view digits = line2.substr(0, 4);
                if (digits.find_first_not_of("0123456789") == std::string_view::npos)
                    m_templateYear = std::stoi(std::string(digits));
            }
        }
        BindLines();
        // Clearing first means a field that cannot be read shows empty and normal, not what the
        // previous element held.
        for (int i = 0; i < FieldCount(); ++i) {
            TFieldState &s = m_fields[std::size_t(i)];
            s.value.clear();
            s.status = TFieldStatus::fsNormal;
        }
        for (int i = 0; i < FieldCount(); ++i)
            if (Readable(i))
                ReadField(i);
        for (int m = 0; m < kDossierMemoCount; ++m) {
            const TTextLines &text = m == dmNoticeRemarks ? m_texts.notice : m_texts.dossier;
            const auto section = FindMemoSection(text, TDossierMemo(m));
            m_memos[std::size_t(m)] =
                section ? ShownMemoLines(ReadMemo(text, *section)) : TTextLines();
        }
    }
    // Computed values are computed anew: a stored one may be stale.
    for (int row = 0; row < kRampRowCount; ++row)
        ComputeRampRow(row);
    ComputeApron();
    // Water line fields are checked again after the ramp rows are computed, so their status is the
    // last one set.
    for (int i = 0; i < FieldCount(); ++i)
        if (Field(i).check == TDossierCheck::dcWaterLine && Readable(i))
            RunCheck(i);
}

void TDossierForm::BindLines()
{
    const TTextLines &text = m_texts.dossier;
    const int count = int(text.size());
    // A FindWholeLine result of 0 is treated as not found. Every heading is needed because each
    // section ends at the next heading.
    std::array<int, kHeadings.size()> heading{};
    bool allHeadings = true;
    for (std::size_t h = 0; h < kHeadings.size(); ++h) {
        heading[h] = FindWholeLine(text, kHeadings[h]);
        allHeadings = allHeadings && heading[h] != 0;
    }
    const int setupStart = FindLineBeginning(text, "JUMP SETUP");
    const int rampSetting = FindWholeLine(text, kRampSetting);
    // Setup items are searched only when the ramp setting heading lies below the setup heading,
    // since it bounds the search.
    const bool setupFound = setupStart != 0 && rampSetting > setupStart;
    const bool olderChecklist = FindWholeLine(text, kOlderChecklist) != 0;
    const int jumpRamp = FindLineBeginning(text, "JUMP RAMP");
    const int videoJump = FindWholeLine(text, "VIDEO JUMP");

    // An item is the first line in the range that begins with its number and a dot, such as "12.".
    const auto findItem = [&](int first, int last, int item) {
        return FindLineBeginning(text, std::to_string(item) + ".", first, last);
    };
    for (int i = 0; i < FieldCount(); ++i) {
        const TDossierFieldDef &f = Field(i);
        TFieldState &s = m_fields[std::size_t(i)];
        s.line = f.fixedLine;
        s.itemFound = true;
        int itemLine = -1; // -1: the field keeps its fixed line
        switch (f.section) {
        case TDossierSection::dsFixed:
            break;
        case TDossierSection::dsBoat:
        case TDossierSection::dsSlalom:
        case TDossierSection::dsTricks:
        case TDossierSection::dsJump:
            if (allHeadings) {
                // dsBoat to dsJump map to 0 to 3. The jump checklist therefore ends at heading 4,
                // JUMP SETUP.
                const std::size_t h = std::size_t(f.section) - std::size_t(TDossierSection::dsBoat);
                itemLine = findItem(heading[h] + 1, heading[h + 1] - 1, f.item);
            }
            break;
        case TDossierSection::dsJumpSetup:
            // Item 0 is the heading line itself, found even where the ramp setting is not.
            if (f.item == 0)
                itemLine = setupStart != 0 ? setupStart : -1;
            else if (setupFound)
                itemLine = findItem(setupStart + 1, rampSetting - 1, f.item);
            break;
        case TDossierSection::dsRampSetting:
            if (rampSetting != 0)
                itemLine = rampSetting;
            break;
        case TDossierSection::dsLabel:
            // Searched from the top of the text, not only inside the checklist.
            if (olderChecklist)
                itemLine = FindLineBeginning(text, f.label);
            break;
        case TDossierSection::dsJumpRamp:
            if (jumpRamp != 0)
                itemLine = jumpRamp;
            break;
        case TDossierSection::dsVideoJump:
            if (videoJump != 0)
                itemLine = videoJump;
            break;
        }
        if (itemLine > 0)
            s.line = itemLine + f.offset;
        else if (itemLine == 0)
            s.itemFound = (f.flags & ffKeepsFixed) != 0;
        // A list choice covers its own line plus one line per choice, and all of them must lie
        // inside the text.
        const int lastLine =
            s.line + (f.kind == TDossierFieldKind::fkListChoice ? int(f.choices.size()) : 0);
        // Notice-only fields need their notice line to exist; all other fields need their dossier
        // lines.
        s.lineFound = (f.flags & ffNoticeOnly)
                          ? f.noticeLine >= 1 && f.noticeLine <= int(m_texts.notice.size())
                          : s.line >= 1 && lastLine <= count;
    }
}

void TDossierForm::ReadField(int i)
{
    const TDossierFieldDef &f = Field(i);
    TFieldState &s = m_fields[std::size_t(i)];
    const std::string span = (f.flags & ffNoticeOnly)
                                 ? ReadSpan(m_texts.notice, f.noticeLine, f.noticeColumn, f.width)
                                 : ReadSpan(m_texts.dossier, s.line, f.column, f.width);
    switch (f.kind) {
    case TDossierFieldKind::fkTypedDate:
        s.value = span;
        break;
    case TDossierFieldKind::fkText:
        // Only text fields are checked while reading. With m_reading set, the apron and ramp
        // checks skip their computation.
        s.value = ReadTextValue(span, f.width);
        RunCheck(i);
        break;
    case TDossierFieldKind::fkChoice:
    case TDossierFieldKind::fkChecklist: {
        const TDossierChoices choices = Choices(i);
        const int choice = MatchChoice(choices, span);
        // Text that matches no choice is kept as read, so it is not lost on saving.
        s.value = choice >= 0 ? std::string(choices[std::size_t(choice)]) : span;
        break;
    }
    case TDossierFieldKind::fkListChoice:
        s.value.clear();
        for (std::size_t c = 0; c < f.choices.size(); ++c) {
            // Each choice has a two-column mark on its own line below the item. The first "OK"
            // wins, and no mark leaves the value empty.
            if (EqualsNoCase(ReadSpan(m_texts.dossier, s.line + 1 + int(c), f.column, 2), "OK")) {
                s.value = f.choices[c];
                break;
            }
        }
        break;
    case TDossierFieldKind::fkDate: {
        const auto date = ReadDossierDate(span, m_currentYear);
        // An unreadable date gives an empty value.
        s.value = date ? FormatDossierDate(*date) : std::string();
        break;
    }
    case TDossierFieldKind::fkSiteCode:
        s.value = span;
        break;
    }
}

bool TDossierForm::SetValue(int i, std::string_view value)
{
    // Rejects an index out of range, a disabled field (read-only form or unreadable field) and a
    // computed field.
    if (i < 0 || i >= FieldCount() || !Enabled(i) || (Field(i).flags & ffComputed))
        return false;
    const TDossierFieldDef &f = Field(i);
    std::string v(value);
    if (f.kind == TDossierFieldKind::fkDate && !v.empty()) {
        const auto date = ReadDossierDate(v, m_currentYear);
        if (!date)
            return false;
        v = FormatDossierDate(*date);
    }
    // Cuts to the span's width in bytes; with width 5, "12.3456" becomes "12.34".
    if ((f.kind == TDossierFieldKind::fkText || f.kind == TDossierFieldKind::fkTypedDate)
        && int(v.size()) > f.width)
        v.resize(std::size_t(f.width));
    if (f.kind == TDossierFieldKind::fkListChoice && !v.empty()) {
        if (ChoiceIndex(i) < 0
            && std::find(f.choices.begin(), f.choices.end(), v) == f.choices.end())
            return false;
    }
    // The value is stored, written into the texts and then checked. A changed ramp height or
    // length therefore recomputes its row's ratios.
    m_fields[std::size_t(i)].value = std::move(v);
    WriteField(i);
    RunCheck(i);
    return true;
}

bool TDossierForm::SetChoice(int i, int choice)
{
    if (i < 0 || i >= FieldCount())
        return false;
    const TDossierChoices choices = Choices(i);
    // A choice out of range clears the field.
    if (choice < 0 || choice >= int(choices.size()))
        return SetValue(i, "");
    return SetValue(i, choices[std::size_t(choice)]);
}

std::string TDossierForm::WrittenValue(int i) const { return Value(i); }

void TDossierForm::WriteField(int i)
{
    // Nothing is written while reading, on a read-only form, or for a field whose line was not
    // found.
    if (m_reading || m_readOnly || !Readable(i))
        return;
    const TDossierFieldDef &f = Field(i);
    const TFieldState &s = m_fields[std::size_t(i)];
    if (f.kind == TDossierFieldKind::fkListChoice) {
        const int chosen = ChoiceIndex(i);
        for (int c = 0; c < int(f.choices.size()); ++c)
            PutField(m_texts.dossier, s.line + 1 + c, f.column, 2, c == chosen ? "OK" : "");
        return;
    }
    const std::string value = WrittenValue(i);
    // Notice-only fields write the notice part alone. Other fields write the dossier part and,
    // when noticeLine is set, copy the value into the notice as well.
    if (!(f.flags & ffNoticeOnly))
        WriteSpan(m_texts.dossier, s.line, f.column, f.width, value);
    if (f.noticeLine > 0)
        WriteSpan(m_texts.notice, f.noticeLine, f.noticeColumn, f.width, value);
}

void TDossierForm::WriteSpan(TTextLines &text, int line, int column, int width,
                             const std::string &value)
{
    // Older forms always align left. Newer forms align right only when SpanEndsBeyond finds text
    // or a span after this one.
    if (m_form.older)
        PutFieldLeft(text, line, column, width, value);
    else if (SpanEndsBeyond(text, line, column + width - 1))
        PutFieldRight(text, line, column, width, value);
    else
        PutField(text, line, column, width, value);
}

// A value is right-aligned where its line goes on after its span. Where the line ends before, a
// span further right on it goes on too: writing that one lengthens the line, and the value keeps
// the alignment it gets once the line is long, whichever field is written first.
bool TDossierForm::SpanEndsBeyond(const TTextLines &text, int line, int lastColumn) const
{
    if (line < 1 || line > int(text.size()) || int(text[std::size_t(line - 1)].size()) > lastColumn)
        return false; // PutField aligns by the line alone
    // The target text is identified by its address, so notice spans are compared by notice line
    // and column.
    const bool notice = &text == &m_texts.notice;
    for (int i = 0; i < FieldCount(); ++i) {
        if (!Readable(i))
            continue;
        const TDossierFieldDef &f = Field(i);
        const int first = m_fields[std::size_t(i)].line;
        if (notice) {
            if (f.noticeLine == line && f.noticeColumn + f.width - 1 > lastColumn)
                return true;
        } else if (f.kind == TDossierFieldKind::fkListChoice) {
            // A list choice's marks sit on the lines after its own, ending at column f.column + 1.
            if (line > first && line <= first + int(f.choices.size()) && f.column + 1 > lastColumn)
                return true;
        } else if (!(f.flags & ffNoticeOnly) && first == line
                   && f.column + f.width - 1 > lastColumn) {
            return true;
        }
    }
    return false;
}

long double TDossierForm::Number(int i) const { return DossierNumber(Value(i)); }

void TDossierForm::SetStatus(int i, bool red)
{
    // A negative index, as IndexOf returns for a missing field, is ignored.
    if (i >= 0)
        m_fields[std::size_t(i)].status = red ? TFieldStatus::fsRed : TFieldStatus::fsNormal;
}

void TDossierForm::SetComputed(int i, const std::string &value)
{
    // Hidden fields get no computed value. During reading the value is only stored, because
    // WriteField returns early.
    if (i < 0 || !Shown(i))
        return;
    m_fields[std::size_t(i)].value = value;
    WriteField(i);
}

long double TDossierForm::ShowRatio(int i, long double ratio, int decimals)
{
    const std::string shown = FormatRatio(ratio, decimals, Field(i).width);
    SetComputed(i, shown);
    // The check judges the value as shown and printed.
    return DossierNumber(shown);
}

void TDossierForm::CheckRange(int i, TCheckRange range, bool keepWhileEmpty)
{
    // With keepWhileEmpty, a blank field keeps its current status, which is normal after ReadForm.
    if (keepWhileEmpty && Trimmed(Value(i)).empty())
        return;
    SetStatus(i, !InRange(Number(i), range));
}

void TDossierForm::RunCheck(int i)
{
    using C = TDossierCheck;
    switch (Field(i).check) {
    case C::dcNone:
        break;
    case C::dcRampWidth:
        CheckRange(i, kRampWidthRange);
        break;
    case C::dcUnderWater:
        // 0.5 passes and 0.49 is red.
        SetStatus(i, Number(i) < kMinUnderWater - kSlack);
        break;
    case C::dcLength650: {
        const long double l = RampLimits(m_kind, rr165).minLength;
        CheckRange(i, {l - kRampMarkTolerance, l + kRampMarkTolerance});
        break;
    }
    case C::dcLength700: {
        const long double l = RampLimits(m_kind, rr180).maxLength;
        CheckRange(i, {l - kRampMarkTolerance, l + kRampMarkTolerance});
        CheckDeviation();
        break;
    }
    case C::dcDeviation:
        CheckDeviation();
        break;
    case C::dcAverageWidth:
        CheckAverageWidths(i);
        break;
    case C::dcBpmsGateWidth:
        CheckRange(i, kBpmsGateWidthRange, true);
        break;
    case C::dcBpmsSideWidth:
        CheckRange(i, kBpmsSideWidthRange, true);
        break;
    case C::dcJumpCourseWidth:
        CheckRange(i, kJumpCourseWidthRange, true);
        break;
    case C::dcJumpRampCentre:
        CheckRange(i, kJumpRampCentreRange, true);
        break;
    // Computed values are computed once the whole form is read (ReadForm).
    case C::dcApron:
        // During reading the computation waits for ReadForm, which runs it once every input has
        // been read.
        if (!m_reading)
            ComputeApron();
        break;
    case C::dcRampRow:
        if (!m_reading)
            ComputeRampRow(Field(i).rampRow);
        break;
    case C::dcWaterLine: {
        const TRampLimits &l = RampLimits(m_kind, rr100);
        CheckRange(i, {l.minLength, l.maxLength});
        break;
    }
    case C::dcOldLength700: {
        const long double l = RampLimits(m_kind, rr180).maxLength;
        CheckRange(i, {l - kRampMarkTolerance, l + kRampMarkTolerance});
        CheckOlderDeviation();
        break;
    }
    case C::dcOldDeviation:
        CheckOlderDeviation();
        break;
    case C::dcScreenRatio:
        CheckRange(i, {20, 100}, true);
        break;
    case C::dcGpsSlalomWidth:
        CheckRange(i, {11.385L, 11.615L}, true);
        break;
    case C::dcGpsJumpCentre:
        CheckRange(i, {14.5L, 15.5L}, true);
        break;
    }
}

void TDossierForm::CheckOlderDeviation()
{
    // The fields are found by name. If any one is missing, no status is changed.
    const int diagonal = IndexOf("EditDiagonalDeviation");
    const int centre = IndexOf("EditCenterDeviation");
    const int point = IndexOf("EditMaxDeviationPoint");
    const int left = IndexOf("EditRampLength700Left");
    const int right = IndexOf("EditRampLength700Right");
    if (diagonal < 0 || centre < 0 || point < 0 || left < 0 || right < 0)
        return;
    const long double l = Number(left);
    const long double r = Number(right);
    // The reference length is the mean of the two lengths when both are at least 1, otherwise the
    // one that is, otherwise r. For example, 6.98 and 7.02 give 7.00, and 6.98 and 0 give 6.98.
    const long double l7 = l >= 1 && r >= 1 ? (l + r) / 2 : l >= 1 ? l : r;
    const long double d = Number(diagonal);
    const long double c = Number(centre);
    SetStatus(diagonal, d > 2 + kSlack);
    SetStatus(centre, c > 2 + kSlack);
    // The point is judged only when the diagonal or centre deviation exceeds 1. It must then lie
    // within 0.5 of half the reference: 3.0 to 4.0 for 7.00, or 2.95 to 3.95 for the default of
    // 6.9 used when no length is at least 1.
    if (d > 1 + kSlack || c > 1 + kSlack) {
        const long double reference = l7 >= 1 ? l7 : 6.9L;
        const long double p = Number(point);
        SetStatus(point, p < reference / 2 - 0.5L - kSlack || p > reference / 2 + 0.5L + kSlack);
    } else {
        SetStatus(point, false);
    }
}

void TDossierForm::CheckDeviation()
{
    if (m_deviationFields.size() < 2)
        return;
    // The first two dcDeviation fields in table order are taken as centre and point.
    const int centre = m_deviationFields[0];
    const int point = m_deviationFields[1];
    SetStatus(centre, Number(centre) > kMaxCentreDeviation + kSlack);
    SetStatus(point, Number(point) < kMinDeviationPoint - kSlack);
}

void TDossierForm::CheckAverageWidths(int changed)
{
    if (m_averageWidthFields.size() < 2)
        return;
    const int a = m_averageWidthFields[0];
    const int b = m_averageWidthFields[1];
    const long double wa = Number(a);
    const long double wb = Number(b);
    // When either width is missing or not positive (the negated test also catches NaN), only the
    // changed field is checked alone, and a blank one keeps its status.
    if (!(wa > 0) || !(wb > 0)) {
        CheckRange(changed, kAverageSideWidthRange, true);
        return;
    }
    // For example, 1.10 and 1.15 lie 0.05 apart, more than 0.04, so both turn red although each is
    // inside 1.035 to 1.265.
    const bool apart = std::fabs(wb - wa) > kMaxAverageSideWidthDifference + kSlack;
    SetStatus(a, apart || !InRange(wa, kAverageSideWidthRange));
    SetStatus(b, apart || !InRange(wb, kAverageSideWidthRange));
}

void TDossierForm::ComputeApron()
{
    if (m_apronFields.size() < 2 || m_apronRatio < 0)
        return;
    const long double height = Number(m_apronFields[0]);
    const long double length = Number(m_apronFields[1]);
    // A length of zero or less gives a ratio of 0, which the next line leaves normal. A height of
    // 0.6 over a length of 1.0 gives 0.600, which is inside 0.5 to 0.883.
    const long double ratio = ShowRatio(m_apronRatio, length > 0 ? height / length : 0, 3);
    SetStatus(m_apronRatio, !(ratio == 0 || InRange(ratio, kApronRatioRange)));
}

void TDossierForm::ComputeRampRow(int row)
{
    if (row < 0 || row >= kRampRowCount)
        return;
    const auto &f = m_rampFields[std::size_t(row)];
    // A row lacking any of its six shown fields is not computed.
    for (const int i : f)
        if (i < 0)
            return;
    const TRampLimits &limits = RampLimits(m_kind, TRampRow(row));
    const long double rh = Number(f[rvRightHeight]);
    const long double rl = Number(f[rvRightLength]);
    const long double lh = Number(f[rvLeftHeight]);
    const long double ll = Number(f[rvLeftLength]);
    const long double rightRatio = ShowRatio(f[rvRightRatio], rl > 0 ? rh / rl : 0, 4);
    const long double leftRatio = ShowRatio(f[rvLeftRatio], ll > 0 ? lh / ll : 0, 4);
    // Counts only when both heights are positive. Heights of 1.85 and 1.82 differ by 0.03, more
    // than 0.025, so both turn red.
    const bool uneven = rh > 0 && lh > 0 && std::fabs(rh - lh) > kMaxUnevenHeights + kSlack;
    SetStatus(f[rvRightHeight], uneven || rh > limits.maxHeight + kSlack);
    SetStatus(f[rvLeftHeight], uneven || lh > limits.maxHeight + kSlack);
    const TCheckRange lengths{limits.minLength, limits.maxLength};
    SetStatus(f[rvRightLength], !InRange(rl, lengths));
    SetStatus(f[rvLeftLength], !InRange(ll, lengths));
    const TCheckRange ratios{limits.minRatio, limits.maxRatio};
    // The ratios are judged as shown with four decimals. A ratio of 0 from a missing length falls
    // below every row's minimum and turns red, unlike the apron ratio.
    SetStatus(f[rvRightRatio], !InRange(rightRatio, ratios));
    SetStatus(f[rvLeftRatio], !InRange(leftRatio, ratios));
}

} // namespace zandavo
