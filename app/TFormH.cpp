#include "TFormH.h"

#include "AngleUnits.h"
#include "AppSettingsKeys.h"
#include "Cp1252.h"
#include "IniHomologation.h"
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
#include "TSurveyDateTimeEdit.h"
#include "cableski/TFormAudioSlalomRopes.h"
#include "cableski/TFormTsk.h"
#include "dialogs/TDialogs.h"
#include "grid/TzqStringGrid.h"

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
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTextCursor>
#include <QVBoxLayout>

#include <cmath>

namespace zandavo {

namespace {

constexpr int kPanelWidth = 160;
constexpr int kSplitterMinimum = 32;
constexpr int kGridColumnWidth = 56;
constexpr int kMesureCaptionWidth = 176;
constexpr int kMesureValueWidth = 72;
constexpr int kPointsColumnCount = TSurveyPointsTable::kColumnCount;
constexpr int kMesuresColumnCount = TResultsTable::kColumnCount;

// Panel box i edits stored station distance kDistanceSlot[i] (stored: St1-St2, St1-St3, St2-St3).
constexpr std::array<int, 3> kDistanceSlot{0, 2, 1};

QString Display(std::string_view bytes) { return TFileText::ToDisplay(bytes); }

QColor ToColor(const TRgb &rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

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
    // The panel is narrow: a long item is cut in the box and shown whole in the list.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(8);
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
    control->setParent(section);
    layout->addWidget(control);
    return section;
}

int Rounded(long double x) { return int(std::lround(double(x))); }

} // namespace

TFormH::TFormH(THomologationElement *element, QWidget *pane, TCourseType courseType)
    : TFormElement(element, pane), m_survey(courseType)
{
    SetCourseType(courseType);
    m_hasSketch = true;
    CreatePanel();
    CreateGrids();

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_panelScroll);
    layout->addWidget(m_splitter, 1);
    m_points->setFocus();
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
    m_panelScroll->setFixedWidth(kPanelWidth);

