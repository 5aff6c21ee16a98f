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
#include "FileBytes.h"
#include "HomoDossier.h"
#include "IniHomologation.h"
#include "ProductInfo.h"
#include "TBusyCursor.h"
#include "TCommandTable.h"
#include "TElementCommands.h"
#include "TElementEditorFactory.h"
#include "TElementIcons.h"
#include "TElementItemDelegate.h"
#include "TElementListModel.h"
#include "TElementListPanel.h"
#include "TElementListView.h"
#include "TElementPane.h"
#include "TFileName.h"
#include "TFileText.h"
#include "TFormElement.h"
#include "TFormH.h"
#include "TKeyLockState.h"
#include "TLanguageMenu.h"
#include "TMainCommands.h"
#include "TSilentAbort.h"
#include "TTranslations.h"
#include "TUserTexts.h"
#include "assistants/TAssistantCommands.h"
#include "dialogs/TMessageBoxDialogs.h"
#include "dossier/TLargeNoteView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace zandavo {

namespace {

// Designed sizes in logical pixels (Qt scales them for the screen).
constexpr int kDesignedWidth = 884;
constexpr int kDesignedHeight = 602;
constexpr int kIdleRefreshMs = 250;

const QString kHomologationTitle = QStringLiteral("Homologation");

QString Utf8(const std::string &text) { return QString::fromStdString(text); }

// The name of a file without folder and without its last extension.
QString BaseNameOf(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

bool IsHomologationFile(const QString &fileName)
{
    return QFileInfo(fileName).suffix().compare(QLatin1String("hom"), Qt::CaseInsensitive) == 0;
}

} // namespace

TMainForm::TMainForm(TIniHomologation &ini, QSettings &places, TDialogs *dialogs, QWidget *parent)
    : QMainWindow(parent), m_ini(ini), m_places(places), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("MainForm"));
    if (!m_dialogs) {
        m_ownDialogs =
            std::make_unique<TMessageBoxDialogs>(this, [this] { return m_applicationTitle; });
        m_dialogs = m_ownDialogs.get();
    }
    TDocumentView &view = *this;
    m_documents =
        std::make_unique<TDocumentController>(view, m_dossier, *m_dialogs, m_ini, m_places, this);
    connect(m_documents.get(), &TDocumentController::RecentFilesChanged, this,
            &TMainForm::RebuildRecentMenu);
    m_openElsewhere = [](const QString &fileName) {
        QProcess::startDetached(QCoreApplication::applicationFilePath(), {fileName});
    };
    m_baseCaption = QStringLiteral("Zandavo ") + Utf8(ProductVersion());
    m_applicationTitle = kHomologationTitle;
    setWindowIcon(TElementIcons::AppIcon());
    setAcceptDrops(true);
    m_print = std::make_unique<TPrintCommands>(*this);
    m_history =
        new TEditHistory([this](const TDossierSnapshot &snapshot,
                                const std::string &shownName) { RestoreList(snapshot, shownName); },
                         this);
    connect(m_history, &TEditHistory::HistoryChanged, this, &TMainForm::UpdateActions);
    m_history->SetShowElement([this](int index) {
        m_list->clearSelection();
        FocusRow(index);
    });
    m_serialReading = std::make_unique<TSerialReadingWindow>(
        this, m_ini, m_places, *m_dialogs, [this] { return ShownEditor(); },
        [this](const std::function<void()> &deliver) { m_history->RecordReading(deliver); });

    CreateWidgets();
    CreateCommands();
    LoadSettings();
    connect(&m_history->Stack(), &QUndoStack::indexChanged, &Recovery(),
            &TRecoveryStore::WriteSoon);
    // Whether a crash would lose the work shows in the status bar.
    connect(&Recovery(), &TRecoveryStore::ProtectionChanged, this, [this](const QString &problem) {
        m_recoveryPanel->setText(problem.isEmpty() ? QString() : tr("Recovery is off"));
        m_recoveryPanel->setToolTip(problem);
        m_recoveryPanel->setVisible(!problem.isEmpty());
    });
    ListenForOtherInstances();

    // Nothing is open yet: this only puts the window in its empty state.
    m_documents->CloseFlow();

    // The command states follow the changes that decide them: the element list's rows, current
    // row and selection, the focus (the list's commands), the clipboard (pasting elements), the
    // undo steps and the modified marks (HistoryChanged, ElementModified). The periodic update
    // catches what no signal reports (key locks, a text box's own undo steps). The clipboard is
    // read only when it changes (or the program comes back to the front): it may hold megabytes.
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
    ClipboardChanged();
    m_idleTimer = new QTimer(this);
    m_idleTimer->setInterval(kIdleRefreshMs);
    connect(m_idleTimer, &QTimer::timeout, this, &TMainForm::UpdateActions);
    m_idleTimer->start();
    // Sees wheel turns over the drop-down lists of the editors.
    qApp->installEventFilter(this);
    UpdateActions();
}

