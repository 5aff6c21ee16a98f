#include "TMainForm.h"

#include "AppSettingsKeys.h"
#include "TDocumentController.h"
#include "TEditHistory.h"
#include "TPrintCommands.h"
#include "TReadingsImportCommand.h"
#include "TRecoveryStore.h"
#include "TSerialReadingWindow.h"

#include "AsciiText.h"
#include "DossierSnapshot.h"
#include "FileBytes.h"
#include "HomoDossier.h"
#include "IniHomologation.h"
#include "LineText.h"
#include "ProductInfo.h"
#include "TAboutBox.h"
#include "TBusyCursor.h"
#include "TElementEditorFactory.h"
#include "TElementIcons.h"
#include "TElementItemDelegate.h"
#include "TElementListModel.h"
#include "TElementListView.h"
#include "TElementPane.h"
#include "TFileName.h"
#include "TFileText.h"
#include "TFormElement.h"
#include "TFormH.h"
#include "THelpWindow.h"
#include "TKeyLockState.h"
#include "TSilentAbort.h"
#include "TUserTexts.h"
#include "assistants/TAssistantCommands.h"
#include "dialogs/TMessageBoxDialogs.h"
#include "dossier/TLargeNoteView.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace zandavo {

namespace {

QIcon ToolIcon(const char *name, const char *theme)
{
    return TElementIcons::ToolIcon(QLatin1String(name), QLatin1String(theme));
}

// Designed sizes in logical pixels (Qt scales them for the screen).
constexpr int kDesignedWidth = 884;
constexpr int kDesignedHeight = 602;
constexpr int kDesignedPanelWidth = 196;
constexpr int kDesignedPointsGridWidth = 320;
constexpr int kLogicalDotsPerInch = 96;
constexpr int kIdleRefreshMs = 250;

const QString kHomologationTitle = QStringLiteral("Homologation");

QString Utf8(const std::string &text) { return QString::fromStdString(text); }

std::string ToUtf8(const QString &text) { return text.toStdString(); }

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

struct TNewElementCommand {
    const char *name;
    const char *caption;
    const char *hint;
    TElementType kind;
};

// Captions and hints are translated where the actions are made.
const TNewElementCommand kNewElementCommands[] = {
    {"ActionNewClassicDossier",
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "Waterski &homologation dossier"),
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new waterski classic dossier to the file"),
     etClassicDossier2026},
    {"ActionNewDisabledDossier",
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "Disabled homologation dossier"),
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new disabled dossier to the file"),
     etDisabledDossier2026},
    {"ActionNewCableskiDossier",
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "Cableski homologation dossier"),
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new cableski dossier to the file"),
     etCableskiDossier},
    {"ActionNewClassicOfficialList", QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Official List"),
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a waterski classic official list to the file"),
     etOfficials},
    {"ActionNewDisabledOfficialList", QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Official List"),
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a disabled official list to the file"),
     etDisabledOfficials},
    {"ActionNewCableskiOfficialList", QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Official List"),
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a cableski official list to the file"),
     etCableskiOfficials},
    {"ActionNewBarefootOfficialList", QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Official List"),
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a barefoot official list to the file"),
     etBarefootOfficials},
    {"ActionNewClassicSlalomCourse",
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "Waterski &slalom course"),
     QT_TRANSLATE_NOOP("zandavo::TMainForm",
                       "Add a new waterski classic slalom course to the file"),
     etClassicSlalomCourse},
    {"ActionNewClassicSlalomCourse8",
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "&8 buoys waterski slalom course"),
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new 8 buoys waterski classic slalom course"),
     etClassicSlalomCourse8},
    {"ActionNewDisabledSlalomCourse",
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Disabled slalom course"),
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new disabled slalom course"),
     etDisabledSlalomCourse},
    {"ActionNewDisabledSlalomCourse8",
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "8 buoys disabled slalom course"),
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new 8 buoys disabled slalom course"),
     etDisabledSlalomCourse8},
    {"ActionNewAudioSlalomCourse", QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Audio slalom course"),
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new audio slalom course"), etAudioSlalomCourse},
    {"ActionNewClassicJumpCourse", QT_TRANSLATE_NOOP("zandavo::TMainForm", "Waterski &jump course"),
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new waterski classic jump course to the file"),
     etClassicJumpCourse},
    {"ActionNewSkiFlyingCourse", QT_TRANSLATE_NOOP("zandavo::TMainForm", "Ski &flying course"),
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new ski flying course to the file"),
     etSkiFlyingCourse},
    {"ActionNewDisabledJumpCourse", QT_TRANSLATE_NOOP("zandavo::TMainForm", "Disabled jump course"),
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new disabled jump course"),
     etDisabledJumpCourse},
    {"ActionNewClassicTrickCourse",
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "Waterski &trick course"),
     QT_TRANSLATE_NOOP("zandavo::TMainForm",
                       "Add a new waterski classic tricks course to the file"),
     etClassicTrickCourse},
    {"ActionNewBarefootJumpCourse",
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Barefoot jump course"),
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new barefoot jump course to the file"),
     etBarefootJumpCourse},
    {"ActionNewCableskiCourse", QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Cableski course"),
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new cableski course to the file"),
     etCableskiCourse},
    {"ActionNewCableskiCourse4",
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "&4 buoys cableski course"),
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new 4 buoys cableski course to the file"),
     etCableskiCourse4},
    {"ActionNewVideoJumpBuoys", QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Video jump buoys"),
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new video jump buoys set to the file"),
     etVideoJump},
    {"ActionNewBarefootVideoJumpBuoys",
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "Barefoot video jump buoys"),
     QT_TRANSLATE_NOOP("zandavo::TMainForm", ""), etBarefootVideoJump},
    {"ActionNewNote", QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Note"),
     QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a note to the file"), etNote},
};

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
    CreateActions();
    CreateMenus();
    CreateToolBars();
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
    m_listPanel = new QWidget(this);
    m_listPanel->setObjectName(QStringLiteral("PanelListView"));
    m_listPanel->setMinimumWidth(30);

    auto *header = new QWidget(m_listPanel);
    header->setObjectName(QStringLiteral("PanelListHeader"));
    header->setAutoFillBackground(true);
    QPalette headerPalette = header->palette();
    headerPalette.setColor(QPalette::Window, headerPalette.color(QPalette::Button));
    header->setPalette(headerPalette);
    m_listHeader = new QLabel(header);
    m_listHeader->setObjectName(QStringLiteral("LabelFileTitle"));
    QFont bold = m_listHeader->font();
    bold.setBold(true);
    m_listHeader->setFont(bold);
    m_listHeader->setTextFormat(Qt::PlainText);
    m_listHeader->setMinimumWidth(1);
    m_listOptions = new QToolButton(header);
    m_listOptions->setObjectName(QStringLiteral("ButtonListOptions"));
    m_listOptions->setPopupMode(QToolButton::InstantPopup);
    m_listOptions->setAutoRaise(true);
    m_listOptions->setToolTip(tr("Display options of the element list"));
    m_listOptions->setArrowType(Qt::DownArrow);
    m_listOptions->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(6, 3, 2, 3);
    headerLayout->addWidget(m_listHeader, 1);
    headerLayout->addWidget(m_listOptions);

    m_elements = new TElementListModel(this);
    m_elements->SetRename([this](THomologationElement &element, const QString &typed) {
        RunCommand([&] {
            m_history->Record(tr("Rename element"), [&] { RenameElementTo(&element, typed); });
        });
    });
    m_list = new TElementListView(m_listPanel);
    connect(static_cast<TElementItemDelegate *>(m_list->itemDelegate()),
            &TElementItemDelegate::CharacterRefused, this, [this](const QString &character) {
                m_dialogs->ShowError(TFileText::RefusalMessage(tr("The name"), character));
            });
    m_list->setModel(m_elements);
    m_list->setStatusTip(tr("Click to show an element"));
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->installEventFilter(this);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TMainForm::ListCurrentChanged);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TMainForm::UpdateActions);
    // The kinds present change only with the rows.
    connect(m_elements, &QAbstractItemModel::rowsInserted, this, &TMainForm::CountKinds);
    connect(m_elements, &QAbstractItemModel::rowsRemoved, this, &TMainForm::CountKinds);
    connect(m_elements, &QAbstractItemModel::modelReset, this, &TMainForm::CountKinds);
    connect(m_list, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        UpdateActions();
        m_listPopup->popup(m_list->viewport()->mapToGlobal(at));
    });

    auto *panelLayout = new QVBoxLayout(m_listPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    panelLayout->addWidget(header);
    panelLayout->addWidget(m_list, 1);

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

QAction *TMainForm::MakeAction(const char *name, const QString &caption, const QString &hint,
                               const std::function<void()> &run)
{
    auto *action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    if (!hint.isEmpty()) {
        // "Short|Long" hints: the short part is the tool tip, the long one the status text.
        const qsizetype bar = hint.indexOf(QLatin1Char('|'));
        action->setToolTip(bar < 0 ? hint : hint.left(bar));
        action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
    }
    connect(action, &QAction::triggered, this, [this, run] {
        run();
        UpdateActions();
    });
    return action;
}

QAction *TMainForm::Action(const QString &name) const
{
    return findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
}

void TMainForm::CreateActions()
{
    // By menu; CreateMenus and CreateToolBars place them.
    CreateFileActions();
    CreatePrintActions();
    CreateEditActions();
    CreateElementActions();
    CreateSurveyActions();
    CreateViewActions();
    CreateHelpActions();
}

// New, Open, Close, Save, Save as, Quit.
void TMainForm::CreateFileActions()
{
    m_actionNewDossier = MakeAction("ActionNewDossier", tr("New &empty file..."),
                                    tr("Create a new homologation file"), [this] { NewFile(); });
    m_actionNewDossier->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    m_actionNewDossier->setIcon(ToolIcon("file-new", "document-new"));

    m_actionOpenDossier = MakeAction("ActionOpenDossier", tr("&Open..."),
                                     tr("Open a homologation file"), [this] { OpenWithDialog(); });
    m_actionOpenDossier->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    m_actionOpenDossier->setIcon(ToolIcon("file-open", "document-open"));

    m_actionCloseDossier =
        MakeAction("ActionCloseDossier", tr("&Close"), tr("Close the current homologation file"),
                   [this] { CloseFile(); });

    m_actionSaveDossier = MakeAction("ActionSaveDossier", tr("&Save"),
                                     tr("Save current homologation file"), [this] { Save(); });
    m_actionSaveDossier->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_actionSaveDossier->setIcon(ToolIcon("file-save", "document-save"));

    m_actionSaveDossierAs =
        MakeAction("ActionSaveDossierAs", tr("Save &as..."),
                   tr("Save current homologation file to another datafile"), [this] { SaveAs(); });

    m_actionQuit = MakeAction("ActionQuit", tr("&Quit"), QString(), [this] { close(); });
    // The desktop's quit key; where the platform names none (Windows leaves it to Alt+F4), Ctrl+Q.
    QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (quitKeys.isEmpty())
        quitKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Q));
    m_actionQuit->setShortcuts(quitKeys);
    m_actionQuit->setMenuRole(QAction::QuitRole);
}

