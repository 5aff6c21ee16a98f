#pragma once

#include "DesignedSizes.h"
#include "ElementType.h"
#include "PrintSettings.h"
#include "TDocumentController.h"
#include "TFormElement.h"
#include "TShownEditor.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>

class QActionGroup;
class QLabel;
class QModelIndex;
class QMenu;
class QSettings;
class QSplitter;
class QTimer;

namespace zandavo {

struct TDossierSnapshot;
class TAssistantCommands;
class TCommandTable;
class TDialogs;
class TMainDocumentView;
class TPanelSplitter;
class TRecentFilesMenu;
class TStartSequence;
class TStatusPanels;
class TWindowEventFilter;
class TEditHistory;
class TElementCommands;
class TElementListModel;
class TElementListPanel;
class TElementListView;
class THomologationDossier;
class THomologationElement;
class TIniHomologation;
class TPrintCommands;
class TSerialReadingWindow;

// The program's main window: it owns the open homologation file and the shown element editor,
// lists the elements, offers every command through menus, tool bars, the element list's pop-up
// menu and shortcuts, and runs the start-up and shut-down sequence.
//
// Commands report errors in an error box and stop, leaving the window usable; a Cancel in a
// question or a file dialog ends the running command without a message. The window builds and
// wires its parts; each has a class of its own: the file flows (open, close, save, recovery, recent
// files) are the document controller's and TMainDocumentView shows what they do, TShownEditor holds
// the element pane's editor, TStartSequence runs the start-up, TWindowEventFilter sees every
// widget's keys and wheel turns.
class TMainForm : public QMainWindow
{
    Q_OBJECT

public:
    // The settings holder gives the survey defaults and the recent files; the window places and
    // tool bar layout are kept in `places`. Without dialogs the real message boxes are used.
    TMainForm(TIniHomologation &ini, QSettings &places, TDialogs *dialogs = nullptr,
              QWidget *parent = nullptr);
    ~TMainForm() override;

    // The command line: file names and the switch "-1" (also "/1" on Windows) that opens the
    // newest recent file. It is acted on once the window is shown.
    void SetCommandLine(const QStringList &arguments);
    void RunCommandLine();
    // Offers the unsaved changes left by a program that ended without closing its document (done
    // first by RunCommandLine); true when a document was recovered.
    bool OfferRecovery();
    TRecoveryStore &Recovery() const { return m_documents->Recovery(); }
    TDocumentController &Documents() const { return *m_documents; }
    // How a file named on the command line opens when a recovered document holds this window: by
    // default in another process of the program. Tests replace it.
    void SetOpenElsewhere(std::function<void(const QString &)> open);
    // The undo steps of the open document.
    TEditHistory &History() const { return *m_history; }

    // Commands, as the menus run them: they report errors themselves and return false when they
    // did not complete (an error or a Cancel).
    bool NewFile();
    bool OpenFile(const QString &fileName);
    bool OpenWithDialog();
    bool CloseFile();
    bool Save();
    bool SaveAs();
    bool AddElement(TElementType kind);
    bool DuplicateElement();
    bool CopyElement();
    bool PasteElement();
    bool DeleteElement();
    // Element > Import readings: a job recorded in the instrument into the shown survey.
    void ImportReadings();
    bool RenameFocusedElement();
    bool ResetPanelSizes();
    bool SetViewStyle(int style);
    bool Undo();
    bool Redo();
    void DropFiles(const QStringList &fileNames);
    // Runs a command: a TSilentAbort ends it quietly, any other error is shown in an error box.
    bool RunCommand(const std::function<void()> &command);

    // The element operations of the element framework (they throw on errors).
    THomologationElement *NewElement(TElementType kind, const std::string &proposedName = {});
    void ShowElement(THomologationElement *element);
    void StoreShownEditor();
    void CloseShownEditor();
    // Makes the row of the element list current and selected, and shows its element.
    void FocusRow(int row);

    // Where the window opens when no place is stored (first run), on a screen whose free area
    // is `area`: room for the element list and a survey editor with its grids whole.
    static QRect FirstRunPlace(const QRect &area);

