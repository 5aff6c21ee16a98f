/*
 * Builds the main window and sends user commands through RunCommand, which counts running
 * commands, treats a TSilentAbort as a quiet cancel, shows any other std::exception as an error
 * and then refreshes the command states. File flows go to the document controller, element
 * operations to TElementCommands, and edits are wrapped in the edit history's Record so they
 * become undo steps; the history puts snapshots back through RestoreList. The list's current-row
 * change decides which element the editor shows, storing the previous editor first and refusing
 * the move if that fails. Command states are rebuilt in UpdateActions from signals and a periodic
 * timer, and closing waits until no command runs.
 */
#include "TMainForm.h"

#include "AppSettingsKeys.h"
#include "DesignedSizes.h"
#include "TDocumentController.h"
#include "TEditHistory.h"
#include "TPrintCommands.h"
#include "TReadingsImportCommand.h"
#include "TRecoveryStore.h"
#include "TSerialReadingWindow.h"

#include "DossierSnapshot.h"
#include "HomoDossier.h"
#include "IniHomologation.h"
#include "ProductInfo.h"
#include "TCommandTable.h"
#include "TElementCommands.h"
#include "TElementIcons.h"
#include "TElementItemDelegate.h"
#include "TElementListModel.h"
#include "TElementListPanel.h"
#include "TElementListView.h"
#include "TElementPane.h"
#include "TFileText.h"
#include "TFormElement.h"
#include "TFormH.h"
#include "TLanguageMenu.h"
#include "TMainCommands.h"
#include "TMainDocumentView.h"
#include "TPanelSplitter.h"
#include "TRecentFilesMenu.h"
#include "TSilentAbort.h"
#include "TStartSequence.h"
#include "TStatusPanels.h"
#include "TSwitchRequestServer.h"
#include "TTranslations.h"
#include "TUserTexts.h"
#include "TWindowEventFilter.h"
#include "TWindowPlaces.h"
#include "assistants/TAssistantCommands.h"
#include "dialogs/TMessageBoxDialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

#include <stdexcept>
#include <utility>