// The print commands of the File menu and the tool bar.
void TMainForm::CreatePrintActions()
{
    // Printing: the whole file, the shown element, its sketch; on the printer or into a PDF.
    m_actionPrintFile =
        MakeAction("ActionPrintFile", tr("&Print file..."),
                   tr("Print the complete homologation file"),
                   [this] { RunCommand([this] { m_print->PrintFile(TPrintTarget::Printer); }); });
    m_actionPrintFile->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    m_actionPrintFile->setIcon(ToolIcon("print", "document-print"));
    m_actionPrintFileToPdf =
        MakeAction("ActionPrintFileToPdf", tr("Print file to PDF..."), QString(),
                   [this] { RunCommand([this] { m_print->PrintFile(TPrintTarget::Pdf); }); });
    m_actionPrintFileToPdf->setIcon(ToolIcon("print-pdf", ""));
    m_actionPrintElement =
        MakeAction("ActionPrintElement", tr("Print &element..."), tr("Print current element"),
                   [this] {
                       RunCommand([this] { m_print->PrintElement(TPrintTarget::Printer); });
                   });
    m_actionPrintElement->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    m_actionPrintElementNow =
        MakeAction("ActionPrintElementNow", tr("Print &element"), tr("Print current element"),
                   [this] {
                       RunCommand([this] { m_print->PrintElement(TPrintTarget::Printer, false); });
                   });
    m_actionPrintElementNow->setIcon(ToolIcon("print", "document-print"));
    m_actionPrintElementToPdf =
        MakeAction("ActionPrintElementToPdf", tr("Print element to PDF..."), QString(),
                   [this] { RunCommand([this] { m_print->PrintElement(TPrintTarget::Pdf); }); });
    m_actionPrintSketch =
        MakeAction("ActionPrintSketch", tr("Print s&ketch..."), tr("Print sketch only"),
                   [this] { RunCommand([this] { m_print->PrintSketch(TPrintTarget::Printer); }); });
    m_actionPrintSketch->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    m_actionPrintSketchToPdf =
        MakeAction("ActionPrintSketchToPdf", tr("Print sketch to PDF..."), QString(),
                   [this] { RunCommand([this] { m_print->PrintSketch(TPrintTarget::Pdf); }); });
    m_actionPrinterSetup =
        MakeAction("ActionPrinterSetup", tr("Printer config&uration..."), QString(),
                   [this] { RunCommand([this] { m_print->PrinterSetup(); }); });
}

