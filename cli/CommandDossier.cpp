/*
 * Implements the dossier command. It picks each element of a file whose kind has a dossier form
 * definition, or the named ones. For each, it builds a TDossierForm and loads the element's lines
 * into it, with templates from the data folders as a callback fallback. The shown fields and the
 * memos are then printed as tab-separated text or as one JSON document. The data folders come from
 * a TIniHomologation over the Qt settings store and the platform folder candidates, built once for
 * all elements. A file with no form element is an error.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "CliSupport.h"
#include "Commands.h"
#include "DossierForm.h"
#include "DossierTemplates.h"
#include "HomoDossier.h"
#include "IniHomologation.h"
#include "PlatformFolders.h"
#include "QtSettingsStore.h"
#include "TFileText.h"

namespace zandavo::cli {

namespace {

// Entry m names memo TDossierMemo(m) in both outputs, so the order must follow that enum and the
// size is kDossierMemoCount.
constexpr std::array<const char *, kDossierMemoCount> kMemoKeys = {"remarks", "homologator",
                                                                   "chiefJudge", "scorer",
                                                                   "noticeRemarks"};

const char *StatusText(TFieldStatus status)
{
    // Only the red status is named; every other status prints as "normal".
    return status == TFieldStatus::fsRed ? "red" : "normal";
}

// The element's form as the editor shows it after loading.
std::unique_ptr<TDossierForm> OpenForm(const THomologationElement &element,
                                       const TIniHomologation &ini)
{
    // Dereferenced without a check, so callers must pass only elements whose kind has a form, as
    // the SelectElements filter in CommandDossier ensures.
    const TDossierFormDef &def = *DossierFormOf(element.Kind());
    auto form = std::make_unique<TDossierForm>(def, element.Kind());
    // Templates are passed as a callback, so they are read only if Load asks for them.
    form->Load(element.Lines(),
               [&] { return ReadDossierTemplates(def, element.Kind(), ini.DataFolders()); });
    return form;
}

QJsonObject ElementJson(const THomologationElement &element, const TDossierForm &form)
{
    QJsonArray fields;
    // Fields the form does not show are left out, in the JSON as in the text.
    for (int i = 0; i < form.FieldCount(); ++i) {
        if (!form.Shown(i))
            continue;
        const TDossierFieldDef &f = form.Field(i);
        QJsonObject field{{"name", QString::fromUtf8(f.name.data(), qsizetype(f.name.size()))},
                          {"line", form.Line(i)},
                          {"column", f.column},
                          {"width", f.width},
                          {"value", TFileText::ToDisplay(form.Value(i))},
                          {"enabled", form.Enabled(i)},
                          {"status", StatusText(form.Status(i))}};
        // The notice position keys appear only for fields with a positive notice line.
        if (f.noticeLine > 0) {
            field.insert("noticeLine", f.noticeLine);
            field.insert("noticeColumn", f.noticeColumn);
        }
        fields.append(field);
    }
    QJsonObject memos;
    for (int m = 0; m < kDossierMemoCount; ++m) {
        QJsonArray lines;
        for (const std::string &line : form.Memo(TDossierMemo(m)))
            lines.append(TFileText::ToDisplay(line));
        memos.insert(kMemoKeys[std::size_t(m)], lines);
    }
    return {{"name", TFileText::ToDisplay(element.Name())},
            {"kind", TFileText::ToDisplay(KindName(element.Kind()))},
            {"heading", TFileText::ToDisplay(form.Heading())},
            {"templateYear", form.TemplateYear()},
            {"readOnly", form.ReadOnly()},
            {"warning", TFileText::ToDisplay(form.Warning())},
            {"fields", fields},
            {"memos", memos}};
}

std::string ElementText(const THomologationElement &element, const TDossierForm &form)
{
    std::string out = "== " + TFileText::ToUtf8(element.Name()) + " ("
                      + std::string(KindName(element.Kind())) + ")\n"
                      + TFileText::ToUtf8(form.Heading()) + "\n";
    // The warning line is printed only for a read-only form, while the JSON always carries the
    // warning text.
    if (form.ReadOnly())
        out += "read-only: " + TFileText::ToUtf8(form.Warning()) + "\n";
    out += "field\tline\tcolumn\twidth\tvalue\tenabled\tcheck\n";
    for (int i = 0; i < form.FieldCount(); ++i) {
        if (!form.Shown(i))
            continue;
        const TDossierFieldDef &f = form.Field(i);
        out += std::string(f.name) + "\t" + std::to_string(form.Line(i)) + "\t"
               + std::to_string(f.column) + "\t" + std::to_string(f.width) + "\t"
               + TFileText::ToUtf8(form.Value(i)) + "\t" + (form.Enabled(i) ? "yes" : "no") + "\t"
               + StatusText(form.Status(i)) + "\n";
    }
    // Each memo is headed by its key and lists its lines tab-indented; an empty memo prints only
    // its heading.
    for (int m = 0; m < kDossierMemoCount; ++m) {
        out += std::string("memo ") + kMemoKeys[std::size_t(m)] + ":\n";
        for (const std::string &line : form.Memo(TDossierMemo(m))) {
            // Appended piece by piece: "\t" + text makes GCC 12 warn falsely (-Wrestrict).
            out += '\t';
            out += TFileText::ToUtf8(line);
            out += '\n';
        }
    }
    return out;
}

} // namespace

int CommandDossier(const QStringList &arguments)
{
    TCommandLine commandLine(
        QStringLiteral("dossier"),
        QStringLiteral("Prints every bound field of the dossier form elements of a file (or of the "
                       "named ones) as the program's dossier editor reads them: name, dossier "
                       "line, column, width, value, whether it can be edited and its check "
                       "colour, then the memos. An element without lines shows the templates of "
                       "the data folder."),
        QStringLiteral("FILE.hom [--element NAME]... [--json]"));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Write JSON."));
    commandLine.AddElementOption(
        QStringLiteral("A dossier element to print (repeat for several; letter case ignored)."));
    commandLine.AddOption(json);
    if (!commandLine.Parse(arguments, 1, 1))
        return 0;
    const QString source = commandLine.Arguments().at(0);
    const auto dossier = OpenDossier(source);

    // Only kinds with a form definition can be selected. The description passed here is what
    // SelectElements uses for a named element of another kind.
    const std::vector<int> indices = SelectElements(
        *dossier, source, commandLine.ElementNames(),
        [](const THomologationElement &e) { return DossierFormOf(e.Kind()) != nullptr; },
        QStringLiteral("a dossier form of these years"));
    // An empty selection is an error rather than empty output.
    if (indices.empty())
        throw TCliError(QStringLiteral("%1: no dossier form element").arg(source));

    TQtSettingsStore store;
    // Built once outside the loop, so every element's templates come from the same data folders.
    const TIniHomologation ini(store, PlatformDataFolderCandidates());
    QJsonArray elements;
    std::string text;
    for (const int index : indices) {
        const THomologationElement &e = dossier->Element(index);
        const auto form = OpenForm(e, ini);
        // Output is accumulated and written only after every form has loaded, so it appears all at
        // once.
        if (commandLine.Parser().isSet(json))
            elements.append(ElementJson(e, *form));
        else
            text += ElementText(e, *form);
    }
    // In JSON mode the text stays empty until here, where the whole document replaces it.
    if (commandLine.Parser().isSet(json))
        text = QJsonDocument(QJsonObject{{"file", source}, {"elements", elements}})
                   .toJson(QJsonDocument::Indented)
                   .toStdString();
    WriteStdout(text);
    return 0;
}

} // namespace zandavo::cli
