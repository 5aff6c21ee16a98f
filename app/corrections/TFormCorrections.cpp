/*
 * Shows one survey element in a window with three tabs: its corrections through TCorrectionsModel
 * behind a sorting proxy, a setting-out sheet of angles and distances from each station, and a
 * comparison with another element of the same course type in the dossier. Refresh recomputes the
 * first two tabs and rebuilds the list of other elements; choosing one in the combo box runs
 * CompareWith, which keeps the comparison and its before and after names for SavePdf. SavePdf
 * prints the corrections page always, the setting-out sheet when there are stations, and the
 * comparison page only after a comparison has been made.
 */
#include "TFormCorrections.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "AngleUnits.h"
#include "CorrectionsPrint.h"
#include "HomoDossier.h"
#include "HomologationPrint.h"
#include "PointsHomo.h"
#include "SettingOut.h"
#include "SurveyLoading.h"
#include "SurveyResults.h"
#include "TCorrectionsModel.h"
#include "TFileText.h"

namespace zandavo {

namespace {

// Read-only item, right-aligned unless number is false.
QStandardItem *Cell(const QString &text, bool number = true)
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// Every table of the window is read-only, selects whole rows, hides row numbers and stretches its
// last column.
QTableView *MakeView(QAbstractItemModel *model, QWidget *parent)
{
    auto *view = new QTableView(parent);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->verticalHeader()->hide();
    view->setWordWrap(false); // each row one line: its cells are sized to their texts
    view->horizontalHeader()->setStretchLastSection(true);
    return view;
}

} // namespace

TFormCorrections::TFormCorrections(const TSurveyElement &survey,
                                   const THomologationDossier *document,
                                   const THomologationElement *self, const QString &caption,
                                   char decimalSeparator, QWidget *parent)
    : QWidget(parent, Qt::Window), m_survey(survey), m_document(document), m_self(self),
      m_caption(caption), m_decimal(decimalSeparator)
{
    setObjectName(QStringLiteral("FormCorrections"));
    setWindowTitle(caption + QStringLiteral(" - ") + tr("Fixing the course"));
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->addTab(CreateCorrectionsTab(), tr("Corrections"));
    m_tabs->addTab(CreateSettingOutTab(), tr("Setting-out"));
    m_tabs->addTab(CreateCompareTab(), tr("Compare"));
    layout->addWidget(m_tabs);
    auto *buttons = new QHBoxLayout;
    auto *pdf = new QPushButton(tr("Save pages as PDF..."), this);
    pdf->setObjectName(QStringLiteral("ButtonCorrectionsPdf"));
    connect(pdf, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getSaveFileName(this, tr("Save pages as PDF"), QString(),
                                                          tr("PDF files (*.pdf)"));
        if (!file.isEmpty())
            SavePdf(file);
    });
    buttons->addStretch();
    buttons->addWidget(pdf);
    layout->addLayout(buttons);
    const QFontMetrics metrics(font());
    // The size scales with the font: 140 digit widths by 32 line heights.
    resize(metrics.horizontalAdvance(QLatin1Char('0')) * 140, metrics.height() * 32);
    // All tabs are filled before the window is shown.
    Refresh();
}

TFormCorrections::~TFormCorrections() = default;

QWidget *TFormCorrections::CreateCorrectionsTab()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *note = new QLabel(tr("Moves in metres that bring each point to its exact place: along "
                               "the axis towards its end, across towards the boat path. Coloured "
                               "rows are needed for a failing measure."),
                            page);
    note->setWordWrap(true);
    layout->addWidget(note);
    m_corrections = new TCorrectionsModel(page);
    m_sorted = new QSortFilterProxyModel(page);
    m_sorted->setSourceModel(m_corrections);
    // Sorting by Qt::UserRole orders numeric columns by value rather than by text, and the point
    // column by the computed order.
    m_sorted->setSortRole(Qt::UserRole);
    m_correctionsView = MakeView(m_sorted, page);
    m_correctionsView->setObjectName(QStringLiteral("TableCorrections"));
    m_correctionsView->setSortingEnabled(true);
    // Ascending on cPoint shows the rows first in the order ComputeCorrections gives.
    m_correctionsView->sortByColumn(TCorrectionsModel::cPoint, Qt::AscendingOrder);
    layout->addWidget(m_correctionsView);
    return page;
}

