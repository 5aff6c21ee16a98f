// Every caption the user sees goes through the translation: under a translator that marks each
// text it translates, every caption, title, tip and list item of the main window, of every
// editor and of every window and dialog they open, and every message, carries the mark. A text
// without it was left out of tr(). Pictures of the windows so marked go to the build tree's
// screenshots folder (marked-*.png), for a look at longer texts.
#include "MainFormFixture.h"
#include "MarkingTranslator.h"
#include "PointsHomo.h"
#include "SurveyEditorFixture.h"
#include "TFileText.h"
#include "TFormBuoyDiam.h"
#include "TFormH.h"
#include "TFormSerialReading.h"
#include "TSerialReadingWindow.h"
#include "TSurveyDateTimeEdit.h"
#include "TTranslations.h"
#include "TUserTexts.h"
#include "assistants/TAssistantCommands.h"
#include "assistants/TFormStart.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTranslator>

#include <algorithm>

namespace zandavo::test {
namespace {

// Whether the text is only points' names ("G1", " Axe1 - S1"), which are not translated.
bool IsPointNames(const QString &text)
{
    static const QSet<QString> names = [] {
        QSet<QString> all;
        for (int i = 0; i < kPointCount; ++i)
            all.insert(TFileText::ToDisplay(PointLabel(i)));
        return all;
    }();
    const QStringList parts = text.trimmed().split(QStringLiteral(" - "));
    return std::all_of(parts.begin(), parts.end(),
                       [](const QString &part) { return names.contains(part); });
}

// The captions a window shows in its title, menus, actions, tabs, labels, buttons, group boxes,
// lists, column headings, tool tips and status tips that lack the mark, each with where it is.
QStringList UnmarkedCaptions(const QWidget *window)
{
    QStringList unmarked;
    auto check = [&](const QString &text, const QObject *where, const char *what) {
        // A caption that is only digits, signs or units is no text to translate.
        // Station pairs ("St1-St2") and instrument files ("Nikon.theo") are names, not words.
        static const QRegularExpression noWords(
            QStringLiteral("^[^A-Za-z]*$|^(cm|m)$|^(St|T)[0-9]-(St|T)[0-9]$|\\.theo$"));
        if (!text.isEmpty() && !text.contains(kMark) && !noWords.match(text).hasMatch())
            unmarked << QLatin1String(what) + QLatin1Char(' ') + where->objectName()
                            + QLatin1String(": ") + text;
    };
    // The main window's title is the product's and the file's name.
    if (window->isWindow() && !qobject_cast<const QMainWindow *>(window))
        check(window->windowTitle(), window, "title of");
    for (const QAction *action : window->findChildren<QAction *>()) {
        // Recent files show a file name; Qt's own line-edit actions have no caption.
        if (action->isSeparator()
            || action->objectName().startsWith(QLatin1String("ActionRecentFile")))
            continue;
        check(action->text(), action, "action");
        check(action->toolTip() == action->text() ? QString() : action->toolTip(), action,
              "tool tip of");
        check(action->statusTip(), action, "status tip of");
    }
    for (const QMenu *menu : window->findChildren<QMenu *>())
        check(menu->title(), menu, "menu");
    for (const QTabBar *tabs : window->findChildren<QTabBar *>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            check(tabs->tabText(i), tabs->parent(), "tab of");
            check(tabs->tabToolTip(i), tabs->parent(), "tab tip of");
        }
    }
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        // Labels that show a value (an object name "Label...") and the product's name.
        if (!label->objectName().startsWith(QLatin1String("Label"))
            && label->objectName() != QLatin1String("ProductName"))
            check(label->text(), label, "label");
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        // The tool buttons a tab bar or a scroll area makes for itself have no caption; a
        // recent file's button shows its file name.
        if (!qobject_cast<const QTabBar *>(button->parent())
            && !button->objectName().startsWith(QLatin1String("ButtonRecent")))
            check(button->text(), button, "button");
    }
    for (const QGroupBox *box : window->findChildren<QGroupBox *>())
        check(box->title(), box, "group box");
    for (const QComboBox *list : window->findChildren<QComboBox *>()) {
        // An editable list (a dossier's choices) holds data written into the element as shown.
        if (list->isEditable())
            continue;
        for (int i = 0; i < list->count(); ++i)
            check(list->itemText(i), list, "list item of");
    }
    for (const QHeaderView *header : window->findChildren<QHeaderView *>()) {
        if (header->isHidden() || !header->model())
            continue;
        for (int i = 0; i < header->count(); ++i) {
            const QString heading =
                header->model()->headerData(i, header->orientation()).toString();
            // A measure between two points is captioned with their names.
            if (!IsPointNames(heading))
                check(heading, header, "heading of");
        }
    }
    // A date box's placeholder is the locale's date form, which the locale translates.
    for (const QLineEdit *edit : window->findChildren<QLineEdit *>())
        if (!qobject_cast<const TSurveyDateTimeEdit *>(edit))
            check(edit->placeholderText(), edit, "placeholder of");
    QList<const QWidget *> widgets{window};
    for (const QWidget *widget : window->findChildren<QWidget *>())
        widgets << widget;
    for (const QWidget *widget : widgets) {
        // A recent file's tip is its path; a value's label tells more of its value.
        if (widget->objectName().startsWith(QLatin1String("ButtonRecent"))
            || widget->objectName().startsWith(QLatin1String("Label")))
            continue;
        check(widget->toolTip(), widget, "tool tip of");
        check(widget->statusTip(), widget, "status tip of");
    }
    return unmarked;
}