namespace zandavo {

namespace {

// Period of the timer that re-reads command states and key locks that no signal reports.
constexpr int kIdleRefreshMs = 250;

// The suffix is what follows the last dot, compared without case: "A.HOM" counts, "a.hom.bak" does
// not.
bool IsHomologationFile(const QString &fileName)
{
    return QFileInfo(fileName).suffix().compare(QLatin1String("hom"), Qt::CaseInsensitive) == 0;
}

} // namespace

TMainForm::TMainForm(TIniHomologation &ini, QSettings &places, TDialogs *dialogs, QWidget *parent)
    : QMainWindow(parent), m_ini(ini), m_places(places), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("MainForm"));
    // Without dialogs from the caller the window makes message boxes of its own; they ask for
    // m_applicationTitle each time, so their title follows RefreshCaptions.
    if (!m_dialogs) {
        m_ownDialogs =
            std::make_unique<TMessageBoxDialogs>(this, [this] { return m_applicationTitle; });
        m_dialogs = m_ownDialogs.get();
    }
    m_documentView = std::make_unique<TMainDocumentView>(*this);
    // The controller is given the view made just above and m_dialogs, so both must be settled
    // before this line.
    m_documents = std::make_unique<TDocumentController>(*m_documentView, m_dossier, *m_dialogs,
                                                        m_ini, m_places, this);
    m_start = std::make_unique<TStartSequence>(*this);
    m_baseCaption = QStringLiteral("Zandavo ") + QString::fromStdString(ProductVersion());
    m_applicationTitle = QLatin1String(kHomologationTitle);
    setWindowIcon(TElementIcons::AppIcon());
    setAcceptDrops(true);
    m_print = std::make_unique<TPrintCommands>(*this);
    // Undo and redo restore the list from a snapshot through RestoreList; each history change
    // refreshes the command states.
    m_history =
        new TEditHistory([this](const TDossierSnapshot &snapshot,
                                const std::string &shownName) { RestoreList(snapshot, shownName); },
                         this);
    connect(m_history, &TEditHistory::HistoryChanged, this, &TMainForm::UpdateActions);
    // Clears the list's selection before focusing the row the history names.
    m_history->SetShowElement([this](int index) {
        m_list->clearSelection();
        FocusRow(index);
    });
    // The reading window asks for the shown editor when it needs it and records each delivery as a
    // reading step of the history.
    m_serialReading = std::make_unique<TSerialReadingWindow>(
        this, m_ini, m_places, *m_dialogs, [this] { return ShownEditor(); },
        [this](const std::function<void()> &deliver) { m_history->RecordReading(deliver); });

    // CreateWidgets comes first: the commands are built onto m_list, and the saved places are
    // applied to m_splitter.
    CreateWidgets();
    CreateCommands();
    TWindowPlaces::Load(*this, *m_splitter);
    // Each move of the undo index (a new step, an undo or a redo) asks the recovery store for a
    // write.
    connect(&m_history->Stack(), &QUndoStack::indexChanged, &Recovery(),
            &TRecoveryStore::WriteSoon);
    // Whether a crash would lose the work shows in the status bar.
    connect(&Recovery(), &TRecoveryStore::ProtectionChanged, this,
            [this](const QString &problem) { m_statusPanels->SetRecoveryProblem(problem); });
    new TSwitchRequestServer(*this);

    // Nothing is open yet: this only puts the window in its empty state.
    m_documents->CloseFlow();

    // The command states follow the changes that decide them: the element list's rows, current
    // row and selection, the focus (the list's commands), the clipboard (pasting elements), the
    // undo steps and the modified marks (HistoryChanged, ElementModified). The periodic update
    // catches what no signal reports (a text box's own undo steps) and reads the key locks (each
    // read waits for the display server: not on every change). The clipboard is read only when
    // it changes (or the program comes back to the front): it may hold megabytes.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TMainForm::UpdateActions);
    connect(qApp, &QApplication::focusChanged, this, &TMainForm::UpdateActions);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &TMainForm::ClipboardChanged);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive)
                    ClipboardChanged();
            });
    // Reads the clipboard once now, since no change signal has come yet.
    ClipboardChanged();
    m_idleTimer = new QTimer(this);
    m_idleTimer->setInterval(kIdleRefreshMs);
    connect(m_idleTimer, &QTimer::timeout, this, [this] {
        UpdateActions();
        m_statusPanels->RefreshKeyLocks();
    });
    m_idleTimer->start();
    // Sees wheel turns over the drop-down lists of the editors.
    qApp->installEventFilter(m_eventFilter);
    // Sets the first command states once every part above exists.
    UpdateActions();
}

TMainForm::~TMainForm()
{
    // The filter reads the window's parts, which go before its widgets do.
    delete m_eventFilter;
    // Nothing reports to this window while it goes (its widgets change the focus as they close).
    disconnect(qApp, nullptr, this, nullptr);
    // The model is detached from the dossier before the editor is deleted, and the serial reading
    // window goes before the history is told its editor closed.
    m_list->selectionModel()->disconnect(this);
    m_elements->disconnect(this);
    m_elements->SetDossier(nullptr);
    m_serialReading.reset();
    m_history->EditorClosed();
    delete m_shown->Editor();
}

// ---------------------------------------------------------------------------------------------
// Building the window