    m_panel = new QWidget;
    m_panel->setObjectName(QStringLiteral("PanelOptions"));
    auto *layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);

    m_levelBox = MakeList(m_panel, "LevelBox",
                          {Display(LevelListName(hlNormal)), Display(LevelListName(hlRanking))});
    m_levelSection = Section(m_panel, "SectionLevel", QStringLiteral("Homologation level"),
                             m_levelBox);
    m_calcModeBox = MakeList(m_panel, "CalcModeBox",
                             {Display(CalcModeListName(cmClassic)),
                              Display(CalcModeListName(cmBarefoot))});
    m_calcModeSection = Section(m_panel, "SectionCalcMode", QStringLiteral("Calcul mode"),
                                m_calcModeBox);
    QStringList modes;
    for (int m = hmPolar; m <= hmGPS; ++m)
        modes << Display(ModeListName(THomoMode(m)));
    m_modeBox = MakeList(m_panel, "ModeHomoBox", modes);
    m_modeSection = Section(m_panel, "SectionMode", QStringLiteral("Homologation mode"),
                            m_modeBox);
    QStringList units;
    for (int u = auGrades; u <= auMinSecDegrees; ++u)
        units << Display(AngleUnitListName(TAngleUnit(u)));
    m_unitBox = MakeList(m_panel, "AngleUnitBox", units);
    m_unitSection = Section(m_panel, "SectionAngleUnit", QStringLiteral("Angle unit"), m_unitBox);
    for (QWidget *w : {m_levelSection, m_calcModeSection, m_modeSection, m_unitSection})
        layout->addWidget(w);

    // The axis status, and at the same place the video jump X axis or the 8-buoy slalom variant.
    m_axisPanel = new QFrame(m_panel);
    m_axisPanel->setObjectName(QStringLiteral("PanelAxis"));
    m_axisPanel->setFrameShape(QFrame::StyledPanel);
    m_axisPanel->setAutoFillBackground(true);
    auto *axisLayout = new QHBoxLayout(m_axisPanel);
    axisLayout->setContentsMargins(3, 2, 3, 2);
    m_axisCaption = new QLabel(QStringLiteral("X-Axis:"), m_axisPanel);
    m_axisText = new QLabel(m_axisPanel);
    m_axisText->setObjectName(QStringLiteral("LabelAxis"));
    axisLayout->addWidget(m_axisCaption);
    axisLayout->addWidget(m_axisText, 1);
    layout->addWidget(m_axisPanel);
    QStringList axes;
    for (const std::string_view caption : XAxisCaptions(CourseType()))
        axes << Display(caption);
    m_xAxisBox = MakeList(m_panel, "XAxisBox", axes);
    QStringList variants;
    for (const std::string_view caption : SlalomVariantCaptions())
        variants << Display(caption);
    m_variantBox = MakeList(m_panel, "SlalomVariantBox", variants);
    layout->addWidget(m_xAxisBox);
    layout->addWidget(m_variantBox);

    m_jumpBox = MakeList(m_panel, "JumpDirectionBox",
                         {Display(JumpDirectionListName(0)), Display(JumpDirectionListName(1))});
    m_jumpSection = Section(m_panel, "SectionJumpDirection", QStringLiteral("Jump direction :"),
                            m_jumpBox);
    m_cableBox = MakeList(m_panel, "CableDirectionBox",
                          {Display(CableDirectionListName(0)),
                           Display(CableDirectionListName(1))});
    m_cableSection = Section(m_panel, "SectionCableDirection",
                             QStringLiteral("Cable direction :"), m_cableBox);
    layout->addWidget(m_jumpSection);
    layout->addWidget(m_cableSection);

    m_ropesSpeedsButton = new QPushButton(QStringLiteral("Ropes/speeds..."), m_panel);
    m_ropesSpeedsButton->setObjectName(QStringLiteral("ButtonRopesSpeeds"));
    m_audioRopesButton = new QPushButton(QStringLiteral("Ropes..."), m_panel);
    m_audioRopesButton->setObjectName(QStringLiteral("ButtonAudioRopes"));
    layout->addWidget(m_ropesSpeedsButton);
    layout->addWidget(m_audioRopesButton);

    // Typed station distances, and below them the distances the station solution found.
    m_distancesSection = new QWidget(m_panel);
    m_distancesSection->setObjectName(QStringLiteral("SectionDistances"));
    auto *distances = new QGridLayout(m_distancesSection);
    distances->setContentsMargins(0, 2, 0, 2);
    distances->setHorizontalSpacing(4);
    distances->setVerticalSpacing(2);
    distances->addWidget(new QLabel(QStringLiteral("Distances"), m_distancesSection), 0, 0, 1, 2);
    static constexpr std::array<const char *, 3> kEditNames{"EditDistance12", "EditDistance23",
                                                            "EditDistance13"};
    for (int i = 0; i < 3; ++i) {
        m_distanceLabels[i] = new QLabel(m_distancesSection);
        m_distanceEdits[i] = new QLineEdit(m_distancesSection);
        m_distanceEdits[i]->setObjectName(QLatin1String(kEditNames[i]));
        m_distanceEdits[i]->setAlignment(Qt::AlignRight);
        distances->addWidget(m_distanceLabels[i], i + 1, 0);
        distances->addWidget(m_distanceEdits[i], i + 1, 1);
        connect(m_distanceEdits[i], &QLineEdit::textEdited, this, [this, i] { DistanceEditChange(i); });
        connect(m_distanceEdits[i], &QLineEdit::editingFinished, this,
                [this, i] { DistanceEditExit(i); });
    }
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
        calculated->addWidget(new QLabel(QLatin1String(kCalcCaptions[i]), m_calculatedSection),
                              i, 0);
        calculated->addWidget(new QLabel(QStringLiteral("Calc"), m_calculatedSection), i, 1);
        m_calculatedValues[i] = new QLabel(m_calculatedSection);
        m_calculatedValues[i]->setObjectName(QLatin1String(kCalcNames[i]));
        m_calculatedValues[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_calculatedValues[i]->setAutoFillBackground(true);
        calculated->addWidget(m_calculatedValues[i], i, 2);
    }
    calculated->setColumnStretch(2, 1);
    distances->addWidget(m_calculatedSection, 4, 0, 1, 2);
    layout->addWidget(m_distancesSection);

    // Polar and X,Y: the buoy radius choice and the buoy diameters of each kind.
    m_buoySection = new QWidget(m_panel);
    m_buoySection->setObjectName(QStringLiteral("SectionBuoyRadius"));
    auto *buoys = new QVBoxLayout(m_buoySection);
    buoys->setContentsMargins(0, 2, 0, 2);
    buoys->setSpacing(2);
    m_buoyRadiusBox = new QCheckBox(QStringLiteral("Add buoy radius"), m_buoySection);
    m_buoyRadiusBox->setObjectName(QStringLiteral("CheckBoxBuoyRadius"));
    m_buoyRadiusBox->setToolTip(QStringLiteral("check for prismless theodolite"));
    buoys->addWidget(m_buoyRadiusBox);
    buoys->addWidget(new QLabel(QStringLiteral("to polar distance"), m_buoySection));
    auto button = [this, buoys](const char *name, const QString &caption, TPointKind kind) {
        auto *b = new QPushButton(caption, m_buoySection);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, this, [this, kind] { EditBuoyDiameters(kind); });
        buoys->addWidget(b);
        return b;
    };
    m_guideButton = button("ButtonGuideBuoy", QStringLiteral("Guide buoy diameter..."),
                           pkGuideBuoy);
    m_slalomButton = button("ButtonSlalomBuoy", QStringLiteral("Slalom buoy diameter..."),
                            pkSkierBuoy);
    m_jumpBoxButton = button("ButtonJumpBoxBuoy", QStringLiteral("Jump box buoy diameter..."),
                             pkJumpBoxBuoy);
    m_gateButton = button("ButtonGateBuoy", QStringLiteral("Gate buoy diameter..."), pkGateBuoy);
    layout->addWidget(m_buoySection);

    layout->addSpacing(6);
    layout->addWidget(new QLabel(QStringLiteral("Survey date & time"), m_panel));
    m_dateTime = new TSurveyDateTimeEdit(m_panel);
    m_dateTime->setObjectName(QStringLiteral("DateTimeSurvey"));
    layout->addWidget(m_dateTime);
    layout->addWidget(new QLabel(QStringLiteral("Survey comments"), m_panel));
    m_comments = new QPlainTextEdit(m_panel);
    m_comments->setObjectName(QStringLiteral("MemoComments"));
    m_comments->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_comments->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_comments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_comments->setMinimumHeight(60);
    // Files dropped here are point files for the editor, not text for the comments.
    m_comments->setAcceptDrops(false);
    layout->addWidget(m_comments, 1);
    m_panelScroll->setWidget(m_panel);

    // Loading sets the lists itself; only the user's choices act.
    auto onChange = [this](QComboBox *box, void (TFormH::*handler)(int)) {
        connect(box, &QComboBox::currentIndexChanged, this, [this, handler](int index) {
            if (!m_loading && index >= 0)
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
    connect(m_buoyRadiusBox, &QCheckBox::clicked, this, &TFormH::BuoyRadiusBoxClick);
    connect(m_ropesSpeedsButton, &QPushButton::clicked, this, &TFormH::EditCableskiRopesAndSpeeds);
    connect(m_audioRopesButton, &QPushButton::clicked, this, &TFormH::EditAudioSlalomRopes);
    connect(m_dateTime, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!m_loading)
            DateTimeSurveyChange();
    });
    connect(m_comments, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_loading)
            MemoCommentsChange();
    });
}

