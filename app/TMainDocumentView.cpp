/*
 * Carries out on the main window's widgets the steps its document controller asks for around a
 * file: storing or closing the shown editor, detaching the element list and the edit history from
 * a dossier that goes, listing and focusing a new one, and rebuilding the captions and the
 * read-only notice. It works on the window's members directly, so the order of the calls inside
 * each method matters.
 */
#include "TMainDocumentView.h"

#include "HomoDossier.h"
#include "TBusyCursor.h"
#include "TEditHistory.h"
#include "TElementListModel.h"
#include "TElementListPanel.h"
#include "TElementListView.h"
#include "TMainForm.h"
#include "TPrintCommands.h"
#include "TRecentFilesMenu.h"
#include "TStartSequence.h"
#include "assistants/TAssistantCommands.h"

#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QStatusBar>

namespace zandavo {

namespace {

QString Utf8(const std::string &text) { return QString::fromStdString(text); }

} // namespace

// Starts hidden, in amber with black text; autoFillBackground is what makes a label paint its
// Window colour at all. RefreshCaptions sets its text and decides whether it shows.
QLabel *TMainDocumentView::MakeReadOnlyNotice(QWidget *parent)
{
    auto *notice = new QLabel(parent);
    notice->setObjectName(QStringLiteral("ReadOnlyNotice"));
    notice->setWordWrap(true);
    notice->setContentsMargins(6, 3, 6, 3);
    notice->setAutoFillBackground(true);
    QPalette colours = notice->palette();
    colours.setColor(QPalette::Window, QColor(255, 214, 89));
    colours.setColor(QPalette::WindowText, Qt::black);
    notice->setPalette(colours);
    notice->hide();
    return notice;
}

void TMainDocumentView::StoreShownEditor() { m_window.StoreShownEditor(); }

void TMainDocumentView::OpenStarting() { m_window.Assistants().OpenFlowStarting(); }

void TMainDocumentView::ReleaseDocument()
{
    m_window.m_elements->SetDossier(nullptr); // before the elements its rows read
    m_window.CloseShownEditor();
    m_window.m_history->SetDossier(nullptr);
}

// The history takes the dossier first, then FillList lists it and returns the row to focus. When
// starting up with rows, focusing waits for the first paint; otherwise it happens at once, and an
// empty list focuses nothing.
void TMainDocumentView::ShowDocument(bool recovered)
{
    TMainForm &w = m_window;
    w.m_history->SetDossier(w.m_dossier.get(), recovered);
    const int activePosition = w.FillList();
    w.ShowListPanel(true);
    const bool startingUp = w.m_start->StartingUp();
    if (startingUp) {
        // The window is on screen but not yet painted: settle its layout and the list's rows
        // now, or the first paint is followed by another of the whole window.
        w.layout()->activate();
        w.m_list->PlaceRowsNow();
    }
    RefreshCaptions();
    if (w.m_elements->rowCount() > 0 && startingUp) {
        // The dossier pointer is kept only to compare it later; activePosition is checked against
        // the row count again because the rows may have changed before the paint.
        w.m_start->AfterFirstPaint([&w, activePosition, dossier = w.m_dossier.get()] {
            // Unless another file was opened meanwhile.
            if (w.m_dossier.get() == dossier && activePosition < w.m_elements->rowCount()) {
                const TBusyCursor::TQuiet quiet;
                w.FocusRow(activePosition);
            }
        });
    } else if (w.m_elements->rowCount() > 0) {
        w.FocusRow(activePosition);
    }
}

void TMainDocumentView::DocumentGone()
{
    RefreshCaptions();
    // The PDF name offered belongs to the file that was open.
    m_window.m_print->ForgetPdfFileName();
    m_window.ShowListPanel(false);
}

void TMainDocumentView::DocumentSaved() { m_window.m_history->Saved(); }

void TMainDocumentView::RefreshCaptions()
{
    TMainForm &w = m_window;
    if (w.m_dossier) {
        // The window caption puts m_baseCaption first while m_applicationTitle puts the file's
        // name first; the window's own message boxes read m_applicationTitle as their title.
        const QString title = Utf8(w.m_dossier->FileTitleName());
        w.setWindowTitle(QStringLiteral("%1 - %2").arg(w.m_baseCaption, title));
        w.m_applicationTitle =
            QStringLiteral("%1 - %2").arg(title, QLatin1String(TMainForm::kHomologationTitle));
        w.m_listPanel->SetTitle(TRecentFilesMenu::BaseNameOf(title),
                                QDir::toNativeSeparators(Utf8(w.m_dossier->FileTitle())));
        const QString file = QDir::toNativeSeparators(Utf8(w.m_dossier->FileTitle()));
        // The wording is chosen by OpenedReadOnly, but the notice shows only while IsReadOnly
        // holds, so the text stays current even when hidden.
        w.m_readOnlyNotice->setText(
            w.m_documents->OpenedReadOnly()
                ? TMainForm::tr("%1 is open in another window and was opened read-only: your "
                                "changes can be saved to another file with Save as...")
                      .arg(file)
                : TMainForm::tr(
                      "%1 is read-only: your changes can be saved to another file with Save as...")
                      .arg(file));
        w.m_readOnlyNotice->setVisible(w.m_documents->IsReadOnly());
    } else {
        w.m_readOnlyNotice->hide();
        w.setWindowTitle(w.m_baseCaption);
        w.m_applicationTitle = QLatin1String(TMainForm::kHomologationTitle);
        w.m_listPanel->SetTitle(QString(), QString());
    }
}

// No timeout is given, so the message stays until another replaces or clears it.
void TMainDocumentView::ShowStatus(const QString &text) { m_window.statusBar()->showMessage(text); }

} // namespace zandavo