void TMainForm::CreateWidgets()
{
    // m_elements and m_list belong to the panel; the window only keeps pointers to them.
    m_listPanel = new TElementListPanel(this);
    m_elements = m_listPanel->Model();
    m_list = m_listPanel->View();
    // A name typed in the list goes through RunCommand and the history, so a rename is one undo
    // step and a failure shows as an error.
    m_elements->SetRename([this](THomologationElement &element, const QString &typed) {
        RunCommand([&] {
            m_history->Record(tr("Rename element"),
                              [&] { m_elementCommands->Rename(&element, typed); });
        });
    });
    // The list's delegate is taken to be a TElementItemDelegate; a character it refuses in a name
    // is reported by name.
    connect(static_cast<TElementItemDelegate *>(m_list->itemDelegate()),
            &TElementItemDelegate::CharacterRefused, this, [this](const QString &character) {
                m_dialogs->ShowError(TFileText::RefusalMessage(tr("The name"), character));
            });
    m_eventFilter = new TWindowEventFilter(*this);
    m_list->installEventFilter(m_eventFilter);
    // Connected here, before the constructor connects UpdateActions to the same signal, so Qt
    // calls ListCurrentChanged first and the states read the new editor.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TMainForm::ListCurrentChanged);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TMainForm::UpdateActions);
    // States are refreshed first so the pop-up's entries match the row under the click.
    connect(m_list, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        UpdateActions();
        m_listPopup->popup(m_list->viewport()->mapToGlobal(at));
    });
    m_elementCommands = std::make_unique<TElementCommands>(*this, *m_listPanel);

    m_pane = new TElementPane(this);

    m_shown = std::make_unique<TShownEditor>(*this, m_pane);
    m_splitter = new TPanelSplitter(m_listPanel, m_pane, this);
    // A file that cannot be written over says so in the window, above the list and the editor.
    auto *central = new QWidget(this);
    auto *centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);
    // The notice sits above the splitter, which takes all extra height through its stretch of 1.
    m_readOnlyNotice = TMainDocumentView::MakeReadOnlyNotice(central);
    centralLayout->addWidget(m_readOnlyNotice);
    centralLayout->addWidget(m_splitter, 1);
    setCentralWidget(central);

    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    m_statusPanels = std::make_unique<TStatusPanels>(statusBar());
}

QAction *TMainForm::Action(const QString &name) const
{
    // Only direct children are searched, so actions owned by nested menus or widgets are not
    // found.
    return findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
}

QAction *TMainForm::OpenAction() const { return m_commands->Action("ActionOpenDossier"); }

void TMainForm::CreateCommands()
{
    m_assistants = new TAssistantCommands(*this, m_ini, *m_dialogs);
    m_commands = std::make_unique<TCommandTable>(*this, MainCommands());
    // The callback runs once the menus exist: the language menu is required, the recent-files menu
    // is optional.
    m_commands->Build(m_list, [this] {
        new TLanguageMenu(*findChild<QMenu *>(QStringLiteral("MenuLanguage")), m_places, *m_dialogs,
                          TTranslations::Languages());
        if (auto *recent = findChild<QMenu *>(QStringLiteral("MenuRecentFiles")))
            m_recentFiles = std::make_unique<TRecentFilesMenu>(*this, recent);
    });
    m_listPopup = m_commands->Menu(TPlaceId::ListPopup);
    m_listPanel->SetOptionsMenu(m_commands->Menu(TPlaceId::ListOptions));
}

// ---------------------------------------------------------------------------------------------
// Start-up and shut-down

QRect TMainForm::FirstRunPlace(const QRect &area) { return TWindowPlaces::FirstRunPlace(area); }

void TMainForm::SetCommandLine(const QStringList &arguments) { m_start->SetCommandLine(arguments); }

void TMainForm::SetOpenElsewhere(std::function<void(const QString &)> open)
{
    m_start->SetOpenElsewhere(std::move(open));
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    m_start->WindowShown();
}

void TMainForm::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    m_start->WindowPainted();
}

void TMainForm::RunCommandLine() { m_start->Run(); }

bool TMainForm::OfferRecovery()
{
    // The controller runs its open inside RunCommand, so a failed open shows an error and reports
    // false.
    return m_documents->OfferRecovery(
        [this](const std::function<void()> &open) { return RunCommand(open); });
}