void TFormH::CreateGrids()
{
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("SplitterPoints"));
    m_splitter->setChildrenCollapsible(false);

    m_points = new TzqStringGrid(m_splitter);
    m_points->setObjectName(QStringLiteral("StringGridPoints"));
    m_points->SetColCount(kPointsColumnCount);
    m_points->SetRowCount(1);
    m_points->setMinimumWidth(kSplitterMinimum);
    for (int c = 1; c <= kPointsColumnSight; ++c)
        m_points->GridModel()->SetColumnAlignment(c, Qt::AlignRight | Qt::AlignVCenter);

    m_mesures = new TzqStringGrid(m_splitter);
    m_mesures->setObjectName(QStringLiteral("StringGridMesures"));
    m_mesures->SetEditable(false);
    m_mesures->SetColCount(kMesuresColumnCount);
    m_mesures->SetRowCount(1);
    m_mesures->setMinimumWidth(kSplitterMinimum);
    m_mesures->SetDefaultColWidth(kGridColumnWidth);
    m_mesures->SetColWidths(0, kMesureCaptionWidth);
    for (int c = 1; c < kMesuresColumnCount; ++c) {
        m_mesures->SetColWidths(c, kMesureValueWidth);
        m_mesures->GridModel()->SetColumnAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }

    const int rowHeight = 4 + QFontMetrics(font()).height();
    m_headerHeight = rowHeight + 2;
    for (TzqStringGrid *grid : {m_points, m_mesures}) {
        grid->SetDefaultRowHeight(rowHeight);
        grid->SetRowHeights(0, m_headerHeight);
        grid->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_points->SetDefaultColWidth(kGridColumnWidth);

    m_splitter->addWidget(m_points);
    m_splitter->addWidget(m_mesures);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);

    connect(m_points, &TzqStringGrid::ChangeCells, this, &TFormH::StringGridPointsChangeCells);
}

// ---------------------------------------------------------------------------------------------
// Element interface

void TFormH::LoadFromLines(const std::vector<std::string> &lines)
{
    TFormElement::LoadFromLines(lines);
    const TSurveyDefaults defaults =
        Services().ini ? Services().ini->SurveyDefaults() : TSurveyDefaults{};
    m_survey = TSurveyElement(CourseType(), defaults);
    const std::vector<std::string> warnings = m_survey.LoadFromLines(lines);
    Refresh();
    m_loaded = true;
    if (!warnings.empty()) {
        QStringList texts;
        for (const std::string &warning : warnings)
            texts << Display(warning);
        Dialogs().ShowError(texts.join(QLatin1Char('\n')));
    }
}

void TFormH::SaveToLines(std::vector<std::string> &lines)
{
    // What is still being typed belongs to the element too.
    m_points->CommitEdit();
    for (int i = 0; i < 3; ++i) {
        if (m_distanceEdits[i]->isModified())
            DistanceEditExit(i);
    }
    TFormElement::SaveToLines(lines);
    lines = m_survey.SaveToLines();
}

void TFormH::LoadSettings()
{
    if (!Services().ini)
        return;
    const long long width =
        Services().ini->Store().ReadInteger(kSettingPointsGridWidth, kDesignedPointsGridWidth);
    m_pointsWidth = width >= kSplitterMinimum && width < 100000 ? int(width)
                                                                 : kDesignedPointsGridWidth;
    m_pointsWidthApplied = false;
    if (isVisible()) {
        m_splitter->setSizes({m_pointsWidth, std::max(m_splitter->width() - m_pointsWidth, 1)});
        m_pointsWidthApplied = true;
    }
}

void TFormH::SaveSettings()
{
    if (!Services().ini)
        return;
    if (m_pointsWidthApplied)
        m_pointsWidth = m_splitter->sizes().value(0, m_pointsWidth);
    Services().ini->Store().WriteString(kSettingPointsGridWidth, std::to_string(m_pointsWidth));
}

void TFormH::ResetPanelSizes(int pixelsPerInch)
{
    m_pointsWidth = Rounded((long double)(kResetPointsGridWidth) * pixelsPerInch / 96);
    m_splitter->setSizes({m_pointsWidth, std::max(m_splitter->width() - m_pointsWidth, 1)});
}

