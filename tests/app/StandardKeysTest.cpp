// The standard keys: Ctrl+Q quits, Esc closes the guide.

#include "MainFormFixture.h"

#include "THelpWindow.h"

#include <QAction>
#include <QTest>

namespace zandavo::test {
namespace {

TEST_F(MainFormTest, CtrlQQuitsAndEscapeClosesTheGuide)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));

    THelpWindow *help = THelpWindow::Open(form.get(), THelpWindow::kStart);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    help->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : help,
                    Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());

    // Nothing is open: the key ends the window at once.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
}

} // namespace
} // namespace zandavo::test