// Undo, Redo and the clipboard commands.
void TMainForm::CreateEditActions()
{
    m_actionUndo =
        MakeAction("ActionUndo", tr("&Undo"), tr("Undo the last change"), [this] { Undo(); });
    m_actionUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_actionUndo->setIcon(ToolIcon("edit-undo", "edit-undo"));
    m_actionRedo = MakeAction("ActionRedo", tr("&Redo"), tr("Redo the change undone last"),
                              [this] { Redo(); });
    m_actionRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    m_actionRedo->setIcon(ToolIcon("edit-redo", "edit-redo"));

    m_actionCut =
        MakeAction("ActionCut", tr("&Cut"), tr("Cut"), [this] { SendStandardRequest("cut"); });
    m_actionCut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    m_actionCut->setIcon(ToolIcon("edit-cut", "edit-cut"));

    m_actionCopy = MakeAction("ActionCopy", tr("C&opy"), tr("Copy"), [this] {
        if (ListHasFocus() && !m_list->IsEditing())
            CopyElement();
        else
            SendStandardRequest("copy");
    });
    m_actionCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    m_actionCopy->setIcon(ToolIcon("edit-copy", "edit-copy"));

    m_actionPaste = MakeAction("ActionPaste", tr("&Paste"), tr("Paste"), [this] {
        if (ListHasFocus() && !m_list->IsEditing())
            PasteElement();
        else
            SendStandardRequest("paste");
    });
    m_actionPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    m_actionPaste->setIcon(ToolIcon("edit-paste", "edit-paste"));
}

// The commands on elements: rename, new of each kind, duplicate, copy, paste, delete.
void TMainForm::CreateElementActions()
{
    // F2 and Del act in the element list only.
    m_actionRenameElement =
        MakeAction("ActionRenameElement", tr("&Rename element"), tr("Rename current element"),
                   [this] { RenameFocusedElement(); });
    m_actionRenameElement->setShortcut(QKeySequence(Qt::Key_F2));
    m_actionRenameElement->setShortcutContext(Qt::WidgetShortcut);
    m_list->addAction(m_actionRenameElement);

    for (const TNewElementCommand &command : kNewElementCommands) {
        const TElementType kind = command.kind;
        QAction *action = MakeAction(command.name, tr(command.caption),
                                     *command.hint ? tr(command.hint) : QString(),
                                     [this, kind] { AddElement(kind); });
        action->setIcon(TElementIcons::Icon(kind));
        action->setIconVisibleInMenu(true);
        m_actionNewElement[kind] = action;
    }

    m_actionDuplicateElement =
        MakeAction("ActionDuplicateElement", tr("Dupli&cate element..."),
                   tr("Duplicate an element"), [this] { DuplicateElement(); });
    m_actionCopyElement =
        MakeAction("ActionCopyElement", tr("Copy element"), QString(), [this] { CopyElement(); });
    m_actionPasteElement = MakeAction("ActionPasteElement", tr("Paste element"), QString(),
                                      [this] { PasteElement(); });

    m_actionDeleteElement = MakeAction("ActionDeleteElement", tr("&Delete element..."),
                                       tr("Delete current element"), [this] { DeleteElement(); });
    m_actionDeleteElement->setShortcut(QKeySequence(Qt::Key_Delete));
    m_actionDeleteElement->setShortcutContext(Qt::WidgetShortcut);
    m_actionDeleteElement->setIcon(ToolIcon("element-delete", ""));
    m_list->addAction(m_actionDeleteElement);
    m_actionImportReadings =
        MakeAction("ActionImportReadings", tr("&Import readings..."),
                   tr("Import the readings of a job recorded in the instrument"),
                   [this] { ImportReadings(); });
}

