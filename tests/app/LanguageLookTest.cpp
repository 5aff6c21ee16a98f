// Each shipped language as its user sees it: under the language's own translation (and Qt's),
// the main window, every editor and every window and dialog the menus and editors open show no
// text left in English where the language has a translation of it, and no text wider than the
// widget that shows it. Pictures of the survey editor, the 2026 dossier and the officials list in
// French and German, and the first page of a printed survey in Spanish, go to the build tree's
// screenshots folder (<language>-*.png).
#include "../output/PrintTestSupport.h"
#include "DossierPrint.h"
#include "HomologationDossier.h"
#include "PrintCommands.h"
#include "SurveyEditorFixture.h"
#include "TFileText.h"
#include "TsFile.h"
#include "WindowTour.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTranslator>
#include <QVBoxLayout>

namespace zandavo::test {
namespace {

const QString kTranslations = QStringLiteral(ZANDAVO_TEST_TRANSLATIONS);

// The English texts the language's file translates into other words.
QSet<QString> TranslatedSources(const QString &language)
{
    QSet<QString> sources;
    for (const TTsMessage &message : ReadTsFile(language)) {
        if (message.finished && !message.translation.isEmpty()
            && message.translation != message.source)
            sources.insert(message.source);
    }
    return sources;
}

// A caption as drawn: without its mnemonic marks ("&File" is drawn "File", "&&" as "&").
QString Drawn(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The widest line of the text in the widget's font.
int Advance(const QWidget *widget, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, widget->fontMetrics().horizontalAdvance(line));
    return widest;
}

// The labels, buttons, check boxes, group boxes and lists of a window whose text is wider than
// the room the widget gives it, each with the text's advance and that room.
QStringList ClippedTexts(const QWidget *window)
{
    QStringList clipped;
    auto check = [&](const QWidget *widget, const QString &text, int room) {
        const int advance = Advance(widget, text);
        if (!text.isEmpty() && advance > room)
            clipped << QStringLiteral("%1 %2: \"%3\" needs %4 px, has %5")
                           .arg(QString::fromLatin1(widget->metaObject()->className()),
                                widget->objectName(), text)
                           .arg(advance)
                           .arg(room);
    };
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || widget->width() <= 0)
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            if (!label->wordWrap() && !Qt::mightBeRichText(label->text()))
                check(label, label->buddy() ? Drawn(label->text()) : label->text(),
                      label->contentsRect().width() - 2 * label->margin());
        } else if (qobject_cast<const QCheckBox *>(widget)
                   || qobject_cast<const QRadioButton *>(widget)) {
            const auto *box = static_cast<const QAbstractButton *>(widget);
            // The indicator and its spacing come before the text.
            const int text = box->sizeHint().width() - Advance(box, Drawn(box->text()));
            check(box, Drawn(box->text()), box->width() - text);
        } else if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
            const int margin =
                button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            check(button, Drawn(button->text()), button->width() - margin - icon);
        } else if (const auto *group = qobject_cast<const QGroupBox *>(widget)) {
            check(group, Drawn(group->title()), group->width());
        } else if (const auto *scroll = qobject_cast<const QScrollArea *>(widget)) {
            // A panel that scrolls only up and down cuts what is wider than its view.
            if (scroll->widget() && scroll->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                && scroll->widget()->width() > scroll->viewport()->width())
                clipped << QStringLiteral("%1: its controls take %2 px, it shows %3")
                               .arg(scroll->objectName())
                               .arg(scroll->widget()->width())
                               .arg(scroll->viewport()->width());
        } else if (const auto *list = qobject_cast<const QComboBox *>(widget)) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.editable = list->isEditable();
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, list);
            check(list, list->currentText(), field.width());
        }
    }
    return clipped;
}

