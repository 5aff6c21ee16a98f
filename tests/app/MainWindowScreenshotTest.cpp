/*
 * Writes a dossier with one section per element kind, opens it in a window of fixed size and saves
 * a grab of the window as a PNG under the build tree's screenshots folder, to be looked at by
 * hand.
 */
#include "MainFormFixture.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTest>

namespace zandavo::test {

namespace {

// Saves the main window with an open file into the build tree, for a look at the result.
TEST_F(MainFormTest, ScreenshotOfTheMainWindowWithAnOpenFile)
{
    WriteFile("Lake Varese 2026.hom",
              "[Waterski Dossier]\r\nElement=etClassicDossier2026\r\n"
              "[Officials]\r\nElement=etOfficials\r\n"
              "[Waterski Slalom Course]\r\nElement=etClassicSlalomCourse\r\n"
              "[Slalom Course 8 buoys]\r\nElement=etClassicSlalomCourse8\r\n"
              "[Waterski Jump Course]\r\nElement=etClassicJumpCourse\r\n"
              "[Waterski Trick Course]\r\nElement=etClassicTrickCourse\r\n"
              "[Video Jump Buoys]\r\nElement=etVideoJump\r\n"
              "[Cableski Course]\r\nElement=etCableskiCourse\r\n"
              "[Note]\r\nElement=etNote\r\n"
              "[Options]\r\nActiveElement=Waterski Slalom Course\r\n");
    // A fixed size keeps every screenshot the same dimensions.
    form->resize(884, 602);
    ASSERT_TRUE(form->OpenFile(Path("Lake Varese 2026.hom")));
    // The short wait lets the window lay itself out before the current row is checked and the grab
    // is taken.
    QTest::qWait(50);
    // The current row must be that of the active element named in Options.
    ASSERT_EQ(CurrentRow(), 2);

    const QImage image = form->grab().toImage();
    ASSERT_FALSE(image.isNull());
    const QString folder = QStringLiteral(ZANDAVO_TEST_BINARY_DIR "/screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(image.save(folder + "/main-window.png"));
}

} // namespace
} // namespace zandavo::test
