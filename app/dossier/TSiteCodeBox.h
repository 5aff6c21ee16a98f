#pragma once

#include <QComboBox>

#include <vector>

#include "SiteCodes.h"

class QStandardItemModel;
class QTableView;

namespace zandavo {

// The site code field: a drop-down of two columns, the code (sorted) and "Venue"; codes match
// without regard to letter case, and a code that is not in the list may be typed.
class TSiteCodeBox : public QComboBox
{
    Q_OBJECT

public:
    explicit TSiteCodeBox(QWidget *parent = nullptr);

    void SetSites(const std::vector<TSiteCode> &sites);
    int SiteCount() const;
    // The code shown (typed or chosen).
    QString Code() const { return currentText(); }
    void SetCode(const QString &code);

protected:
    bool event(QEvent *event) override;
    void showPopup() override;

private:
    QStandardItemModel *m_model;
    QTableView *m_table = nullptr; // the drop-down list, made when first shown
};

} // namespace zandavo