// The commands on the shown survey: sketch, best stations, serial reading.
void TMainForm::CreateSurveyActions()
{
    m_actionDisplaySketch =
        MakeAction("ActionDisplaySketch", tr("&Sketch"), tr("Display sketch"), [this] {
            if (m_editor)
                RunCommand([this] { m_editor->ShowSketch(); });
        });
    m_actionDisplaySketch->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    m_actionDisplaySketch->setIcon(ToolIcon("sketch", ""));

    m_actionCalcBestStations =
        MakeAction("ActionCalcBestStations", tr("Stations"),
                   tr("Display best stations|Determine and display the best stations when the "
                      "inscribe circle is more than 10cm."),
                   [this] {
                       if (m_editor)
                           m_editor->CalcBestStations();
                   });
    m_actionCalcBestStations->setIcon(ToolIcon("best-stations", ""));

    m_actionSerialReading =
        MakeAction("ActionSerialReading", tr("Rs232c"), tr("Read data with serial port"),
                   [this] { m_serialReading->Show(); });
    m_actionSerialReading->setIcon(ToolIcon("serial-reading", ""));
}

// Zoom, panel sizes and the list's icon size.
void TMainForm::CreateViewActions()
{
    m_actionZoomIn = MakeAction("ActionZoomIn", tr("Zoom in"), tr("Zoom in"), [this] {
        if (m_editor)
            m_editor->ZoomIn();
    });
    m_actionZoomIn->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    m_actionZoomIn->setIcon(ToolIcon("zoom-in", "zoom-in"));

    m_actionZoomOut = MakeAction("ActionZoomOut", tr("Zoom out"), tr("Zoom out"), [this] {
        if (m_editor)
            m_editor->ZoomOut();
    });
    m_actionZoomOut->setShortcuts(
        {QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Slash)),
         QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    m_actionZoomOut->setIcon(ToolIcon("zoom-out", "zoom-out"));

    m_actionZoom100 = MakeAction("ActionZoom100", tr("Zoom 100%"), tr("Zoom 100%"), [this] {
        if (m_editor)
            m_editor->ZoomReset();
    });
    m_actionZoom100->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));

    m_actionDisplayResetWindow =
        MakeAction("ActionDisplayResetWindow", tr("Reset window panel sizes..."), QString(),
                   [this] { ResetPanelSizes(); });

    m_viewStyleGroup = new QActionGroup(this);
    m_viewStyleGroup->setExclusive(true);
    m_actionDisplayNormalIcons =
        MakeAction("ActionDisplayNormalIcons", tr("Normal icons"), tr("Display normal icons"),
                   [this] { SetViewStyle(0); });
    m_actionDisplayNormalIcons->setCheckable(true);
    m_viewStyleGroup->addAction(m_actionDisplayNormalIcons);
    m_actionDisplaySmallIcons = MakeAction("ActionDisplaySmallIcons", tr("Small icons"),
                                           tr("Display small icons"), [this] { SetViewStyle(1); });
    m_actionDisplaySmallIcons->setCheckable(true);
    m_viewStyleGroup->addAction(m_actionDisplaySmallIcons);
}

// The user guide, the assistants and About.
void TMainForm::CreateHelpActions()
{
    m_actionUserGuide =
        MakeAction("ActionUserGuide", tr("&User guide"), tr("Open the user guide"), [this] {
            // The serial reading window is a tool window of this one: its F1 comes here.
            const QWidget *serial = m_serialReading->Window();
            if (serial && QApplication::activeWindow() == serial)
                THelpWindow::Open(this, THelpWindow::kInstrument);
            else
                THelpWindow::Open(this, m_shownElement
                                            ? THelpWindow::SectionFor(m_shownElement->Kind())
                                            : THelpWindow::kStart);
        });
    m_actionUserGuide->setShortcut(QKeySequence::HelpContents);

    m_assistants = new TAssistantCommands(*this, m_ini, *m_dialogs);

    m_actionAbout = MakeAction("ActionAbout", tr("&About..."), QString(), [this] {
        TAboutBox box(this);
        box.exec();
    });
    m_actionAbout->setMenuRole(QAction::AboutRole);
}