TMainForm::~TMainForm()
{
    qApp->removeEventFilter(this);
    // Nothing reports to this window while it goes (its widgets change the focus as they close).
    disconnect(qApp, nullptr, this, nullptr);
    m_list->selectionModel()->disconnect(this);
    m_elements->disconnect(this);
    m_elements->SetDossier(nullptr);
    m_serialReading.reset();
    m_history->EditorClosed();
    if (m_editor)
        delete m_editor.data();
}

// ---------------------------------------------------------------------------------------------
// Building the window

void TMainForm::CreateWidgets()
{
    m_listPanel = new TElementListPanel(this);
    m_elements = m_listPanel->Model();
    m_list = m_listPanel->View();
    m_elements->SetRename([this](THomologationElement &element, const QString &typed) {
        RunCommand([&] {
            m_history->Record(tr("Rename element"),
                              [&] { m_elementCommands->Rename(&element, typed); });
        });
    });
    connect(static_cast<TElementItemDelegate *>(m_list->itemDelegate()),
            &TElementItemDelegate::CharacterRefused, this, [this](const QString &character) {
                m_dialogs->ShowError(TFileText::RefusalMessage(tr("The name"), character));
            });
    m_list->installEventFilter(this);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TMainForm::ListCurrentChanged);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TMainForm::UpdateActions);
    connect(m_list, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        UpdateActions();
        m_listPopup->popup(m_list->viewport()->mapToGlobal(at));
    });
    m_elementCommands = std::make_unique<TElementCommands>(*this, *m_listPanel);

    m_pane = new TElementPane(this);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("Splitter"));
    m_splitter->setHandleWidth(6);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(m_listPanel);
    m_splitter->addWidget(m_pane);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] {
        if (m_listPanel->isVisible())
            m_panelWidth = m_listPanel->width();
    });
    // A file that cannot be written over says so in the window, above the list and the editor.
    auto *central = new QWidget(this);
    auto *centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);
    m_readOnlyNotice = new QLabel(central);
    m_readOnlyNotice->setObjectName(QStringLiteral("ReadOnlyNotice"));
    m_readOnlyNotice->setWordWrap(true);
    m_readOnlyNotice->setContentsMargins(6, 3, 6, 3);
    m_readOnlyNotice->setAutoFillBackground(true);
    QPalette notice = m_readOnlyNotice->palette();
    notice.setColor(QPalette::Window, QColor(255, 214, 89));
    notice.setColor(QPalette::WindowText, Qt::black);
    m_readOnlyNotice->setPalette(notice);
    m_readOnlyNotice->hide();
    centralLayout->addWidget(m_readOnlyNotice);
    centralLayout->addWidget(m_splitter, 1);
    setCentralWidget(central);

    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    auto panel = [bar](const char *name, int width) {
        auto *label = new QLabel(bar);
        label->setObjectName(QLatin1String(name));
        label->setFixedWidth(width);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        bar->addPermanentWidget(label);
        return label;
    };
    m_recoveryPanel = new QLabel(bar);
    m_recoveryPanel->setObjectName(QStringLiteral("PanelRecovery"));
    m_recoveryPanel->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    m_recoveryPanel->hide();
    bar->addPermanentWidget(m_recoveryPanel);
    m_modifiedPanel = panel("PanelModified", 100);
    m_capsPanel = panel("PanelCapsLock", 36);
    m_numPanel = panel("PanelNumLock", 36);
    panel("PanelEmpty", 50);
}

