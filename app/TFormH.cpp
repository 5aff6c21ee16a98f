/*
 * The survey element editor. A fixed-width, scrolling option panel sits on the left, and a
 * splitter on the right holds the editable points grid and the read-only measures grid.
 * LoadFromLines builds m_survey anew from the element's lines, and Refresh then fills every
 * control with its signals blocked. Afterwards only user edits reach the handlers, which write
 * into m_survey, mark the element modified through Changed, and call Recalculate. When the results
 * change, ShowResults rewrites the circles, the axis, the calculated distances and the measures,
 * and emits SketchChanged, which the sketch and corrections windows follow. m_rowPoint maps grid
 * rows to survey point indices; row 0 holds the titles.
 */
#include "TFormH.h"
#include "TReadingsImportCommand.h"

#include "AngleUnits.h"
#include "AppSettingsKeys.h"
#include "CourseTypeTable.h"
#include "DesignedSizes.h"
#include "IniHomologation.h"
#include "MesuresHomo.h"
#include "PointFileImport.h"
#include "PointsHomo.h"
#include "PrintCommands.h"
#include "PrintSettings.h"
#include "SurveyDateTime.h"
#include "SurveyEditing.h"
#include "SurveyEvaluation.h"
#include "SurveyPanelTexts.h"
#include "SurveyPointsTable.h"
#include "SurveyPositions.h"
#include "SurveyPrint.h"
#include "SurveySketch.h"
#include "TBusyCursor.h"
#include "TFileText.h"
#include "TFormBuoyDiam.h"
#include "TFormDraw.h"
#include "TGridCaptions.h"
#include "TSurveyDateTimeEdit.h"
#include "TUserTexts.h"
#include "cableski/TFormAudioSlalomRopes.h"
#include "cableski/TFormTsk.h"
#include "corrections/TFormCorrections.h"
#include "dialogs/TDialogs.h"
#include "grid/TzqStringGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTextCursor>
#include <QVBoxLayout>

#include <cmath>

namespace zandavo {

namespace {

// The designed panel width at zoom 1; FitPanel makes the panel at least this times the zoom.
constexpr int kPanelWidth = 160;
// Neither grid can be squeezed below this, and a stored points grid width below it is ignored.
constexpr int kSplitterMinimum = 32;
constexpr int kGridColumnWidth = 56;
// Longer comment lines than anyone types (a damaged or foreign file) would take the box seconds
// to lay out: they are shown cut, the box turns read-only and the element keeps its own text.
constexpr std::size_t kLongestEditableCommentLine = 4096;
// Designed widths of the measures grid's caption column and value columns at zoom 1;
// FitMesureColumns scales them by the zoom.
constexpr int kMesureCaptionWidth = 176;
constexpr int kMesureValueWidth = 72;
constexpr int kPointsColumnCount = TSurveyPointsTable::kColumnCount;
// The grids' column counts come from the core tables that fill them, so the cells and the data
// always agree.
constexpr int kMesuresColumnCount = TResultsTable::kColumnCount;

// Panel box i edits stored station distance kDistanceSlot[i] (stored: St1-St2, St1-St3, St2-St3).
constexpr std::array<int, 3> kDistanceSlot{0, 2, 1};

// Converts text as stored in the file into text for the screen.
QString Display(std::string_view bytes) { return TFileText::ToDisplay(bytes); }

// The core's texts for the user, translated.
QString Words(TTextKey key) { return TUserTexts::Text(key); }
QString Words(const TText &text) { return TUserTexts::Text(text); }
// Several parts of one message are joined with "; " on one line.
QString Words(const std::vector<TText> &parts)
{
    QStringList texts;
    for (const TText &part : parts)
        texts << TUserTexts::Text(part);
    return texts.join(QLatin1String("; "));
}

QColor ToColor(const TRgb &rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// Status 0 gives an invalid colour, which leaves the cell's default background.
// MoveToFlaggedMesure treats any valid background as flagged.
QColor StatusBackground(int status)
{
    return status == 0 ? QColor() : ToColor(StatusColour(status));
}

QComboBox *MakeList(QWidget *parent, const char *name, const QStringList &items)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setEditable(false);
    box->addItems(items);
    // Every item shows whole in the box: the panel takes the width of its widest list.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

// A caption above its control, shown and hidden together.
QWidget *Section(QWidget *parent, const char *name, const QString &caption, QWidget *control)
{
    auto *section = new QWidget(parent);
    section->setObjectName(QLatin1String(name));
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 2);
    layout->setSpacing(1);
    if (!caption.isEmpty())
        layout->addWidget(new QLabel(caption, section));
    // The control is moved into the section, so hiding the section also hides the control.
    control->setParent(section);
    layout->addWidget(control);
    return section;
}

// Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int Rounded(long double x) { return int(std::lround(double(x))); }

} // namespace

TFormH::TFormH(THomologationElement *element, QWidget *pane, TCourseType courseType)
    : TFormElement(element, pane), m_survey(courseType), m_decimal(DisplayDecimalSeparator())
{
    SetCourseType(courseType);
    // Marks the element as having a sketch, for the base's HasSketch.
    m_hasSketch = true;
    CreatePanel();
    // The panel and the grids must exist before the event filters, connections and layout below
    // use them.
    CreateGrids();
    // A double click on the panel lists the stations; leaving the points grid recalculates.
    m_panel->installEventFilter(this);
    // The points grid is watched for losing the focus, and its row header's viewport for clicks on
    // a point's name.
    m_points->installEventFilter(this);
    m_points->verticalHeader()->viewport()->installEventFilter(this);
    connect(m_points->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TFormH::MarkCurrentRow);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_panelScroll);
    // The splitter takes all the width the fixed panel leaves.
    layout->addWidget(m_splitter, 1);
    m_points->setFocus();

    m_nextFlaggedAction = new QAction(tr("Next flagged measure"), this);
    m_nextFlaggedAction->setObjectName(QStringLiteral("ActionNextFlaggedMesure"));
    m_nextFlaggedAction->setShortcut(QKeySequence(Qt::Key_F8));
    m_previousFlaggedAction = new QAction(tr("Previous flagged measure"), this);
    m_previousFlaggedAction->setObjectName(QStringLiteral("ActionPreviousFlaggedMesure"));
    m_previousFlaggedAction->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8));
    for (QAction *action : {m_nextFlaggedAction, m_previousFlaggedAction}) {
        // The F8 keys act only while the focus is inside this editor. The actions are added to it
        // because a QAction's shortcut only works on a widget that holds it.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
    connect(m_nextFlaggedAction, &QAction::triggered, this, &TFormH::NextFlaggedMesure);
    connect(m_previousFlaggedAction, &QAction::triggered, this, &TFormH::PreviousFlaggedMesure);
}

TFormH::~TFormH() = default;

// ---------------------------------------------------------------------------------------------
// Building the editor

void TFormH::CreatePanel()
{
    m_panelScroll = new QScrollArea(this);
    m_panelScroll->setObjectName(QStringLiteral("PanelOptionsScroll"));
    m_panelScroll->setFrameShape(QFrame::NoFrame);
    m_panelScroll->setWidgetResizable(true);
    m_panelScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The starting width; FitPanel changes it whenever the controls or the zoom change.
    m_panelScroll->setFixedWidth(kPanelWidth);

    // Made without a parent; setWidget below gives the panel to the scroll area.
    m_panel = new QWidget;
    m_panel->setObjectName(QStringLiteral("PanelOptions"));
    auto *layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);

    // The calls run in panel order, top to bottom.
    CreateListSections(layout);
    CreateAxisSection(layout);
    CreateDirectionSections(layout);
    CreateDistancesSection(layout);
    CreateBuoySection(layout);
    auto *fix = new QPushButton(tr("Fixing the course..."), m_panel);
    fix->setObjectName(QStringLiteral("ButtonFixCourse"));
    connect(fix, &QPushButton::clicked, this, &TFormH::ShowCorrections);
    layout->addWidget(fix);
    CreateSurveyFields(layout);
    m_panelScroll->setWidget(m_panel);
    // Connected only after every control exists. The lists' signals are blocked during loading, so
    // filling them does not reach the handlers.
    ConnectPanel();
}

// Homologation level, calculation mode, homologation mode, angle unit.
void TFormH::CreateListSections(QVBoxLayout *layout)
{
    // LevelBoxChange casts the item index to THomoLevel, so the items must follow the enum's
    // order.
    m_levelBox = MakeList(m_panel, "LevelBox",
                          {Words(LevelListKey(hlNormal)), Words(LevelListKey(hlRanking))});
    m_levelSection = Section(m_panel, "SectionLevel", tr("Homologation level"), m_levelBox);
    m_calcModeBox =
        MakeList(m_panel, "CalcModeBox",
                 {Words(CalcModeListKey(cmClassic)), Words(CalcModeListKey(cmBarefoot))});
    m_calcModeSection = Section(m_panel, "SectionCalcMode", tr("Calcul mode"), m_calcModeBox);
    QStringList modes;
    // One item for each mode from hmPolar to hmGPS in enum order; ModeHomoBoxChange casts the
    // index back, and Refresh leaves the box empty for a mode beyond hmGPS.
    for (int m = hmPolar; m <= hmGPS; ++m)
        modes << Words(*ModeListKey(THomoMode(m)));
    m_modeBox = MakeList(m_panel, "ModeHomoBox", modes);
    m_modeSection = Section(m_panel, "SectionMode", tr("Homologation mode"), m_modeBox);
    QStringList units;
    // The units up to auMinSecDegrees; Refresh adds radians as one more item only when a file uses
    // it.
    for (int u = auGrades; u <= auMinSecDegrees; ++u)
        units << Words(*AngleUnitListKey(TAngleUnit(u)));
    m_unitBox = MakeList(m_panel, "AngleUnitBox", units);
    m_unitSection = Section(m_panel, "SectionAngleUnit", tr("Angle unit"), m_unitBox);
    for (QWidget *w : {m_levelSection, m_calcModeSection, m_modeSection, m_unitSection})
        layout->addWidget(w);
}

