#include "dossier/TSiteCodeBox.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace zandavo::test {

// The drop-down is made when first opened: it lists code and venue of every site, and choosing
// from it or typing keeps working as before it existed.
TEST(SiteCodeBox, DropDownMadeOnFirstOpenListsBothColumns)
{
    TSiteCodeBox box;
    box.SetSites({{"ABC01", "Lake A", "Town", "", "FRA"}, {"GRA07", "Grand Lake", "", "", "ITA"}});
    box.SetCode(QStringLiteral("gra07"));
    EXPECT_EQ(box.Code(), "GRA07");
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    static_cast<QComboBox &>(box).showPopup(); // as the arrow or Alt+Down does
    auto *list = qobject_cast<QTableView *>(box.view());
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
    ASSERT_EQ(list->model()->rowCount(), 2);
    ASSERT_EQ(list->model()->columnCount(), 2);
    EXPECT_EQ(list->model()->index(0, 1).data().toString(), "Lake A, Town");
    EXPECT_GE(list->width(), box.width());
    box.hidePopup();
    box.SetCode(QStringLiteral("abc01"));
    EXPECT_EQ(box.Code(), "ABC01");
    box.SetCode(QStringLiteral("NEW99"));
    EXPECT_EQ(box.Code(), "NEW99");
}

// The completer is made on the box's first focus: typed codes are completed from the list, in a
// popup, without regard to case.
TEST(SiteCodeBox, TypedCodesAreCompletedOnceFocused)
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    layout->addWidget(new QLineEdit(&window)); // takes the focus when the window shows
    auto *box = new TSiteCodeBox(&window);
    layout->addWidget(box);
    box->SetSites({{"ABC01", "Lake A", "Town", "", "FRA"}, {"GRA07", "Grand Lake", "", "", "ITA"}});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    box->lineEdit()->clear();
    QTest::keyClicks(box->lineEdit(), QStringLiteral("gr"));
    QCompleter *completer = box->completer();
    EXPECT_EQ(completer->model(), box->model());
    EXPECT_EQ(completer->completionMode(), QCompleter::PopupCompletion);
    EXPECT_EQ(completer->currentCompletion(), "GRA07");
    EXPECT_TRUE(completer->popup()->isVisible());
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    EXPECT_EQ(box->Code(), "GRA07");
}

} // namespace zandavo::test