    THomologationDossier *Dossier() const { return m_dossier.get(); }
    TFormElement *ShownEditor() const { return m_shown ? m_shown->Editor() : nullptr; }
    THomologationElement *ShownElement() const { return m_shown ? m_shown->Element() : nullptr; }
    TElementListView *ElementList() const { return m_list; }
    // The rows of the element list: the open document's elements.
    TElementListModel *ElementModel() const { return m_elements; }
    QWidget *ElementPane() const { return m_pane; }
    QStringList RecentFiles() const { return m_documents->RecentFiles(); }
    QString ApplicationTitle() const { return m_applicationTitle; }
    QString BaseCaption() const { return m_baseCaption; }
    QString ListHeaderText() const;
    QString ModifiedPanelText() const;
    TDialogs &Dialogs() const { return *m_dialogs; }
    TPrintCommands &Print() const { return *m_print; }
    TSerialReadingWindow &SerialReading() const { return *m_serialReading; }
    // The selected printer and the survey defaults of printing from stored lines, for this run.
    TPrintSettings &PrintSettings() { return m_printSettings; }
    // The program settings (survey defaults, data folders).
    TIniHomologation &Ini() const { return m_ini; }
    // The window places and tool bar layout.
    QSettings &Places() const { return m_places; }
    // The assistants, the update check and the mail commands.
    TAssistantCommands &Assistants() const { return *m_assistants; }
    // The save question for the modified open file.
    QString ModifiedQuestion() const { return m_documents->ModifiedQuestion(); }
    // A command by its object name ("ActionSaveDossier"), for tests.
    QAction *Action(const QString &name) const;
    // The File "Open..." command, which the start assistant offers too.
    QAction *OpenAction() const;
    // The commands, built from the command table (TMainCommands.cpp).
    TCommandTable &Commands() const { return *m_commands; }
    // Whether Copy and Paste work on elements: the keyboard is in the element list, which is not
    // editing a name.
    bool ListTakesClipboardKeys() const;

    // Refreshes the enabled state of every command and the modified mark (also done on a timer,
    // which reads the key locks too).
    void UpdateActions();
    // Reads the clipboard once per change: whether "Paste element" applies.
    void ClipboardChanged();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool event(QEvent *event) override;

private:
    // The file flows' hooks (TMainDocumentView) show the document in the window's parts.
    friend class TMainDocumentView;
    static constexpr char kHomologationTitle[] = "Homologation";

    // Building the window.
    void CreateWidgets();
    void CreateCommands();

    bool ListHasFocus() const;

    void ListCurrentChanged(const QModelIndex &current, const QModelIndex &previous);
    // Lists the document's elements; returns the position of its active element.
    int FillList();
    // An undo step puts the element list back.
    void RestoreList(const TDossierSnapshot &snapshot, const std::string &shownName);
    THomologationElement *FocusedElement() const;
    void ApplyViewStyle(int style);
    void ShowListPanel(bool show);

    TIniHomologation &m_ini;
    QSettings &m_places;
    std::unique_ptr<TDialogs> m_ownDialogs;
    TDialogs *m_dialogs;

    TPrintSettings m_printSettings;
    std::unique_ptr<THomologationDossier> m_dossier;
    std::unique_ptr<TMainDocumentView> m_documentView;
    std::unique_ptr<TDocumentController> m_documents; // the file flows over m_dossier
    std::unique_ptr<TStartSequence> m_start;
    std::unique_ptr<TShownEditor> m_shown; // the editor in the element pane
    std::unique_ptr<TPrintCommands> m_print;
    std::unique_ptr<TSerialReadingWindow> m_serialReading;
    TEditHistory *m_history = nullptr;
    TAssistantCommands *m_assistants = nullptr;

    QString m_baseCaption;
    QString m_applicationTitle;
    // A close asked while a command runs (from a dialog's event loop: the system, or a quit) waits
    // for the command to end: the command still holds the document's elements and list items.
    int m_runningCommands = 0;
    bool m_closeWaiting = false;

    // The commands, built from the command table (TMainCommands.cpp); their object names
    // ("ActionSaveDossier") are keys for tests only.
    std::unique_ptr<TCommandTable> m_commands;

    TPanelSplitter *m_splitter = nullptr;
    TElementListPanel *m_listPanel = nullptr;
    std::unique_ptr<TElementCommands> m_elementCommands;
    TElementListModel *m_elements = nullptr;
    TElementListView *m_list = nullptr;
    QWidget *m_pane = nullptr;
    std::unique_ptr<TStatusPanels> m_statusPanels;
    QLabel *m_readOnlyNotice = nullptr;
    std::unique_ptr<TRecentFilesMenu> m_recentFiles;
    TWindowEventFilter *m_eventFilter = nullptr;
    QMenu *m_listPopup = nullptr;
    QTimer *m_idleTimer = nullptr;
};

} // namespace zandavo