QWidget *TFormCorrections::CreateSettingOutTab()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    m_settingOutNote = new QLabel(page);
    m_settingOutNote->setWordWrap(true);
    layout->addWidget(m_settingOutNote);
    m_settingOut = new QStandardItemModel(page);
    m_settingOutView = MakeView(m_settingOut, page);
    m_settingOutView->setObjectName(QStringLiteral("TableSettingOut"));
    layout->addWidget(m_settingOutView);
    return page;
}

QWidget *TFormCorrections::CreateCompareTab()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Earlier survey:"), page));
    m_otherBox = new QComboBox(page);
    m_otherBox->setObjectName(QStringLiteral("ComboBoxOtherSurvey"));
    row->addWidget(m_otherBox, 1);
    layout->addLayout(row);
    m_drift = new QStandardItemModel(page);
    m_driftView = MakeView(m_drift, page);
    m_driftView->setObjectName(QStringLiteral("TableDrift"));
    layout->addWidget(m_driftView);
    // Combo positions are mapped through m_otherElements to dossier indices, since skipped
    // elements make them differ; activated is emitted only for the user's choice.
    connect(m_otherBox, &QComboBox::activated, this, [this](int entry) {
        if (entry >= 0 && entry < int(m_otherElements.size()))
            CompareWith(m_otherElements[std::size_t(entry)]);
    });
    return page;
}

void TFormCorrections::Refresh()
{
    m_corrections->SetCorrections(ComputeCorrections(m_survey), m_decimal);
    FitColumns(m_correctionsView);
    FillSettingOut();
    FillOtherSurveys();
}

void TFormCorrections::FillSettingOut()
{
    // clear also removes the headers, which are set again below.
    m_settingOut->clear();
    const TSettingOut sheet = SettingOutFromSurvey(m_survey);
    // Without stations only the note is shown and the table stays empty.
    if (sheet.stations.empty()) {
        m_settingOutNote->setText(
            tr("Setting-out angles need a survey from stations or a polar survey."));
        return;
    }
    // Radians get six decimals, other units four.
    const int decimals = sheet.unit == auRadians ? 6 : 4;
    QStringList zeros;
    QStringList head{tr("Point")};
    for (const TSettingOutStation &s : sheet.stations) {
        // A station with a reference adds an instruction, e.g. "St1: sight St2 and set" followed
        // by the reference angle.
        if (s.reference)
            zeros << tr("St%1: sight St%2 and set %3")
                         .arg(s.station)
                         .arg(s.reference)
                         .arg(QString::fromStdString(
                             FormatFixed(0, decimals, 0, s.referenceAngle, m_decimal)));
        head << tr("St%1 angle").arg(s.station) << tr("St%1 distance (m)").arg(s.station);
    }
    m_settingOutNote->setText(
        tr("Angles in %1 to the exact places. %2")
            .arg(QString::fromLatin1(AngleUnitListName(sheet.unit).data(),
                                     int(AngleUnitListName(sheet.unit).size())),
                 zeros.join(QStringLiteral("; "))));
    m_settingOut->setHorizontalHeaderLabels(head);
    // One row per target; each station adds an angle and a distance column, read from s.sights[k],
    // so every station needs a sight for each target.
    for (std::size_t k = 0; k < sheet.targets.size(); ++k) {
        QList<QStandardItem *> row{Cell(TFileText::ToDisplay(PointLabel(sheet.targets[k])), false)};
        for (const TSettingOutStation &s : sheet.stations)
            row << Cell(
                QString::fromStdString(FormatFixed(0, decimals, 0, s.sights[k].angle, m_decimal)))
                << Cell(QString::fromStdString(
                       FormatFixed(0, 3, 0, s.sights[k].distance, m_decimal)));
        m_settingOut->appendRow(row);
    }
    FitColumns(m_settingOutView);
}