// The axis status, and at the same place the video jump X axis or the 8-buoy slalom variant.
void TFormH::CreateAxisSection(QVBoxLayout *layout)
{
    m_axisPanel = new QFrame(m_panel);
    m_axisPanel->setObjectName(QStringLiteral("PanelAxis"));
    m_axisPanel->setFrameShape(QFrame::StyledPanel);
    // Auto fill lets ShowAxis colour the panel's background through its palette.
    m_axisPanel->setAutoFillBackground(true);
    auto *axisLayout = new QHBoxLayout(m_axisPanel);
    axisLayout->setContentsMargins(3, 2, 3, 2);
    m_axisCaption = new QLabel(tr("X-Axis:"), m_axisPanel);
    m_axisText = new QLabel(m_axisPanel);
    m_axisText->setObjectName(QStringLiteral("LabelAxis"));
    axisLayout->addWidget(m_axisCaption);
    axisLayout->addWidget(m_axisText, 1);
    layout->addWidget(m_axisPanel);
    QStringList axes;
    // The axis items depend on the course type the editor was built with; the list is empty where
    // that course has no axis choice.
    for (const TTextKey caption : XAxisCaptionKeys(CourseType()))
        axes << Words(caption);
    m_xAxisBox = MakeList(m_panel, "XAxisBox", axes);
    QStringList variants;
    for (const TTextKey caption : SlalomVariantCaptionKeys())
        variants << Words(caption);
    m_variantBox = MakeList(m_panel, "SlalomVariantBox", variants);
    layout->addWidget(m_xAxisBox);
    layout->addWidget(m_variantBox);
}

// The jump and cable directions, and the rope dialogs of the cableski and audio slalom.
void TFormH::CreateDirectionSections(QVBoxLayout *layout)
{
    m_jumpBox = MakeList(m_panel, "JumpDirectionBox",
                         {Words(JumpDirectionListKey(0)), Words(JumpDirectionListKey(1))});
    m_jumpSection = Section(m_panel, "SectionJumpDirection", tr("Jump direction :"), m_jumpBox);
    m_cableBox = MakeList(m_panel, "CableDirectionBox",
                          {Words(CableDirectionListKey(0)), Words(CableDirectionListKey(1))});
    m_cableSection = Section(m_panel, "SectionCableDirection", tr("Cable direction :"), m_cableBox);
    layout->addWidget(m_jumpSection);
    layout->addWidget(m_cableSection);

    m_ropesSpeedsButton = new QPushButton(tr("Ropes/speeds..."), m_panel);
    m_ropesSpeedsButton->setObjectName(QStringLiteral("ButtonRopesSpeeds"));
    m_audioRopesButton = new QPushButton(tr("Ropes..."), m_panel);
    m_audioRopesButton->setObjectName(QStringLiteral("ButtonAudioRopes"));
    // Both rope buttons are always made; SetCourseTypeVisibility shows only those the course type
    // uses.
    layout->addWidget(m_ropesSpeedsButton);
    layout->addWidget(m_audioRopesButton);
}

// Typed station distances, and below them the distances the station solution found.
void TFormH::CreateDistancesSection(QVBoxLayout *layout)
{
    m_distancesSection = new QWidget(m_panel);
    m_distancesSection->setObjectName(QStringLiteral("SectionDistances"));
    auto *distances = new QGridLayout(m_distancesSection);
    distances->setContentsMargins(0, 2, 0, 2);
    distances->setHorizontalSpacing(4);
    distances->setVerticalSpacing(2);
    distances->addWidget(new QLabel(tr("Distances"), m_distancesSection), 0, 0, 1, 2);
    // The boxes run St1-St2, St2-St3, St1-St3, while the survey stores St1-St2, St1-St3, St2-St3;
    // kDistanceSlot converts between the two.
    static constexpr std::array<const char *, 3> kEditNames{"EditDistance12", "EditDistance23",
                                                            "EditDistance13"};
    for (int i = 0; i < 3; ++i) {
        m_distanceLabels[i] = new QLabel(m_distancesSection);
        m_distanceEdits[i] = new QLineEdit(m_distancesSection);
        m_distanceEdits[i]->setObjectName(QLatin1String(kEditNames[i]));
        m_distanceEdits[i]->setAlignment(Qt::AlignRight);
        distances->addWidget(m_distanceLabels[i], i + 1, 0);
        distances->addWidget(m_distanceEdits[i], i + 1, 1);
        // textEdited fires only on typing, never on setText, so filling the boxes does not mark
        // the element modified.
        connect(m_distanceEdits[i], &QLineEdit::textEdited, this,
                [this, i] { DistanceEditChange(i); });
        // The typed text is read into the survey only when the box is left or Return is pressed.
        connect(m_distanceEdits[i], &QLineEdit::editingFinished, this,
                [this, i] { DistanceEditExit(i); });
    }
    // Placed inside the distances section, so it is hidden with it; SetModeVisibility also hides
    // it outside three-station mode.
    m_calculatedSection = new QWidget(m_distancesSection);
    m_calculatedSection->setObjectName(QStringLiteral("SectionCalculatedDistances"));
    auto *calculated = new QGridLayout(m_calculatedSection);
    calculated->setContentsMargins(0, 2, 0, 0);
    calculated->setHorizontalSpacing(4);
    calculated->setVerticalSpacing(1);
    static constexpr std::array<const char *, 3> kCalcCaptions{"St1-St2", "St2-St3", "St1-St3"};
    static constexpr std::array<const char *, 3> kCalcNames{"LabelCalc12", "LabelCalc23",
                                                            "LabelCalc13"};
    for (int i = 0; i < 3; ++i) {
        calculated->addWidget(new QLabel(QLatin1String(kCalcCaptions[i]), m_calculatedSection), i,
                              0);
        calculated->addWidget(new QLabel(tr("Calc"), m_calculatedSection), i, 1);
        m_calculatedValues[i] = new QLabel(m_calculatedSection);
        m_calculatedValues[i]->setObjectName(QLatin1String(kCalcNames[i]));
        m_calculatedValues[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Auto fill lets ShowCalculatedDistances colour each value's background through its
        // palette.
        m_calculatedValues[i]->setAutoFillBackground(true);
        calculated->addWidget(m_calculatedValues[i], i, 2);
    }
    calculated->setColumnStretch(2, 1);
    distances->addWidget(m_calculatedSection, 4, 0, 1, 2);
    layout->addWidget(m_distancesSection);
}

// Polar and X,Y: the buoy radius choice and the buoy diameters of each kind.
void TFormH::CreateBuoySection(QVBoxLayout *layout)
{
    m_buoySection = new QWidget(m_panel);
    m_buoySection->setObjectName(QStringLiteral("SectionBuoyRadius"));
    auto *buoys = new QVBoxLayout(m_buoySection);
    buoys->setContentsMargins(0, 2, 0, 2);
    buoys->setSpacing(2);
    m_buoyRadiusBox = new QCheckBox(tr("Add buoy radius"), m_buoySection);
    m_buoyRadiusBox->setObjectName(QStringLiteral("CheckBoxBuoyRadius"));
    m_buoyRadiusBox->setToolTip(tr("check for prismless theodolite"));
    buoys->addWidget(m_buoyRadiusBox);
    buoys->addWidget(new QLabel(tr("to polar distance"), m_buoySection));
    // X,Y: the radius goes away from the instrument, which map coordinates do not put at 0;0.
    m_instrumentSection = new QWidget(m_buoySection);
    m_instrumentSection->setObjectName(QStringLiteral("SectionInstrumentPosition"));
    auto *instrument = new QGridLayout(m_instrumentSection);
    instrument->setContentsMargins(0, 0, 0, 0);
    instrument->setHorizontalSpacing(4);
    instrument->setVerticalSpacing(1);
    instrument->addWidget(new QLabel(tr("Instrument position (m)"), m_instrumentSection), 0, 0, 1,
                          2);
    static constexpr std::array<const char *, 2> kInstrumentNames{"EditInstrumentX",
                                                                  "EditInstrumentY"};
    for (int i = 0; i < 2; ++i) {
        instrument->addWidget(new QLabel(i == 0 ? tr("X") : tr("Y"), m_instrumentSection), i + 1,
                              0);
        m_instrumentEdits[i] = new QLineEdit(m_instrumentSection);
        m_instrumentEdits[i]->setObjectName(QLatin1String(kInstrumentNames[i]));
        m_instrumentEdits[i]->setAlignment(Qt::AlignRight);
        m_instrumentEdits[i]->setToolTip(
            tr("Where the instrument stood, in the frame of the coordinates: the buoy radius is "
               "added away from it"));
        instrument->addWidget(m_instrumentEdits[i], i + 1, 1);
        // Each box is read when it is left; InstrumentEditExit ignores boxes that were not edited.
        connect(m_instrumentEdits[i], &QLineEdit::editingFinished, this,
                [this, i] { InstrumentEditExit(i); });
    }
    instrument->setColumnStretch(1, 1);
    buoys->addWidget(m_instrumentSection);
    // Each button opens the diameter dialog for its own point kind.
    auto button = [this, buoys](const char *name, const QString &caption, TPointKind kind) {
        auto *b = new QPushButton(caption, m_buoySection);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, this, [this, kind] { EditBuoyDiameters(kind); });
        buoys->addWidget(b);
        return b;
    };
    m_guideButton = button("ButtonGuideBuoy", tr("Guide buoy diameter..."), pkGuideBuoy);
    m_slalomButton = button("ButtonSlalomBuoy", tr("Slalom buoy diameter..."), pkSkierBuoy);
    m_jumpBoxButton = button("ButtonJumpBoxBuoy", tr("Jump box buoy diameter..."), pkJumpBoxBuoy);
    m_gateButton = button("ButtonGateBuoy", tr("Gate buoy diameter..."), pkGateBuoy);
    layout->addWidget(m_buoySection);
}