QMenu *TMainForm::MakeNewElementMenu(const QString &title, bool popupCaptions)
{
    auto *menu = new QMenu(title, this);

    QMenu *classic = menu->addMenu(popupCaptions ? tr("Classic") : tr("&Waterski"));
    classic->setIcon(TElementIcons::Icon(etClassicSlalomCourse));
    classic->addAction(m_actionNewElement[etClassicDossier2026]);
    classic->addAction(m_actionNewElement[etOfficials]);
    classic->addSeparator();
    classic->addAction(m_actionNewElement[etClassicSlalomCourse]);
    classic->addAction(m_actionNewElement[etClassicSlalomCourse8]);
    classic->addAction(m_actionNewElement[etClassicTrickCourse]);
    classic->addAction(m_actionNewElement[etClassicJumpCourse]);
    classic->addAction(m_actionNewElement[etSkiFlyingCourse]);
    classic->addSeparator();
    classic->addAction(m_actionNewElement[etVideoJump]);

    QMenu *disabled = menu->addMenu(popupCaptions ? tr("Disabled") : tr("&Disabled"));
    disabled->setIcon(TElementIcons::Icon(etDisabledSlalomCourse));
    disabled->addAction(m_actionNewElement[etDisabledDossier2026]);
    disabled->addAction(m_actionNewElement[etDisabledOfficials]);
    disabled->addSeparator();
    disabled->addAction(m_actionNewElement[etDisabledSlalomCourse]);
    disabled->addAction(m_actionNewElement[etDisabledSlalomCourse8]);
    disabled->addAction(m_actionNewElement[etAudioSlalomCourse]);
    disabled->addAction(m_actionNewElement[etDisabledJumpCourse]);
    disabled->addSeparator();
    disabled->addAction(m_actionNewElement[etVideoJump]);

    QMenu *cableski = menu->addMenu(popupCaptions ? tr("Cableski") : tr("&Cableski"));
    cableski->setIcon(TElementIcons::Icon(etCableskiCourse));
    cableski->addAction(m_actionNewElement[etCableskiDossier]);
    cableski->addAction(m_actionNewElement[etCableskiOfficials]);
    cableski->addSeparator();
    cableski->addAction(m_actionNewElement[etCableskiCourse]);
    if (!popupCaptions)
        cableski->addAction(m_actionNewElement[etCableskiCourse4]);
    cableski->addAction(m_actionNewElement[etVideoJump]);

    QMenu *barefoot = menu->addMenu(popupCaptions ? tr("Barefoot") : tr("&Barefoot"));
    barefoot->setIcon(TElementIcons::Icon(etBarefootJumpCourse));
    barefoot->addAction(m_actionNewElement[etBarefootOfficials]);
    barefoot->addSeparator();
    barefoot->addAction(m_actionNewElement[etBarefootJumpCourse]);
    barefoot->addAction(m_actionNewElement[etBarefootVideoJump]);

    menu->addSeparator();
    menu->addAction(m_actionNewElement[etNote]);
    return menu;
}

QMenu *TMainForm::MakePrintMenu()
{
    auto *menu = new QMenu(tr("Print"), this);
    menu->setIcon(m_actionPrintFile->icon());
    menu->addAction(m_actionPrintElement);
    menu->addAction(m_actionPrintSketch);
    menu->addAction(m_actionPrintFile);
    menu->addSeparator();
    menu->addAction(m_actionPrintElementToPdf);
    menu->addAction(m_actionPrintSketchToPdf);
    menu->addAction(m_actionPrintFileToPdf);
    menu->addSeparator();
    menu->addAction(m_actionPrinterSetup);
    return menu;
}

void TMainForm::CreateMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->addAction(m_assistants->startAction);
    file->addSeparator();
    file->addAction(m_assistants->newFileWizardAction);
    file->addAction(m_actionNewDossier);
    file->addAction(m_actionOpenDossier);
    m_recentMenu = file->addMenu(tr("Open recent file"));
    m_recentMenu->setObjectName(QStringLiteral("MenuRecentFiles"));
    file->addSeparator();
    file->addAction(m_actionCloseDossier);
    file->addAction(m_actionSaveDossier);
    file->addAction(m_actionSaveDossierAs);
    file->addSeparator();
    file->addMenu(m_assistants->mailMenu);
    file->addSeparator();
    file->addMenu(MakePrintMenu());
    file->addAction(m_actionPrinterSetup);
    file->addSeparator();
    file->addAction(m_actionQuit);

    QMenu *edit = menuBar()->addMenu(tr("&Edit"));
    edit->addAction(m_actionUndo);
    edit->addAction(m_actionRedo);
    edit->addSeparator();
    edit->addAction(m_actionCut);
    edit->addAction(m_actionCopy);
    edit->addAction(m_actionPaste);

    QMenu *element = menuBar()->addMenu(tr("E&lement"));
    element->addAction(m_actionRenameElement);
    element->addSeparator();
    QMenu *newElement = MakeNewElementMenu(tr("&New element"), false);
    newElement->setIcon(TElementIcons::ToolIcon(QStringLiteral("element-new")));
    element->addMenu(newElement);
    element->addSeparator();
    element->addAction(m_actionDuplicateElement);
    element->addAction(m_actionCopyElement);
    element->addAction(m_actionPasteElement);
    element->addSeparator();
    element->addAction(m_actionImportReadings);
    element->addSeparator();
    element->addAction(m_actionPrintElement);
    element->addAction(m_actionPrintElementToPdf);
    element->addSeparator();
    element->addAction(m_actionDeleteElement);

    QMenu *display = menuBar()->addMenu(tr("&Display"));
    display->addAction(m_actionDisplaySketch);
    display->addAction(m_actionCalcBestStations);
    display->addAction(m_actionSerialReading);
    display->addSeparator();
    display->addAction(m_actionZoomIn);
    display->addAction(m_actionZoomOut);
    display->addAction(m_actionZoom100);
    display->addSeparator();
    display->addAction(m_actionDisplayResetWindow);

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->addAction(m_assistants->checkUpdateAction);
    help->addSeparator();
    help->addAction(m_actionUserGuide);
    help->addSeparator();
    help->addAction(m_actionAbout);

    m_listPopup = new QMenu(this);
    m_listPopup->setObjectName(QStringLiteral("PopupMenuElements"));
    m_listPopup->addAction(m_actionRenameElement);
    m_listPopup->addSeparator();
    m_listPopup->addMenu(MakeNewElementMenu(tr("New element"), true));
    m_listPopup->addSeparator();
    m_listPopup->addAction(m_actionDuplicateElement);
    m_listPopup->addAction(m_actionCopyElement);
    m_listPopup->addAction(m_actionPasteElement);
    m_listPopup->addSeparator();
    m_listPopup->addAction(m_actionPrintElementNow);
    m_listPopup->addAction(m_actionPrintSketch);
    m_listPopup->addSeparator();
    m_listPopup->addAction(m_actionPrintElementToPdf);
    m_listPopup->addAction(m_actionPrintSketchToPdf);
    m_listPopup->addSeparator();
    m_listPopup->addAction(m_actionDeleteElement);

    auto *styles = new QMenu(this);
    styles->addAction(m_actionDisplayNormalIcons);
    styles->addAction(m_actionDisplaySmallIcons);
    m_listOptions->setMenu(styles);

    RebuildRecentMenu();
}