void TFormCorrections::FillOtherSurveys()
{
    // The chosen name is kept so the rebuilt list can select it again; when it is gone, findText
    // gives -1 and the first entry is selected.
    const QString chosen = m_otherBox->currentText();
    m_otherBox->clear();
    m_otherElements.clear();
    if (!m_document)
        return;
    for (int i = 0; i < m_document->Count(); ++i) {
        const THomologationElement &element = m_document->Element(i);
        // Elements of another course type and this element itself, compared by address, are left
        // out.
        if (CourseTypeOf(element.Kind()) != m_survey.courseType || &element == m_self)
            continue;
        m_otherElements.push_back(i);
        m_otherBox->addItem(TFileText::ToDisplay(element.Name()));
    }
    m_otherBox->setCurrentIndex(std::max(0, m_otherBox->findText(chosen)));
}

// The previous comparison is cleared first, so an unreadable or mismatched element leaves an empty
// table and no comparison page in the PDF.
void TFormCorrections::CompareWith(int elementIndex, bool earlier)
{
    m_drift->clear();
    m_comparison.reset();
    if (!m_document || elementIndex < 0 || elementIndex >= m_document->Count())
        return;
    const std::unique_ptr<TSurveyElement> other =
        ReadSurveyElement(m_document->Element(elementIndex), m_survey.defaults);
    if (!other || other->courseType != m_survey.courseType)
        return;
    // With earlier true the other element is the before state and this survey the after state;
    // otherwise the reverse.
    const TSurveyComparison d =
        earlier ? CompareSurveys(*other, m_survey) : CompareSurveys(m_survey, *other);
    const QString otherName = TFileText::ToDisplay(m_document->Element(elementIndex).Name());
    m_comparison = d;
    m_before = earlier ? otherName : m_caption;
    m_after = earlier ? m_caption : otherName;
    const auto number = [&](long double x) {
        return QString::fromStdString(FormatFixed(0, 3, 0, x, m_decimal));
    };
    m_drift->setHorizontalHeaderLabels(
        {tr("Point / measure"), tr("dX (m)"), tr("dY (m)"), tr("Distance (m)"), tr("Verdict")});
    // Point drifts come first, then one row per measure whose verdict is listed, with empty
    // numeric cells.
    for (const TPointDrift &p : d.points)
        m_drift->appendRow({Cell(TFileText::ToDisplay(PointLabel(p.index)), false),
                            Cell(number(p.dx)), Cell(number(p.dy)), Cell(number(p.distance)),
                            Cell(QString(), false)});
    const auto verdict = [this](bool checked, int status) {
        // A verdict reads "not checked" when unchecked, "ok" for status 0 and "failed" for any
        // other status.
        return !checked ? tr("not checked") : status == 0 ? tr("ok") : tr("failed");
    };
    for (const TVerdictChange &v : d.verdicts)
        m_drift->appendRow({Cell(QString::number(v.number) + QStringLiteral(" ")
                                     + TFileText::ToDisplay(MeasureRowCaption(v.number)).trimmed(),
                                 false),
                            Cell(QString()), Cell(QString()), Cell(QString()),
                            Cell(verdict(v.checkedBefore, v.statusBefore) + QStringLiteral(" → ")
                                     + verdict(v.checkedAfter, v.statusAfter),
                                 false)});
    FitColumns(m_driftView);
}

void TFormCorrections::SavePdf(const QString &fileName) const
{
    // The pages always go to the PDF file given; printing to a printer is not offered here.
    THomologationPrint page(TPrintTarget::Pdf, fileName, nullptr);
    page.SetTitle(m_caption);
    const TSettingOut sheet = SettingOutFromSurvey(m_survey);
    PrintDocument(page, [&](THomologationPrint &p) {
        PrintCorrectionsPage(p, m_survey, m_caption, m_decimal);
        if (!sheet.stations.empty())
            PrintSettingOutSheet(p, sheet, m_caption, m_decimal);
        if (m_comparison)
            PrintComparisonPage(p, *m_comparison, m_before, m_after, m_decimal);
    });
}

// Columns are sized to their texts, which with word wrap off keeps each row on one line.
void TFormCorrections::FitColumns(QTableView *view) { view->resizeColumnsToContents(); }

} // namespace zandavo