// The picture of a window under the marking translation, for a look at longer texts.
QString ShotName(const char *window)
{
    return QStringLiteral("marked-%1.png")
        .arg(QString::fromLatin1(window).replace(QLatin1Char(' '), QLatin1Char('-')));
}

std::string Joined(const QStringList &lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

class TranslationTest : public MarkedMainFormTest
{
protected:
    void SetUp() override
    {
        MarkedMainFormTest::SetUp();
        // No look-up of the update server from the assistants.
        ini->SetAutoCheckUpdate(false);
    }

    // The shown survey editor, after adding an element of the kind.
    TFormH *Survey(TElementType kind)
    {
        EXPECT_TRUE(form->AddElement(kind)) << Joined(Errors());
        return qobject_cast<TFormH *>(form->ShownEditor());
    }
};

TEST_F(TranslationTest, EveryCaptionOfTheMainWindowAndTheEditorsIsTranslated)
{
    ASSERT_FALSE(form->menuBar()->actions().isEmpty());
    EXPECT_TRUE(form->menuBar()->actions().first()->text().startsWith(kMark));
    EXPECT_EQ(Joined(UnmarkedCaptions(form.get())), "");

    ASSERT_TRUE(form->NewFile());
    EXPECT_EQ(Joined(UnmarkedCaptions(form.get())), "") << "with a file open";
    // The editor of every kind: those the New element commands add and the older dossier forms,
    // which only a file brings. The formatted dossier shows the form of a template file in the
    // data folder, whose texts are that file's (a translated form is a translated template).
    int editors = 0;
    for (int kind = etUnknown + 1; kind < kElementTypeCount; ++kind) {
        if (!TElementEditorFactory::Creator(TElementType(kind)) || kind == etFormattedDossier)
            continue;
        ASSERT_TRUE(form->AddElement(TElementType(kind))) << kind << ' ' << Joined(Errors());
        ASSERT_NE(form->ShownEditor(), nullptr) << kind;
        ++editors;
        EXPECT_EQ(Joined(UnmarkedCaptions(form->ShownEditor())), "")
            << form->ShownEditor()->metaObject()->className() << " of "
            << KindName(TElementType(kind));
        if (kind == etClassicSlalomCourse)
            SaveScreenshot(form.get(), ShotName("slalom course"));
    }
    EXPECT_EQ(editors, kElementTypeCount - 2);

    for (TPointKind kind : {pkGuideBuoy, pkSkierBuoy, pkJumpBoxBuoy}) {
        TFormBuoyDiam buoys(kind, 0, 0, form.get());
        EXPECT_EQ(Joined(UnmarkedCaptions(&buoys)), "") << "buoy diameters of kind " << int(kind);
        // Its heading names the kind of points.
        EXPECT_TRUE(
            buoys.findChild<QLabel *>(QStringLiteral("LabelHeading"))->text().startsWith(kMark));
    }
}

// Every window and dialog the menus and the editors' buttons open, as the user opens them.
TEST_F(TranslationTest, EveryWindowAndDialogIsTranslated)
{
    ASSERT_TRUE(form->NewFile());
    struct TWindowCase {
        const char *name;
        // Opens the window; a modal dialog is looked at while it runs, then closed.
        std::function<void()> open;
        // The window left open, for a window that is not modal.
        std::function<QWidget *()> shown;
    };
    auto trigger = [this](const char *action) {
        return [this, action] { Action(action)->trigger(); };
    };
    auto topLevel = [](const char *className) {
        return [className]() -> QWidget * {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && window->inherits(className))
                    return window;
            }
            return nullptr;
        };
    };
    const TWindowCase cases[] = {
        {"about", trigger("ActionAbout"), nullptr},
        {"new file assistant", trigger("ActionNewFileWizard"), nullptr},
        {"update check", trigger("ActionCheckUpdate"), nullptr},
        {"start assistant", trigger("ActionStart"),
         [this] { return form->Assistants().StartAssistant(); }},
        {"user guide", trigger("ActionUserGuide"), topLevel("zandavo::THelpWindow")},
        {"serial reading", trigger("ActionSerialReading"),
         [this] { return form->SerialReading().Window(); }},
        {"ropes and speeds", [this] { Survey(etCableskiCourse4)->EditCableskiRopesAndSpeeds(); },
         nullptr},
        {"audio slalom ropes", [this] { Survey(etAudioSlalomCourse)->EditAudioSlalomRopes(); },
         nullptr},
        {"guide buoy diameters",
         [this] { Survey(etClassicSlalomCourse)->EditBuoyDiameters(pkGuideBuoy); }, nullptr},
        {"sketch",
         [this] {
             Survey(etClassicSlalomCourse);
             Action("ActionDisplaySketch")->trigger();
         },
         topLevel("zandavo::TFormDraw")},
    };
    for (const TWindowCase &window : cases) {
        QStringList unmarked{QStringLiteral("not opened")};
        if (!window.shown) {
            WhenModal([&](QWidget *dialog) {
                unmarked = UnmarkedCaptions(dialog);
                SaveScreenshot(dialog, ShotName(window.name));
                dialog->close();
            });
            window.open();
        } else {
            window.open();
            if (QWidget *shown = window.shown()) {
                unmarked = UnmarkedCaptions(shown);
                SaveScreenshot(shown, ShotName(window.name));
                shown->close();
            }
        }
        EXPECT_EQ(Joined(unmarked), "") << window.name;
    }

    // The file dialogs' titles and filters: open, save as, print to PDF and the editors' PDF.
    dialogs.ClearShown();
    Action("ActionOpenDossier")->trigger();
    Action("ActionSaveDossierAs")->trigger();
    Action("ActionPrintFileToPdf")->trigger();
    ASSERT_TRUE(form->AddElement(etClassicDossier2026));
    QTest::mouseClick(form->ShownEditor()->findChild<QPushButton *>(
                          QStringLiteral("ButtonExportToPDF")),
                      Qt::LeftButton);
    QStringList unmarked;
    for (const TScriptedDialogs::TShown &shown : dialogs.Shown()) {
        for (const QString &text : {shown.options.title, shown.options.filter}) {
            if (!text.contains(kMark))
                unmarked << text;
        }
    }
    EXPECT_GE(dialogs.Shown().size(), 4);
    EXPECT_EQ(Joined(unmarked), "");

    // Messages and questions: a missing file, mailing a file never saved, a dropped file without
    // points, a name the file cannot store.
    dialogs.ClearShown();
    EXPECT_FALSE(form->OpenFile(Path("Missing.hom")));
    form->Assistants().MailFile({});
    WriteFile("NoPoints.txt", "no points here\r\n");
    Survey(etClassicSlalomCourse)->DropFile(Path("NoPoints.txt"));
    Rename(CurrentRow(), QStringLiteral("Course \u4e00"));
    unmarked.clear();
    for (const TScriptedDialogs::TShown &shown : dialogs.Shown()) {
        if (!shown.text.contains(kMark))
            unmarked << shown.text;
    }
    EXPECT_GE(dialogs.Shown().size(), 4);
    EXPECT_EQ(Joined(unmarked), "");
}