// The survey date and the comments, which take the height left.
void TFormH::CreateSurveyFields(QVBoxLayout *layout)
{
    layout->addSpacing(6);
    layout->addWidget(new QLabel(tr("Survey date & time"), m_panel));
    m_dateTime = new TSurveyDateTimeEdit(m_panel);
    m_dateTime->setObjectName(QStringLiteral("DateTimeSurvey"));
    layout->addWidget(m_dateTime);
    layout->addWidget(new QLabel(tr("Survey comments"), m_panel));
    m_comments = new QPlainTextEdit(m_panel);
    m_comments->setObjectName(QStringLiteral("MemoComments"));
    // No wrapping, so each screen line is one stored comment line; MemoCommentsChange splits the
    // text at line breaks.
    m_comments->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_comments->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_comments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_comments->setMinimumHeight(60);
    // Files dropped here are point files for the editor, not text for the comments.
    m_comments->setAcceptDrops(false);
    // Stretch 1 gives the comments box the panel height left over.
    layout->addWidget(m_comments, 1);
}

void TFormH::ConnectPanel()
{
    // Loading sets the lists with their signals blocked; only the user's choices arrive here.
    auto onChange = [this](QComboBox *box, void (TFormH::*handler)(int)) {
        // setCurrentIndex(-1) and emptying a list send index -1; that is no choice, so the
        // handlers never get a negative index to cast.
        connect(box, &QComboBox::currentIndexChanged, this, [this, handler](int index) {
            if (index >= 0)
                (this->*handler)(index);
        });
    };
    onChange(m_levelBox, &TFormH::LevelBoxChange);
    onChange(m_calcModeBox, &TFormH::CalcModeBoxChange);
    onChange(m_modeBox, &TFormH::ModeHomoBoxChange);
    onChange(m_unitBox, &TFormH::AngleUnitBoxChange);
    onChange(m_xAxisBox, &TFormH::XAxisBoxChange);
    onChange(m_variantBox, &TFormH::SlalomVariantBoxChange);
    onChange(m_jumpBox, &TFormH::JumpDirectionBoxChange);
    onChange(m_cableBox, &TFormH::CableDirectionBoxChange);
    // clicked, unlike toggled, is not sent by setChecked, so Refresh filling the box stays silent.
    connect(m_buoyRadiusBox, &QCheckBox::clicked, this, &TFormH::BuoyRadiusBoxClick);
    connect(m_ropesSpeedsButton, &QPushButton::clicked, this, &TFormH::EditCableskiRopesAndSpeeds);
    connect(m_audioRopesButton, &QPushButton::clicked, this, &TFormH::EditAudioSlalomRopes);
    connect(m_dateTime, &TSurveyDateTimeEdit::dateTimeChanged, this, &TFormH::DateTimeSurveyChange);
    // textChanged is also sent by setPlainText; Refresh and MemoCommentsChange block it while they
    // set the text.
    connect(m_comments, &QPlainTextEdit::textChanged, this, &TFormH::MemoCommentsChange);
}

void TFormH::CreateGrids()
{
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("SplitterPoints"));
    // Neither grid can be collapsed to nothing by dragging the handle.
    m_splitter->setChildrenCollapsible(false);

    m_points = new TzqStringGrid(m_splitter);
    m_points->setObjectName(QStringLiteral("StringGridPoints"));
    m_points->SetColCount(kPointsColumnCount);
    // Only the title row until FillPointRows adds one row per point.
    m_points->SetRowCount(1);
    m_points->setMinimumWidth(kSplitterMinimum);
    // Column 0 holds the point names; the value columns up to the sight height are right-aligned
    // like numbers.
    for (int c = 1; c <= kPointsColumnSight; ++c)
        m_points->GridModel()->SetColumnAlignment(c, Qt::AlignRight | Qt::AlignVCenter);

    m_mesures = new TzqStringGrid(m_splitter);
    m_mesures->setObjectName(QStringLiteral("StringGridMesures"));
    m_mesures->SetEditable(false);
    m_mesures->SetColCount(kMesuresColumnCount);
    m_mesures->SetRowCount(1);
    m_mesures->setMinimumWidth(kSplitterMinimum);
    m_mesures->SetDefaultColWidth(kGridColumnWidth);
    // Column 0 holds the measure captions and is wider than the value columns.
    m_mesures->SetColWidths(0, kMesureCaptionWidth);
    for (int c = 1; c < kMesuresColumnCount; ++c) {
        m_mesures->SetColWidths(c, kMesureValueWidth);
        m_mesures->GridModel()->SetColumnAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }

    for (TzqStringGrid *grid : {m_points, m_mesures}) {
        // Row heights follow each grid's font: the font's height plus 4, and plus 2 more for the
        // title row.
        SizeRows(grid);
        grid->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_points->SetDefaultColWidth(kGridColumnWidth);
    // The two columns whose typing rule is not obvious say it.
    const QString rule = tr("in centimetres; a value below 1 is taken as metres "
                            "(0.22 is 22 cm)");
    // The hints sit on the title cells, so they show when the pointer rests on a column title.
    m_points->GridModel()->SetCellHint(kPointsColumnBuoy, 0, tr("Buoy diameter, %1").arg(rule));
    m_points->GridModel()->SetCellHint(
        kPointsColumnSight, 0,
        tr("Sight height: where the beam meets the buoy above the water, %1; on the rows of "
           "cameras and towers, their height above the water in metres")
            .arg(rule));

    m_splitter->addWidget(m_points);
    m_splitter->addWidget(m_mesures);
    // The points grid keeps its width when the editor is resized; the measures grid takes the
    // difference.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);

    connect(m_points, &TzqStringGrid::ChangeCells, this, &TFormH::StringGridPointsChangeCells);
    // The check can drop a leading point name from each pasted row, and it returns whether the
    // paste goes on.
    m_points->SetPasteCheck([this](int left, int top, QList<QStringList> &rows) {
        return StringGridPointsPasteCheck(left, top, rows);
    });
    // Only the user moves the splitter (setSizes does not signal): that width is the one kept.
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] {
        // The width is stored unzoomed: at zoom 1.25 a 500-pixel points grid is kept as 400.
        m_pointsWidth = std::max(Rounded(m_splitter->sizes().value(0) / Zoom()), kSplitterMinimum);
    });
}

// ---------------------------------------------------------------------------------------------
// Element interface

void TFormH::LoadFromLines(const std::vector<std::string> &lines)
{
    // The base runs the virtual LoadSettings, so the stored grid width is read before the survey
    // is rebuilt.
    TFormElement::LoadFromLines(lines);
    const TSurveyDefaults defaults =
        Services().ini ? Services().ini->SurveyDefaults() : TSurveyDefaults{};
    // A new survey, so nothing of a previously loaded element remains.
    m_survey = TSurveyElement(CourseType(), defaults);
    const std::vector<TText> warnings = m_survey.LoadFromLines(lines);
    // Refresh fills every control, recalculates and leaves the modified flag as it was, so loading
    // never marks the element modified.
    Refresh();
    // From here on, hiding the editor stores its grid width.
    m_loaded = true;
    if (!warnings.empty()) {
        QStringList texts;
        for (const TText &warning : warnings)
            texts << Words(warning);
        // All load warnings are shown together in one box, after the editor is filled.
        Dialogs().ShowError(texts.join(QLatin1Char('\n')));
    }
}

void TFormH::SaveToLines(std::vector<std::string> &lines)
{
    // What is still being typed belongs to the element too.
    m_points->CommitEdit();
    for (int i = 0; i < 3; ++i) {
        // A distance box still being typed in has not sent editingFinished; it is read here so its
        // text is saved.
        if (m_distanceEdits[i]->isModified())
            DistanceEditExit(i);
    }
    TFormElement::SaveToLines(lines);
    // The element's lines are replaced whole by what the survey writes.
    lines = m_survey.SaveToLines();
}

void TFormH::LoadSettings()
{
    if (!Services().ini)
        return;
    // Nothing stored yet (first run): the grid takes the width its columns want.
    const long long width = Services().ini->Store().ReadInteger(kSettingPointsGridWidth, 0);
    // Accepted widths run from kSplitterMinimum up to 99999. Anything else, such as 20 or nothing
    // stored (0), leaves 0, which means the columns' own width.
    m_pointsWidth = width >= kSplitterMinimum && width < 100000 ? int(width) : 0;
    // The width is applied now if the editor is shown; otherwise showEvent applies it at the next
    // showing.
    m_pointsWidthApplied = false;
    if (isVisible())
        ApplyPointsWidth();
}

void TFormH::SaveSettings()
{
    // Only a width the user chose is kept; one the zoom or a small window squeezed never is.
    if (!Services().ini || m_pointsWidth == 0)
        return;
    Services().ini->Store().WriteString(kSettingPointsGridWidth, std::to_string(m_pointsWidth));
}

void TFormH::ResetPanelSizes(int pixelsPerInch)
{
    // The designed width is the least; the columns may want more.
    m_pointsWidth = std::max(Rounded((long double)(kDesignedPointsGridWidth)*pixelsPerInch
                                     / kLogicalDotsPerInch),
                             Rounded(PointsGridWantedWidth() / Zoom()));
    ApplyPointsWidth();
}

int TFormH::PointsGridWantedWidth() const
{
    // The frame on both sides and a vertical scroll bar's width are added to the visible columns'
    // widths. A column whose width is negative counts as 0.
    int width = 2 * m_points->frameWidth()
                + m_points->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_points);
    for (int c = 0; c < m_points->ColCount(); ++c)
        width += std::max(m_points->ColWidths(c), 0);
    return width;
}

void TFormH::ApplyPointsWidth()
{
    m_pointsWidthApplied = true;
    const int wanted =
        m_pointsWidth > 0 ? Rounded(m_pointsWidth * Zoom()) : PointsGridWantedWidth();
    // Before the first layout the splitter may not have its real width yet, so the editor's width
    // less the panel's is used when it is larger.
    const int total = std::max(m_splitter->width(), width() - m_panelScroll->width());
    // The measures grid gets the rest and at least 1 pixel, since a splitter size of 0 would hide
    // it.
    m_splitter->setSizes({wanted, std::max(total - wanted, 1)});
}