void TMainForm::CreateToolBars()
{
    auto bar = [this](const char *name, const QString &title) {
        QToolBar *toolBar = addToolBar(title);
        toolBar->setObjectName(QLatin1String(name));
        toolBar->setFloatable(false);
        toolBar->setAllowedAreas(Qt::TopToolBarArea);
        return toolBar;
    };
    QToolBar *standard = bar("ToolBarStandard", tr("Standard"));
    standard->addAction(m_actionNewDossier);
    standard->addAction(m_actionOpenDossier);
    standard->addAction(m_actionSaveDossier);
    // The mail and print commands as drop-downs. The mail button is enabled with its menu.
    QAction *mail = m_assistants->mailMenu->menuAction();
    mail->setIcon(TElementIcons::ToolIcon(QStringLiteral("mail"), QStringLiteral("mail-send")));
    standard->addAction(mail);
    if (auto *mailButton = qobject_cast<QToolButton *>(standard->widgetForAction(mail))) {
        mailButton->setObjectName(QStringLiteral("ButtonMail"));
        mailButton->setPopupMode(QToolButton::InstantPopup);
    }
    auto *print = new QToolButton(standard);
    print->setObjectName(QStringLiteral("ButtonPrint"));
    print->setText(tr("Print &element"));
    print->setToolTip(tr("Print element"));
    print->setIcon(m_actionPrintFile->icon());
    print->setPopupMode(QToolButton::InstantPopup);
    print->setMenu(MakePrintMenu());
    standard->addWidget(print);

    QToolBar *edit = bar("ToolBarEdit", tr("Edit"));
    edit->addAction(m_actionUndo);
    edit->addAction(m_actionRedo);
    edit->addAction(m_actionCut);
    edit->addAction(m_actionCopy);
    edit->addAction(m_actionPaste);

    QToolBar *dossier = bar("ToolBarDossier", tr("Dossier"));
    auto *newElement = new QToolButton(dossier);
    newElement->setObjectName(QStringLiteral("ButtonNewElement"));
    newElement->setText(tr("New element"));
    newElement->setToolTip(tr("Create a new element for this dossier"));
    newElement->setStatusTip(tr("Create a new element for this dossier"));
    newElement->setIcon(TElementIcons::ToolIcon(QStringLiteral("element-new")));
    newElement->setPopupMode(QToolButton::InstantPopup);
    newElement->setMenu(MakeNewElementMenu(tr("New element"), false));
    dossier->addWidget(newElement);
    dossier->addAction(m_actionDeleteElement);

    QToolBar *display = bar("ToolBarDisplay", tr("Display"));
    display->addAction(m_actionZoomIn);
    display->addAction(m_actionZoomOut);
    display->addAction(m_actionDisplaySketch);
    display->addAction(m_actionCalcBestStations);
    display->addAction(m_actionSerialReading);
}

// ---------------------------------------------------------------------------------------------
// Settings, start-up and shut-down

void TMainForm::LoadSettings()
{
    m_ini.Load();
    m_documents->LoadRecentFiles();
    restoreState(m_places.value(kSettingToolbarLayout).toByteArray());

    m_panelWidth = int(m_ini.Store().ReadInteger(kSettingElementListWidth, kDesignedPanelWidth));
    if (m_panelWidth < 30)
        m_panelWidth = kDesignedPanelWidth;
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
    if (!m_dossier)
        return nullptr;
    THomologationElement *element = nullptr;
    m_history->Record(tr("New element"), [&] {
        const std::string name = m_dossier->UniqueName(kind, proposedName);
        element = m_dossier->AddElement(name, kind);
        if (!element)
            throw std::runtime_error(ToUtf8(
                tr("Only one %1 is allowed.").arg(Utf8(std::string(DefaultElementName(kind))))));
        m_elements->ElementsAppended();
        m_list->clearSelection();
        FocusRow(m_elements->rowCount() - 1);
    });
    return element;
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
    return RunCommand([this] {
        const QModelIndex current = m_list->currentIndex();
        if (!m_elements->ElementAt(current))
            return;
        m_list->setFocus();
        m_list->edit(current);
    });
}

void TMainForm::RenameElementTo(THomologationElement *element, const QString &typed)
{
    if (typed.contains(QLatin1Char('\r')) || typed.contains(QLatin1Char('\n')))
        throw std::runtime_error(ToUtf8(tr("The name of an element cannot contain a line break.")));
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty())
        throw std::runtime_error(ToUtf8(tr("The name of an element cannot be empty.")));
    if (trimmed.compare(QLatin1String("Options"), Qt::CaseInsensitive) == 0
        || trimmed.compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
        throw std::runtime_error(
            ToUtf8(tr("'%1' cannot be the name of an element: the homologation file uses it "
                      "for its own settings.")
                       .arg(trimmed)));
    element->Rename(TFileText::ToFile(typed, tr("The name")));
}

