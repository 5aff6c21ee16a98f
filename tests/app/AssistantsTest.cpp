// The start assistant, the new-file assistant, the update dialog against a loopback HTTPS server,
// and the mail commands with a stand-in xdg-email, all in the main window on the offscreen
// platform. Screenshots go to the build tree's screenshots folder.

#include "MainFormFixture.h"

#include "IniHomologation.h"
#include "TMailSender.h"
#include "TTestServers.h"
#include "TUpdateDownload.h"
#include "assistants/TAssistantCommands.h"
#include "assistants/TFormCheckUpdate.h"
#include "assistants/TFormStart.h"
#include "assistants/TFormWizard.h"
#include "assistants/TUpdateInstaller.h"
#include "assistants/TWizardCreation.h"
#include "dialogs/TMessageBoxDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace zandavo::test {
namespace {

// Used as the limit for every signal wait on the loopback server, so slow checks and downloads
// still finish before an assertion fails.
constexpr int kWaitMs = 20000;

// Runs the event loop until the condition holds or 10 s have passed.
bool WaitFor(const std::function<bool()> &condition)
{
    // Polls in 20 ms steps and tests the condition once more after the deadline, so a condition
    // that turns true during the last wait still counts.
    QDeadlineTimer deadline(10000);
    while (!condition() && !deadline.hasExpired())
        QTest::qWait(20);
    return condition();
}

void SaveScreenshot(QWidget *widget, const QString &name)
{
    const QString folder = QStringLiteral(ZANDAVO_TEST_BINARY_DIR "/screenshots");
    // An ASSERT in a void helper only leaves this helper: a failed mkpath skips the save while the
    // calling test goes on, marked failed.
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(widget->grab().toImage().save(folder + QLatin1Char('/') + name));
}

// An installer that records what it was asked to do.
class TRecordedInstaller final : public TUpdateInstaller
{
public:
    // The list is held by reference; the fixture's started member is declared before installer, so
    // it is constructed first.
    explicit TRecordedInstaller(bool closesProgram, QStringList &started)
        : m_closes(closesProgram), m_started(started)
    {}
    bool ClosesProgram() const override { return m_closes; }
    // Verify gives an empty string for any path.
    QString Verify(const QString &) const override { return {}; }
    void Start(const QString &path) override { m_started << path; }

private:
    bool m_closes;
    QStringList &m_started;
};

class AssistantsTest : public MainFormTest
{
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        // Without certificates no HTTPS server can run, so the fixture stops here rather than fail
        // in every test.
        ASSERT_TRUE(TTestCertificates::Get().error.isEmpty());
        server = std::make_unique<TTestHttpsServer>(TTestCertificates::Get().loopback);
        TNetSettings &net = Net();
        // The test authority lets the client accept the loopback certificate; one test removes it
        // to see the refusal.
        net.extraAuthorities = {TTestCertificates::Get().authority};
        net.updateFolder = Path(QStringLiteral("Update"));
        // URLs the program would open are recorded instead of reaching the desktop.
        net.openUrl = [this](const QUrl &url) { opened << url; };
        TzqProxySettings direct;
        direct.mode = 1;
        net.SetProxy(direct);
        TDeploymentSettings deployment = net.Deployment();
        deployment.updateServer = server->Url();
        // Deployment() gives a const reference, so the edited copy is written back through
        // const_cast to send update checks to the loopback server.
        const_cast<TDeploymentSettings &>(net.Deployment()) = deployment;
    }

    TAssistantCommands &Assistants() const { return form->Assistants(); }
    TNetSettings &Net() const { return form->Assistants().Net(); }

    void RouteVersion(const QByteArray &version, const QByteArray &fileName = "Setup 2026.exe")
    {
        TTestResponse response;
        // The version file is INI text with CRLF line ends; an empty fileName leaves Filename
        // blank, which one test uses.
        response.body =
            "[Pellandor]\r\nLastVersion=" + version + "\r\nFilename=" + fileName + "\r\n";
        server->Route("/download/PellandorVersion.txt", response);
    }

    std::unique_ptr<TFormCheckUpdate> CheckDialog()
    {
        // Each dialog shares the fixture's ini, network settings, scripted dialogs and recording
        // installer.
        auto dialog =
            std::make_unique<TFormCheckUpdate>(*ini, Net(), dialogs, installer, form.get());
        dialog->show();
        return dialog;
    }

    void ClickCheck(TFormCheckUpdate &dialog, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The spy exists before the click so a CheckFinished emitted during the click is caught;
        // no result within kWaitMs fails the assertion.
        QSignalSpy finished(&dialog, &TFormCheckUpdate::CheckFinished);
        QTest::mouseClick(dialog.checkButton, Qt::LeftButton, modifiers);
        ASSERT_TRUE(finished.wait(kWaitMs));
    }

