/*
 * Shows a recorded job and lets the user decide how its sightings map onto the survey element
 * before anything is written. The constructor proposes a station for each set-up and builds a
 * table with a station box per set-up. It adds a table with a point box per unknown id, a box for
 * repeated sightings, and two preview tabs. Every box edits m_choices and calls Replan, which
 * reruns PlanImport over the job, the element and the choices. ShowPlan then rewrites both preview
 * tables, the summary and the Import button. The element is only read here; the caller reads
 * Choices and Plan after the dialog is accepted.
 */
#include "TImportReadingsDialog.h"

#include "PointsHomo.h"
#include "TFileText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace zandavo {

namespace {

// File bytes become display text through TFileText, as in every cell of the dialog.
QString Display(std::string_view bytes) { return TFileText::ToDisplay(bytes); }

// Cells are read-only: the preview cannot be typed into.
QStandardItem *Item(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

// A table of the dialog: its model with the column captions, rows of one line of text, the last
// column stretched.
QStandardItemModel *Table(QTableView *view, const QStringList &captions, QObject *owner)
{
    // The model's parent is the owner (the dialog), so it lives as long as the dialog and not the
    // view; one column per caption.
    auto *model = new QStandardItemModel(0, int(captions.size()), owner);
    model->setHorizontalHeaderLabels(captions);
    view->setModel(model);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    return model;
}

// Joins the file's line numbers with commas: {3, 7, 12} gives "3, 7, 12"; an empty vector gives an
// empty text.
QString Lines(const std::vector<int> &lines)
{
    QStringList texts;
    for (const int line : lines)
        texts << QString::number(line);
    return texts.join(QStringLiteral(", "));
}

} // namespace

TImportReadingsDialog::TImportReadingsDialog(TRecordedJob job, const TSurveyElement &element,
                                             const QString &fileName, QWidget *parent)
    : QDialog(parent), m_job(std::move(job)), m_element(element)
{
    setWindowTitle(tr("Import readings"));
    setObjectName(QStringLiteral("ImportReadingsDialog"));
    // The proposed stations must be set before CreateSetups, which reads m_choices.stations[i] for
    // each set-up to select its box.
    m_choices.stations = ProposedStations(m_job, m_element.mode);
    // Ids that name no point of the course, in file order: the user may assign them.
    m_unknownIds = PlanImport(m_job, m_element, m_choices).unknownIds;

    auto *layout = new QVBoxLayout(this);
    // The heading gives the file's name without its folder, the job's format name, and the counts
    // of set-ups and sightings.
    auto *heading =
        new QLabel(tr("%1: %2, set-ups: %3, sightings: %4")
                       .arg(QFileInfo(fileName).fileName(), Display(JobFormatName(m_job.format)))
                       .arg(m_job.setups.size())
                       .arg(m_job.SightingCount()));
    heading->setObjectName(QStringLiteral("ImportHeading"));
    layout->addWidget(heading);

    auto *setups = new QTableView(this);
    setups->setObjectName(QStringLiteral("ImportSetups"));
    layout->addWidget(new QLabel(tr("Set-ups of the file and the station each one was:")));
    layout->addWidget(setups);
    CreateSetups(setups);

    // The table of unknown ids is made only when there are some; otherwise m_pointBoxes stays
    // empty and PointBox throws std::out_of_range for any index.
    if (!m_unknownIds.empty()) {
        auto *ids = new QTableView(this);
        ids->setObjectName(QStringLiteral("ImportUnknownIds"));
        layout->addWidget(new QLabel(tr("Point ids that name no point of the course:")));
        layout->addWidget(ids);
        CreateUnknownIds(ids);
    }

    auto *options = new QFormLayout;
    m_repeatBox = new QComboBox(this);
    m_repeatBox->setObjectName(QStringLiteral("ImportRepeat"));
    // The chosen index is cast straight to TRepeatChoice, so the items must stay in the enum's
    // order.
    m_repeatBox->addItems(
        {tr("First sighting"), tr("Last sighting"), tr("Mean (angles averaged on the circle)")});
    options->addRow(tr("Point sighted more than once:"), m_repeatBox);
    layout->addLayout(options);
    // The connection comes after addItems: filling the box selects its first item, and a Replan
    // then would reach ShowPlan before m_summary, the preview models and the Import button exist.
    connect(m_repeatBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_choices.repeat = TRepeatChoice(index);
        Replan();
    });

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("ImportSummary"));
    layout->addWidget(m_summary);
    auto *tabs = new QTabWidget(this);
    // Each preview tab is a table view parented to the tab widget, with a model owned by the
    // dialog and rows selected whole.
    const auto addTab = [this, tabs](const char *name, const QString &caption,
                                     const QStringList &captions) {
        auto *view = new QTableView(tabs);
        view->setObjectName(QLatin1String(name));
        QStandardItemModel *model = Table(view, captions, this);
        // Rows of one line of text: the preview shows as many as it can.
        view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        tabs->addTab(view, caption);
        return model;
    };
    // The object names given here are the ones ShowPlan looks up to resize the columns.
    m_readings = addTab("ImportReadings", tr("Readings to write"),
                        {tr("Point"), tr("Reading"), tr("Value"), tr("Replaces"), tr("Lines")});
    m_unused = addTab("ImportUnused", tr("Lines not used"), {tr("Line"), tr("Reason"), tr("Text")});
    layout->addWidget(tabs, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // The Import button takes the accept role, so pressing it emits accepted and closes the dialog
    // with accept.
    m_importButton = buttons->addButton(tr("Import"), QDialogButtonBox::AcceptRole);
    m_importButton->setObjectName(QStringLiteral("ImportButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The first preview is made only here, once every widget ShowPlan touches exists.
    Replan();
    // Room for the set-ups, the choices and some twenty rows of the preview.
    const QFontMetrics metrics(font());
    // 110 average characters wide and 42 lines high.
    resize(metrics.averageCharWidth() * 110, metrics.height() * 42);
}

void TImportReadingsDialog::CreateSetups(QTableView *view)
{
    m_setups = Table(view, {tr("Set-up"), tr("Line"), tr("Sightings"), tr("Station")}, this);
    // A polar element offers only the instrument (data 1); other modes offer stations 1 to 3. Data
    // 0 leaves the set-up out.
    const bool polar = m_element.mode == hmPolar;
    for (std::size_t i = 0; i < m_job.setups.size(); ++i) {
        const TJobSetup &setup = m_job.setups[i];
        m_setups->appendRow(
            {Item(setup.stationId.empty() ? tr("(not named)") : Display(setup.stationId)),
             Item(QString::number(setup.line)), Item(QString::number(setup.sightings.size())),
             Item(QString())});
        auto *box = new QComboBox(view);
        // Object names count from 1: set-up 0 gets "ImportStation1".
        box->setObjectName(QStringLiteral("ImportStation%1").arg(i + 1));
        box->addItem(tr("Not imported"), 0);
        if (polar) {
            box->addItem(tr("Instrument"), 1);
        } else {
            for (int station = 1; station <= 3; ++station)
                box->addItem(tr("Station %1").arg(station), station);
        }
        // The box shows the proposed station; a proposal that no item holds gives index -1, and
        // the box shows no choice.
        box->setCurrentIndex(box->findData(m_choices.stations[i]));
        // The box sits over the empty Station column (3) of the set-up's row.
        view->setIndexWidget(m_setups->index(int(i), 3), box);
        m_stationBoxes.push_back(box);
        // Connected after the first selection, so building the boxes does not replan. The set-up
        // index is captured by value.
        connect(box, &QComboBox::currentIndexChanged, this, [this, i, box] {
            m_choices.stations[i] = box->currentData().toInt();
            Replan();
        });
    }
    FitView(view, m_setups->rowCount());
}

void TImportReadingsDialog::CreateUnknownIds(QTableView *view)
{
    m_ids = Table(view, {tr("Id in the file"), tr("Point")}, this);
    // Every point of the course type is offered to each unknown id.
    const std::vector<int> points = PointsOfCourse(m_element.courseType, false);
    for (std::size_t i = 0; i < m_unknownIds.size(); ++i) {
        // A copy, so the lambda below keeps its own id.
        const std::string id = m_unknownIds[i];
        m_ids->appendRow({Item(Display(id)), Item(QString())});
        auto *box = new QComboBox(view);
        box->setObjectName(QStringLiteral("ImportPoint%1").arg(i + 1));
        // "Skip" (data 0) is added first, so a new box starts on it; the connection comes later,
        // so this records no choice.
        box->addItem(tr("Skip"), 0);
        for (const int point : points)
            box->addItem(Display(PointLabel(point)), point);
        view->setIndexWidget(m_ids->index(int(i), 1), box);
        m_pointBoxes.push_back(box);
        connect(box, &QComboBox::currentIndexChanged, this, [this, id, box] {
            // Choices are keyed by the id's text; picking Skip stores 0 for the id rather than
            // removing it.
            m_choices.points[id] = box->currentData().toInt();
            Replan();
        });
    }
    FitView(view, m_ids->rowCount());
}

void TImportReadingsDialog::FitView(QTableView *view, int rows) const
{
    // Every column but the last is fitted to its contents; the last stretches.
    for (int c = 0; c + 1 < view->model()->columnCount(); ++c)
        view->resizeColumnToContents(c);
    // The height holds the header and at most six rows: 10 set-ups show 6 rows and scroll, 2 show
    // exactly 2, none shows only the header.
    const int shown = std::min(rows, 6);
    view->setFixedHeight(view->horizontalHeader()->sizeHint().height()
                         + shown * view->verticalHeader()->defaultSectionSize()
                         + 2 * view->frameWidth());
}

QString TImportReadingsDialog::ReadingCaption(const TImportedValue &value, bool distance) const
{
    if (distance) {
        // A distance's reading indexes the pairs 0 to 2: reading 1 gives "Distance St1-St3".
        static const char *const kPairs[] = {"St1-St2", "St1-St3", "St2-St3"};
        return tr("Distance %1").arg(QLatin1String(kPairs[value.reading]));
    }
    // In polar mode reading 0 is the angle and 1 the distance; otherwise reading n comes from
    // station n + 1, so reading 2 reads "From station 3".
    if (m_element.mode == hmPolar)
        return value.reading == 0 ? tr("Angle") : tr("Distance");
    return tr("From station %1").arg(value.reading + 1);
}

void TImportReadingsDialog::Replan()
{
    m_plan = PlanImport(m_job, m_element, m_choices);
    ShowPlan();
}

void TImportReadingsDialog::ShowPlan()
{
    const QLocale locale;
    // Distances, the station distances and the polar distance, get 3 places; angles get 4.
    const auto decimals = [this](const TImportedValue &v, bool distance) {
        return distance || (m_element.mode == hmPolar && v.reading == 1) ? 3 : 4;
    };
    // A missing value (HasValue false) shows as an empty cell, not as a number.
    const auto number = [&](long double x, int places) {
        return HasValue(x) ? locale.toString(double(x), 'f', places) : QString();
    };
    // The preview is rebuilt from nothing on each plan: point readings first, then station
    // distances, whose Point cell stays empty.
    m_readings->removeRows(0, m_readings->rowCount());
    for (const bool distance : {false, true}) {
        for (const TImportedValue &v : distance ? m_plan.distances : m_plan.values) {
            // What the cell holds now: a reading of another set-up is replaced, not combined.
            const long double now =
                distance ? m_element.stationDistances[std::size_t(v.reading)]
                         : m_element.points[std::size_t(v.point)].reading[std::size_t(v.reading)];
            m_readings->appendRow({Item(distance ? QString() : Display(PointLabel(v.point))),
                                   Item(ReadingCaption(v, distance)),
                                   Item(number(v.value, decimals(v, distance))),
                                   Item(number(now, decimals(v, distance))), Item(Lines(v.lines))});
        }
    }
    // Each unused line of the file shows its number, its reason and its text.
    m_unused->removeRows(0, m_unused->rowCount());
    for (const TJobLine &line : m_plan.unused)
        m_unused->appendRow({Item(QString::number(line.line)), Item(Display(line.reason)),
                             Item(Display(line.text))});
    // The last column stretches over what the others leave.
    for (const char *name : {"ImportReadings", "ImportUnused"}) {
        // The views are found by the object names given in the constructor.
        if (auto *view = findChild<QTableView *>(QLatin1String(name))) {
            for (int c = 0; c + 1 < view->model()->columnCount(); ++c)
                view->resizeColumnToContents(c);
        }
    }
    // The count of readings adds point readings and station distances.
    m_summary->setText(
        tr("Readings to write: %1, from %2 sightings. Lines of the file not used: %3.")
            .arg(m_plan.values.size() + m_plan.distances.size())
            .arg(m_plan.sightingsUsed)
            .arg(m_plan.unused.size()));
    // Import is enabled only when the plan would write at least one reading.
    m_importButton->setEnabled(!m_plan.values.empty() || !m_plan.distances.empty());
}

} // namespace zandavo