QAction *TMainForm::Action(const QString &name) const
{
    return findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
}

QAction *TMainForm::OpenAction() const { return m_commands->Action("ActionOpenDossier"); }

void TMainForm::CreateCommands()
{
    m_assistants = new TAssistantCommands(*this, m_ini, *m_dialogs);
    m_commands = std::make_unique<TCommandTable>(*this, MainCommands());
    m_commands->Build(m_list);
    m_listPopup = m_commands->Menu(TPlaceId::ListPopup);
    m_listPanel->SetOptionsMenu(m_commands->Menu(TPlaceId::ListOptions));
    new TLanguageMenu(*findChild<QMenu *>(QStringLiteral("MenuLanguage")), m_places, *m_dialogs,
                      TTranslations::Languages());
    m_recentMenu = findChild<QMenu *>(QStringLiteral("MenuRecentFiles"));
    RebuildRecentMenu();
}

// ---------------------------------------------------------------------------------------------
// Settings, start-up and shut-down

void TMainForm::LoadSettings()
{
    m_ini.Load();
    m_documents->LoadRecentFiles();
    restoreState(m_places.value(kSettingToolbarLayout).toByteArray());

    m_panelWidth =
        int(m_ini.Store().ReadInteger(kSettingElementListWidth, kDesignedListPanelWidth));
    if (m_panelWidth < 30)
        m_panelWidth = kDesignedListPanelWidth;
    const QByteArray place = m_places.value(kSettingMainWindowPlace).toByteArray();
    if (place.isEmpty() || !restoreGeometry(place)) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        setGeometry(FirstRunPlace(screen ? screen->availableGeometry() : QRect()));
    }
}

QRect TMainForm::FirstRunPlace(const QRect &area)
{
    // A survey editor shows its options, the points grid and the measures grid with their
    // limits side by side from 1366 x 768 on; a smaller screen is filled, a larger one is not.
    const QSize wanted(1366, 768);
    const QSize designed(kDesignedWidth, kDesignedHeight);
    if (!area.isValid())
        return QRect(QPoint(0, 0), designed);
    QRect place(QPoint(0, 0), wanted.boundedTo(area.size()).expandedTo(designed));
    place.moveCenter(area.center());
    return place;
}

void TMainForm::SaveSettings()
{
    m_ini.Save();
    m_documents->SaveRecentFiles();
    m_places.setValue(kSettingToolbarLayout, saveState());
    m_places.setValue(kSettingMainWindowPlace, saveGeometry());
    if (m_listPanel->isVisible())
        m_panelWidth = m_listPanel->width();
    m_ini.Store().WriteString(kSettingElementListWidth, std::to_string(m_panelWidth));
    m_ini.Store().Sync();
    m_places.sync();
}

void TMainForm::SetCommandLine(const QStringList &arguments)
{
    m_commandLine = arguments;
    m_commandLinePending = true;
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_commandLinePending) {
        m_commandLinePending = false;
        // The rest of the start-up runs once the window is on screen.
        QTimer::singleShot(0, this, [this] {
            m_startingUp = true;
            RunCommandLine();
            m_startingUp = false;
        });
    }
}

void TMainForm::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    if (m_afterFirstPaint)
        QTimer::singleShot(0, this, std::exchange(m_afterFirstPaint, nullptr));
}