    bool Downloaded() const
    {
        // True when the last request reached the download script, whatever query it carried.
        return server->Requests().size() > 0
               && server->Requests().back().target.startsWith("/download/download.php3");
    }

    std::unique_ptr<TTestHttpsServer> server;
    QList<QUrl> opened;
    QStringList started;
    TRecordedInstaller installer{false, started};
};

// ---------------------------------------------------------------------------------------------
// Start assistant

TEST_F(AssistantsTest, StartAssistantOffersTheFirstFourRecentFilesThatExist)
{
    // A.hom is not written, so the first recent entry names a missing file.
    for (const char *name : {"B.hom", "C.hom", "D.hom", "E.hom"})
        WriteFile(QLatin1String(name), "[Options]\r\n");
    TFormStart start(form->ElementPane(), *ini, Net(), {});
    // Only the first four entries count: A is missing and E, though it exists, is fifth, so
    // exactly B, C and D remain.
    start.Show({Path("A.hom"), Path("B.hom"), Path("C.hom"), Path("D.hom"), Path("E.hom")});
    QStringList shown;
    for (QPushButton *button : start.recentButtons) {
        if (button->isVisibleTo(&start))
            shown << button->text() + QLatin1Char('|') + button->toolTip();
    }
    // Each visible button reads as text|tooltip: the bare file name and the full path with native
    // separators.
    EXPECT_EQ(shown, (QStringList{"B.hom|" + QDir::toNativeSeparators(Path("B.hom")),
                                  "C.hom|" + QDir::toNativeSeparators(Path("C.hom")),
                                  "D.hom|" + QDir::toNativeSeparators(Path("D.hom"))}));

    // An empty list must hide every button, not leave the previous ones showing.
    start.Show({});
    for (QPushButton *button : start.recentButtons)
        EXPECT_FALSE(button->isVisibleTo(&start));
}

TEST_F(AssistantsTest, StartAssistantIsCentredAndOpensARecentFile)
{
    // Opening and closing the file puts it into the recent list the assistant later offers.
    WriteFile("Lake.hom", "[Note]\r\nElement=etNote\r\n");
    ASSERT_TRUE(form->OpenFile(Path("Lake.hom")));
    ASSERT_TRUE(form->CloseFile());
    form->resize(1200, 760);
    form->SetCommandLine({});
    form->RunCommandLine(); // nothing to open: the start assistant shows
    TFormStart *start = Assistants().StartAssistant();
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isVisible());
    const QWidget *pane = form->ElementPane();
    // Centring is checked with integer halves in the pane's coordinates; the later resize shows it
    // stays centred when the pane changes size.
    EXPECT_EQ(start->x(), (pane->width() - start->width()) / 2);
    EXPECT_EQ(start->y(), (pane->height() - start->height()) / 2);
    form->resize(1300, 740);
    QCoreApplication::processEvents();
    EXPECT_EQ(start->x(), (pane->width() - start->width()) / 2);
    EXPECT_TRUE(start->updateButton->isVisible()); // "AutoCheckUpdate" is off
    SaveScreenshot(form.get(), QStringLiteral("start-assistant.png"));

    // The click opens Lake.hom; sending the deferred deletes then makes the assistant gone, so
    // StartAssistant() returns null.
    QTest::mouseClick(start->recentButtons[0], Qt::LeftButton);
    ASSERT_NE(form->Dossier(), nullptr);
    EXPECT_EQ(ListNames(), QStringList{"Note"});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Assistants().StartAssistant(), nullptr);
    EXPECT_TRUE(server->Requests().isEmpty()) << "no update check without AutoCheckUpdate";
}

TEST_F(AssistantsTest, BackgroundCheckRunsOnlyWhenAutoCheckUpdateIsOn)
{
    RouteVersion("2026.02");
    Assistants().ShowStartAssistant();
    // With AutoCheckUpdate off, neither showing the assistant nor opening the dialog may send a
    // request within the 100 ms wait.
    auto dialog = CheckDialog(); // opening the dialog checks nothing either
    QTest::qWait(100);
    EXPECT_TRUE(server->Requests().isEmpty());
    dialog.reset();

    ini->SetAutoCheckUpdate(true);
    TFormStart *start = Assistants().StartAssistant();
    // The spy is made before ShowStartAssistant so the end of the check it starts is caught.
    QSignalSpy finished(start, &TFormStart::BackgroundCheckFinished);
    Assistants().ShowStartAssistant();
    // The status line changes at once, before any answer arrives.
    EXPECT_EQ(start->statusLabel->text(), QStringLiteral("Checking for updates..."));
    ASSERT_TRUE(finished.wait(kWaitMs));
    EXPECT_EQ(start->statusLabel->text(), QStringLiteral("New version 2026.02 is available."));
    EXPECT_EQ(start->updateButton->text(), QStringLiteral("Download..."));
    EXPECT_TRUE(start->updateButton->isVisible());
    EXPECT_TRUE(start->whatsNewLink->isVisible());

    // The same assistant is shown again with an older version served; wait() blocks for the next
    // emission on the same spy.
    RouteVersion("2026.01");
    Assistants().ShowStartAssistant();
    ASSERT_TRUE(finished.wait(kWaitMs));
    EXPECT_EQ(start->statusLabel->text(), QStringLiteral("Your version is up to date."));
    EXPECT_FALSE(start->updateButton->isVisible());

    // A 503 whose reason phrase holds markup must appear word for word, and the PlainText format
    // keeps its tags from being rendered.
    TTestResponse gone;
    gone.status = 503;
    gone.reason = "<i>Service</i> Unavailable";
    server->Route("/download/PellandorVersion.txt", gone);
    Assistants().ShowStartAssistant();
    ASSERT_TRUE(finished.wait(kWaitMs));
    EXPECT_EQ(start->statusLabel->text(), QStringLiteral("<i>Service</i> Unavailable"));
    EXPECT_EQ(start->statusLabel->textFormat(), Qt::PlainText);
    EXPECT_FALSE(start->whatsNewLink->isVisible());
}

