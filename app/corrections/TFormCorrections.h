#pragma once

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

#include "SurveyComparison.h"
#include "SurveyElement.h"

class QComboBox;
class QLabel;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTabWidget;
class QTableView;

namespace zandavo {

class THomologationDossier;
class THomologationElement;
class TCorrectionsModel;

// The window of a survey editor that says how to fix the course: the corrections of every point
// (sortable, the ones needed for a failing measure first), the setting-out angles from the
// stations, and the drift since (or until) another survey of the same course type in the file.
// It reads the editor's element and follows every recalculation (Refresh).
class TFormCorrections : public QWidget
{
    Q_OBJECT
public:
    // document: where the other surveys are looked for (may be null: no comparison); self: the
    // survey's own element there, left out of the choice.
    TFormCorrections(const TSurveyElement &survey, const THomologationDossier *document,
                     const THomologationElement *self, const QString &caption,
                     char decimalSeparator, QWidget *parent);
    ~TFormCorrections() override;

    // Recomputes every tab from the element.
    void Refresh();
    // Compares the element with the survey element of the document at elementIndex (the other
    // survey comes first when earlier is true).
    void CompareWith(int elementIndex, bool earlier = true);
    // The Corrections page, in the station modes the setting-out sheet, and the comparison shown
    // in the Compare tab, as a PDF file.
    void SavePdf(const QString &fileName) const;

    QTabWidget *Tabs() const { return m_tabs; }
    const TCorrectionsModel *CorrectionsModel() const { return m_corrections; }
    QTableView *CorrectionsView() const { return m_correctionsView; }
    const QStandardItemModel *SettingOutModel() const { return m_settingOut; }
    const QStandardItemModel *DriftModel() const { return m_drift; }
    QComboBox *OtherSurveyBox() const { return m_otherBox; }

private:
    QWidget *CreateCorrectionsTab();
    QWidget *CreateSettingOutTab();
    QWidget *CreateCompareTab();
    void FillSettingOut();
    void FillOtherSurveys();
    void FitColumns(QTableView *view);

    const TSurveyElement &m_survey;
    const THomologationDossier *m_document;
    const THomologationElement *m_self;
    QString m_caption;
    char m_decimal;
    QTabWidget *m_tabs = nullptr;
    TCorrectionsModel *m_corrections = nullptr;
    QSortFilterProxyModel *m_sorted = nullptr;
    QTableView *m_correctionsView = nullptr;
    QStandardItemModel *m_settingOut = nullptr;
    QTableView *m_settingOutView = nullptr;
    QLabel *m_settingOutNote = nullptr;
    QComboBox *m_otherBox = nullptr;
    QStandardItemModel *m_drift = nullptr;
    QTableView *m_driftView = nullptr;
    std::vector<int> m_otherElements; // document index of each entry of the box
    // The comparison the Compare tab shows, with the names of its two surveys.
    std::optional<TSurveyComparison> m_comparison;
    QString m_before, m_after;
};

} // namespace zandavo
