#pragma once

#include "OfficialList.h"
#include "OfficialsTables.h"
#include "TFormElement.h"

class QCheckBox;
class QLabel;
class QTableView;

namespace zandavo {

class TOfficialsDelegate;
class TOfficialsModel;

// The editor of an officials list (water-ski, disabled, cableski and barefoot): one grid row per
// position, names suggested from the discipline's officials file while typed, the rows stored as
// the element's lines, and the officials report on paper.
class TFormJury : public TFormElement
{
    Q_OBJECT

public:
    TFormJury(THomologationElement *element, QWidget *pane);
    ~TFormJury() override;

    void LoadFromLines(const std::vector<std::string> &lines) override;
    void SaveToLines(std::vector<std::string> &lines) override;
    void ImportFile(const QString &fileName) override;
    void LoadSettings() override;
    void SaveSettings() override;
    void ScaleZoom(long double ratio) override;
    void PrintTo(THomologationPrint &page) override;

    QTableView *TreeListJury() const { return m_treeListJury; }
    TOfficialsModel *Model() const { return m_model; }
    TOfficialsDelegate *Delegate() const { return m_delegate; }
    QCheckBox *CheckBoxUseOfficialList() const { return m_checkBoxUseOfficialList; }
    QLabel *LabelTitle() const { return m_labelTitle; }
    const TOfficialList &Officials() const { return m_officials; }
    // The officials file of the kind in the data folder; empty without settings.
    QString OfficialsFileName() const;

private:
    void CheckBoxUseOfficialListClick();
    void ReadOfficials();
    // The open cell editor takes the current database and the row's lists.
    void ReopenEditor();
    void SetColumnWidths(long double scale);

    TOfficialsKindInfo m_kind;
    TOfficialList m_officials;
    QLabel *m_labelTitle;
    QCheckBox *m_checkBoxUseOfficialList;
    QTableView *m_treeListJury;
    TOfficialsModel *m_model;
    TOfficialsDelegate *m_delegate;
    long double m_columnScale = 1.0L;
};

} // namespace zandavo