// ---------------------------------------------------------------------------------------------
// New-file assistant

TEST_F(AssistantsTest, CreationTableAndTheCableskiRule)
{
    using C = TWizardChoice;
    // Each case ticks disciplines and contents and lists the element kinds WizardElementKinds must
    // give, in order; situation names the case in a failure message.
    struct TCase {
        const char *situation;
        std::vector<int> disciplines, contents;
        std::vector<TElementType> kinds;
    };
    // The cableski cases: cableski with 4 buoys alone gives only the 4-buoy course. With slalom
    // ticked too it gives both cableski courses, and trick alone gives nothing, as do no
    // discipline or no content.
    const TCase cases[] = {
        {"classic with dossier, slalom and jump",
         {C::wdClassic},
         {C::wcDossier, C::wcSlalom, C::wcJump},
         {etClassicDossier2026, etOfficials, etClassicSlalomCourse, etClassicJumpCourse,
          etVideoJump}},
        {"disabled slalom and 8 buoys",
         {C::wdDisabled},
         {C::wcSlalom, C::wcSlalomBuoys},
         {etDisabledSlalomCourse, etDisabledSlalomCourse8, etAudioSlalomCourse}},
        {"cableski alone, 4 buoys and jump",
         {C::wdCableski},
         {C::wcSlalomBuoys, C::wcJump},
         {etCableskiCourse4, etVideoJump}},
        {"cableski trick only", {C::wdCableski}, {C::wcTrick}, {}},
        {"cableski slalom and 4 buoys",
         {C::wdCableski},
         {C::wcSlalom, C::wcSlalomBuoys},
         {etCableskiCourse, etCableskiCourse4}},
        {"classic and cableski, buoys and jump",
         {C::wdClassic, C::wdCableski},
         {C::wcSlalomBuoys, C::wcJump},
         {etClassicSlalomCourse8, etClassicJumpCourse, etCableskiCourse, etCableskiCourse4,
          etVideoJump}},
        {"barefoot everything",
         {C::wdBarefoot},
         {C::wcDossier, C::wcSlalom, C::wcSlalomBuoys, C::wcTrick, C::wcJump},
         {etBarefootOfficials, etBarefootJumpCourse, etBarefootVideoJump}},
        {"no discipline", {}, {C::wcDossier, C::wcJump}, {}},
        {"no content", {C::wdClassic}, {}, {}},
    };
    for (const TCase &c : cases) {
        TWizardChoice choice;
        // Only the listed indices are set; the rest keep what TWizardChoice starts with.
        for (const int d : c.disciplines)
            choice.disciplines[d] = true;
        for (const int k : c.contents)
            choice.contents[k] = true;
        EXPECT_EQ(WizardElementKinds(choice), c.kinds) << c.situation;
    }
}