void TMainForm::RunCommandLine()
{
    m_commandLinePending = false;
    const bool recovered = OfferRecovery();
    auto isSwitch = [](const QString &arg) {
#ifdef Q_OS_WIN
        return arg.startsWith(QLatin1Char('-')) || arg.startsWith(QLatin1Char('/'));
#else
        // Elsewhere an argument beginning with "/" is a path.
        return arg.startsWith(QLatin1Char('-'));
#endif
    };
    QString candidate;
    for (const QString &arg : m_commandLine) {
        const QString trimmed = arg.trimmed();
        if (isSwitch(trimmed) && trimmed.mid(1) == QLatin1String("1") && !RecentFiles().isEmpty())
            candidate = RecentFiles().front();
    }
    for (const QString &arg : m_commandLine) {
        const QString trimmed = arg.trimmed();
        if (!trimmed.isEmpty() && !isSwitch(trimmed))
            candidate = trimmed;
    }
    std::error_code ec;
    if (!candidate.isEmpty()
        && !std::filesystem::is_regular_file(PathFromUtf8(TFileName::ToBytes(candidate)), ec))
        candidate.clear();
    if (recovered) {
        // The recovered document holds this window: a file named on the command line opens in a
        // window of its own rather than being passed over.
        if (!candidate.isEmpty()
            && !(m_dossier
                 && std::filesystem::equivalent(PathFromUtf8(m_dossier->FileName()),
                                                PathFromUtf8(TFileName::ToBytes(candidate)), ec)))
            m_openElsewhere(candidate);
        return;
    }
    // A file that fails to open leaves the start assistant, as no file does.
    if (!candidate.isEmpty() && RunCommand([&] { m_documents->OpenFlow(candidate); }))
        return;
    if (m_startingUp)
        m_afterFirstPaint = [this] {
            if (!m_dossier)
                m_assistants->ShowStartAssistant();
        };
    else
        m_assistants->ShowStartAssistant();
}

bool TMainForm::OfferRecovery()
{
    return m_documents->OfferRecovery(
        [this](const std::function<void()> &open) { return RunCommand(open); });
}

void TMainForm::ListenForOtherInstances()
{
    // "Switch to that window" of another instance opening this one's file reaches it here.
    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name =
        TDocumentController::InstanceServerName(QCoreApplication::applicationPid());
    QLocalServer::removeServer(name);
    if (!server->listen(name))
        return;
    connect(server, &QLocalServer::newConnection, this, [this, server] {
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().startsWith("show")) {
                    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
                    show();
                    raise();
                    activateWindow();
                }
            });
        }
    });
}

