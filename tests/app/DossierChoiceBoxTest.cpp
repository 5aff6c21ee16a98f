// The dossier's drop-down list against Qt's own box: the same size without the size policy that
// makes the drop-down list at once, and, for a box that takes typed text, the same look, the same
// completion and the same typed text with a completer made on first focus.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCompleter>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "dossier/TDossierChoiceBox.h"

namespace zandavo {
namespace {

const QStringList kChoices = {QStringLiteral("FRA - France"), QStringLiteral("FIN - Finland"),
                              QStringLiteral("GER - Germany"),
                              QStringLiteral("GBR - Great Britain")};

TEST(DossierChoiceBox, SizedAsByMinimumContentsLengthWithIcon)
{
    struct TCase {
        bool typable;
        int length;
        const char *placeholder;
        int pointSize;
    };
    const TCase cases[] = {{false, 4, "", 8},
                           {false, 26, "", 8},
                           {true, 12, "", 8},
                           {true, 26, "", 15},
                           {false, 4, "A value that is none of the choices", 8},
                           {false, 12, "", 15}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.typable << " " << c.length << " " << c.placeholder << " " << c.pointSize);
        QWidget window;
        QFont font = window.font();
        font.setPointSize(c.pointSize);
        window.setFont(font);
        auto *ours = new TDossierChoiceBox(&window);
        auto *qts = new QComboBox(&window);
        qts->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        for (QComboBox *box : {static_cast<QComboBox *>(ours), qts}) {
            box->addItems(kChoices);
            box->setMinimumContentsLength(c.length);
            if (*c.placeholder) {
                box->setPlaceholderText(QString::fromLatin1(c.placeholder));
                box->setCurrentIndex(-1);
            }
        }
        if (c.typable) {
            ours->SetTypable();
            qts->setEditable(true);
        }
        EXPECT_EQ(ours->sizeHint(), qts->sizeHint());
        EXPECT_EQ(ours->minimumSizeHint(), qts->minimumSizeHint());
    }
}

// A box that takes typed text looks as Qt's editable box, completes as it does once focused, and
// takes a text that is none of its choices.
TEST(DossierChoiceBox, TypableBoxLooksCompletesAndTakesTextAsAnEditableBox)
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    layout->addWidget(new QLineEdit(&window)); // takes the focus when the window shows
    auto *ours = new TDossierChoiceBox(&window);
    auto *qts = new QComboBox(&window);
    for (QComboBox *box : {static_cast<QComboBox *>(ours), qts}) {
        box->addItems(kChoices);
        box->setMinimumContentsLength(14);
        box->setInsertPolicy(QComboBox::NoInsert);
        layout->addWidget(box);
    }
    ours->SetTypable();
    qts->setEditable(true);
    qts->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(ours->size(), qts->size());

    // Before it was ever focused: a chosen value and a typed one look alike.
    EXPECT_TRUE(ours->isEditable());
    EXPECT_EQ(ours->completer()->completionModel()->rowCount(), 0); // completes nothing yet
    for (const QString &shown : {kChoices[2], QStringLiteral("Atlantis")}) {
        for (QComboBox *box : {static_cast<QComboBox *>(ours), qts}) {
            box->setCurrentIndex(int(kChoices.indexOf(shown)));
            box->setEditText(shown);
        }
        EXPECT_EQ(ours->grab().toImage(), qts->grab().toImage()) << shown.toStdString();
    }

    // Typed after the focus: the same completions and the same choice on Return.
    struct TTyped {
        const char *keys;
        bool enter;
    };
    for (const TTyped typed : {TTyped{"g", false}, TTyped{"gb", true}, TTyped{"fi", true},
                               TTyped{"Atlantis", true}, TTyped{"f", true}}) {
        SCOPED_TRACE(typed.keys);
        QStringList texts;
        for (QComboBox *box : {static_cast<QComboBox *>(ours), qts}) {
            QSignalSpy changed(box, &QComboBox::currentTextChanged);
            box->setFocus();
            box->lineEdit()->selectAll();
            QTest::keyClicks(box->lineEdit(), QString::fromLatin1(typed.keys));
            if (typed.enter)
                QTest::keyClick(box->lineEdit(), Qt::Key_Return);
            texts << box->lineEdit()->text() + QLatin1Char('|') + box->lineEdit()->selectedText()
                         + QLatin1Char('|') + QString::number(box->currentIndex())
                         + QLatin1Char('|') + changed.constLast().at(0).toString();
        }
        EXPECT_EQ(texts[0], texts[1]);
    }
    EXPECT_EQ(ours->completer()->model(), ours->model());
    EXPECT_EQ(ours->completer()->completionMode(), QCompleter::InlineCompletion);
    ours->showPopup();
    EXPECT_EQ(ours->itemDelegate()->metaObject()->className(),
              qts->itemDelegate()->metaObject()->className());
    ours->hidePopup();
}

} // namespace
} // namespace zandavo