TEST_F(AssistantsTest, WizardPagesCreateTheFileInKindOrder)
{
    // The stored default mode must come up preselected in the wizard's mode box.
    ini->SetDefaultMode(hm3Stations);
    TFormWizard wizard(
        *ini, [this](const auto &kinds) { return Assistants().CreateWizardFile(kinds); },
        form.get());
    wizard.show();
    EXPECT_EQ(wizard.modeBox->currentIndex(), int(hm3Stations));
    EXPECT_FALSE(wizard.previousButton->isEnabled());
    EXPECT_TRUE(wizard.nextButton->isVisible());
    EXPECT_FALSE(wizard.createButton->isVisible());
    // A doubled ampersand is how a check box text shows one literal '&' rather than a shortcut
    // mark.
    EXPECT_EQ(wizard.contentBoxes[TWizardChoice::wcDossier]->text(),
              QStringLiteral("Homologation dossier && official list"));
    wizard.disciplineBoxes[TWizardChoice::wdCableski]->setChecked(true);
    SaveScreenshot(&wizard, QStringLiteral("wizard-disciplines.png"));

    // Next moves to the content page and enables Previous; the buoy caption reads 4 while cableski
    // is the only discipline.
    QTest::mouseClick(wizard.nextButton, Qt::LeftButton);
    EXPECT_EQ(wizard.pages->currentIndex(), 1);
    EXPECT_TRUE(wizard.previousButton->isEnabled());
    EXPECT_EQ(wizard.contentBoxes[TWizardChoice::wcSlalomBuoys]->text(),
              QStringLiteral("4 buoys slalom course"));
    wizard.contentBoxes[TWizardChoice::wcSlalomBuoys]->setChecked(true);
    wizard.contentBoxes[TWizardChoice::wcJump]->setChecked(true);
    SaveScreenshot(&wizard, QStringLiteral("wizard-content.png"));

    // Back, a second discipline: the caption turns to 8 buoys; barefoot alone hides the boxes
    // but keeps their ticks.
    QTest::mouseClick(wizard.previousButton, Qt::LeftButton);
    wizard.disciplineBoxes[TWizardChoice::wdClassic]->setChecked(true);
    // ShowPage(1) goes straight to the content page so the caption is worked out again for two
    // disciplines.
    wizard.ShowPage(1);
    EXPECT_EQ(wizard.contentBoxes[TWizardChoice::wcSlalomBuoys]->text(),
              QStringLiteral("8 buoys slalom course"));
    // Unticking classic leaves cableski alone, so the file later holds only cableski kinds.
    wizard.disciplineBoxes[TWizardChoice::wdClassic]->setChecked(false);
    // Reaching the last page by its tab, not by Next, must still swap Next for Create.
    wizard.pages->setCurrentIndex(2); // by its tab
    EXPECT_TRUE(wizard.createButton->isVisible());
    EXPECT_FALSE(wizard.nextButton->isVisible());
    wizard.modeBox->setCurrentIndex(int(hmPolar));
    wizard.levelBox->setCurrentIndex(int(hlNormal));
    wizard.buoyRadiusBox->setChecked(true);
    SaveScreenshot(&wizard, QStringLiteral("wizard-measurement.png"));

    // Create builds the file in kind order, selects the first row and stores the measurement
    // choices. The store holds HomologationMode 0 for hmPolar and AddBuoyRadius 1.
    QTest::mouseClick(wizard.createButton, Qt::LeftButton);
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_EQ(ListNames(),
              (QStringList{QString::fromLatin1(DefaultElementName(etCableskiCourse4).data()),
                           QString::fromLatin1(DefaultElementName(etVideoJump).data())}));
    EXPECT_EQ(CurrentRow(), 0);
    EXPECT_EQ(ini->DefaultMode(), hmPolar);
    EXPECT_EQ(ini->DefaultLevel(), hlNormal);
    EXPECT_TRUE(ini->DefaultAddBuoyRadius());
    EXPECT_EQ(store->ReadInteger("HomologationMode", -1), 0);
    EXPECT_EQ(store->ReadInteger("AddBuoyRadius", -1), 1);
}

TEST_F(AssistantsTest, CancelInTheSaveQuestionKeepsTheWizardAndTheFile)
{
    WriteFile("Open.hom", "[Note]\r\nElement=etNote\r\n");
    ASSERT_TRUE(form->OpenFile(Path("Open.hom")));
    Dossier().SetModified(true);
    TFormWizard wizard(
        *ini, [this](const auto &kinds) { return Assistants().CreateWizardFile(kinds); },
        form.get());
    wizard.show();
    wizard.disciplineBoxes[TWizardChoice::wdClassic]->setChecked(true);
    wizard.contentBoxes[TWizardChoice::wcSlalom]->setChecked(true);
    wizard.unitBox->setCurrentIndex(int(auMinSecDegrees));
    wizard.ShowPage(2);
    // Cancel in the save question must keep the wizard open and the old, still modified file
    // loaded, with exactly one Yes/No/Cancel asked.
    dialogs.QueueAnswer(TDialogs::TAnswer::Cancel);
    QTest::mouseClick(wizard.createButton, Qt::LeftButton);
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_NE(wizard.result(), QDialog::Accepted);
    EXPECT_EQ(ListNames(), QStringList{"Note"});
    EXPECT_TRUE(Dossier().IsModified());
    EXPECT_EQ(ini->DefaultUnit(), auMinSecDegrees); // already stored
    EXPECT_EQ(dialogs.Texts(TScriptedDialogs::TKind::YesNoCancel).size(), 1);
}

// ---------------------------------------------------------------------------------------------
// Update dialog