void TFormH::showEvent(QShowEvent *event)
{
    TFormElement::showEvent(event);
    // The width is applied at the first showing, when the splitter has real sizes to share out.
    if (!m_pointsWidthApplied)
        ApplyPointsWidth();
}

void TFormH::hideEvent(QHideEvent *event)
{
    // The points grid width is kept whenever the editor closes.
    if (m_loaded && !event->spontaneous())
        SaveSettings();
    TFormElement::hideEvent(event);
}

void TFormH::ScaleZoom(long double ratio)
{
    // The base multiplies the zoom first, so every Zoom() below sees the new factor.
    TFormElement::ScaleZoom(ratio);
    // Every size follows the zoomed font again; the user's points grid width is kept at 100 %
    // and shown zoomed.
    for (TzqStringGrid *grid : {m_points, m_mesures})
        SizeRows(grid);
    FitPointColumns(false);
    FitMesureColumns();
    FitPanel();
    // Only if the width was applied already; otherwise showEvent applies it at the new zoom.
    if (m_pointsWidthApplied)
        ApplyPointsWidth();
}

void TFormH::SizeRows(TzqStringGrid *grid)
{
    const int rowHeight = 4 + QFontMetrics(grid->font()).height();
    grid->SetDefaultRowHeight(rowHeight);
    // Hidden rows are left as they are, so resizing does not show them again.
    for (int r = 1; r < grid->RowCount(); ++r) {
        if (!grid->IsRowHidden(r))
            grid->SetRowHeights(r, rowHeight);
    }
    grid->SetRowHeights(0, rowHeight + 2);
}

void TFormH::FitPointColumns(bool growOnly)
{
    // A column is as wide as its title and its texts need, but never wider than the widest
    // ordinary value of its kind (readings: nine decimals as typed; four integer digits for
    // angles, distances and the circle): a longer text shows its start and the whole in a
    // tooltip, so one slip never widens a column for good.
    const auto columns = PointsColumns(m_survey);
    const QFontMetrics metrics = m_points->fontMetrics();
    for (int c = 0; c < kPointsColumnCount; ++c) {
        if (columns[c].hidden)
            continue;
        // The core's designed column width, scaled by the zoom.
        const int designed = Rounded(columns[c].width * Zoom());
        if (c == kPointsColumnLabel) {
            // Only the label column uses growOnly; every other column is set to the width computed
            // below either way.
            m_points->FitColumn(c, designed, growOnly);
            continue;
        }
        // The reading columns come before the buoy diameter column.
        const bool reading = c < kPointsColumnBuoy;
        // A latitude or longitude always has nine decimals and up to three digits before them,
        // map coordinates (X,Y) up to seven: their columns take the widest such value, so that
        // none is ever cut.
        const bool gps = m_survey.mode == hmGPS && c <= 2;
        const bool map = m_survey.mode == hmXY && c <= 2;
        // least is the narrowest sample the column always has room for, chosen by mode and column
        // kind.
        const QString least = gps                          ? QStringLiteral("-0000.000000000")
                              : map                        ? QStringLiteral("-0000000.0000")
                              : c == kPointsColumnStations ? QStringLiteral("123")
                              : c == kPointsColumnBuoy || c == kPointsColumnSight
                                  ? QStringLiteral("000.0")
                              : reading ? QStringLiteral("-0000.0000")
                                        : QStringLiteral("0000.000");
        // most caps how wide a text can make the column. Readings may show nine decimals; other
        // columns never grow past their least sample.
        const QString most = reading ? QStringLiteral("-0000.000000000") : least;
        const int padding = m_points->CellPadding();
        const int content =
            std::min(m_points->WantedColWidth(c), metrics.horizontalAdvance(most) + padding);
        const int width =
            std::max({designed, m_points->HeaderWidth(Qt::Horizontal, m_points->Cells(c, 0)),
                      metrics.horizontalAdvance(least) + padding, content});
        // Set only on a change, so the grid is not laid out again for nothing.
        if (m_points->ColWidths(c) != width)
            m_points->SetColWidths(c, width);
    }
}

void TFormH::FitMesureColumns()
{
    // Each measures column is refitted to its content, with the designed width at the current zoom
    // passed as the base.
    m_mesures->FitColumn(0, Rounded(kMesureCaptionWidth * Zoom()));
    for (int c = 1; c < kMesuresColumnCount; ++c)
        m_mesures->FitColumn(c, Rounded(kMesureValueWidth * Zoom()));
}

void TFormH::FitPanel()
{
    // The panel is as wide as its widest shown control wants (the designed width at least), so
    // that no caption, list item or button text is cut.
    // A list's least width would cut its longest item by a few pixels.
    for (QComboBox *box : m_panel->findChildren<QComboBox *>()) {
        box->setMinimumWidth(0);
        // Each list's minimum becomes its size hint at the current font, which grows and shrinks
        // with the zoom.
        box->setMinimumWidth(box->sizeHint().width());
    }
    // The layouts, and what they hold of each control, keep the sizes of the former font until
    // told.
    for (QWidget *w : m_panel->findChildren<QWidget *>()) {
        // Every nested layout and size hint is invalidated, so the minimum width below is measured
        // at the new font.
        if (w->layout())
            w->layout()->invalidate();
        w->updateGeometry();
    }
    m_panel->layout()->invalidate();
    // The least each control needs: every caption and list item whole (the comments box and the
    // distance boxes would ask for more than they need).
    const int wanted =
        m_panel->minimumSizeHint().width()
        + m_panelScroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_panelScroll)
        + 2 * m_panelScroll->frameWidth();
    // Never narrower than the designed width at the current zoom.
    m_panelScroll->setFixedWidth(std::max(Rounded(kPanelWidth * Zoom()), wanted));
}

void TFormH::DropFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    // A recorded instrument job is checked for first; it goes to the readings import and nothing
    // else here runs.
    if (info.isFile() && TReadingsImportCommand::IsRecordedJob(fileName)) {
        TReadingsImportCommand(*this).Run(fileName);
        return;
    }
    // Other files that are not point files are ignored without a message.
    if (!info.isFile() || !IsPointFileName(fileName.toStdString()))
        return;
    const QString shown = QDir::toNativeSeparators(fileName);
    // Point files do not apply to meter tables courses: an error, and the survey is left
    // unchanged.
    if (CourseTypeInfo(CourseType()).meterTables) {
        Dialogs().ShowError(tr("%1\n\nPoints cannot be imported into meter tables.").arg(shown));
        return;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        Dialogs().ShowError(tr("%1\n\nThe file cannot be read: %2").arg(shown, file.errorString()));
        return;
    }
    const QByteArray bytes = file.readAll();
    // The raw bytes are handed to the point file reader, which reads them for this course type.
    const TPointFileReading reading =
        ReadPointFile(std::string_view(bytes.constData(), std::size_t(bytes.size())), CourseType());
    if (!reading.ok) {
        Dialogs().ShowError(tr("%1\n\nThe points of this file cannot be imported. %2")
                                .arg(shown, Words(reading.error)));
        return;
    }
    // A point named on two lines: the user says which line holds its readings.
    TDuplicateChoice choice = TDuplicateChoice::Last;
    if (const std::vector<TDuplicatePoint> duplicates = DuplicatePoints(reading.file);
        !duplicates.empty()) {
        const TDialogs::TAnswer answer = Dialogs().AskYesNoCancel(
            tr("%1\n\nThese points are named on more than one line: %2.\n\nYes imports the "
               "first line of each, No the last one.")
                .arg(shown, Display(DuplicatePointsText(duplicates))));
        // Cancel leaves the survey unchanged.
        if (answer == TDialogs::TAnswer::Cancel)
            return;
        choice =
            answer == TDialogs::TAnswer::Yes ? TDuplicateChoice::First : TDuplicateChoice::Last;
    }
    // The point file's values are written into the survey here; the import's result feeds the
    // report.
    const TPointImport import = ApplyPointFile(m_survey, reading.file, choice);
    // Say what the file gave, what it cleared or left, and which lines it skipped.
    QStringList lines;
    for (const TText &line : PointImportReport(import))
        lines << Words(line);
    const QString report = shown + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
    {
        const QSignalBlocker blocker(m_modeBox);
        // A point file can change the survey's mode. The list is set silently, because
        // ModeHomoBoxChange would apply the mode again.
        m_modeBox->setCurrentIndex(m_survey.mode);
    }
    FillPointRows();
    SetUpPointColumns();
    SetModeVisibility();
    SetDateIfEmpty();
    // The rows, columns and panel follow the new data first; then Edited marks the element
    // modified and recalculates, before the report is shown.
    Edited();
    Dialogs().ShowInformation(report);
}

void TFormH::ShowSketch() { TFormDraw::ShowFor(*this); }

void TFormH::PrintTo(THomologationPrint &page)
{
    TBusyCursor busy;
    // Recalculated first, so the printed results are current.
    Recalculate();
    const QString caption =
        Element() ? TFileText::ToDisplay(Element()->ElementCaption()) : Caption();
    TSurveyPrintContent content =
        MakeSurveyPrintContent(m_survey, caption, DisplayDecimalSeparator());
    // The paper shows the grids' rows as the user sees them; the print translates the titles.
    if (m_points->RowCount() == int(content.points.rows.size())) {
        for (int r = 1; r < m_points->RowCount(); ++r)
            for (int c = 0; c < TSurveyPointsTable::kColumnCount && c < m_points->ColCount(); ++c)
                content.points.rows[r][c] =
                    TFileText::ToFile(m_points->Cells(c, r), tr("The points table"));
    }
    // The measures are printed as last shown, when any are shown.
    if (!m_shownResults.rows.empty())
        content.measures = m_shownResults;
    PrintSurvey(page, content);
}

void TFormH::ShowCorrections()
{
    Recalculate();
    // The window is made once, as this editor's child, and is shown again on later calls. It
    // follows SketchChanged, so it refreshes with every recalculation.
    if (!m_correctionsWindow) {
        const QString caption =
            Element() ? TFileText::ToDisplay(Element()->ElementCaption()) : Caption();
        m_correctionsWindow = new TFormCorrections(m_survey, Services().document, Element(),
                                                   caption, DisplayDecimalSeparator(), this);
        connect(this, &TFormH::SketchChanged, m_correctionsWindow, &TFormCorrections::Refresh);
    }
    m_correctionsWindow->show();
    m_correctionsWindow->raise();
}