void TFormH::showEvent(QShowEvent *event)
{
    TFormElement::showEvent(event);
    if (!m_pointsWidthApplied) {
        m_pointsWidthApplied = true;
        const int total = std::max(m_splitter->width(), width() - m_panelScroll->width());
        m_splitter->setSizes({m_pointsWidth, std::max(total - m_pointsWidth, 1)});
    }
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
    TFormElement::ScaleZoom(ratio);
    ApplyZoomToGrid(m_points, PointsColumns(m_survey)[0].width, ratio);
    ApplyZoomToGrid(m_mesures, kMesureCaptionWidth, ratio);
    if (m_pointsWidthApplied)
        m_pointsWidth = m_splitter->sizes().value(0, m_pointsWidth);
    m_pointsWidth = std::max(Rounded(m_pointsWidth * ratio), kSplitterMinimum);
    if (m_pointsWidthApplied)
        m_splitter->setSizes({m_pointsWidth, std::max(m_splitter->width() - m_pointsWidth, 1)});
}

void TFormH::ApplyZoomToGrid(TzqStringGrid *grid, int designedLabelWidth, long double ratio)
{
    // The fixed column and row are header widgets whose sizes the layout has scaled already: they
    // are set from their designed sizes. The other columns may have been resized by the user and
    // are scaled from what they are.
    QList<int> widths;
    for (int c = 1; c < grid->ColCount(); ++c)
        widths << grid->ColWidths(c);
    grid->SetDefaultColWidth(std::max(Rounded(grid->DefaultColWidth() * ratio), 1));
    for (int c = 1; c < grid->ColCount(); ++c) {
        if (widths[c - 1] >= 1)
            grid->SetColWidths(c, std::max(Rounded(widths[c - 1] * ratio), 1));
    }
    grid->SetColWidths(0, std::max(Rounded(designedLabelWidth * Zoom()), 1));
    // The rows follow the font, which the layout has scaled already.
    const int rowHeight = 4 + QFontMetrics(grid->font()).height();
    grid->SetDefaultRowHeight(rowHeight);
    for (int r = 1; r < grid->RowCount(); ++r) {
        if (!grid->IsRowHidden(r))
            grid->SetRowHeights(r, rowHeight);
    }
    grid->SetRowHeights(0, std::max(Rounded(m_headerHeight * Zoom()), 1));
}

void TFormH::DropFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.isFile() || !IsPointFileName(fileName.toStdString()))
        return;
    const QString shown = QDir::toNativeSeparators(fileName);
    if (CourseType() == ctDirectMethodTables) {
        Dialogs().ShowError(QStringLiteral("%1\n\nPoints cannot be imported into meter tables.")
                                .arg(shown));
        return;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        Dialogs().ShowError(QStringLiteral("%1\n\nThe file cannot be read: %2")
                                .arg(shown, file.errorString()));
        return;
    }
    const QByteArray bytes = file.readAll();
    const TPointFileReading reading =
        ReadPointFile(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                      CourseType());
    if (!reading.ok) {
        Dialogs().ShowError(QStringLiteral("%1\n\nThe points of this file cannot be imported. %2")
                                .arg(shown, Display(reading.error)));
        return;
    }
    ApplyPointFile(m_survey, reading.file);
    m_loading = true;
    m_modeBox->setCurrentIndex(m_survey.mode);
    m_loading = false;
    FillPointRows();
    SetUpPointColumns();
    SetModeVisibility();
    SetDateIfEmpty();
    m_survey.recalcNeeded = true;
    Recalculate();
    Changed();
}

void TFormH::ShowSketch() { TFormDraw::ShowFor(*this); }

void TFormH::PrintTo(THomologationPrint &page)
{
    TBusyCursor busy;
    Recalculate();
    const QString caption =
        Element() ? TFileText::ToDisplay(Element()->ElementCaption()) : Caption();
    TSurveyPrintContent content =
        MakeSurveyPrintContent(m_survey, caption, DisplayDecimalSeparator());
    // The paper shows the grids as the user sees them.
    if (m_points->RowCount() == int(content.points.rows.size())) {
        for (int r = 0; r < m_points->RowCount(); ++r)
            for (int c = 0; c < TSurveyPointsTable::kColumnCount && c < m_points->ColCount(); ++c)
                content.points.rows[r][c] = Utf8ToCp1252(m_points->Cells(c, r).toStdString()).bytes;
    }
    if (!m_shownResults.rows.empty())
        content.measures = m_shownResults;
    PrintSurvey(page, content);
}

void TFormH::PrintSketch(TPrintTarget target, const QString &pdfFileName)
{
    TBusyCursor busy;
    Recalculate();
    THomologationPrint page(target, pdfFileName, &PrintSettings().Printer());
    const QString caption =
        Element() ? TFileText::ToDisplay(Element()->ElementCaption()) : Caption();
    page.SetTitle(caption);
    page.BeginDoc();
    PrintSketchPage(page, m_survey, caption, DisplayDecimalSeparator());
    page.EndDoc();
}