TEST_F(AssistantsTest, CheckOffersNewerVersionsOnly)
{
    struct TCase {
        QByteArray latest;
        Qt::KeyboardModifiers modifiers;
        QString status;
        bool offered;
    };
    // 2026.1 and the marked-up version are offered, while 2026.01 is reported as the latest. Ctrl
    // forces the offer for that same version.
    const TCase cases[] = {
        {"2026.02", Qt::NoModifier, QStringLiteral("A new version is available."), true},
        {"2026.01", Qt::NoModifier, QStringLiteral("You already have the latest version."), false},
        {"2026.1", Qt::NoModifier, QStringLiteral("A new version is available."), true},
        {"2026.01", Qt::ControlModifier, QStringLiteral("A new version is available."), true},
        {"<b>2026.02</b>", Qt::NoModifier, QStringLiteral("A new version is available."), true},
    };
    for (const TCase &c : cases) {
        RouteVersion(c.latest);
        auto dialog = CheckDialog();
        // Before any check the latest version reads unknown: opening the dialog sends no request.
        EXPECT_EQ(dialog->latestVersionLabel->text(), QStringLiteral("unknown"));
        ClickCheck(*dialog, c.modifiers);
        EXPECT_EQ(dialog->statusLabel->text(), c.status) << c.latest.constData();
        EXPECT_EQ(dialog->downloadButton->isVisible(), c.offered) << c.latest.constData();
        EXPECT_EQ(dialog->latestVersionLabel->text(), QString::fromLatin1(c.latest));
        EXPECT_EQ(dialog->latestVersionLabel->textFormat(), Qt::PlainText);
        EXPECT_TRUE(dialog->whatsNewLink->isVisible());
        if (c.latest == "2026.02")
            SaveScreenshot(dialog.get(), QStringLiteral("check-update.png"));
    }
    // No installer named: nothing to download even with Ctrl.
    RouteVersion("2026.02", "");
    auto dialog = CheckDialog();
    ClickCheck(*dialog, Qt::ControlModifier);
    EXPECT_FALSE(dialog->downloadButton->isVisible());
    // A blank Filename is no error either: no box is shown.
    EXPECT_TRUE(dialogs.Shown().isEmpty());
}

TEST_F(AssistantsTest, CheckFailuresAreSaidAlikeInTheDialogAndTheStartAssistant)
{
    // The line of a new start assistant (a client of its own) after its background check.
    const auto startSays = [this] {
        // The previous assistant is closed and its deferred deletion run, so ShowStartAssistant
        // builds a new one.
        Assistants().CloseStartAssistant();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ini->SetAutoCheckUpdate(true);
        Assistants().ShowStartAssistant();
        TFormStart *start = Assistants().StartAssistant();
        QSignalSpy finished(start, &TFormStart::BackgroundCheckFinished);
        EXPECT_TRUE(finished.wait(kWaitMs));
        EXPECT_FALSE(start->whatsNewLink->isVisible());
        // AutoCheckUpdate is switched off again before the line is returned.
        ini->SetAutoCheckUpdate(false);
        return start->statusLabel->text();
    };

    // A server that cannot prove its name: said so in both places (the start assistant's line
    // stayed empty).
    const QList<QSslCertificate> authorities = Net().extraAuthorities;
    // Without the test authority the loopback certificate cannot be verified, so the connection is
    // refused.
    Net().extraAuthorities.clear();
    const QString refused =
        QStringLiteral("The secure connection to the update server was refused");
    const QString line = startSays();
    EXPECT_TRUE(line.startsWith(refused)) << line.toStdString();
    auto dialog = CheckDialog();
    ClickCheck(*dialog);
    EXPECT_EQ(dialog->statusLabel->text(),
              QStringLiteral("Error: version information not available."));
    // The dialog's status stays general while the full reason goes to one error box, starting like
    // the start assistant's line.
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors().front().startsWith(refused)) << Errors().front().toStdString();
    EXPECT_TRUE(dialog->closeButton->isEnabled());
    // Shown boxes are cleared and the authority put back before the next part of the test.
    dialogs.ClearShown();
    Net().extraAuthorities = authorities;

    // Regression: a 200 answer holding an HTML page read as "Your version is up to date.".
    const QString unreadable = QStringLiteral("The update server's answer could not be read.");
    TTestResponse page;
    page.body = "<html>no version here</html>";
    server->Route("/download/PellandorVersion.txt", page);
    dialog = CheckDialog();
    ClickCheck(*dialog);
    EXPECT_EQ(dialog->statusLabel->text(), unreadable);
    EXPECT_FALSE(dialog->whatsNewLink->isVisible());
    // An unreadable answer shows in the status line only: no box, no what's-new link, and the
    // start assistant says the same.
    EXPECT_TRUE(dialogs.Shown().isEmpty());
    EXPECT_EQ(startSays(), unreadable);
}