bool TMainForm::event(QEvent *event)
{
    // Back at the window: a file changed by another program is offered for reload, once the
    // activation is over (a question now would come between the window and its focus).
    if (event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, [this] {
            if (m_runningCommands == 0)
                RunCommand([this] { m_documents->CheckDiskChange(); });
        });
    return QMainWindow::event(event);
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    if (m_runningCommands > 0) {
        m_closeWaiting = true;
        event->ignore();
        return;
    }
    bool closed = false;
    RunCommand([&] {
        m_documents->CloseFlow();
        closed = true;
    });
    if (!closed) {
        event->ignore();
        return;
    }
    SaveSettings();
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// Commands

bool TMainForm::RunCommand(const std::function<void()> &command)
{
    bool done = false;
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

void TMainForm::OpenStarting() { m_assistants->OpenFlowStarting(); }

void TMainForm::ReleaseDocument()
{
    m_elements->SetDossier(nullptr); // before the elements its rows read
    CloseShownEditor();
    m_history->SetDossier(nullptr);
}

void TMainForm::ShowDocument(bool recovered)
{
    m_history->SetDossier(m_dossier.get(), recovered);
    const int activePosition = FillList();
    ShowListPanel(true);
    if (m_startingUp) {
        // The window is on screen but not yet painted: settle its layout and the list's rows
        // now, or the first paint is followed by another of the whole window.
        layout()->activate();
        m_list->PlaceRowsNow();
    }
    RefreshCaptions();
    if (m_elements->rowCount() > 0 && m_startingUp) {
        m_afterFirstPaint = [this, activePosition, dossier = m_dossier.get()] {
            // Unless another file was opened meanwhile.
            if (m_dossier.get() == dossier && activePosition < m_elements->rowCount())
                FocusRow(activePosition);
        };
    } else if (m_elements->rowCount() > 0) {
        FocusRow(activePosition);
    }
}

void TMainForm::DocumentGone()
{
    RefreshCaptions();
    // The PDF name offered belongs to the file that was open.
    m_print->ForgetPdfFileName();
    ShowListPanel(false);
}

void TMainForm::DocumentSaved() { m_history->Saved(); }

void TMainForm::ShowStatus(const QString &text) { statusBar()->showMessage(text); }

// ---------------------------------------------------------------------------------------------
// Elements

THomologationElement *TMainForm::NewElement(TElementType kind, const std::string &proposedName)
{
    return m_elementCommands->New(kind, proposedName);
}

void TMainForm::ShowElement(THomologationElement *element)
{
    if (element == m_shownElement)
        return;
    StoreShownEditor();
    CloseShownEditor();
    m_shownElement = element;
    if (!element)
        return;
    TBusyCursor busy;
    // A note too large to edit is only viewed: its lines stay as read, with no undo steps.
    const bool large = TLargeNoteView::IsLarge(*element);
    TFormElement *editor = large ? new TLargeNoteView(element, m_pane)
                                 : TElementEditorFactory::Create(element, m_pane);
    if (!editor) {
        m_pane->update();
        return;
    }
    m_editor = editor;
    editor->SetServices({&m_ini, &m_places, m_dialogs, &m_printSettings, m_dossier.get()});
    connect(editor, &TFormElement::ElementModified, this, &TMainForm::UpdateActions);
    connect(editor, &TFormElement::StatusMessage, statusBar(),
            [this](const QString &text) { statusBar()->showMessage(text); });
    try {
        if (!large)
            editor->LoadFromLines(element->Lines());
    } catch (...) {
        CloseShownEditor();
        m_shownElement = element;
        throw;
    }
    if (!large)
        m_history->EditorShown(editor, element);
    editor->show();
}

void TMainForm::StoreShownEditor()
{
    if (!m_dossier || !m_shownElement)
        return;
    // Only a changed content replaces the element's lines, which stay as read otherwise.
    if (m_editor)
        m_history->Commit();
    m_dossier->SetActiveElement(m_shownElement->Name());
}

void TMainForm::CloseShownEditor()
{
    if (m_history)
        m_history->EditorClosed();
    m_shownElement = nullptr;
    if (!m_editor)
        return;
    TFormElement *editor = m_editor;
    m_editor = nullptr;
    disconnect(editor, nullptr, this, nullptr);
    editor->hide();
    if (m_pane->layout())
        m_pane->layout()->removeWidget(editor);
    editor->deleteLater();
    m_pane->update();
}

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
        if (!m_dossier)
            return;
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
        if (!m_dialogs->AskOkCancel(tr("Do you want to reset the panel size ?")))
            throw TSilentAbort();
        m_panelWidth = kDesignedListPanelWidth;
        if (m_listPanel->isVisible()) {
            const int total = m_splitter->width() - m_splitter->handleWidth();
            m_splitter->setSizes({m_panelWidth, std::max(total - m_panelWidth, 1)});
        }
        m_ini.Store().WriteString(kSettingPointsGridWidth,
                                  std::to_string(kDesignedPointsGridWidth));
        if (m_editor)
            m_editor->ResetPanelSizes(kLogicalDotsPerInch);
    });
}

void TMainForm::ImportReadings()
{
    auto *survey = qobject_cast<TFormH *>(m_editor);
    if (!survey)
        return;
    const QString fileName =
        m_dialogs->AskOpenFileName(TReadingsImportCommand::FileDialogOptions());
    if (!fileName.isEmpty())
        RunCommand([&] {
            m_history->RecordReading([&] { TReadingsImportCommand(*survey).Run(fileName); });
        });
}