void TFormH::CalcBestStations()
{
    if (m_survey.mode != hm3Stations)
        return;
    std::vector<TStationSet> before;
    for (std::size_t r = 1; r < m_rowPoint.size(); ++r)
        before.push_back(m_survey.points[m_rowPoint[r]].stations);
    ComputePositions(m_survey, kComputeBestStations);
    bool changed = false;
    for (std::size_t r = 1; r < m_rowPoint.size(); ++r) {
        const TStationSet stations = m_survey.points[m_rowPoint[r]].stations;
        changed = changed || stations != before[r - 1];
        m_points->SetCells(kPointsColumnStations, int(r), Display(StationSetText(stations)));
    }
    if (changed)
        Changed();
    m_survey.recalcNeeded = true;
    Recalculate();
}

void TFormH::ReceiveReading(int, char verticalMode, long double horizontalAngle,
                            long double verticalAngle, long double slopeDistance,
                            long double horizontalDistance)
{
    const int row = m_points->Row();
    if (row < 1 || row >= int(m_rowPoint.size()))
        return;
    // What is being typed is committed first; the reading then takes its cells.
    if (m_points->IsEditing())
        m_points->CommitEdit();
    const TInstrumentCells cells =
        ApplyInstrumentReading(m_survey, m_rowPoint[row], m_points->Col(), verticalMode,
                               horizontalAngle, verticalAngle, slopeDistance, horizontalDistance);
    if (!cells.applied)
        return;
    for (int i = 0; i < 3; ++i) {
        if (cells.set[i])
            m_points->SetCells(i + 1, row, Display(cells.text[i]));
    }
    SetDateIfEmpty();
    Changed();
    m_survey.recalcNeeded = true;
    Recalculate();
}

// ---------------------------------------------------------------------------------------------
// Showing the data

int TFormH::PointOfRow(int row) const
{
    return row >= 0 && row < int(m_rowPoint.size()) ? m_rowPoint[row] : 0;
}

int TFormH::RowOfPoint(int point) const
{
    for (std::size_t r = 1; r < m_rowPoint.size(); ++r) {
        if (m_rowPoint[r] == point)
            return int(r);
    }
    return -1;
}

void TFormH::Refresh()
{
    m_loading = true;
    const bool modified = GetModified();
    SetCourseTypeVisibility();
    m_dateTime->SetDayCount(m_survey.surveyDateTime);
    QStringList comments;
    for (const std::string &line : m_survey.comments)
        comments << Display(line);
    m_comments->setPlainText(comments.join(QLatin1Char('\n')));

    m_levelBox->setCurrentIndex(m_survey.level);
    if (CourseType() == ctDirectMethodTables)
        m_calcModeBox->setCurrentIndex(m_survey.calcMode);
    else
        m_modeBox->setCurrentIndex(m_survey.mode <= hmGPS ? int(m_survey.mode) : -1);
    m_unitBox->setCurrentIndex(m_survey.unit <= auMinSecDegrees ? int(m_survey.unit) : -1);
    m_jumpBox->setCurrentIndex(m_survey.jumpDirection == 1 ? 1 : 0);
    m_cableBox->setCurrentIndex(m_survey.cableDirection == 1 ? 1 : 0);
    m_xAxisBox->setCurrentIndex(std::clamp(m_survey.xAxisChoice, 0, m_xAxisBox->count() - 1));
    m_variantBox->setCurrentIndex(std::clamp(m_survey.slalomVariant, 0, 2));

    FillDistanceBoxes();
    m_buoyRadiusBox->setChecked(m_survey.useBuoyRadius);
    FillPointRows();
    SetUpPointColumns();
    SetModeVisibility();
    m_shownMesures.clear();
    m_survey.recalcNeeded = true;
    Recalculate();
    if (GetModified() != modified)
        SetModified(modified);
    m_loading = false;
}

void TFormH::SetCourseTypeVisibility()
{
    const TCourseType c = CourseType();
    m_levelSection->setVisible(c <= ctCableski4);
    m_calcModeSection->setVisible(c == ctDirectMethodTables);
    m_modeSection->setVisible(c != ctDirectMethodTables);
    m_xAxisBox->setVisible(c == ctVideoJump || c == ctBarefootVideoJump);
    m_variantBox->setVisible(c == ctClassicSlalom8 || c == ctDisabledSlalom8);
    m_jumpSection->setVisible(c >= ctDirectMethodTables);
    m_cableSection->setVisible(c == ctCableski || c == ctCableski4);
    m_ropesSpeedsButton->setVisible(c == ctCableski);
    m_audioRopesButton->setVisible(c == ctAudioSlalom);
}

