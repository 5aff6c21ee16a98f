#pragma once

#include "ReadingsImport.h"
#include "RecordedJob.h"
#include "SurveyElement.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace zandavo {

// The preview of a recorded job before its sightings go into a survey element: which station
// each set-up of the file was, which point an id that names none of the course is (or that it is
// skipped), which sighting of a point seen twice is kept, and, updated with every choice, the
// readings that will be written and every line of the file that will not be used, with its
// reason. Nothing changes before "Import" is pressed.
class TImportReadingsDialog : public QDialog
{
    Q_OBJECT

public:
    TImportReadingsDialog(TRecordedJob job, const TSurveyElement &element, const QString &fileName,
                          QWidget *parent = nullptr);

    const TImportChoices &Choices() const { return m_choices; }
    const TImportPlan &Plan() const { return m_plan; }

    // The controls, for tests.
    QComboBox *StationBox(int setup) const { return m_stationBoxes.at(std::size_t(setup)); }
    QComboBox *PointBox(int unknown) const { return m_pointBoxes.at(std::size_t(unknown)); }
    QComboBox *RepeatBox() const { return m_repeatBox; }
    QStandardItemModel *ReadingsModel() const { return m_readings; }
    QStandardItemModel *UnusedModel() const { return m_unused; }

private:
    void CreateSetups(QTableView *view);
    void CreateUnknownIds(QTableView *view);
    void Replan();
    void ShowPlan();
    QString ReadingCaption(const TImportedValue &value, bool distance) const;
    void FitView(QTableView *view, int rows) const;

    TRecordedJob m_job;
    const TSurveyElement &m_element;
    TImportChoices m_choices;
    TImportPlan m_plan;
    std::vector<std::string> m_unknownIds; // with every point id matched by name
    std::vector<QComboBox *> m_stationBoxes;
    std::vector<QComboBox *> m_pointBoxes;
    QComboBox *m_repeatBox = nullptr;
    QLabel *m_summary = nullptr;
    QStandardItemModel *m_setups = nullptr;
    QStandardItemModel *m_ids = nullptr;
    QStandardItemModel *m_readings = nullptr;
    QStandardItemModel *m_unused = nullptr;
    QPushButton *m_importButton = nullptr;
};

} // namespace zandavo
