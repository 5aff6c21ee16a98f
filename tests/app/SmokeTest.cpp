/*
 * Checks that a main window can be shown and reports itself visible.
 */
#include <QMainWindow>

#include <gtest/gtest.h>

TEST(AppSmoke, WidgetsRunOffscreen)
{
    QMainWindow w;
    w.show();
    EXPECT_TRUE(w.isVisible());
}