TFormCorrections *TFormH::CorrectionsWindow() const { return m_correctionsWindow; }

void TFormH::PrintSketch(TPrintTarget target, const QString &pdfFileName)
{
    TBusyCursor busy;
    // Recalculated first, so the printed sketch shows the current results.
    Recalculate();
    THomologationPrint page(target, pdfFileName, &PrintSettings().Printer());
    const QString caption =
        Element() ? TFileText::ToDisplay(Element()->ElementCaption()) : Caption();
    page.SetTitle(caption);
    PrintDocument(page, [&](THomologationPrint &p) {
        PrintSketchPage(p, m_survey, caption, DisplayDecimalSeparator());
    });
}

void TFormH::CalcBestStations()
{
    // Choosing stations applies only to the three-station mode; otherwise the command does
    // nothing.
    if (m_survey.mode != hm3Stations)
        return;
    // The station choice of each shown row, in row order, is kept so a real change can be told
    // apart from an unchanged choice.
    std::vector<TStationSet> before;
    for (std::size_t r = 1; r < m_rowPoint.size(); ++r)
        before.push_back(m_survey.points[m_rowPoint[r]].stations);
    ChooseBestStations(m_survey);
    bool changed = false;
    for (std::size_t r = 1; r < m_rowPoint.size(); ++r) {
        const TStationSet stations = m_survey.points[m_rowPoint[r]].stations;
        changed = changed || stations != before[r - 1];
        // Every stations cell is written again, changed or not.
        m_points->SetCells(kPointsColumnStations, int(r), Display(StationSetText(stations)));
    }
    // The element is marked modified only when some choice changed; the results are recalculated
    // either way.
    if (changed)
        Changed();
    Recalculate();
}

QString TFormH::ReceiveReading(int, char verticalMode, long double horizontalAngle,
                               long double verticalAngle, long double slopeDistance,
                               long double horizontalDistance)
{
    const int row = m_points->Row();
    // With the title row or no row current, the reading is not taken and an empty text says so.
    if (row < 1 || row >= int(m_rowPoint.size()))
        return {};
    // What is being typed is committed first; the reading then takes its cells.
    if (m_points->IsEditing())
        m_points->CommitEdit();
    // The reading goes to the current row's point and depends on the current column.
    const auto apply = [&](TSurveyElement &survey) {
        return ApplyInstrumentReading(survey, m_rowPoint[row], m_points->Col(), verticalMode,
                                      horizontalAngle, verticalAngle, slopeDistance,
                                      horizontalDistance, m_decimal);
    };
    // Which cells the reading takes, tried on a copy: a filled one is replaced only when the user
    // says so, since a reading sent for another point would silently take its place.
    TSurveyElement trial = m_survey;
    const TInstrumentCells cells = apply(trial);
    if (!cells.applied)
        return {};
    QStringList columns;
    bool filled = false;
    // Reading columns are 1 to 3; only those the reading sets are named and checked.
    for (int i = 0; i < 3; ++i) {
        if (!cells.set[i])
            continue;
        columns << m_points->Cells(i + 1, 0).trimmed();
        filled = filled || !m_points->Cells(i + 1, row).trimmed().isEmpty();
    }
    const QString where =
        tr("%1, %2").arg(m_points->Cells(0, row).trimmed(), columns.join(QStringLiteral(" + ")));
    // The question comes only when one of the cells the reading sets already holds text.
    if (filled
        && !Dialogs().AskOkCancel(tr("%1 holds a reading already. Replace it with the "
                                     "reading received?")
                                      .arg(where)))
        return {};
    // Applied for real only after the check, with the same arguments as the trial.
    apply(m_survey);
    for (int i = 0; i < 3; ++i) {
        if (cells.set[i])
            m_points->SetCells(i + 1, row, Display(cells.text[i]));
    }
    SetDateIfEmpty();
    Edited();
    return where;
}

void TFormH::MarkCurrentRow()
{
    TStringGridModel *model = m_points->GridModel();
    // The previous mark is cleared only while its row still exists, since the row count can shrink
    // between calls.
    if (m_markedRow > 0 && m_markedRow < m_points->RowCount()) {
        model->SetCellBackground(0, m_markedRow, QColor());
        model->SetCellTextColor(0, m_markedRow, QColor());
    }
    m_markedRow = m_points->Row();
    // Row 0 (the titles) or no current row leaves nothing marked.
    if (m_markedRow < 1)
        return;
    // The name cell of the current row takes the selection colours, so the row the next reading
    // goes to stays visible even when the grid has no focus.
    model->SetCellBackground(0, m_markedRow, palette().color(QPalette::Highlight));
    model->SetCellTextColor(0, m_markedRow, palette().color(QPalette::HighlightedText));
}

// A polar survey needs a distance in the reading; every survey passes its angle unit.
TTheoNeeds TFormH::ReadingNeeds() const { return {m_survey.mode == hmPolar, m_survey.unit}; }

void TFormH::MoveToNextReadingRow()
{
    const int row = m_points->Row();
    // Moves down one row, except on the last, in the same column but never the name column.
    if (row >= 1 && row + 1 < m_points->RowCount())
        m_points->SetCurrentCell(std::max(m_points->Col(), 1), row + 1);
}

// ---------------------------------------------------------------------------------------------
// Showing the data

int TFormH::PointOfRow(int row) const
{
    // A row outside m_rowPoint gives point 0.
    return row >= 0 && row < int(m_rowPoint.size()) ? m_rowPoint[row] : 0;
}

int TFormH::RowOfPoint(int point) const
{
    // Searched from row 1 on, since row 0 holds the titles; -1 when no row shows the point.
    for (std::size_t r = 1; r < m_rowPoint.size(); ++r) {
        if (m_rowPoint[r] == point)
            return int(r);
    }
    return -1;
}

void TFormH::Refresh()
{
    // Filling the inputs is no user change: their signals stay silent until the end.
    const std::array<QSignalBlocker, 11> silenced{
        QSignalBlocker(m_levelBox), QSignalBlocker(m_calcModeBox), QSignalBlocker(m_modeBox),
        QSignalBlocker(m_unitBox),  QSignalBlocker(m_xAxisBox),    QSignalBlocker(m_variantBox),
        QSignalBlocker(m_jumpBox),  QSignalBlocker(m_cableBox),    QSignalBlocker(m_dateTime),
        QSignalBlocker(m_comments), QSignalBlocker(m_points)};
    // Filling the controls may change the modified flag; the flag is put back at the end to its
    // state before.
    const bool modified = GetModified();
    SetCourseTypeVisibility();
    m_dateTime->SetDayCount(m_survey.surveyDateTime);
    QStringList comments;
    bool cut = false;
    for (const std::string &line : m_survey.comments) {
        // Example: a 5000-byte line shows its first 4096 bytes and an ellipsis. The box turns
        // read-only, so the cut text can never be typed over the stored line.
        if (line.size() > kLongestEditableCommentLine) {
            comments << Display(std::string_view(line).substr(0, kLongestEditableCommentLine))
                            + QChar(0x2026);
            cut = true;
        } else {
            comments << Display(line);
        }
    }
    m_comments->setPlainText(comments.join(QLatin1Char('\n')));
    m_comments->setReadOnly(cut);
    m_comments->setToolTip(cut ? tr("A comment line is too long to edit here: it is "
                                    "shown cut and kept unchanged.")
                               : QString());

    m_levelBox->setCurrentIndex(m_survey.level);
    // Meter tables courses choose a calculation mode instead of a homologation mode; the other
    // list is hidden for them.
    if (CourseTypeInfo(CourseType()).meterTables)
        m_calcModeBox->setCurrentIndex(m_survey.calcMode);
    else
        m_modeBox->setCurrentIndex(m_survey.mode <= hmGPS ? int(m_survey.mode) : -1);
    // A file may hold a unit the list does not offer (Radians): the list shows it as one more
    // item rather than an empty box.
    if (m_survey.unit == auRadians && m_unitBox->count() == auRadians)
        m_unitBox->addItem(Words(TTextKey::UnitRadians));
    // A unit the list still cannot show leaves the box empty.
    m_unitBox->setCurrentIndex(m_survey.unit < m_unitBox->count() ? int(m_survey.unit) : -1);
    // Only direction 1 selects the second item; any other stored value shows the first.
    m_jumpBox->setCurrentIndex(m_survey.jumpDirection == 1 ? 1 : 0);
    m_cableBox->setCurrentIndex(m_survey.cableDirection == 1 ? 1 : 0);
    // The list is empty for a course type without the choice.
    m_xAxisBox->setCurrentIndex(
        std::clamp(m_survey.xAxisChoice, 0, std::max(0, m_xAxisBox->count() - 1)));
    m_variantBox->setCurrentIndex(std::clamp(m_survey.slalomVariant, 0, kSlalomVariantCount - 1));

    FillDistanceBoxes();
    FillInstrumentBoxes();
    m_buoyRadiusBox->setChecked(m_survey.useBuoyRadius);
    FillPointRows();
    SetUpPointColumns();
    SetModeVisibility();
    // The first keys typed go into a cell that takes them.
    m_points->LeaveReadOnlyCell();
    // Clearing the shown measure list forces ShowMesures to write every row again.
    m_shownMesures.clear();
    // The results are recalculated and shown whether or not UpdateResults reports a change, unlike
    // Recalculate.
    m_survey.UpdateResults(); // a loaded element is stale: always recalculated here
    ShowResults();
    if (GetModified() != modified)
        SetModified(modified);
}