void TFormH::SetModeVisibility()
{
    const THomoMode m = m_survey.mode;
    const TCourseType c = CourseType();
    const bool stations = IsStationMode(m);
    m_distancesSection->setVisible(stations || m == hmTables);
    m_distanceLabels[0]->setText(m == hmTables ? QStringLiteral("T1-T2")
                                               : QStringLiteral("St1-St2"));
    m_distanceLabels[1]->setText(m == hmTables ? QStringLiteral("T2-T3")
                                               : QStringLiteral("St2-St3"));
    m_distanceLabels[2]->setText(QStringLiteral("St1-St3"));
    m_distanceEdits[0]->setEnabled(m == hm3Stations || m == hmStations12 || m == hmTables);
    m_distanceEdits[1]->setEnabled(m == hm3Stations || m == hmStations23 || m == hmTables);
    m_distanceEdits[2]->setEnabled(m == hm3Stations || m == hmStations13);
    m_distanceLabels[2]->setVisible(stations);
    m_distanceEdits[2]->setVisible(stations);
    m_calculatedSection->setVisible(m == hm3Stations);

    m_buoySection->setVisible(m == hmPolar || m == hmXY);
    m_guideButton->setVisible(CourseHasPointKind(c, pkGuideBuoy));
    m_slalomButton->setVisible(CourseHasPointKind(c, pkSkierBuoy));
    m_gateButton->setVisible(CourseHasPointKind(c, pkGateBuoy));
    m_jumpBoxButton->setVisible((c == ctVideoJump || c == ctBarefootVideoJump) &&
                                CourseHasPointKind(c, pkJumpBoxBuoy));
    m_unitSection->setVisible(m != hmXY);
    m_canCalcBestStations = m == hm3Stations;
}

void TFormH::SetUpPointColumns()
{
    const auto columns = PointsColumns(m_survey);
    for (int c = 0; c < kPointsColumnCount; ++c) {
        m_points->SetCells(c, 0, Display(columns[c].title));
        if (columns[c].hidden)
            m_points->HideColumn(c, true);
        else
            m_points->SetColWidths(c, std::max(Rounded(columns[c].width * Zoom()), 1));
    }
    TStringGridModel *model = m_points->GridModel();
    for (int r = 1; r < m_points->RowCount(); ++r) {
        const int point = PointOfRow(r);
        for (int c = 1; c <= kPointsColumnStations; ++c)
            model->SetCellReadOnly(c, r, !PointCellEditable(m_survey, point, c));
        model->SetCellReadOnly(kPointsColumnCircle, r, true);
    }
    ApplyDefaultDiameters();
}

void TFormH::ApplyDefaultDiameters()
{
    if (!m_survey.ApplyDefaultBuoyDiameters())
        return;
    for (int r = 1; r < m_points->RowCount(); ++r) {
        const TPointData &p = m_survey.points[PointOfRow(r)];
        m_points->SetCells(kPointsColumnBuoy, r, Display(FormatCentimetres(p.buoyDiameter)));
        m_points->SetCells(kPointsColumnSight, r, Display(FormatCentimetres(p.sightHeight)));
        SetPointHighlight(r, kPointsColumnBuoy);
        SetPointHighlight(r, kPointsColumnSight);
    }
}

void TFormH::FillPointRows()
{
    const TSurveyPointsTable table = BuildPointsTable(m_survey);
    m_rowPoint = table.rowPoint;
    TStringGridModel *model = m_points->GridModel();
    m_points->SetRowCount(int(table.rows.size()));
    model->BeginUpdate();
    for (std::size_t r = 1; r < table.rows.size(); ++r) {
        for (int c = 0; c < kPointsColumnCount; ++c)
            model->SetCells(c, int(r), Display(table.rows[r][c]));
    }
    model->EndUpdate();
    for (int r = 1; r < m_points->RowCount(); ++r) {
        for (int c : {kPointsColumnBuoy, kPointsColumnSight, kPointsColumnCircle})
            SetPointHighlight(r, c);
    }
}

void TFormH::FillDistanceBoxes()
{
    for (int i = 0; i < 3; ++i) {
        m_distanceEdits[i]->setText(
            Display(FormatFixed(9, 3, 0, m_survey.stationDistances[kDistanceSlot[i]])));
        m_distanceEdits[i]->setModified(false);
    }
}

void TFormH::SetPointHighlight(int row, int column)
{
    static const QColor kWarning(255, 255, 0);
    const QColor wanted =
        PointCellHighlighted(m_survey, PointOfRow(row), column) ? kWarning : QColor();
    TStringGridModel *model = m_points->GridModel();
    if (model->CellBackground(column, row) != wanted)
        model->SetCellBackground(column, row, wanted);
}

void TFormH::Recalculate()
{
    if (!m_survey.recalcNeeded)
        return;
    zandavo::Recalculate(m_survey);
    ShowResults();
}

void TFormH::ShowResults()
{
    TResultsTable table = BuildResultsTable(m_survey);
    ShowCircles();
    ShowAxis();
    ShowCalculatedDistances(table);
    ShowMesures(table);
    m_shownResults = std::move(table);
    emit SketchChanged();
}

void TFormH::ShowMesures(const TResultsTable &table)
{
    TStringGridModel *model = m_mesures->GridModel();
    const int rows = int(table.rows.size());
    if (table.rowMesure != m_shownMesures) {
        // Another set of measures (level, variant, first showing): every row is written.
        m_mesures->SetRowCount(rows);
        model->ClearCellFormats();
        model->BeginUpdate();
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < kMesuresColumnCount; ++c)
                model->SetCells(c, r, Display(table.rows[r][c].text));
            if (r > 0 && table.rows[r][1].colour != 0)
                model->SetCellBackground(1, r, StatusBackground(table.rows[r][1].colour));
        }
        model->EndUpdate();
        model->SetCellBackground(0, 0, StatusBackground(table.rows[0][0].colour));
        m_shownMesures = table.rowMesure;
        return;
    }
    // The same measures: only what changed is written.
    model->BeginUpdate();
    for (int r = 0; r < rows; ++r) {
        const TResultsTable::TRow &now = table.rows[r];
        const TResultsTable::TRow &shown = m_shownResults.rows[r];
        for (int c = 0; c < kMesuresColumnCount; ++c) {
            if (now[c].text != shown[c].text)
                model->SetCells(c, r, Display(now[c].text));
        }
        const int colourColumn = r == 0 ? 0 : 1;
        if (now[colourColumn].colour != shown[colourColumn].colour)
            model->SetCellBackground(colourColumn, r, StatusBackground(now[colourColumn].colour));
    }
    model->EndUpdate();
}