bool TMainForm::DuplicateElement()
{
    return RunCommand([this] {
        THomologationElement *source = FocusedElement();
        if (!m_dossier || !source || !TElementEditorFactory::IsDuplicable(source->Kind()))
            return;
        const QString question =
            tr("Do you want to duplicate '%1' ?").arg(TFileText::ToDisplay(source->Name()));
        if (!m_dialogs->AskOkCancel(question))
            throw TSilentAbort();
        m_history->Record(tr("Duplicate element"), [&] {
            StoreShownEditor();
            const std::vector<std::string> lines = source->Lines();
            THomologationElement *copy = NewElement(source->Kind(), source->Name());
            // The copy holds the content at once, whether or not its kind has an editor yet.
            copy->Lines() = lines;
            if (m_editor && m_shownElement == copy) {
                m_editor->LoadFromLines(lines);
                m_history->EditorShown(m_editor, copy);
            }
        });
    });
}

bool TMainForm::CopyElement()
{
    return RunCommand([this] {
        if (!m_dossier || !m_shownElement)
            return;
        StoreShownEditor();
        std::string text;
        m_shownElement->AppendSection(text);
        QApplication::clipboard()->setText(TFileText::ToDisplay(text));
    });
}

void TMainForm::ClipboardChanged()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    m_clipboardHoldsElements = data && data->hasText() && IsPasteAcceptable(data->text());
    UpdateActions();
}

bool TMainForm::IsPasteAcceptable(const QString &text)
{
    // The first two lines decide: a section header, then its kind.
    constexpr qsizetype kHeadChars = 1024;
    const std::string bytes = text.left(kHeadChars).toStdString();
    const std::vector<std::string> lines = SplitLines(bytes);
    if (lines.size() < 2)
        return false;
    const std::string &header = lines[0];
    if (header.size() < 3 || header.front() != '[' || header.back() != ']')
        return false;
    const std::string &kindLine = lines[1];
    const std::size_t equals = kindLine.find('=');
    if (equals == std::string::npos || !EqualsNoCase(kindLine.substr(0, equals), "Element"))
        return false;
    return TElementEditorFactory::IsDuplicable(KindFromName(kindLine.substr(equals + 1)));
}

bool TMainForm::PasteElement()
{
    return RunCommand([this] {
        if (!m_dossier)
            return;
        const QMimeData *data = QApplication::clipboard()->mimeData();
        if (!data || !data->hasText() || !IsPasteAcceptable(data->text()))
            return;
        const std::string bytes = TFileText::ToFile(data->text(), tr("The pasted element"));
        m_history->Record(tr("Paste element"), [&] {
            StoreShownEditor();
            const int first = m_dossier->Count();
            // Option lines in the clipboard text are not the document's: they are ignored.
            m_dossier->ParseLines(SplitLines(bytes), olIgnore);
            // Only kinds that may be copied are taken (no second dossier or officials list).
            for (int i = m_dossier->Count() - 1; i >= first; --i) {
                if (!TElementEditorFactory::IsDuplicable(m_dossier->Element(i).Kind()))
                    m_dossier->Elements().Delete(i);
            }
            if (m_dossier->Count() == first)
                return;
            for (int i = first; i < m_dossier->Count(); ++i) {
                THomologationElement &element = m_dossier->Element(i);
                const std::string old = element.Name();
                element.SetName(std::string());
                element.Rename(m_dossier->UniqueName(element.Kind(), old));
                element.SetModified(true);
            }
            m_elements->ElementsAppended();
            m_list->clearSelection();
            m_dossier->SetModified(true);
            FocusRow(first);
        });
    });
}

bool TMainForm::DeleteElement()
{
    return RunCommand([this] {
        if (!m_dossier)
            return;
        QList<int> rows = m_list->SelectedRows();
        if (rows.isEmpty() && m_elements->ElementAt(m_list->currentIndex()))
            rows << m_list->currentIndex().row();
        if (rows.isEmpty())
            return;
        const QString question =
            rows.size() == 1
                ? tr("Do you want to remove '%1' from the dossier ?")
                      .arg(m_elements->index(rows.front()).data().toString())
                : tr("Do you want to remove %1 elements from the dossier ?").arg(rows.size());
        if (!m_dialogs->AskOkCancel(question))
            throw TSilentAbort();

        m_history->Record(tr("Delete element"), [&] {
            bool shownDeleted = false;
            for (const int row : rows)
                shownDeleted |= m_elements->ElementAt(m_elements->index(row)) == m_shownElement;
            // The shown element goes away: its editor closes without storing into it.
            if (shownDeleted)
                CloseShownEditor();
            {
                // The list's current row moves off the deleted rows without showing anything.
                const QSignalBlocker blocker(m_list->selectionModel());
                m_elements->DeleteElements(rows);
            }
            m_list->viewport()->update();

            if (m_elements->rowCount() == 0) {
                CloseShownEditor();
                m_dossier->SetActiveElement(std::string());
                return;
            }
            if (shownDeleted) {
                // The element that took the place of the first deleted one is shown.
                const int next = std::min(rows.front(), m_elements->rowCount() - 1);
                m_list->clearSelection();
                FocusRow(next);
            }
        });
    });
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
        m_panelWidth = kDesignedPanelWidth;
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

void TMainForm::SendStandardRequest(const char *request)
{
    QWidget *target = QApplication::focusWidget();
    if (!target)
        return;
    const QByteArray signature = QByteArray(request) + "()";
    if (target->metaObject()->indexOfMethod(signature.constData()) >= 0)
        QMetaObject::invokeMethod(target, request);
}

// ---------------------------------------------------------------------------------------------
// The element list

int TMainForm::FillList()
{
    ApplyViewStyle(m_dossier->ViewStyle());
    int activePosition = 0;
    for (int i = m_dossier->Count() - 1; i > 0; --i) {
        if (EqualsNoCase(m_dossier->Element(i).Name(), m_dossier->ActiveElement())) {
            activePosition = i;
            break;
        }
    }
    // The rows read the document as they are shown: nothing is made per element.
    m_elements->SetDossier(m_dossier.get());
    return activePosition;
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
    const QModelIndex index = m_elements->index(row);
    THomologationElement *element = m_elements->ElementAt(index);
    if (!element)
        return;
    m_list->selectionModel()->select(index, QItemSelectionModel::Select);
    m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::Select);
    m_list->scrollTo(index);
    // Showing happens through the list's current-row change; a row that already was current is
    // shown here.
    ShowElement(element);
}

