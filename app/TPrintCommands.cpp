/*
 * Runs the main window's print commands. Each command first checks that there is something to
 * print (an open file, a shown editor, a sketch), then asks where it goes: a PDF name through
 * AskPdfFileName or a printer through AskPrinter. It then prints, and for a PDF it reports the
 * saved path. A cancelled dialog throws TSilentAbort and other failures throw std::runtime_error,
 * so the caller decides how the command ends. m_pdfName and m_pdfSource remember the last PDF name
 * together with the homologation file it was chosen for.
 */
#include "TPrintCommands.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "HomoDossier.h"
#include "IniHomologation.h"
#include "PrintCommands.h"
#include "TBusyCursor.h"
#include "TElementListView.h"
#include "TFileText.h"
#include "TFormElement.h"
#include "TMainForm.h"
#include "TSilentAbort.h"
#include "dialogs/TDialogs.h"

namespace zandavo {

QString TPrintCommands::AskPdfFileName()
{
    TFileDialogOptions options;
    options.title = tr("Print to PDF");
    options.filter = tr("PDF files (*.pdf)");
    options.defaultSuffix = QStringLiteral("pdf");
    const THomologationDossier *dossier = m_form.Dossier();
    // The open file's path, decoded from the file system's encoding; it stays empty when no file
    // is open or the file was never saved.
    const QString source =
        dossier ? QFile::decodeName(QByteArray::fromStdString(dossier->FileName())) : QString();
    // A file saved under another name or in another folder starts from its own name again.
    if (source != m_pdfSource) {
        m_pdfName.clear();
        m_pdfSource = source;
    }
    // A name chosen earlier for this same file comes back as it was, so a second PDF of one file
    // lands where the first went.
    if (!m_pdfName.isEmpty()) {
        options.initialPath = m_pdfName;
    } else {
        // "<file title>.pdf" beside the file; a file never saved has no folder of its own.
        const QString title =
            dossier ? QFileInfo(TFileText::ToDisplay(dossier->FileTitleName())).completeBaseName()
                    : QString();
        // Example: source "/data/Lake.hom" with title "Lake" proposes "/data/Lake.pdf"; a file
        // never saved proposes "Lake.pdf" or "Homologation.pdf" in the documents folder.
        const QString folder =
            source.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                             : QFileInfo(source).absolutePath();
        options.initialPath = QDir(folder).filePath(
            (title.isEmpty() ? QStringLiteral("Homologation") : title) + QStringLiteral(".pdf"));
    }
    const QString chosen = m_form.Dialogs().AskSaveFileName(options);
    // The dialog gives an empty name only when it was cancelled.
    if (chosen.isEmpty())
        throw TSilentAbort();
    const QFileInfo target(chosen);
    // A file that does not exist yet passes; only an existing file that cannot be written is
    // refused, before anything is printed.
    if (target.exists() && !target.isWritable())
        throw std::runtime_error(
            tr("\"%1\" is read-only.").arg(QDir::toNativeSeparators(chosen)).toStdString());
    m_pdfName = target.absoluteFilePath();
    return m_pdfName;
}

void TPrintCommands::AskPrinter()
{
    // A false answer means the print dialog was cancelled.
    if (!m_form.Dialogs().AskPrinter(m_form.PrintSettings().Printer()))
        throw TSilentAbort();
}

void TPrintCommands::ReportSaved(const QString &pdfFileName)
{
    m_form.Dialogs().ShowInformation(
        tr("%1\n\nFile saved.").arg(QDir::toNativeSeparators(pdfFileName)));
}

void TPrintCommands::PrintFile(TPrintTarget target)
{
    if (!m_form.Dossier())
        return;
    QString pdfFileName;
    // The question comes before any printing, so a cancel prints nothing; ReportSaved runs only
    // after PrintFileTo returns, so a thrown print error skips it.
    if (target == TPrintTarget::Pdf)
        pdfFileName = AskPdfFileName();
    else
        AskPrinter();
    PrintFileTo(target, pdfFileName);
    if (target == TPrintTarget::Pdf)
        ReportSaved(pdfFileName);
}

void TPrintCommands::PrintFileTo(TPrintTarget target, const QString &pdfFileName)
{
    const THomologationDossier *dossier = m_form.Dossier();
    // Every element prints from its data, as the command-line tool prints it: the shown editor's
    // changes go into its element first.
    m_form.StoreShownEditor();
    // Two or more selected rows print just those, in list order: rows {4, 1} give indices {1, 4}.
    // One row or none prints every element, 0 to Count() - 1.
    QList<int> rows = m_form.ElementList()->SelectedRows();
    std::vector<int> indices;
    if (rows.size() >= 2) {
        std::sort(rows.begin(), rows.end());
        indices.assign(rows.begin(), rows.end());
    } else {
        for (int i = 0; i < dossier->Count(); ++i)
            indices.push_back(i);
    }
    TPrintSettings &settings = m_form.PrintSettings();
    // The survey defaults are read from the settings at each print, so a change to the settings
    // applies to the next print.
    settings.surveyDefaults = m_form.Ini().SurveyDefaults();
    // The busy cursor stays until this function returns, through the whole print.
    TBusyCursor busy;
    PrintFileDocument({target, pdfFileName, &settings.Printer()}, *dossier, indices, settings);
}

void TPrintCommands::PrintElement(TPrintTarget target, bool askPrinter)
{
    TFormElement *editor = m_form.ShownEditor();
    if (!editor)
        return;
    // The PDF target ignores askPrinter: a PDF has no printer to ask for.
    if (target == TPrintTarget::Pdf) {
        const QString pdfFileName = AskPdfFileName();
        editor->PrintElement(target, pdfFileName);
        ReportSaved(pdfFileName);
        return;
    }
    // Without askPrinter the element goes to the printer already selected in the print settings.
    if (askPrinter)
        AskPrinter();
    editor->PrintElement(target, QString());
}

void TPrintCommands::PrintSketch(TPrintTarget target)
{
    TFormElement *editor = m_form.ShownEditor();
    // An editor without a sketch makes the command do nothing, with no message.
    if (!editor || !editor->HasSketch())
        return;
    if (target == TPrintTarget::Pdf) {
        const QString pdfFileName = AskPdfFileName();
        editor->PrintSketch(target, pdfFileName);
        ReportSaved(pdfFileName);
        return;
    }
    AskPrinter();
    editor->PrintSketch(target, QString());
}

void TPrintCommands::PrinterSetup()
{
    // The answer is not used: the set-up changes the printer in place, and a cancel needs no
    // abort.
    m_form.Dialogs().AskPrinterSetup(m_form.PrintSettings().Printer());
}

} // namespace zandavo