void TFormH::ShowCircles()
{
    TStringGridModel *model = m_points->GridModel();
    const bool tables = m_survey.mode == hmTables;
    for (int r = 1; r < m_points->RowCount(); ++r) {
        const int point = PointOfRow(r);
        const QString circle = Display(CircleText(m_survey, point));
        if (model->Cells(kPointsColumnCircle, r) != circle)
            model->SetCells(kPointsColumnCircle, r, circle);
        SetPointHighlight(r, kPointsColumnCircle);
        // The meter tables complete a target read only "Down" with its "Up" readings.
        if (tables) {
            for (int c = 1; c <= 2; ++c) {
                const long double reading = m_survey.points[point].reading[c - 1];
                if (HasValue(reading) && model->Cells(c, r).trimmed().isEmpty())
                    model->SetCells(c, r, Display(ReadingCellText(m_survey.mode, c, reading)));
            }
        }
    }
}

void TFormH::ShowAxis()
{
    const bool shown = CourseType() != ctDirectMethodTables && AxisPanelShown(m_survey);
    m_axisPanel->setVisible(shown);
    if (!shown)
        return;
    m_axisText->setText(Display(AxisText(m_survey)));
    const QString hint = Display(AxisHint(m_survey));
    m_axisPanel->setToolTip(hint);
    m_axisText->setToolTip(hint);
    QPalette palette = m_panel->palette();
    if (m_survey.axisMissing)
        palette.setColor(QPalette::Window, ToColor(StatusColour(2)));
    m_axisPanel->setPalette(palette);
}

void TFormH::ShowCalculatedDistances(const TResultsTable &table)
{
    for (int i = 0; i < 3; ++i) {
        const TResultsCell &cell = table.calculatedDistances[kDistanceSlot[i]];
        m_calculatedValues[i]->setText(Display(cell.text).trimmed());
        QPalette palette = m_panel->palette();
        if (cell.colour != 0)
            palette.setColor(QPalette::Window, ToColor(StatusColour(cell.colour)));
        m_calculatedValues[i]->setPalette(palette);
    }
}

// ---------------------------------------------------------------------------------------------
// Editing

void TFormH::Changed() { SetModified(true); }

void TFormH::SetDateIfEmpty()
{
    if (m_survey.surveyDateTime != 0)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    m_survey.surveyDateTime = EncodeDateTime(now.date().year(), now.date().month(),
                                             now.date().day(), now.time().hour(),
                                             now.time().minute(), now.time().second());
    const bool loading = m_loading;
    m_loading = true;
    m_dateTime->SetDayCount(m_survey.surveyDateTime);
    m_loading = loading;
}

void TFormH::StringGridPointsChangeCells(int left, int top, int colCount, int rowCount)
{
    if (m_loading)
        return;
    TStringGridModel *model = m_points->GridModel();
    bool accepted = false;
    bool refused = false;
    model->BeginUpdate();
    for (int r = std::max(top, 1); r < top + rowCount && r < int(m_rowPoint.size()); ++r) {
        const int point = m_rowPoint[r];
        for (int c = std::max(left, 1); c < left + colCount && c <= kPointsColumnStations; ++c) {
            if (!model->CanUserChange(c, r))
                continue;
            const TCellEdit edit =
                EditPointCell(m_survey, point, c, model->Cells(c, r).toStdString());
            (edit.accepted ? accepted : refused) = true;
            model->SetCells(c, r, Display(edit.text));
            if (edit.changed)
                m_survey.recalcNeeded = true;
            if (c == kPointsColumnBuoy || c == kPointsColumnSight)
                SetPointHighlight(r, c);
        }
    }
    model->EndUpdate();
    // Text without a digit is no reading: the cell keeps its value.
    if (refused)
        QApplication::beep();
    if (accepted) {
        Changed();
        SetDateIfEmpty();
    }
    Recalculate();
}

void TFormH::LevelBoxChange(int index)
{
    m_survey.level = THomoLevel(index);
    FillPointRows();
    m_shownMesures.clear();
    m_survey.recalcNeeded = true;
    Recalculate();
    Changed();
}

void TFormH::CalcModeBoxChange(int index)
{
    m_survey.calcMode = TCalcMode(index);
    Changed();
    m_survey.recalcNeeded = true;
    Recalculate();
}