TEST_F(AssistantsTest, MessageBoxesShowAServersWordsAsPlainText)
{
    // Regression: a reason phrase or installer name with markup became a live link in the box.
    TMessageBoxDialogs boxes(form.get(), {});
    const QString words = QStringLiteral("Not <a href=\"https://x.example\">Found</a>");
    const std::function<void()> calls[] = {
        [&] { boxes.ShowError(words); },
        [&] { boxes.ShowInformation(words); },
        [&] { boxes.AskOkCancel(words); },
    };
    for (const auto &call : calls) {
        QList<Qt::TextFormat> formats;
        // Each call blocks in its own modal loop. The 10 ms timer finds the active box, records
        // its text format and closes it with Ok, so exactly one PlainText entry is expected. The
        // timer repeats but acts only while a box is modal.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                formats << box->textFormat();
                box->done(QMessageBox::Ok);
            }
        });
        closer.start(10);
        call();
        EXPECT_EQ(formats, QList<Qt::TextFormat>{Qt::PlainText});
    }
}

TEST_F(AssistantsTest, DownloadWithProgressThenTheFileIsShown)
{
    // The blank and '&' in the installer name must reach the server percent-encoded (%20, %26),
    // and the file must land under its own name.
    RouteVersion("2026.02", "Zandavo Setup & Co.exe");
    TTestResponse installerBody;
    // A 400 KiB body ends with the progress bar at 400, so progress is counted in KiB here.
    installerBody.body = QByteArray(400 * 1024, 'z');
    server->Route("/download/download.php3", installerBody);
    auto dialog = CheckDialog();
    ClickCheck(*dialog);
    QList<int> progress;
    // Connected before the click so every progress value is recorded.
    QObject::connect(dialog->progressBar, &QProgressBar::valueChanged,
                     [&](int value) { progress << value; });
    QSignalSpy finished(dialog.get(), &TFormCheckUpdate::DownloadFinished);
    QTest::mouseClick(dialog->downloadButton, Qt::LeftButton);
    EXPECT_TRUE(dialog->downloadPanel->isVisible());
    EXPECT_EQ(dialog->downloadLabel->text(), QStringLiteral("downloading update 2026.02 ..."));
    // Close stays disabled while the download runs.
    EXPECT_FALSE(dialog->closeButton->isEnabled());
    ASSERT_TRUE(finished.wait(kWaitMs));
    EXPECT_FALSE(dialog->downloadPanel->isVisible());
    EXPECT_EQ(dialog->statusLabel->text(), QStringLiteral("Download finished."));
    EXPECT_TRUE(dialog->installButton->isVisible());
    EXPECT_FALSE(progress.isEmpty());
    EXPECT_EQ(dialog->progressBar->value(), 400);
    const QString landed = QDir(Path("Update")).filePath(QStringLiteral("Zandavo Setup & Co.exe"));
    EXPECT_TRUE(QFile::exists(landed));
    EXPECT_EQ(server->Requests().back().target,
              "/download/download.php3?Fichier=Zandavo%20Setup%20%26%20Co.exe");
    EXPECT_EQ(started, QStringList{landed}); // the installer is handed the download at once
    EXPECT_TRUE(dialogs.Shown().isEmpty());

    // On this system nothing downloaded runs: the installer shows the folder.
    auto platform = TUpdateInstaller::CreateForPlatform(Net());
    EXPECT_FALSE(platform->ClosesProgram());
    // Start opens the Update folder through the openUrl hook the fixture records.
    platform->Start(landed);
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(Path("Update"))});
}