void TFormH::SetCourseTypeVisibility()
{
    const TCourseTypeInfo &row = CourseTypeInfo(CourseType());
    // Each section follows the course type's table row; the course type never changes for an
    // editor.
    m_levelSection->setVisible(row.level);
    m_calcModeSection->setVisible(row.meterTables);
    m_modeSection->setVisible(!row.meterTables);
    m_xAxisBox->setVisible(row.xAxisChoice);
    m_variantBox->setVisible(row.variants);
    m_jumpSection->setVisible(row.jumpDirection);
    m_cableSection->setVisible(row.cableDirection);
    m_ropesSpeedsButton->setVisible(row.cableLengths);
    m_audioRopesButton->setVisible(row.audioRopes);
}

void TFormH::SetModeVisibility()
{
    const THomoMode m = m_survey.mode;
    const TCourseType c = CourseType();
    const bool stations = IsStationMode(m);
    m_distancesSection->setVisible(stations || m == hmTables);
    // The meter tables reuse the first two boxes for distances between tables; the third is a
    // station distance only.
    m_distanceLabels[0]->setText(m == hmTables ? QStringLiteral("T1-T2")
                                               : QStringLiteral("St1-St2"));
    m_distanceLabels[1]->setText(m == hmTables ? QStringLiteral("T2-T3")
                                               : QStringLiteral("St2-St3"));
    m_distanceLabels[2]->setText(QStringLiteral("St1-St3"));
    // Each box is enabled only when the mode uses that distance: for example, hmStations12 enables
    // St1-St2 alone, while the three-station mode enables all three.
    m_distanceEdits[0]->setEnabled(m == hm3Stations || m == hmStations12 || m == hmTables);
    m_distanceEdits[1]->setEnabled(m == hm3Stations || m == hmStations23 || m == hmTables);
    m_distanceEdits[2]->setEnabled(m == hm3Stations || m == hmStations13);
    m_distanceLabels[2]->setVisible(stations);
    m_distanceEdits[2]->setVisible(stations);
    // The calculated distances exist only in the three-station solution.
    m_calculatedSection->setVisible(m == hm3Stations);

    m_buoySection->setVisible(m == hmPolar || m == hmXY);
    // The instrument position matters only when radii are added to map coordinates.
    m_instrumentSection->setVisible(m == hmXY && m_survey.useBuoyRadius);
    m_guideButton->setVisible(CourseHasPointKind(c, pkGuideBuoy));
    m_slalomButton->setVisible(CourseHasPointKind(c, pkSkierBuoy));
    m_gateButton->setVisible(CourseHasPointKind(c, pkGateBuoy));
    // The jump box button appears only for video jump courses that have jump box buoys.
    m_jumpBoxButton->setVisible(FamilyOf(c) == TCourseFamily::VideoJump
                                && CourseHasPointKind(c, pkJumpBoxBuoy));
    m_unitSection->setVisible(m != hmXY);
    {
        // GPS is read in decimal degrees whatever the element's unit, which the other modes keep.
        const QSignalBlocker blocker(m_unitBox);
        // In GPS mode the list shows decimal degrees but m_survey.unit stays untouched. The list's
        // signal is blocked so that showing it does not store it.
        const TAngleUnit shown = m == hmGPS ? auDecimalDegrees : m_survey.unit;
        m_unitBox->setCurrentIndex(shown < m_unitBox->count() ? int(shown) : -1);
        m_unitBox->setEnabled(m != hmGPS);
    }
    ShowInstrumentWarning();
    // The base's CanCalcBestStations follows the mode.
    m_canCalcBestStations = m == hm3Stations;
    // Controls were shown or hidden, so the panel is refitted to the widest one now shown.
    FitPanel();
}

void TFormH::SetUpPointColumns()
{
    const auto columns = PointsColumns(m_survey);
    for (int c = 0; c < kPointsColumnCount; ++c) {
        // The titles and hidden columns depend on the mode and settings, so they are set again on
        // every call.
        m_points->SetCells(c, 0, TGridCaptions::Text(columns[c].title));
        m_points->HideColumn(c, columns[c].hidden);
    }
    TStringGridModel *model = m_points->GridModel();
    for (int r = 1; r < m_points->RowCount(); ++r) {
        const int point = PointOfRow(r);
        // Whether a value cell takes typing depends on the point and column; the circle column is
        // always computed and never typed.
        for (int c = 1; c <= kPointsColumnStations; ++c)
            model->SetCellReadOnly(c, r, !PointCellEditable(m_survey, point, c));
        model->SetCellReadOnly(kPointsColumnCircle, r, true);
    }
    ApplyDefaultDiameters();
    FitPointColumns(false);
}

void TFormH::ApplyDefaultDiameters()
{
    // ApplyDefaultBuoyDiameters reports whether it changed anything; only then are the diameter
    // and sight height cells of every row rewritten.
    if (!m_survey.ApplyDefaultBuoyDiameters())
        return;
    for (int r = 1; r < m_points->RowCount(); ++r) {
        const TPointData &p = m_survey.points[PointOfRow(r)];
        // The cells show the values in centimetres, converted from the survey's stored values.
        m_points->SetCells(kPointsColumnBuoy, r,
                           Display(FormatCentimetres(p.buoyDiameter, m_decimal)));
        m_points->SetCells(kPointsColumnSight, r,
                           Display(FormatCentimetres(p.sightHeight, m_decimal)));
        SetPointHighlight(r, kPointsColumnBuoy);
        SetPointHighlight(r, kPointsColumnSight);
    }
}

void TFormH::FillPointRows()
{
    const TSurveyPointsTable table = BuildPointsTable(m_survey, m_decimal);
    // m_rowPoint is taken from the same table as the rows, so the row-to-point mapping always
    // matches the grid.
    m_rowPoint = table.rowPoint;
    TStringGridModel *model = m_points->GridModel();
    m_points->SetRowCount(int(table.rows.size()));
    // The cell writes are batched between BeginUpdate and EndUpdate.
    model->BeginUpdate();
    for (std::size_t r = 1; r < table.rows.size(); ++r) {
        for (int c = 0; c < kPointsColumnCount; ++c)
            model->SetCells(c, int(r), Display(table.rows[r][c]));
    }
    model->EndUpdate();
    for (int r = 1; r < m_points->RowCount(); ++r) {
        // Every value column up to the circle gets its highlight and hint from the new data.
        for (int c = 1; c <= kPointsColumnCircle; ++c)
            SetPointHighlight(r, c);
    }
    // A new point table can change the count of marked cells, so the status line is updated.
    ShowMarkCount();
}

void TFormH::FillDistanceBoxes()
{
    for (int i = 0; i < 3; ++i) {
        m_distanceEdits[i]->setText(
            Display(FormatFixed(9, 3, 0, m_survey.stationDistances[kDistanceSlot[i]], m_decimal)));
        // The modified flag is cleared, so DistanceEditExit and SaveToLines do not read the filled
        // text back as typing.
        m_distanceEdits[i]->setModified(false);
    }
}

void TFormH::SetPointHighlight(int row, int column)
{
    static const QColor kWarning(255, 255, 0);
    const int point = PointOfRow(row);
    // A text that was not read whole is marked like a value out of its range, and says why.
    const TCellMark *mark = FindCellMark(m_survey, point, column);
    const QColor wanted =
        mark || PointCellHighlighted(m_survey, point, column) ? kWarning : QColor();
    QString hint;
    if (mark)
        hint = Words(UnreadNumberMessage(mark->unread, m_decimal));
    else if (const std::optional<TText> warning = PointCellWarning(m_survey, point, column))
        hint = Words(*warning);
    else if (column == kPointsColumnSight && HeightInMetres(point))
        hint = Words(TText{TTextKey::HeightInMetres, {}});
    TStringGridModel *model = m_points->GridModel();
    // The model is touched only when the colour or hint differs, which avoids needless repaints on
    // every recalculation.
    if (model->CellBackground(column, row) != wanted)
        model->SetCellBackground(column, row, wanted);
    if (model->CellHint(column, row) != hint)
        model->SetCellHint(column, row, hint);
}

void TFormH::ShowMarkCount()
{
    const auto count = qsizetype(m_survey.cellMarks.size());
    // The signal is sent only when the count changes, so other status messages are not cleared on
    // every edit.
    if (count == m_shownMarkCount)
        return;
    m_shownMarkCount = count;
    emit StatusMessage(count == 0 ? QString()
                       : count == 1
                           ? tr("1 cell was not read whole: it is marked.")
                           : tr("%1 cells were not read whole: they are marked.").arg(count));
}

void TFormH::Recalculate()
{
    // Nothing is redrawn when UpdateResults reports no change.
    if (m_survey.UpdateResults())
        ShowResults();
}

void TFormH::ShowResults()
{
    // ShowMesures compares against m_shownResults, so the table is kept as shown only after it has
    // been written.
    TResultsTable table = BuildResultsTable(m_survey, m_decimal);
    ShowCircles();
    ShowAxis();
    ShowCalculatedDistances(table);
    ShowMesures(table);
    ShowInstrumentWarning();
    m_shownResults = std::move(table);
    // growOnly: results may widen the label column, never narrow it.
    FitPointColumns(true);
    emit SketchChanged();
}