// The texts the core makes are looked up by the core's English text, so an untranslated one reads
// exactly as the core (and the command-line tool) writes it.
TEST(UserTexts, TheSourceTextsAreTheCoresEnglishTexts)
{
    for (int k = 0; k < int(TTextKey::Count); ++k) {
        const TTextKey key = TTextKey(k);
        EXPECT_FALSE(EnglishText(key).empty()) << k;
        EXPECT_EQ(TUserTexts::SourceText(key), QString::fromLatin1(EnglishText(key))) << k;
    }
    const TText explanation{TTextKey::MeasureAboveLimits,
                            {"1.5 m", TTextKey::LevelNormal, "0.1", "0.2 m", "0.15 m"}};
    EXPECT_EQ(TUserTexts::Text(explanation), QString::fromLatin1(EnglishText(explanation)));
    // A typed text in an argument is not read as a place of the next one.
    const TText date{TTextKey::InvalidDateTime, {"%2 \xB0"}};
    EXPECT_EQ(TUserTexts::Text(date), QStringLiteral("'%2 \u00b0' is not a valid date and time"));
    EXPECT_EQ(EnglishText(date), "'%2 \xB0' is not a valid date and time");
}

// The built program's translations are found beside it for a language that has one, and a
// language without one leaves the texts as they are.
TEST(TranslationFiles, TheUsersLanguageIsLoadedWhenOneExists)
{
    QStringList folders = TTranslations::Folders();
    ASSERT_FALSE(folders.isEmpty());
    QTranslator french;
    EXPECT_TRUE(french.load(QLocale(QLocale::French, QLocale::France), QStringLiteral("zandavo"),
                            QStringLiteral("_"), ZANDAVO_TEST_TRANSLATIONS));
    QTranslator klingon;
    EXPECT_FALSE(klingon.load(QLocale(QLocale::Japanese), QStringLiteral("zandavo"),
                              QStringLiteral("_"), ZANDAVO_TEST_TRANSLATIONS));
}

} // namespace
} // namespace zandavo::test
