/*
 * Prints dossier texts and dossier forms through TTextPrint with the dossier options, and
 * registers one printer per element type that has a dossier form. A form prints as its dossier
 * text, a blank line, then the checks it fails. Each failed check shows its field's caption in the
 * user's language, the value and the rule it breaks.
 */
#include "DossierPrint.h"

#include "DossierCheckRules.h"
#include "DossierForm.h"
#include "DossierTemplates.h"
#include "HomologationElement.h"
#include "TFileText.h"
#include "TUserTexts.h"
#include "TextPrint.h"

#include <QCoreApplication>

#include <algorithm>

namespace zandavo {

QFont DossierTextFont()
{
    QFont font(QStringLiteral("Courier New"), 10);
    // The typewriter hint and fixed pitch let Qt pick another monospace font when Courier New is
    // missing, keeping the text's columns aligned.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

void PrintDossierText(THomologationPrint &page, const QString &caption,
                      const std::vector<std::string> &lines, const QFont &font)
{
    TTextPrint(font, TTextPrint::DossierOptions()).Print(page, caption, lines);
}

namespace {

// A number of a rule, with its unit where it has one ("6.5", "7 m"), as the user's system writes
// numbers.
QString RuleNumber(std::string_view text)
{
    // Splits at the first space: "7 m" gives the number "7" in the user's format plus " m";
    // without a space the whole text is the number.
    const std::size_t unit = std::min(text.find(' '), text.size());
    return TFileText::NumberToDisplay(text.substr(0, unit))
           + TFileText::ToDisplay(text.substr(unit));
}

// A field's caption on paper in the user's language: a ramp setting's row and value, or the
// form's caption as the dossier editor shows it, without its closing colon.
QString PaperCaption(const TDossierForm &form, int field)
{
    // A key of Count marks that the field is not a ramp setting.
    if (const TText ramp = RampFieldCaption(form, field); ramp.key != TTextKey::Count)
        return TUserTexts::Text(ramp);
    const std::string english = FieldPaperCaption(form, field);
    const std::string_view own = form.Field(field).caption;
    QString caption =
        QCoreApplication::translate("DossierField",
                                    QByteArray(own.data(), qsizetype(own.size())).constData());
    // A lookup without a translation returns the source text, so an unchanged caption falls back
    // to the English paper caption. A translated one is trimmed and stripped of closing colons:
    // "Depth: :" gives "Depth".
    if (caption.toUtf8() == QByteArray(own.data(), qsizetype(own.size())))
        return QString::fromUtf8(english.data(), qsizetype(english.size()));
    caption = caption.trimmed();
    while (caption.endsWith(QLatin1Char(':')))
        caption = caption.chopped(1).trimmed();
    return caption;
}

// The section of the checks the form does not meet, in the user's language.
QStringList ChecksNotMetText(const TDossierForm &form)
{
    QStringList lines{TUserTexts::Text(TTextKey::DossierChecksNotMet)};
    for (const int i : FieldsNotMet(form)) {
        const QString value = TFileText::ToDisplay(form.Value(i)).trimmed();
        const TText rule = CheckRuleText(form, i);
        lines << QStringLiteral("  %1: %2 - %3")
                     .arg(PaperCaption(form, i),
                          value.isEmpty() ? TUserTexts::Text(TTextKey::DossierCheckEmpty) : value,
                          rule.key == TTextKey::Count
                              ? TUserTexts::Text(TTextKey::DossierRuleOutside)
                              : TUserTexts::Text(rule, RuleNumber));
    }
    // With only the heading in the list, every check is met, and this is stated on one indented
    // line.
    if (lines.size() == 1)
        lines << QStringLiteral("  ") + TUserTexts::Text(TTextKey::DossierChecksAllMet);
    return lines;
}

} // namespace

void PrintDossierForm(THomologationPrint &page, const QString &caption, const TDossierForm &form,
                      const QFont &font)
{
    QStringList lines = TFileText::ToDisplay(form.DossierText());
    lines << QString() << ChecksNotMetText(form);
    TTextPrint(font, TTextPrint::DossierOptions()).Print(page, caption, lines);
}

void RegisterDossierPrinters(TPrintSettings &settings, const TDataFolders &data)
{
    for (int k = 0; k < kElementTypeCount; ++k) {
        const TElementType kind = TElementType(k);
        const TDossierFormDef *def = DossierFormOf(kind);
        // Types without a form definition get no printer.
        if (!def)
            continue;
        settings.RegisterPrinter(kind, [def, data](THomologationPrint &page,
                                                   const THomologationElement &e) {
            TDossierForm form(*def, e.Kind());
            // The templates are read through a callback, so they are read only when Load asks for
            // them.
            form.Load(e.Lines(), [&] { return ReadDossierTemplates(*def, e.Kind(), data); });
            PrintDossierForm(page, TFileText::ToDisplay(e.ElementCaption()), form);
        });
    }
}

} // namespace zandavo