std::string Joined(const QStringList &lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

// The check itself sees a caption cut by its widget.
TEST(ClippedTexts, ACutLabelButtonCheckBoxAndListAreFound)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    const QString longer = QStringLiteral("Homologationsdossier der Wettkampfstrecke");
    auto *label = new QLabel(longer);
    auto *button = new QPushButton(longer);
    auto *box = new QCheckBox(longer);
    auto *list = new QComboBox;
    list->addItem(longer);
    for (QWidget *cut : std::initializer_list<QWidget *>{label, button, box, list}) {
        cut->setFixedWidth(60);
        layout->addWidget(cut);
    }
    layout->addWidget(new QLabel(QStringLiteral("Ok")));
    window.show();
    EXPECT_EQ(ClippedTexts(&window).size(), 4) << Joined(ClippedTexts(&window));
}

class LanguageLookTest : public WindowTourTest, public testing::WithParamInterface<const char *>
{
protected:
    void SetUp() override
    {
        language = QString::fromLatin1(GetParam());
        translated = TranslatedSources(language);
        // As the program installs them: Qt's own, English under the language's.
        if (qt.load(QStringLiteral("qtbase_") + language,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt);
        ASSERT_TRUE(english.load(QStringLiteral("zandavo_en"), kTranslations));
        ASSERT_TRUE(own.load(QStringLiteral("zandavo_") + language, kTranslations));
        QCoreApplication::installTranslator(&english);
        QCoreApplication::installTranslator(&own);
        WindowTourTest::SetUp();
        // The smallest screen the program is made for.
        form->resize(1366, 768);
    }
    void TearDown() override
    {
        WindowTourTest::TearDown();
        QCoreApplication::removeTranslator(&own);
        QCoreApplication::removeTranslator(&english);
        QCoreApplication::removeTranslator(&qt);
    }

    // The captions of a window still in English where the language translates them.
    QStringList EnglishCaptions(const QWidget *window) const
    {
        QStringList english;
        VisitCaptions(window, [&](const QString &text, const QObject *where, const char *what) {
            if (translated.contains(text))
                english << QLatin1String(what) + QLatin1Char(' ') + where->objectName()
                               + QLatin1String(": ") + text;
        });
        return english;
    }

    void Look(const QString &name, QWidget *window) const
    {
        EXPECT_EQ(Joined(EnglishCaptions(window)), "")
            << language.toStdString() << ' ' << name.toStdString();
        EXPECT_EQ(Joined(ClippedTexts(window)), "")
            << language.toStdString() << ' ' << name.toStdString();
    }

    QString Shot(const char *what) const
    {
        return QStringLiteral("%1-%2.png").arg(language, QLatin1String(what));
    }

    QString language;
    QSet<QString> translated;
    QTranslator qt;
    QTranslator english;
    QTranslator own;
};

TEST_P(LanguageLookTest, EveryWindowIsTranslatedAndNothingIsClipped)
{
    // A language's file that translates next to nothing would make this test pass on nothing.
    EXPECT_GT(translated.size(), 500) << language.toStdString();
    TourEditors([this](const QString &name, QWidget *shown) { Look(name, shown); });
    TourWindows([this](const QString &name, QWidget *window) { Look(name, window); });
}

TEST_P(LanguageLookTest, PicturesOfTheMainEditorsAndAPrintedSurvey)
{
    OpenPrintCourses();
    form->ShowElement(&Dossier().Element(1));
    QApplication::processEvents();
    SaveScreenshot(form.get(), Shot("survey-editor"));
    // With its readings and results, as a surveyed course shows them.
    EXPECT_EQ(Joined(ClippedTexts(form.get())), "");
    ASSERT_TRUE(form->AddElement(etClassicDossier2026));
    QApplication::processEvents();
    SaveScreenshot(form.get(), Shot("dossier"));
    ASSERT_TRUE(form->AddElement(etOfficials));
    QApplication::processEvents();
    SaveScreenshot(form.get(), Shot("officials"));

    // The survey of three stations printed, its first page drawn as a picture.
    const QString pdf = Path(QStringLiteral("survey.pdf"));
    PrintElementDocument({TPrintTarget::Pdf, pdf, nullptr}, Dossier().Element(1),
                         form->PrintSettings());
    const QString picture = QStringLiteral(ZANDAVO_TEST_BINARY_DIR "/screenshots/")
                            + QStringLiteral("%1-survey-print").arg(language);
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                  QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                  QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, picture});
    ASSERT_TRUE(render.waitForFinished(30000));
    EXPECT_EQ(render.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(picture + QStringLiteral(".png")));
    // The page is in the language: a caption of the survey's options in its words.
    const QString options = QCoreApplication::translate("TUserTexts", "Homologation level");
    EXPECT_NE(options, QStringLiteral("Homologation level"));
    EXPECT_TRUE(PdfText(pdf).contains(options)) << options.toStdString();
}