THomologationElement *TMainForm::FocusedElement() const
{
    return m_elements->ElementAt(m_list->currentIndex());
}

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

bool TMainForm::ListHasFocus() const
{
    QWidget *focus = QApplication::focusWidget();
    return focus && (focus == m_list || m_list->isAncestorOf(focus));
}

void TMainForm::ApplyViewStyle(int style)
{
    m_list->SetIconStyle(style);
    const bool small = m_list->IconStyle() == 1;
    m_actionDisplayNormalIcons->setChecked(!small);
    m_actionDisplaySmallIcons->setChecked(small);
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

QString TMainForm::ListHeaderText() const { return m_listHeader->text(); }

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
                || m_actionRedo->shortcuts().contains(QKeySequence(key->keyCombination()))))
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
        m_listHeader->setText(BaseNameOf(title));
        m_listHeader->setToolTip(QDir::toNativeSeparators(Utf8(m_dossier->FileTitle())));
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
        m_listHeader->clear();
        m_listHeader->setToolTip(QString());
    }
}

void TMainForm::CountKinds()
{
    // In one pass: a file may hold 100,000 elements.
    m_kinds.reset();
    const THomologationDossier *listed = m_elements->Dossier();
    for (int i = 0; listed && i < listed->Count(); ++i)
        m_kinds.set(std::size_t(listed->Element(i).Kind()));
}

void TMainForm::UpdateActions()
{
    const bool fileOpen = m_dossier != nullptr;
    const THomologationElement *focused = FocusedElement();
    const bool elementFocused = focused != nullptr;
    const bool listCondition =
        elementFocused && (!ListHasFocus() || m_list->selectionModel()->hasSelection());
    const bool duplicable = listCondition && TElementEditorFactory::IsDuplicable(focused->Kind());

    m_actionCloseDossier->setEnabled(fileOpen);
    m_actionSaveDossier->setEnabled(fileOpen);
    m_actionSaveDossierAs->setEnabled(fileOpen);
    m_actionUndo->setEnabled(m_history->CanUndo());
    m_actionUndo->setText(m_history->UndoCaption());
    m_actionRedo->setEnabled(m_history->CanRedo());
    m_actionRedo->setText(m_history->RedoCaption());
    m_actionCut->setEnabled(elementFocused);
    m_actionCopy->setEnabled(elementFocused);
    m_actionPaste->setEnabled(elementFocused);
    m_actionRenameElement->setEnabled(listCondition);
    m_actionDuplicateElement->setEnabled(duplicable);
    m_actionCopyElement->setEnabled(duplicable);
    m_actionPasteElement->setEnabled(fileOpen && m_clipboardHoldsElements);
    m_actionDeleteElement->setEnabled(listCondition);
    m_actionCalcBestStations->setEnabled(m_editor && m_editor->CanCalcBestStations());
    m_actionImportReadings->setEnabled(qobject_cast<TFormH *>(m_editor) != nullptr);
    m_actionPrintFile->setEnabled(fileOpen);
    m_actionPrintFileToPdf->setEnabled(fileOpen);
    const bool shown = m_editor != nullptr;
    m_actionPrintElement->setEnabled(shown);
    m_actionPrintElementNow->setEnabled(shown);
    m_actionPrintElementToPdf->setEnabled(shown);
    m_actionDisplaySketch->setEnabled(shown && m_editor->HasSketch());
    m_actionPrintSketch->setEnabled(shown && m_editor->HasSketch());
    m_actionPrintSketchToPdf->setEnabled(shown && m_editor->HasSketch());
    m_actionZoomIn->setEnabled(elementFocused);
    m_actionZoomOut->setEnabled(elementFocused);
    m_actionZoom100->setEnabled(elementFocused);
    m_actionDisplayNormalIcons->setEnabled(fileOpen);
    m_actionDisplaySmallIcons->setEnabled(fileOpen);

    auto hasKind = [this](TElementType kind) { return m_kinds.test(std::size_t(kind)); };
    for (const TNewElementCommand &command : kNewElementCommands) {
        bool enabled = fileOpen;
        switch (command.kind) {
        case etClassicDossier2026:
            enabled = enabled && !hasKind(etClassicDossier) && !hasKind(etClassicDossier2023);
            break;
        case etDisabledDossier2026:
            enabled = enabled && !hasKind(etDisabledDossier) && !hasKind(etDisabledDossier2023);
            break;
        case etCableskiDossier:
        case etOfficials:
        case etDisabledOfficials:
        case etCableskiOfficials:
        case etBarefootOfficials:
            enabled = enabled && !hasKind(command.kind);
            break;
        default:
            break;
        }
        m_actionNewElement[command.kind]->setEnabled(enabled);
    }

    m_assistants->UpdateActions(fileOpen);
    m_modifiedPanel->setText(m_dossier && m_dossier->IsModified() ? tr("Modified") : QString());
    const auto caps = TKeyLockState::CapsLock();
    const auto num = TKeyLockState::NumLock();
    m_capsPanel->setText(caps && *caps ? QStringLiteral("CAP") : QString());
    m_numPanel->setText(num && *num ? QStringLiteral("NUM") : QString());
}

} // namespace zandavo