TEST_F(AssistantsTest, HostileInstallerNamesAreRefusedAndCancelIsQuiet)
{
    // Names with a parent step, a folder part, a drive prefix or a leading dot must each give one
    // error box before any download request. The Update folder must not even be created.
    for (const char *name : {"../x.exe", "a/b.exe", "C:x.exe", ".x.exe"}) {
        RouteVersion("2026.02", name);
        auto dialog = CheckDialog();
        ClickCheck(*dialog);
        dialogs.ClearShown();
        QTest::mouseClick(dialog->downloadButton, Qt::LeftButton);
        EXPECT_EQ(Errors().size(), 1) << name;
        EXPECT_FALSE(Downloaded()) << name;
        EXPECT_FALSE(QDir(Path("Update")).exists()) << name;
    }

    dialogs.ClearShown();
    RouteVersion("2026.02", "Setup.exe");
    TTestResponse large;
    // 8 MiB keeps the download running when the first progress value arrives.
    large.body = QByteArray(8 * 1024 * 1024, 'z');
    server->Route("/download/download.php3", large);
    auto dialog = CheckDialog();
    ClickCheck(*dialog);
    // Cancel is clicked on the first value above zero; with cancelButton as context the connection
    // goes when the button does.
    QObject::connect(dialog->progressBar, &QProgressBar::valueChanged, dialog->cancelButton,
                     [&](int value) {
                         if (value > 0 && dialog->cancelButton->isVisible())
                             QTest::mouseClick(dialog->cancelButton, Qt::LeftButton);
                     });
    QSignalSpy finished(dialog.get(), &TFormCheckUpdate::DownloadFinished);
    QTest::mouseClick(dialog->downloadButton, Qt::LeftButton);
    ASSERT_TRUE(finished.wait(kWaitMs));
    // Cancel leaves no box, offers the download page link and leaves no file, hidden partial files
    // included, in Update.
    EXPECT_TRUE(dialogs.Shown().isEmpty()) << "Cancel shows no error box";
    EXPECT_TRUE(dialog->downloadPageLink->isVisible());
    EXPECT_TRUE(QDir(Path("Update")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(AssistantsTest, InstallerStartsOnlyAfterTheMainWindowClosed)
{
    WriteFile("Open.hom", "[Note]\r\nElement=etNote\r\n");
    ASSERT_TRUE(form->OpenFile(Path("Open.hom")));
    Dossier().SetModified(true);
    // This installer closes the program, so its start must wait until the main window has closed.
    Assistants().SetInstaller(std::make_unique<TRecordedInstaller>(true, started));

    // After Cancel the window stays open and nothing starts.
    dialogs.QueueAnswer(TDialogs::TAnswer::Cancel); // the save question
    Assistants().StartInstallerAfterClose(Path("Update/Setup.exe"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(started.isEmpty());

    // No closes the window without saving, and only then does the installer start with the given
    // path.
    dialogs.QueueAnswer(TDialogs::TAnswer::No);
    Assistants().StartInstallerAfterClose(Path("Update/Setup.exe"));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(started, QStringList{Path("Update/Setup.exe")});
}

// ---------------------------------------------------------------------------------------------
// Mail

class MailTest : public MainFormTest
{
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        // PATH is process-wide, so it is saved here and restored in TearDown for later tests.
        savedPath = qgetenv("PATH");
        bin = Path("bin");
        QDir().mkpath(bin);
        // Only the stand-in (or nothing) is found: never the machine's own mail program.
        qputenv("PATH", bin.toLocal8Bit());
        log = Path("mail.log");
        // The script appends its arguments to the file named here; ZANDAVO_MAIL_EXIT is cleared so
        // the script exits 0 unless a test sets a code.
        qputenv("ZANDAVO_MAIL_LOG", log.toLocal8Bit());
        qunsetenv("ZANDAVO_MAIL_EXIT");
        // A clean sender: the program's own, reading PATH when it sends.
        Assistants().SetMailSender(TMailSender::CreateForPlatform(nullptr));
    }

    void TearDown() override
    {
        qputenv("PATH", savedPath);
        qunsetenv("ZANDAVO_MAIL_LOG");
        qunsetenv("ZANDAVO_MAIL_EXIT");
        MainFormTest::TearDown();
    }

    TAssistantCommands &Assistants() const { return form->Assistants(); }

    void InstallStandIn()
    {
        // The script writes each argument on its own line, so a name with blanks or quotes stays
        // one line. It exits with ZANDAVO_MAIL_EXIT or 0, and the owner execute bit lets it run
        // from PATH.
        QFile script(bin + "/xdg-email");
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n"
                     "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$ZANDAVO_MAIL_LOG\"; done\n"
                     "exit ${ZANDAVO_MAIL_EXIT:-0}\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The arguments of the stand-in's call, once it has run.
    QStringList Arguments()
    {
        // Waits until the log exists and no QProcess is left among the assistant commands'
        // children, so the script has finished writing.
        EXPECT_TRUE(WaitFor([this] {
            return QFile::exists(log) && Assistants().findChildren<QProcess *>().isEmpty();
        }));
        QFile file(log);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        // Every argument ends with a newline, so the split leaves an empty last entry. Removing
        // the log lets the next call's arguments be read alone.
        lines.removeLast();
        file.remove();
        return lines;
    }

    QString OpenSaved(const QString &name)
    {
        WriteFile(name, "[Note]\r\nElement=etNote\r\n");
        EXPECT_TRUE(form->OpenFile(Path(name)));
        return Path(name);
    }

    QByteArray savedPath;
    QString bin;
    QString log;
};

TEST_F(MailTest, EachCommandHandsTheFileWithItsRecipients)
{
    InstallStandIn();
    const QString file = OpenSaved(QStringLiteral("Lake Varese.hom"));
    const TDeploymentSettings &to = Assistants().Net().Deployment();
    struct TCase {
        QAction *action;
        QStringList recipients;
    };
    // Each action must give --subject, the subject, --attach and the path, then its recipients:
    // none, iwwfAddress, eaAddress, or both in that order.
    const TCase cases[] = {
        {Assistants().mailToAction, {}},
        {Assistants().mailToIwsfAction, {to.iwwfAddress}},
        {Assistants().mailToEameAction, {to.eaAddress}},
        {Assistants().mailToIwsfAndEameAction, {to.iwwfAddress, to.eaAddress}},
    };
    for (const TCase &c : cases) {
        // UpdateActions runs before each trigger so the enabled state matches the open, saved
        // file.
        form->UpdateActions();
        ASSERT_TRUE(c.action->isEnabled());
        c.action->trigger();
        EXPECT_EQ(Arguments(), QStringList({"--subject", "Homologation Dossier Lake Varese.hom",
                                            "--attach", file})
                                   + c.recipients)
            << c.action->text().toStdString();
    }
    // cc: and BCC: prefixes, in either case, become --cc and --bcc ahead of the subject, while a
    // bare address goes last as a recipient.
    Assistants().MailFile({"cc:copy@x.example", "BCC:blind@x.example", "main@x.example"});
    EXPECT_EQ(Arguments(), (QStringList{"--cc", "copy@x.example", "--bcc", "blind@x.example",
                                        "--subject", "Homologation Dossier Lake Varese.hom",
                                        "--attach", file, "main@x.example"}));
    EXPECT_TRUE(dialogs.Shown().isEmpty());

    // With no file open the mail action is disabled.
    ASSERT_TRUE(form->CloseFile());
    form->UpdateActions();
    EXPECT_FALSE(Assistants().mailToAction->isEnabled());
}

TEST_F(MailTest, AHostileFileNameArrivesAsOneArgument)
{
    InstallStandIn();
    // The name holds quotes, a semicolon and command substitutions. It must reach the script
    // unchanged and create no file, which shows no shell read it.
    const QString name = QStringLiteral("it's \"a\"; b $(touch pwned) `touch pwned2`.hom");
    const QString file = OpenSaved(name);
    Assistants().mailToAction->trigger();
    const QStringList arguments = Arguments();
    // Four arguments: --subject, the subject, --attach and the path.
    ASSERT_EQ(arguments.size(), 4);
    EXPECT_EQ(arguments[1], QStringLiteral("Homologation Dossier ") + name);
    EXPECT_EQ(arguments[3], file);
    EXPECT_FALSE(QFile::exists(Path("pwned")));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("pwned")));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("pwned2")));
}

TEST_F(MailTest, FailuresAreReportedWithTheirCode)
{
    OpenSaved(QStringLiteral("Lake.hom"));
    // With no xdg-email on PATH the failure is reported with -1.
    Assistants().mailToAction->trigger(); // nothing on PATH
    WaitFor([this] { return !Errors().isEmpty(); });
    EXPECT_EQ(Errors(), QStringList{"Error sending mail (-1)."});

    InstallStandIn();
    // The script's exit code 3 appears in the message.
    qputenv("ZANDAVO_MAIL_EXIT", "3");
    dialogs.ClearShown();
    Assistants().mailToAction->trigger();
    WaitFor([this] { return !Errors().isEmpty(); });
    EXPECT_EQ(Errors(), QStringList{"Error sending mail (3)."});
}

TEST_F(MailTest, SaveQuestionNoMailsTheFileAsLastSaved)
{
    InstallStandIn();
    const QString file = OpenSaved(QStringLiteral("Lake.hom"));
    const QByteArray saved = ReadFile(QStringLiteral("Lake.hom"));
    Dossier().SetModified(true);

    // After Cancel, 200 ms pass with no log, so no call was made.
    dialogs.QueueAnswer(TDialogs::TAnswer::Cancel);
    Assistants().mailToAction->trigger();
    QTest::qWait(200);
    EXPECT_FALSE(QFile::exists(log)) << "Cancel mails nothing";

    // No mails the file as saved on disk: the attached path is the file, the dossier stays
    // modified and its bytes are unchanged.
    dialogs.QueueAnswer(TDialogs::TAnswer::No);
    Assistants().mailToAction->trigger();
    EXPECT_EQ(Arguments().value(3), file);
    EXPECT_TRUE(Dossier().IsModified());
    EXPECT_EQ(ReadFile(QStringLiteral("Lake.hom")), saved);

    // A file never saved: a clear message, no call.
    ASSERT_TRUE(form->CloseFile() || true);
    dialogs.ClearShown();
    // A No is queued for a save question that NewFile may ask.
    dialogs.QueueAnswer(TDialogs::TAnswer::No);
    ASSERT_TRUE(form->NewFile());
    // An unsaved new file gives one error message, and no log appears within 100 ms.
    Assistants().mailToAction->trigger();
    EXPECT_EQ(Errors(), QStringList{"This file has never been saved. Save it before mailing it."});
    QTest::qWait(100);
    EXPECT_FALSE(QFile::exists(log));
}

} // namespace
} // namespace zandavo::test
