// One file of the user's own in the data folder hides only the shipped file of its name: the
// serial window's profiles and the 2026 dossier's templates and site codes still come from the
// shipped data. (Regression: the first data folder that existed was taken whole.)

#include "HomologationElement.h"
#include "IniHomologation.h"
#include "MemorySettingsStore.h"
#include "TElementEditorFactory.h"
#include "TFormSerialReading.h"
#include "TSerialReadingWindow.h"
#include "TTheodoliteFiles.h"
#include "dialogs/TScriptedDialogs.h"
#include "dossier/TFormDossier2026.h"
#include "dossier/TSiteCodeBox.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zandavo::test {
namespace {

TEST(UserDataFolder, OneOwnProfileLeavesTheShippedDataInPlace)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString shipped = QDir::cleanPath(QStringLiteral(ZANDAVO_TEST_FIXTURES "/../../data"));
    const QStringList profiles =
        QDir(shipped + QStringLiteral("/Theodolites")).entryList({QStringLiteral("*.theo")});
    ASSERT_GE(profiles.size(), 2);

    // What one "Edit profile" leaves: the user's folder holds one profile, named as a shipped one.
    const QString own = root.filePath(QStringLiteral("user/Data/Theodolites"));
    ASSERT_TRUE(QDir().mkpath(own));
    QFile profile(QDir(own).filePath(profiles.front()));
    ASSERT_TRUE(profile.open(QIODevice::WriteOnly));
    profile.write("[Data]\nEnd={LF}\n");
    profile.close();

    TDataFolderCandidates where;
    where.programFolder = root.filePath(QStringLiteral("program")).toStdString();
    where.buildTreeDataFolder = shipped.toStdString();
    where.userFolder = root.filePath(QStringLiteral("user")).toStdString();
    TMemorySettingsStore store;
    TIniHomologation ini(store, where);
    QSettings places(root.filePath(QStringLiteral("places.ini")), QSettings::IniFormat);
    TScriptedDialogs dialogs;

    TSerialReadingWindow serial(nullptr, ini, places, dialogs, [] { return nullptr; });
    TFormSerialReading *window = serial.Show();
    EXPECT_EQ(window->TheodoliteList()->count(), profiles.size());
    const TTheodoliteFiles files(QString::fromStdString(
                                     ini.ShippedDataFolders().Find("Theodolites")),
                                 own);
    EXPECT_EQ(files.PathOf(profiles.front()), QDir(own).filePath(profiles.front()));
    EXPECT_EQ(QFileInfo(files.PathOf(profiles.back())).absolutePath(),
              shipped + QStringLiteral("/Theodolites"));
    window->close();

    THomologationElement element(nullptr, "Dossier 2026");
    element.SetKind(etClassicDossier2026);
    QWidget pane;
    auto *editor = static_cast<TFormDossier2026 *>(TElementEditorFactory::Create(&element, &pane));
    editor->SetServices({&ini, nullptr, &dialogs});
    editor->LoadFromLines({});
    EXPECT_GT(editor->SiteCodes()->SiteCount(), 0);
    EXPECT_TRUE(
        editor->DossierView()->toPlainText().contains(QStringLiteral("2026 Homologation Dossier")));
    EXPECT_TRUE(dialogs.Shown().isEmpty());
}

} // namespace
} // namespace zandavo::test