void TFormH::ShowMesures(const TResultsTable &table)
{
    TStringGridModel *model = m_mesures->GridModel();
    const int rows = int(table.rows.size());
    // A different list of measures means the rows no longer match the shown ones, so every row is
    // written again.
    if (table.rowMesure != m_shownMesures) {
        // Another set of measures (level, variant, first showing): every row is written.
        m_mesures->SetRowCount(rows);
        model->ClearCellFormats();
        model->BeginUpdate();
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < kMesuresColumnCount; ++c)
                model->SetCells(c, r, TGridCaptions::MeasureCell(table, r, c));
            // Data rows show their status colour and hint in column 1; the title row's colour goes
            // in the top-left cell.
            if (r > 0 && table.rows[r][1].colour != 0)
                model->SetCellBackground(1, r, StatusBackground(table.rows[r][1].colour));
            if (r > 0 && !table.rows[r][1].hint.empty())
                model->SetCellHint(1, r, Words(table.rows[r][1].hint));
        }
        model->EndUpdate();
        model->SetCellBackground(0, 0, StatusBackground(table.rows[0][0].colour));
        m_shownMesures = table.rowMesure;
        // New contents also get new column widths.
        FitMesureColumns();
        return;
    }
    // The same measures: only what changed is written, and a column grows when a new text needs
    // more room.
    std::array<int, kMesuresColumnCount> wanted{};
    model->BeginUpdate();
    for (int r = 0; r < rows; ++r) {
        // Row lists that are equal mean m_shownResults has the same rows as the table, so each row
        // is compared cell by cell.
        const TResultsTable::TRow &now = table.rows[r];
        const TResultsTable::TRow &shown = m_shownResults.rows[r];
        for (int c = 0; c < kMesuresColumnCount; ++c) {
            if (now[c].text == shown[c].text)
                continue;
            model->SetCells(c, r, TGridCaptions::MeasureCell(table, r, c));
            wanted[c] = std::max(wanted[c], m_mesures->WantedCellWidth(c, r));
        }
        // The title row carries its status colour in column 0, the data rows in column 1.
        const int colourColumn = r == 0 ? 0 : 1;
        if (now[colourColumn].colour != shown[colourColumn].colour)
            model->SetCellBackground(colourColumn, r, StatusBackground(now[colourColumn].colour));
        if (r > 0 && now[1].hint != shown[1].hint)
            model->SetCellHint(1, r, Words(now[1].hint));
    }
    model->EndUpdate();
    for (int c = 0; c < kMesuresColumnCount; ++c) {
        // Columns only widen here; a shorter text leaves its column as it is.
        if (wanted[c] > m_mesures->ColWidths(c))
            m_mesures->SetColWidths(c, wanted[c]);
    }
}

void TFormH::ShowCircles()
{
    TStringGridModel *model = m_points->GridModel();
    const bool tables = m_survey.mode == hmTables;
    for (int r = 1; r < m_points->RowCount(); ++r) {
        const int point = PointOfRow(r);
        // The circle text is written only when it changed, but its highlight is refreshed on every
        // call.
        const QString circle = Display(CircleText(m_survey, point, m_decimal));
        if (model->Cells(kPointsColumnCircle, r) != circle)
            model->SetCells(kPointsColumnCircle, r, circle);
        SetPointHighlight(r, kPointsColumnCircle);
        // The meter tables complete a target read only "Down" with its "Up" readings.
        if (tables) {
            // Reading columns 1 and 2 are filled only where the cell is blank and the survey holds
            // a value, so typed text is never overwritten.
            for (int c = 1; c <= 2; ++c) {
                const long double reading = m_survey.points[point].reading[c - 1];
                if (HasValue(reading) && model->Cells(c, r).trimmed().isEmpty())
                    model->SetCells(c, r,
                                    Display(ReadingCellText(m_survey.mode, c, reading, m_decimal)));
            }
        }
    }
}

void TFormH::ShowAxis()
{
    // Meter tables courses never show the axis panel.
    const bool shown = !CourseTypeInfo(CourseType()).meterTables && AxisPanelShown(m_survey);
    m_axisPanel->setVisible(shown);
    if (!shown)
        return;
    m_axisText->setText(Display(AxisText(m_survey)));
    const std::optional<TTextKey> axisHint = AxisHintKey(m_survey);
    const QString hint = axisHint ? Words(*axisHint) : QString();
    m_axisPanel->setToolTip(hint);
    m_axisText->setToolTip(hint);
    QPalette palette = m_panel->palette();
    // A missing axis turns the background to status colour 2; otherwise the panel's own palette
    // clears any earlier colour.
    if (m_survey.axisMissing)
        palette.setColor(QPalette::Window, ToColor(StatusColour(2)));
    m_axisPanel->setPalette(palette);
}

void TFormH::ShowCalculatedDistances(const TResultsTable &table)
{
    for (int i = 0; i < 3; ++i) {
        // Box i shows stored slot kDistanceSlot[i], so the second box shows the St2-St3 result
        // held in slot 2.
        const TResultsCell &cell = table.calculatedDistances[kDistanceSlot[i]];
        m_calculatedValues[i]->setText(Display(cell.text).trimmed());
        QPalette palette = m_panel->palette();
        // A cell with status 0 keeps the panel's background, which also clears any earlier colour.
        if (cell.colour != 0)
            palette.setColor(QPalette::Window, ToColor(StatusColour(cell.colour)));
        m_calculatedValues[i]->setPalette(palette);
    }
}

// ---------------------------------------------------------------------------------------------
// Editing

void TFormH::Changed() { SetModified(true); }

// A change that can alter the results: the element is marked modified and recalculated.
void TFormH::Edited()
{
    Changed();
    Recalculate();
}

void TFormH::SetDateIfEmpty()
{
    // A date of 0 means none was set; a date already set is never replaced.
    if (m_survey.surveyDateTime != 0)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    m_survey.surveyDateTime =
        EncodeDateTime(now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
                       now.time().minute(), now.time().second());
    // Set silently, so DateTimeSurveyChange does not run for a date the program chose.
    const QSignalBlocker blocker(m_dateTime);
    m_dateTime->SetDayCount(m_survey.surveyDateTime);
}

void TFormH::StringGridPointsChangeCells(int left, int top, int colCount, int rowCount)
{
    TStringGridModel *model = m_points->GridModel();
    bool accepted = false;
    bool refused = false;
    model->BeginUpdate();
    // Only point rows are read: the title row and rows past m_rowPoint are skipped.
    for (int r = std::max(top, 1); r < top + rowCount && r < int(m_rowPoint.size()); ++r) {
        const int point = m_rowPoint[r];
        // The name column and the columns after the stations column are never typed into.
        for (int c = std::max(left, 1); c < left + colCount && c <= kPointsColumnStations; ++c) {
            // Read-only and otherwise blocked cells are skipped, so a paste over them leaves them
            // as they are.
            if (!model->CanUserChange(c, r))
                continue;
            const TCellEdit edit =
                EditPointCell(m_survey, point, c, model->Cells(c, r).toStdString(), m_decimal);
            (edit.accepted ? accepted : refused) = true;
            // The cell shows the text EditPointCell gives back, whether the value was accepted or
            // refused.
            model->SetCells(c, r, Display(edit.text));
            SetPointHighlight(r, c);
        }
    }
    model->EndUpdate();
    ShowMarkCount();
    // Text without a digit is no reading: the cell keeps its value.
    if (refused)
        QApplication::beep();
    // Only accepted values mark the element modified and set the survey date, if none is set yet.
    if (accepted) {
        Changed();
        SetDateIfEmpty();
    }
    // Recalculated in every case, refused or not.
    Recalculate();
}

bool TFormH::RowNamesPoint(int row, const QString &text) const
{
    // Whitespace and both kinds of quote are removed, so "B 1" in quotes matches a row named B1.
    const auto bare = [](QString t) {
        t.remove(QRegularExpression(QStringLiteral("[\\s\"']")));
        return t;
    };
    const QString name = bare(text);
    if (name.isEmpty())
        return false;
    const int point = PointOfRow(row);
    // Failing the bare name match, the pasted text still counts when the survey's point search
    // finds this row's point.
    return name.compare(bare(m_points->Cells(0, row)), Qt::CaseInsensitive) == 0
           || m_survey.FindPoint(text.toStdString()) == point;
}

bool TFormH::StringGridPointsPasteCheck(int left, int top, QList<QStringList> &rows)
{
    // A spreadsheet row that begins with the row's point name: the name is no reading.
    int widest = 0;
    for (qsizetype line = 0; line < rows.size(); ++line) {
        QStringList &fields = rows[line];
        const int row = top + int(line);
        // Only pastes that start at the first reading column, and only lines with more than one
        // field, are checked, so a single value is never taken for a name.
        if (left == 1 && fields.size() > 1 && row < m_points->RowCount()
            && RowNamesPoint(row, fields.first()))
            fields.removeFirst();
        // widest is counted after the names are removed, so a dropped name does not count as a
        // hidden column.
        widest = std::max(widest, int(fields.size()));
    }
    QStringList hidden;
    // The titles of hidden columns that the paste would reach are collected for the question.
    for (int c = left; c < left + widest && c < m_points->ColCount(); ++c) {
        if (m_points->IsColumnHidden(c))
            hidden << m_points->Cells(c, 0).trimmed();
    }
    // No hidden column is reached, so the paste goes on without asking.
    if (hidden.isEmpty())
        return true;
    return Dialogs().AskOkCancel(
        tr("The pasted text is wider than the columns shown: some of its values would go into "
           "hidden columns (%1). Paste anyway?")
            .arg(hidden.join(QStringLiteral(", "))));
}

void TFormH::LevelBoxChange(int index)
{
    m_survey.SetLevel(THomoLevel(index));
    // The level changes which points the survey holds, so the rows are rebuilt and every measure
    // row is written again.
    FillPointRows();
    m_shownMesures.clear();
    Edited();
}

void TFormH::CalcModeBoxChange(int index)
{
    m_survey.SetCalcMode(TCalcMode(index));
    Edited();
}

void TFormH::ModeHomoBoxChange(int index)
{
    // The mode's effects on the survey are left to SetMode.
    m_survey.SetMode(THomoMode(index));
    // The readings keep the text they were typed with; the columns of the other values follow
    // the data.
    const TSurveyPointsTable table = BuildPointsTable(m_survey, m_decimal);
    TStringGridModel *model = m_points->GridModel();
    for (std::size_t r = 1; r < table.rows.size(); ++r) {
        // Only the columns from the buoy diameter to the stations are rewritten; the reading cells
        // keep their text.
        for (int c = kPointsColumnBuoy; c <= kPointsColumnStations; ++c)
            model->SetCells(c, int(r), Display(table.rows[r][c]));
    }
    SetUpPointColumns();
    SetModeVisibility();
    Edited();
}

void TFormH::AngleUnitBoxChange(int index)
{
    // Typed readings keep their text and are read in the new unit.
    m_survey.SetUnit(TAngleUnit(index));
    Edited();
}

void TFormH::XAxisBoxChange(int index)
{
    // The X axis choice is stored in the survey and changes the results, so the element is marked
    // modified and recalculated.
    m_survey.SetXAxisChoice(index);
    Edited();
}

