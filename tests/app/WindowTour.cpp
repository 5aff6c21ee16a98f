#include "WindowTour.h"

#include "MarkingTranslator.h"
#include "PointsHomo.h"
#include "SurveyEditorFixture.h"
#include "TElementEditorFactory.h"
#include "TFormSerialReading.h"
#include "TSerialReadingWindow.h"
#include "TSurveyDateTimeEdit.h"
#include "assistants/TAssistantCommands.h"
#include "assistants/TFormStart.h"
#include "corrections/TFormCorrections.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>

namespace zandavo::test {

bool HoldsNoWords(const QString &text)
{
    static const QRegularExpression noWords(
        QStringLiteral("^[^A-Za-z]*$|^(cm|m)$|^(St|T)[0-9]-(St|T)[0-9]$|\\.theo$"));
    return noWords.match(text).hasMatch();
}

void VisitCaptions(const QWidget *window, const TCaptionVisit &visit)
{
    auto check = [&](const QString &text, const QObject *where, const char *what) {
        if (!text.isEmpty())
            visit(text, where, what);
    };
    // The main window's title is the product's and the file's name.
    if (window->isWindow() && !qobject_cast<const QMainWindow *>(window))
        check(window->windowTitle(), window, "title of");
    for (const QAction *action : window->findChildren<QAction *>()) {
        // Recent files show a file name, languages their own name; Qt's own line-edit actions
        // have no caption.
        if (action->isSeparator()
            || action->objectName().startsWith(QLatin1String("ActionRecentFile"))
            || action->objectName().startsWith(QLatin1String("ActionLanguage_")))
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
        // An editable list (a dossier's choices) holds data written into the element as shown;
        // the corrections window lists the file's other surveys by their names.
        if (list->isEditable() || list->objectName() == QLatin1String("ComboBoxOtherSurvey"))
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
}

void WindowTourTest::SetUp()
{
    MainFormTest::SetUp();
    // No look-up of the update server from the assistants.
    ini->SetAutoCheckUpdate(false);
}

TFormH *WindowTourTest::Survey(TElementType kind)
{
    EXPECT_TRUE(form->AddElement(kind)) << Errors().join(QLatin1Char('\n')).toStdString();
    return qobject_cast<TFormH *>(form->ShownEditor());
}

void WindowTourTest::TourEditors(const TLook &look)
{
    look(QStringLiteral("main window"), form.get());
    EXPECT_TRUE(form->NewFile());
    look(QStringLiteral("main window with a file"), form.get());
    int editors = 0;
    for (int kind = etUnknown + 1; kind < kElementTypeCount; ++kind) {
        if (!TElementEditorFactory::Creator(TElementType(kind)) || kind == etFormattedDossier)
            continue;
        EXPECT_TRUE(form->AddElement(TElementType(kind))) << kind;
        if (!form->ShownEditor()) {
            ADD_FAILURE() << "no editor of kind " << kind;
            continue;
        }
        ++editors;
        // Laid out as the user sees it, once the panels have followed their contents.
        QApplication::processEvents();
        const std::string_view name = KindName(TElementType(kind));
        look(QString::fromLatin1(name.data(), qsizetype(name.size())), form->ShownEditor());
    }
    EXPECT_EQ(editors, kElementTypeCount - 2);
}

void WindowTourTest::TourWindows(const TLook &look)
{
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
        {"corrections", [this] { Survey(etClassicSlalomCourse)->ShowCorrections(); },
         [this] {
             return static_cast<QWidget *>(
                 qobject_cast<TFormH *>(form->ShownEditor())->CorrectionsWindow());
         }},
    };
    for (const TWindowCase &window : cases) {
        bool opened = false;
        if (!window.shown) {
            WhenModal([&](QWidget *dialog) {
                opened = true;
                look(QString::fromLatin1(window.name), dialog);
                dialog->close();
            });
            window.open();
        } else {
            window.open();
            if (QWidget *shown = window.shown()) {
                opened = true;
                look(QString::fromLatin1(window.name), shown);
                shown->close();
            }
        }
        EXPECT_TRUE(opened) << window.name << " not opened";
    }
}

} // namespace zandavo::test