void TFormH::ModeHomoBoxChange(int index)
{
    m_survey.mode = THomoMode(index);
    // The readings keep the text they were typed with; the columns of the other values follow
    // the data.
    const TSurveyPointsTable table = BuildPointsTable(m_survey);
    TStringGridModel *model = m_points->GridModel();
    for (std::size_t r = 1; r < table.rows.size(); ++r) {
        for (int c = kPointsColumnBuoy; c <= kPointsColumnStations; ++c)
            model->SetCells(c, int(r), Display(table.rows[r][c]));
    }
    SetUpPointColumns();
    SetModeVisibility();
    m_survey.recalcNeeded = true;
    Recalculate();
    Changed();
}

void TFormH::AngleUnitBoxChange(int index)
{
    // Typed readings keep their text and are read in the new unit.
    m_survey.unit = TAngleUnit(index);
    Changed();
    m_survey.recalcNeeded = true;
    Recalculate();
}

void TFormH::XAxisBoxChange(int index)
{
    m_survey.xAxisChoice = index;
    Changed();
    m_survey.recalcNeeded = true;
    Recalculate();
}

void TFormH::SlalomVariantBoxChange(int index)
{
    // The variant is a way of looking at the course, not stored: the element stays unmodified.
    m_survey.slalomVariant = index;
    m_shownMesures.clear();
    m_survey.recalcNeeded = true;
    Recalculate();
}

void TFormH::JumpDirectionBoxChange(int index)
{
    m_survey.jumpDirection = std::uint8_t(index);
    emit SketchChanged();
    Changed();
}

void TFormH::CableDirectionBoxChange(int index)
{
    m_survey.cableDirection = std::uint8_t(index);
    emit SketchChanged();
    Changed();
}

void TFormH::BuoyRadiusBoxClick(bool checked)
{
    m_survey.useBuoyRadius = checked;
    SetUpPointColumns();
    SetModeVisibility();
    m_survey.recalcNeeded = true;
    Recalculate();
    Changed();
}

void TFormH::DistanceEditChange(int)
{
    Changed();
    m_survey.recalcNeeded = true;
}

void TFormH::DistanceEditExit(int box)
{
    QLineEdit *edit = m_distanceEdits[box];
    long double &stored = m_survey.stationDistances[kDistanceSlot[box]];
    // Only a changed text is read back: passing through must not round the stored distance.
    if (edit->isModified()) {
        const TTypedNumber number = ReadTypedNumber(edit->text().toStdString());
        if (!number.accepted) {
            QApplication::beep();
        } else if (number.value != stored) {
            stored = number.value;
            m_survey.recalcNeeded = true;
        }
        edit->setText(Display(FormatFixed(9, 3, 0, stored)));
        edit->setModified(false);
    }
    Recalculate();
}

void TFormH::DateTimeSurveyChange()
{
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
        int position = cursor.position();
        QString kept;
        for (int i = 0; i < text.size();) {
            const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            const QString character = text.mid(i, length);
            if (TFileText::FirstUnstorable(character).isEmpty())
                kept += character;
            else if (i < position)
                position -= length;
            i += length;
        }
        const bool loading = m_loading;
        m_loading = true;
        m_comments->setPlainText(kept);
        cursor = m_comments->textCursor();
        cursor.setPosition(std::min(position, int(kept.size())));
        m_comments->setTextCursor(cursor);
        m_loading = loading;
        text = kept;
        QApplication::beep();
        Dialogs().ShowError(
            QStringLiteral("The character \"%1\" cannot be kept in a homologation file.")
                .arg(unstorable));
    }
    std::vector<std::string> lines;
    for (const QString &line : text.split(QLatin1Char('\n')))
        lines.push_back(TFileText::ToFile(line, QStringLiteral("The survey comments")));
    if (lines.size() == 1 && lines[0].empty())
        lines.clear();
    m_survey.comments = std::move(lines);
    Changed();
}

// ---------------------------------------------------------------------------------------------
// Dialogs and listings

void TFormH::EditBuoyDiameters(TPointKind kind)
{
    TFormBuoyDiam dialog(kind, CommonBuoyValue(m_survey, kind, false) * 100,
                         CommonBuoyValue(m_survey, kind, true) * 100, window());
    if (dialog.exec() != QDialog::Accepted || !(dialog.Diameter() > 0))
        return;
    SetBuoyDiameters(kind, dialog.Diameter(), dialog.SightHeight());
}

void TFormH::SetBuoyDiameters(TPointKind kind, long double diameterCm, long double sightHeightCm)
{
    SetBuoyValues(m_survey, kind, diameterCm / 100, sightHeightCm / 100);
    Changed();
    FillPointRows();
    m_survey.recalcNeeded = true;
    Recalculate();
}

void TFormH::EditCableskiRopesAndSpeeds()
{
    TFormTsk dialog(*this, window());
    dialog.exec();
}

void TFormH::EditAudioSlalomRopes()
{
    TFormAudioSlalomRopes dialog(*this, window());
    dialog.exec();
}

void TFormH::ShowStationListing()
{
    m_survey.recalcNeeded = true;
    const std::string listing = StationListing(m_survey);
    m_survey.recalcNeeded = true;
    Recalculate();
    Dialogs().ShowInformation(Display(listing));
}

bool TFormH::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel && event->type() == QEvent::MouseButtonDblClick) {
        ShowStationListing();
        return true;
    }
    if (watched == m_points && event->type() == QEvent::FocusOut)
        Recalculate();
    return TFormElement::eventFilter(watched, event);
}

} // namespace zandavo