void TFormH::SlalomVariantBoxChange(int index)
{
    // The variant is a way of looking at the course, not stored: the element stays unmodified.
    m_survey.SetSlalomVariant(index);
    // A new variant shows other measures, so every measure row is written again.
    m_shownMesures.clear();
    Recalculate();
}

void TFormH::JumpDirectionBoxChange(int index)
{
    m_survey.jumpDirection = std::uint8_t(index);
    // The direction changes only the drawing: the sketch is told, and nothing is recalculated.
    emit SketchChanged();
    Changed();
}

void TFormH::CableDirectionBoxChange(int index)
{
    m_survey.cableDirection = std::uint8_t(index);
    // As with the jump direction, only the sketch is told.
    emit SketchChanged();
    Changed();
}

void TFormH::BuoyRadiusBoxClick(bool checked)
{
    m_survey.SetUseBuoyRadius(checked);
    // Adding the radius can change the editable columns and whether the instrument position
    // section shows.
    SetUpPointColumns();
    SetModeVisibility();
    Edited();
}

void TFormH::DistanceEditChange(int)
{
    // Marked modified at every keystroke; the value itself is read only when the box is left.
    Changed(); // read into the element when the box is left
}

void TFormH::DistanceEditExit(int box)
{
    QLineEdit *edit = m_distanceEdits[box];
    // A reference, so the box below shows the value as it is stored after any change.
    const long double &stored = m_survey.stationDistances[kDistanceSlot[box]];
    // Only a changed text is read back: passing through must not round the stored distance.
    if (edit->isModified()) {
        const TTypedNumber number = ReadTypedNumber(edit->text().toStdString());
        if (!number.accepted) {
            // Text that cannot be read is refused with a beep, and the box goes back to the stored
            // value.
            QApplication::beep();
        } else if (number.value != stored) {
            m_survey.SetStationDistance(kDistanceSlot[box], number.value);
        }
        // The box is rewritten from the stored value, so it always shows that value in its display
        // format.
        edit->setText(Display(FormatFixed(9, 3, 0, stored, m_decimal)));
        edit->setModified(false);
    }
    // The results are recalculated even when the box was only passed through.
    Recalculate();
}

void TFormH::FillInstrumentBoxes()
{
    for (int i = 0; i < 2; ++i) {
        m_instrumentEdits[i]->setText(
            Display(FormatFixed(0, 3, 0, m_survey.instrumentPosition[i], m_decimal)));
        m_instrumentEdits[i]->setModified(false);
    }
}

void TFormH::InstrumentEditExit(int box)
{
    QLineEdit *edit = m_instrumentEdits[box];
    // An untouched box does nothing, not even a recalculation.
    if (!edit->isModified())
        return;
    const long double &stored = m_survey.instrumentPosition[box];
    const TTypedNumber number = ReadTypedNumber(edit->text().toStdString());
    if (!number.accepted) {
        QApplication::beep();
    } else {
        // A number without a value, such as an emptied box, is taken as 0.
        const long double value = HasValue(number.value) ? number.value : 0; // empty: 0
        if (value != stored) {
            m_survey.SetInstrumentPosition(box, value);
            // Changed is called only for a new value; a refused one leaves the flag alone.
            Changed();
        }
    }
    edit->setText(Display(FormatFixed(0, 3, 0, stored, m_decimal)));
    edit->setModified(false);
    // The new position may raise or clear the warning.
    ShowInstrumentWarning();
    Recalculate();
}

void TFormH::ShowInstrumentWarning()
{
    // Map coordinates with the position left at 0;0 would put every radius on the wrong side.
    const std::optional<TText> warning = InstrumentPositionWarning(m_survey);
    // Without a warning the tooltip goes back to the one set when the check box was made.
    const QString hint = warning ? Words(*warning) : tr("check for prismless theodolite");
    if (m_buoyRadiusBox->toolTip() == hint)
        return; // a new style sheet polishes the widgets again: only when the warning changes
    m_buoyRadiusBox->setToolTip(hint);
    m_buoyRadiusBox->setStyleSheet(warning ? QStringLiteral("QCheckBox { background: #ffff00; }")
                                           : QString());
    for (QLineEdit *edit : m_instrumentEdits)
        edit->setStyleSheet(warning ? QStringLiteral("QLineEdit { background: #ffff00; }")
                                    : QString());
}

void TFormH::DateTimeSurveyChange()
{
    // The date the user typed replaces the stored one.
    m_survey.surveyDateTime = m_dateTime->DayCount();
    Changed();
}

void TFormH::MemoCommentsChange()
{
    QString text = m_comments->toPlainText();
    const QString unstorable = TFileText::FirstUnstorable(text);
    if (!unstorable.isEmpty()) {
        // Characters the file cannot hold are taken out again, the rest of the typing stays.
        QTextCursor cursor = m_comments->textCursor();
        // WithoutUnstorable moves the position to its place in the kept text, so the cursor stays
        // where the user was typing.
        int position = cursor.position();
        const QString kept = TFileText::WithoutUnstorable(text, &position);
        {
            const QSignalBlocker blocker(m_comments);
            // Set silently, so replacing the text does not call this handler again.
            m_comments->setPlainText(kept);
            cursor = m_comments->textCursor();
            // Capped at the kept text's length.
            cursor.setPosition(std::min(position, int(kept.size())));
            m_comments->setTextCursor(cursor);
        }
        text = kept;
        QApplication::beep();
        // The error comes after the text is cleaned and the beep has sounded.
        Dialogs().ShowError(TFileText::RefusalMessage(tr("The survey comments"), unstorable));
    }
    std::vector<std::string> lines;
    for (const QString &line : text.split(QLatin1Char('\n')))
        lines.push_back(TFileText::ToFile(line, tr("The survey comments")));
    // An empty box splits into one empty line, which is stored as no comments at all.
    if (lines.size() == 1 && lines[0].empty())
        lines.clear();
    m_survey.comments = std::move(lines);
    Changed();
}

// ---------------------------------------------------------------------------------------------
// Dialogs and listings

void TFormH::EditBuoyDiameters(TPointKind kind)
{
    // The survey's common values are in metres and the dialog's in centimetres. A common value of
    // 0 opens the dialog with the kind's default diameter.
    TFormBuoyDiam dialog(kind, CommonBuoyValue(m_survey, kind, false) * 100,
                         CommonBuoyValue(m_survey, kind, true) * 100, window());
    // A cancelled dialog, or a diameter that is not above 0, changes nothing.
    if (dialog.exec() != QDialog::Accepted || !(dialog.Diameter() > 0))
        return;
    SetBuoyDiameters(kind, dialog.Diameter(), dialog.SightHeight());
}

void TFormH::SetBuoyDiameters(TPointKind kind, long double diameterCm, long double sightHeightCm)
{
    // Converted back to metres for the survey. The rows are refilled with the new values, then the
    // results are recalculated.
    SetBuoyValues(m_survey, kind, diameterCm / 100, sightHeightCm / 100);
    FillPointRows();
    Edited();
}

void TFormH::EditCableskiRopesAndSpeeds()
{
    TFormTsk dialog(*this, window());
    // The dialog is modal and gets the whole editor, for the ropes and speeds it edits.
    dialog.exec();
}

void TFormH::EditAudioSlalomRopes()
{
    TFormAudioSlalomRopes dialog(*this, window());
    dialog.exec();
}

void TFormH::ShowStationListing()
{
    const std::string listing = StationListing(m_survey);
    Recalculate();
    // Fixed pitch, so that the columns of the listing line up.
    Dialogs().ShowInformation(
        QStringLiteral("<pre>%1</pre>").arg(Display(listing).toHtmlEscaped()));
}

void TFormH::NextFlaggedMesure() { MoveToFlaggedMesure(1); }

void TFormH::PreviousFlaggedMesure() { MoveToFlaggedMesure(-1); }

void TFormH::MoveToFlaggedMesure(int step)
{
    // Row 0 is the title row, so data rows run from 1 to rows.
    const int rows = m_mesures->RowCount() - 1; // data rows 1 .. rows
    if (rows < 1)
        return;
    // A current row of 0 or none starts the search as if from the title row, so the next search
    // reaches row 1 first.
    const int from = std::clamp(m_mesures->Row(), 0, rows);
    for (int i = 1; i <= rows; ++i) {
        // Round past the end: from the last row F8 goes on at the first.
        const int r = ((from - 1 + step * i) % rows + rows) % rows + 1;
        // A valid background in column 1 means a status colour, which is what marks a measure as
        // flagged.
        if (m_mesures->GridModel()->CellBackground(1, r).isValid()) {
            m_mesures->SetCurrentCell(1, r);
            m_mesures->scrollTo(m_mesures->GridModel()->IndexOf(1, r));
            return;
        }
    }
    // A beep when no data row is flagged.
    QApplication::beep();
}

bool TFormH::eventFilter(QObject *watched, QEvent *event)
{
    // A double click anywhere on the panel lists the stations, and the event goes no further.
    if (watched == m_panel && event->type() == QEvent::MouseButtonDblClick) {
        ShowStationListing();
        return true;
    }
    // Leaving the points grid recalculates, and the event still goes on to the grid.
    if (watched == m_points && event->type() == QEvent::FocusOut)
        Recalculate();
    // A click on a point's name makes its row current (where the next instrument reading goes),
    // in the column that was current.
    if (watched == m_points->verticalHeader()->viewport()
        && event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        const int section = m_points->verticalHeader()->logicalIndexAt(press->position().toPoint());
        if (press->button() == Qt::LeftButton && section >= 0) {
            // The header's section is shifted by the grid's fixed rows to give the grid row; the
            // column is kept, but never the name column.
            m_points->SetCurrentCell(std::max(m_points->Col(), 1), section + m_points->FixedRows());
            m_points->setFocus(Qt::MouseFocusReason);
            // The press is consumed, so the header does not also select the row.
            return true;
        }
    }
    return TFormElement::eventFilter(watched, event);
}

} // namespace zandavo