// Every element of a file with surveys of each layout, a 2026 dossier and an officials list
// printed in the language: no text runs off its page or over another text.
TEST_P(LanguageLookTest, PrintoutsKeepTheirTextsApart)
{
    RegisterDossierPrinters(form->PrintSettings(), ini->DataFolders());
    OpenPrintCourses();
    ASSERT_TRUE(form->AddElement(etClassicDossier2026));
    ASSERT_TRUE(form->AddElement(etOfficials));
    form->StoreShownEditor();
    for (int e = 0; e < Dossier().Count(); ++e) {
        const THomologationElement &element = Dossier().Element(e);
        if (!CanPrintElement(element.Kind(), form->PrintSettings()))
            continue;
        std::vector<TPrintItem> items;
        THomologationPrint page(TPrintTarget::Pdf, Path(QStringLiteral("apart.pdf")), nullptr);
        page.SetRecorder(&items);
        page.BeginDoc();
        PrintElementTo(page, element, form->PrintSettings());
        if (HasSketch(element.Kind()))
            PrintSketchTo(page, element, form->PrintSettings());
        page.EndDoc();
        const std::vector<TPrintItem> pages = ItemsOfKind(items, TPrintItem::ikPage);
        std::vector<TPrintItem> texts;
        for (const TPrintItem &item : items) {
            if ((item.kind == TPrintItem::ikText || item.kind == TPrintItem::ikSketchText
                 || item.kind == TPrintItem::ikFooter)
                && !item.text.trimmed().isEmpty())
                texts.push_back(item);
        }
        const std::string name = TFileText::ToUtf8(element.ElementCaption());
        for (std::size_t a = 0; a < texts.size(); ++a) {
            const QRectF paper = pages[std::size_t(texts[a].page - 1)].mm;
            EXPECT_TRUE(paper.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(texts[a].mm.normalized()))
                << name << ": " << texts[a].text.toStdString() << " runs off the page";
            for (std::size_t b = a + 1; b < texts.size(); ++b) {
                if (texts[a].page == texts[b].page) {
                    EXPECT_FALSE(texts[a].ink.intersects(texts[b].ink))
                        << name << ": " << texts[a].text.toStdString() << " / "
                        << texts[b].text.toStdString();
                }
            }
        }
    }
}

// The survey editor, the 2026 dossier and the officials list at the largest zoom, where the
// longer words of a language have the least room.
TEST_P(LanguageLookTest, NothingIsClippedAtTheLargestZoom)
{
    OpenPrintCourses();
    const auto zoomed = [this](const char *what) {
        for (int i = 0; i < 5; ++i)
            form->ShownEditor()->ZoomIn();
        QApplication::processEvents();
        EXPECT_GT(form->ShownEditor()->Zoom(), 1.9) << what;
        EXPECT_EQ(Joined(ClippedTexts(form.get())), "") << language.toStdString() << ' ' << what;
    };
    form->ShowElement(&Dossier().Element(1));
    zoomed("survey editor");
    ASSERT_TRUE(form->AddElement(etClassicDossier2026));
    zoomed("2026 dossier");
    ASSERT_TRUE(form->AddElement(etOfficials));
    zoomed("officials list");
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageLookTest, testing::Values("fr", "de", "es", "it"),
                         [](const testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param);
                         });

} // namespace
} // namespace zandavo::test