void TMainForm::DropFiles(const QStringList &fileNames)
{
    for (const QString &fileName : fileNames) {
        const QFileInfo info(fileName);
        if (info.isDir())
            continue;
        if (IsHomologationFile(fileName)) {
            RunCommand([&] { m_documents->OpenFlow(fileName); });
        } else if (m_editor) {
            RunCommand([&] { m_editor->DropFile(fileName); });
        }
    }
}

void TMainForm::dragEnterEvent(QDragEnterEvent *event)
{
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
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    DropFiles(files);
}

// ---------------------------------------------------------------------------------------------
// The element list

int TMainForm::FillList()
{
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
    THomologationElement *before = m_elements->ElementAt(previous);
    if (before && before == m_shownElement) {
        const QPersistentModelIndex back(previous);
        const bool stored = RunCommand([this] { StoreShownEditor(); });
        if (!stored) {
            // The editor could not keep its content: it stays, and so does the list's focus.
            {
                const QSignalBlocker blocker(m_list->selectionModel());
                m_list->selectionModel()->setCurrentIndex(back, QItemSelectionModel::SelectCurrent);
            }
            m_list->viewport()->update();
            return;
        }
        CloseShownEditor();
    }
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

bool TMainForm::ListTakesClipboardKeys() const { return ListHasFocus() && !m_list->IsEditing(); }

bool TMainForm::ListHasFocus() const { return m_listPanel->HasFocus(); }

void TMainForm::ApplyViewStyle(int style)
{
    m_list->SetIconStyle(style);
    const bool small = m_list->IconStyle() == 1;
    m_commands->Action("ActionDisplayNormalIcons")->setChecked(!small);
    m_commands->Action("ActionDisplaySmallIcons")->setChecked(small);
}

void TMainForm::ShowListPanel(bool show)
{
    if (show == m_listPanel->isVisible() && show == !m_listPanel->isHidden())
        return;
    m_listPanel->setVisible(show);
    // The splitter shows or hides the panel's handle now rather than at its next layout pass,
    // which would come after the window's first paint and paint it all again.
    m_splitter->refresh();
    if (show) {
        const int total =
            std::max(m_splitter->width() - m_splitter->handleWidth(), m_panelWidth + 1);
        m_splitter->setSizes({m_panelWidth, total - m_panelWidth});
    }
}

QString TMainForm::ListHeaderText() const { return m_listPanel->Title(); }

QString TMainForm::ModifiedPanelText() const { return m_modifiedPanel->text(); }

bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Leave)
        DropHintOf(qobject_cast<QWidget *>(watched));
    if (event->type() == QEvent::ShortcutOverride) {
        // Undo and redo keys reach the window's commands, which give a text box its own steps
        // first and then the document's.
        const auto *key = static_cast<QKeyEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == this
            && (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
                || m_commands->Action("ActionRedo")
                       ->shortcuts()
                       .contains(QKeySequence(key->keyCombination()))))
            return true;
    }
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        // Tab goes from the list into the shown editor, whose controls were made after the rest
        // of the window.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier && m_editor
            && !m_list->IsEditing() && FocusIntoEditor())
            return true;
    }
    if (event->type() == QEvent::Wheel) {
        // A drop-down list without the focus keeps its value when the wheel turns over it (the
        // user is scrolling the form), and the turn goes no further.
        auto *widget = qobject_cast<QWidget *>(watched);
        QComboBox *combo = qobject_cast<QComboBox *>(widget);
        if (!combo && widget)
            combo = qobject_cast<QComboBox *>(widget->parentWidget());
        if (combo && combo->window() == this) {
            QWidget *focus = QApplication::focusWidget();
            if (focus != combo && !combo->isAncestorOf(focus))
                return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TMainForm::FocusIntoEditor()
{
    for (QWidget *w = m_editor->nextInFocusChain(); w && w != m_editor; w = w->nextInFocusChain()) {
        if (m_editor->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible()
            && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

void TMainForm::DropHintOf(const QWidget *widget)
{
    if (!widget || widget->window() != this)
        return;
    QString hint = widget->statusTip();
    if (const auto *button = qobject_cast<const QToolButton *>(widget);
        hint.isEmpty() && button && button->defaultAction())
        hint = button->defaultAction()->statusTip();
    // Only the hint this control gave: a message shown since then stays.
    if (!hint.isEmpty() && statusBar()->currentMessage() == hint)
        statusBar()->clearMessage();
}

// ---------------------------------------------------------------------------------------------
// Recent files, captions, command states

void TMainForm::RebuildRecentMenu()
{
    if (!m_recentMenu)
        return;
    m_recentMenu->clear();
    const QStringList files = RecentFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QString name = BaseNameOf(path);
        name.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction *entry = m_recentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        entry->setObjectName(QStringLiteral("ActionRecentFile%1").arg(i + 1));
        entry->setStatusTip(QDir::toNativeSeparators(path));
        connect(entry, &QAction::triggered, this, [this, path] {
            // A file that no longer exists leaves the list; one that opens goes to its top.
            if (!QFileInfo::exists(path))
                m_documents->RemoveRecentFile(path);
            RunCommand([&] { m_documents->OpenFlow(path); });
        });
    }
    m_recentMenu->setEnabled(!files.isEmpty());
}

void TMainForm::RefreshCaptions()
{
    if (m_dossier) {
        const QString title = Utf8(m_dossier->FileTitleName());
        setWindowTitle(QStringLiteral("%1 - %2").arg(m_baseCaption, title));
        m_applicationTitle = QStringLiteral("%1 - %2").arg(title, kHomologationTitle);
        m_listPanel->SetTitle(BaseNameOf(title),
                              QDir::toNativeSeparators(Utf8(m_dossier->FileTitle())));
        const QString file = QDir::toNativeSeparators(Utf8(m_dossier->FileTitle()));
        m_readOnlyNotice->setText(
            m_documents->OpenedReadOnly()
                ? tr("%1 is open in another window and was opened read-only: your changes can "
                     "be saved to another file with Save as...")
                      .arg(file)
                : tr("%1 is read-only: your changes can be saved to another file with Save as...")
                      .arg(file));
        m_readOnlyNotice->setVisible(m_documents->IsReadOnly());
    } else {
        m_readOnlyNotice->hide();
        setWindowTitle(m_baseCaption);
        m_applicationTitle = kHomologationTitle;
        m_listPanel->SetTitle(QString(), QString());
    }
}

void TMainForm::UpdateActions()
{
    TWindowState state;
    state.fileOpen = m_dossier != nullptr;
    const THomologationElement *focused = FocusedElement();
    state.elementFocused = focused != nullptr;
    state.listCondition = m_listPanel->ListCondition();
    state.copyable = focused && IsCopyable(focused->Kind());
    state.clipboardHoldsElements = m_elementCommands->ClipboardHoldsElements();
    state.editorShown = m_editor != nullptr;
    state.surveyEditorShown = qobject_cast<TFormH *>(m_editor) != nullptr;
    state.hasSketch = m_editor && m_editor->HasSketch();
    state.canCalcBestStations = m_editor && m_editor->CanCalcBestStations();
    state.canUndo = m_history->CanUndo();
    state.canRedo = m_history->CanRedo();
    state.kinds = m_listPanel->Kinds();
    m_commands->UpdateStates(state);
    m_commands->Action("ActionUndo")->setText(m_history->UndoCaption());
    m_commands->Action("ActionRedo")->setText(m_history->RedoCaption());

    m_assistants->UpdateActions(state.fileOpen);
    m_modifiedPanel->setText(m_dossier && m_dossier->IsModified() ? tr("Modified") : QString());
    const auto caps = TKeyLockState::CapsLock();
    const auto num = TKeyLockState::NumLock();
    m_capsPanel->setText(caps && *caps ? QStringLiteral("CAP") : QString());
    m_numPanel->setText(num && *num ? QStringLiteral("NUM") : QString());
}

} // namespace zandavo
