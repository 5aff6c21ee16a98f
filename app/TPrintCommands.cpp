#include "TPrintCommands.h"

#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QStandardPaths>

#include <stdexcept>

#include "HomoDossier.h"
#include "PrintCommands.h"
#include "TBusyCursor.h"
#include "TElementListModel.h"
#include "TElementListView.h"
#include "TFileText.h"
#include "TFormElement.h"
#include "TMainForm.h"
#include "TSilentAbort.h"
#include "dialogs/TDialogs.h"

namespace zandavo {

namespace {

// Repainting of the window is held while the print walks through the elements.
class TFrozenWindow
{
public:
    explicit TFrozenWindow(QWidget &window) : m_window(window), m_was(window.updatesEnabled())
    {
        m_window.setUpdatesEnabled(false);
    }
    ~TFrozenWindow() { m_window.setUpdatesEnabled(m_was); }
    TFrozenWindow(const TFrozenWindow &) = delete;
    TFrozenWindow &operator=(const TFrozenWindow &) = delete;

private:
    QWidget &m_window;
    bool m_was;
};

} // namespace

QString TPrintCommands::AskPdfFileName()
{
    TFileDialogOptions options;
    options.title = tr("Print to PDF");
    options.filter = tr("PDF files (*.pdf)");
    options.defaultSuffix = QStringLiteral("pdf");
    const THomologationDossier *dossier = m_form.Dossier();
    const QString source =
        dossier ? QFile::decodeName(QByteArray::fromStdString(dossier->FileName())) : QString();
    // A file saved under another name or in another folder starts from its own name again.
    if (source != m_pdfSource) {
        m_pdfName.clear();
        m_pdfSource = source;
    }
    if (!m_pdfName.isEmpty()) {
        options.initialPath = m_pdfName;
    } else {
        // "<file title>.pdf" beside the file; a file never saved has no folder of its own.
        const QString title =
            dossier ? QFileInfo(TFileText::ToDisplay(dossier->FileTitleName())).completeBaseName()
                    : QString();
        const QString folder =
            source.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                             : QFileInfo(source).absolutePath();
        options.initialPath = QDir(folder).filePath(
            (title.isEmpty() ? QStringLiteral("Homologation") : title) + QStringLiteral(".pdf"));
    }
    const QString chosen = m_form.Dialogs().AskSaveFileName(options);
    if (chosen.isEmpty())
        throw TSilentAbort();
    const QFileInfo target(chosen);
    if (target.exists() && !target.isWritable())
        throw std::runtime_error(
            tr("\"%1\" is read-only.").arg(QDir::toNativeSeparators(chosen)).toStdString());
    m_pdfName = target.absoluteFilePath();
    return m_pdfName;
}

void TPrintCommands::AskPrinter()
{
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
    TElementListView *list = m_form.ElementList();
    TElementListModel *model = m_form.ElementModel();
    QItemSelectionModel *selection = list->selectionModel();
    const int selected = int(list->SelectedRows().size());
    // Puts the list back as it was, also when printing fails.
    struct TRestore {
        TElementListView *list;
        QPersistentModelIndex focused;
        bool deselect;
        ~TRestore()
        {
            if (focused.isValid())
                list->selectionModel()->setCurrentIndex(focused, QItemSelectionModel::Select);
            if (deselect)
                list->clearSelection();
        }
    } restore{list, list->currentIndex(), selected < 2};
    TFrozenWindow frozen(m_form);
    TBusyCursor busy;

    THomologationPrint page(target, pdfFileName, &m_form.PrintSettings().Printer());
    page.SetTitle(TFileText::ToDisplay(m_form.Dossier()->FileTitleName()));
    // Drawn twice (the first time to count the pages): the editors are shown for both.
    PrintDocument(page, [&](THomologationPrint &p) {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row);
            if (selected >= 2 && !selection->isSelected(index))
                continue;
            THomologationElement *element = model->ElementAt(index);
            selection->setCurrentIndex(index, QItemSelectionModel::Select);
            if (m_form.ShownElement() != element)
                m_form.ShowElement(element);
            if (TFormElement *editor = m_form.ShownEditor())
                editor->PrintTo(p);
            else if (element)
                PrintElementTo(p, *element, m_form.PrintSettings());
        }
    });
}

void TPrintCommands::PrintElement(TPrintTarget target, bool askPrinter)
{
    TFormElement *editor = m_form.ShownEditor();
    if (!editor)
        return;
    if (target == TPrintTarget::Pdf) {
        const QString pdfFileName = AskPdfFileName();
        editor->PrintElement(target, pdfFileName);
        ReportSaved(pdfFileName);
        return;
    }
    if (askPrinter)
        AskPrinter();
    editor->PrintElement(target, QString());
}

void TPrintCommands::PrintSketch(TPrintTarget target)
{
    TFormElement *editor = m_form.ShownEditor();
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
    m_form.Dialogs().AskPrinterSetup(m_form.PrintSettings().Printer());
}

} // namespace zandavo