bool TMainForm::event(QEvent *event)
{
    // Back at the window: a file changed by another program is offered for reload, once the
    // activation is over (a question now would come between the window and its focus).
    if (event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, [this] {
            // A command still running gets no question; the check waits for the next activation.
            if (m_runningCommands == 0)
                RunCommand([this] { m_documents->CheckDiskChange(); });
        });
    return QMainWindow::event(event);
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // A close during a command is remembered and ignored; RunCommand closes again once the count
    // falls to zero.
    if (m_runningCommands > 0) {
        m_closeWaiting = true;
        event->ignore();
        return;
    }
    bool closed = false;
    // CloseFlow may ask to save; a cancel or a failure leaves closed false and the window open.
    // Places are saved only for a real close.
    RunCommand([&] {
        m_documents->CloseFlow();
        closed = true;
    });
    if (!closed) {
        event->ignore();
        return;
    }
    TWindowPlaces::Save(*this, *m_splitter);
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// Commands

bool TMainForm::RunCommand(const std::function<void()> &command)
{
    bool done = false;
    // The count is raised before and lowered after the command, so it counts nesting: a command
    // that makes the list's current row change runs ListCurrentChanged's commands inside it at
    // count 2, and a waiting close fires only at 0.
    ++m_runningCommands;
    try {
        command();
        done = true;
    } catch (const TSilentAbort &) {
    } catch (const std::exception &error) {
        m_dialogs->ShowError(TUserTexts::ErrorText(error));
    }
    --m_runningCommands;
    UpdateActions();
    if (m_runningCommands == 0 && m_closeWaiting) {
        m_closeWaiting = false;
        // Once the caller has returned too.
        QTimer::singleShot(0, this, &QWidget::close);
    }
    // True only when the command returned normally; a silent abort or a shown error gives false.
    return done;
}

bool TMainForm::NewFile()
{
    return RunCommand([this] { m_documents->OpenFlow(QString()); });
}

bool TMainForm::OpenFile(const QString &fileName)
{
    return RunCommand([&] { m_documents->OpenFlow(fileName); });
}

bool TMainForm::OpenWithDialog()
{
    return RunCommand([this] {
        TFileDialogOptions options;
        options.title = tr("Open");
        options.filter = tr("Homologation Files (*.hom)");
        options.defaultSuffix = QStringLiteral("hom");
        const QString fileName = m_dialogs->AskOpenFileName(options);
        // An empty name means the dialog was cancelled: the command ends quietly and reports
        // false.
        if (fileName.isEmpty())
            throw TSilentAbort();
        m_documents->OpenFlow(fileName);
    });
}

bool TMainForm::CloseFile()
{
    return RunCommand([this] { m_documents->CloseFlow(); });
}

bool TMainForm::Save()
{
    return RunCommand([this] { m_documents->SaveFlow(); });
}

bool TMainForm::SaveAs()
{
    return RunCommand([this] { m_documents->SaveAsFlow(); });
}

bool TMainForm::AddElement(TElementType kind)
{
    return RunCommand([&] { NewElement(kind); });
}

// ---------------------------------------------------------------------------------------------
// Elements

THomologationElement *TMainForm::NewElement(TElementType kind, const std::string &proposedName)
{
    return m_elementCommands->New(kind, proposedName);
}

void TMainForm::ShowElement(THomologationElement *element) { m_shown->Show(element); }

void TMainForm::StoreShownEditor() { m_shown->Store(); }

void TMainForm::CloseShownEditor() { m_shown->Close(); }

bool TMainForm::RenameFocusedElement()
{
    return RunCommand([this] { m_elementCommands->StartRename(); });
}

bool TMainForm::DuplicateElement()
{
    return RunCommand([this] { m_elementCommands->Duplicate(); });
}

bool TMainForm::CopyElement()
{
    return RunCommand([this] { m_elementCommands->Copy(); });
}

bool TMainForm::PasteElement()
{
    return RunCommand([this] { m_elementCommands->Paste(); });
}

bool TMainForm::DeleteElement()
{
    return RunCommand([this] { m_elementCommands->Delete(); });
}

void TMainForm::ClipboardChanged()
{
    m_elementCommands->ClipboardChanged();
    UpdateActions();
}

bool TMainForm::SetViewStyle(int style)
{
    return RunCommand([&] {
        // With no file the command returns normally, so SetViewStyle still reports true though
        // nothing changed.
        if (!m_dossier)
            return;
        // The list's look and the dossier's stored style change in one undo step, so undo restores
        // both.
        m_history->Record(tr("Element list display"), [&] {
            ApplyViewStyle(style);
            m_dossier->SetViewStyle(std::uint8_t(style));
        });
    });
}

bool TMainForm::Undo()
{
    return RunCommand([this] { m_history->Undo(); });
}

bool TMainForm::Redo()
{
    return RunCommand([this] { m_history->Redo(); });
}

bool TMainForm::ResetPanelSizes()
{
    return RunCommand([this] {
        // A cancel ends quietly; on OK the list panel, the stored points grid width and the shown
        // editor's panels go back to their designed sizes.
        if (!m_dialogs->AskOkCancel(tr("Do you want to reset the panel size ?")))
            throw TSilentAbort();
        m_splitter->SetPanelWidth(kDesignedListPanelWidth);
        m_ini.Store().WriteString(kSettingPointsGridWidth,
                                  std::to_string(kDesignedPointsGridWidth));
        if (TFormElement *editor = ShownEditor())
            editor->ResetPanelSizes(kLogicalDotsPerInch);
    });
}

void TMainForm::ImportReadings()
{
    // Only a TFormH editor takes readings; with any other or none, the command does nothing.
    auto *survey = qobject_cast<TFormH *>(ShownEditor());
    if (!survey)
        return;
    const QString fileName =
        m_dialogs->AskOpenFileName(TReadingsImportCommand::FileDialogOptions());
    // The file is asked for outside RunCommand, so a cancelled dialog runs no command and makes no
    // undo step.
    if (!fileName.isEmpty())
        RunCommand([&] {
            m_history->RecordReading([&] { TReadingsImportCommand(*survey).Run(fileName); });
        });
}

void TMainForm::DropFiles(const QStringList &fileNames)
{
    // Each file runs as its own command, so one failure does not stop the rest. Dropping a.hom
    // then b.csv opens a.hom, and b.csv goes to whatever editor is shown after that open.
    for (const QString &fileName : fileNames) {
        const QFileInfo info(fileName);
        if (info.isDir())
            continue;
        if (IsHomologationFile(fileName)) {
            RunCommand([&] { m_documents->OpenFlow(fileName); });
        } else if (TFormElement *editor = ShownEditor()) {
            RunCommand([&] { editor->DropFile(fileName); });
        }
    }
}

void TMainForm::dragEnterEvent(QDragEnterEvent *event)
{
    // Any URLs are accepted while dragging; dropEvent keeps only local files.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent *event)
{
    QStringList files;
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    // A drop of non-local URLs alone is left unaccepted.
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    DropFiles(files);
}

// ---------------------------------------------------------------------------------------------
// The element list

int TMainForm::FillList()
{
    // The view style is applied before listing; the return is the row List picked, which
    // ShowDocument focuses.
    ApplyViewStyle(m_dossier->ViewStyle());
    return m_listPanel->List(m_dossier.get());
}

void TMainForm::RestoreList(const TDossierSnapshot &snapshot, const std::string &shownName)
{
    // The list and the editor read the elements, which are made anew.
    m_elements->SetDossier(nullptr);
    CloseShownEditor();
    snapshot.RestoreInto(*m_dossier);
    FillList();
    if (m_elements->rowCount() > 0)
        FocusRow(std::max(0, m_dossier->IndexOfName(shownName)));
    // The focus may have been in an editor that is gone: the window's keys (undo, redo) need
    // a focused widget of the window to reach it.
    QWidget *focus = QApplication::focusWidget();
    if (!focus || focus->window() != this)
        m_list->setFocus();
}

void TMainForm::FocusRow(int row)
{
    // Showing happens through the list's current-row change; a row that already was current is
    // shown here.
    if (THomologationElement *element = m_listPanel->FocusRow(row))
        ShowElement(element);
}

THomologationElement *TMainForm::FocusedElement() const { return m_listPanel->FocusedElement(); }

void TMainForm::ListCurrentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Only the element the editor shows is stored; moving off any other row closes nothing.
    THomologationElement *before = m_elements->ElementAt(previous);
    if (before && before == ShownElement()) {
        // Kept as a persistent index so it still names the same row if storing changed the model.
        const QPersistentModelIndex back(previous);
        const bool stored = RunCommand([this] { StoreShownEditor(); });
        if (!stored) {
            // The editor could not keep its content: it stays, and so does the list's focus.
            {
                // Signals are blocked so putting the row back does not call this method and the
                // states again; the viewport is repainted by hand because the view was not told.
                const QSignalBlocker blocker(m_list->selectionModel());
                m_list->selectionModel()->setCurrentIndex(back, QItemSelectionModel::SelectCurrent);
            }
            m_list->viewport()->update();
            return;
        }
        CloseShownEditor();
    }
    // An invalid current index, as when the list empties, gives no element and shows nothing.
    THomologationElement *element = m_elements->ElementAt(current);
    if (!element)
        return;
    // F2, Del, the clipboard keys and the arrows keep acting on the elements: the new editor does
    // not take the keyboard from the list (Tab or a click moves into it).
    const bool listFocused = ListHasFocus();
    RunCommand([&] { ShowElement(element); });
    if (listFocused && !ListHasFocus())
        m_list->setFocus(Qt::OtherFocusReason);
}

// While a name is being edited the clipboard keys stay with the text editor.
bool TMainForm::ListTakesClipboardKeys() const { return ListHasFocus() && !m_list->IsEditing(); }

bool TMainForm::ListHasFocus() const { return m_listPanel->HasFocus(); }

void TMainForm::ApplyViewStyle(int style)
{
    m_list->SetIconStyle(style);
    // Reads back the list's style instead of using style, so the check marks follow what the list
    // accepted; style 1 checks small icons, any other normal icons.
    const bool small = m_list->IconStyle() == 1;
    m_commands->Action("ActionDisplayNormalIcons")->setChecked(!small);
    m_commands->Action("ActionDisplaySmallIcons")->setChecked(small);
}

void TMainForm::ShowListPanel(bool show) { m_splitter->ShowPanel(show); }

QString TMainForm::ListHeaderText() const { return m_listPanel->Title(); }

QString TMainForm::ModifiedPanelText() const { return m_statusPanels->ModifiedText(); }

// ---------------------------------------------------------------------------------------------
// Command states

void TMainForm::UpdateActions()
{
    // Gathers everything the command rows depend on into one state, so the table decides each
    // command's enabled state in one pass.
    TWindowState state;
    state.fileOpen = m_dossier != nullptr;
    const THomologationElement *focused = FocusedElement();
    state.elementFocused = focused != nullptr;
    state.listCondition = m_listPanel->ListCondition();
    state.copyable = focused && IsCopyable(focused->Kind());
    state.clipboardHoldsElements = m_elementCommands->ClipboardHoldsElements();
    TFormElement *editor = ShownEditor();
    state.editorShown = editor != nullptr;
    state.surveyEditorShown = qobject_cast<TFormH *>(editor) != nullptr;
    state.hasSketch = editor && editor->HasSketch();
    state.canCalcBestStations = editor && editor->CanCalcBestStations();
    state.canUndo = m_history->CanUndo();
    state.canRedo = m_history->CanRedo();
    state.kinds = m_listPanel->Kinds();
    m_commands->UpdateStates(state);
    // The undo and redo entries carry the names of the steps they would undo or redo.
    m_commands->Action("ActionUndo")->setText(m_history->UndoCaption());
    m_commands->Action("ActionRedo")->setText(m_history->RedoCaption());

    m_assistants->UpdateActions(state.fileOpen);
    // The modified mark is off whenever no file is open.
    m_statusPanels->SetModified(m_dossier && m_dossier->IsModified());
}

} // namespace zandavo
