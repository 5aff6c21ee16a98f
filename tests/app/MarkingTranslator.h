#pragma once

#include "MainFormFixture.h"
#include "PointsHomo.h"
#include "TFileText.h"
#include "TsFile.h"
#include "WindowTour.h"

#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <algorithm>

namespace zandavo::test {

// The mark a pseudo-translation puts before every text it translates.
inline const QString kMark = QStringLiteral("\u00a4");

// Whether the text is only points' names ("G1", " Axe1 - S1"), which are not translated.
inline bool IsPointNames(const QString &text)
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

// The pseudo-translation: every text, marked at both ends, so that each part of a text the
// program splits (a hint into its tool tip and status tip) keeps a mark. A caption without the
// mark is a text that did not go through the translation.
class TMarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        asked.insert(Key(QString::fromUtf8(context), QString::fromUtf8(sourceText)));
        return kMark + QString::fromUtf8(sourceText) + kMark;
    }
    static QString Key(const QString &context, const QString &source)
    {
        return context + QLatin1String(": ") + source;
    }
    // Every text the program asked to translate, "context: source".
    mutable QSet<QString> asked;
    bool isEmpty() const override { return false; }
};

// A main window made under the marking translation.
class MarkedMainFormTest : public WindowTourTest
{
protected:
    void SetUp() override
    {
        // Installed before any window is made: captions are translated when the windows are built.
        QCoreApplication::installTranslator(&marking);
        WindowTourTest::SetUp();
    }
    void TearDown() override
    {
        MainFormTest::TearDown();
        QCoreApplication::removeTranslator(&marking);
        // What the program translates is in the translation files, where lupdate found it: a
        // text whose call lupdate does not see would stay English in every language. Qt's own
        // texts (contexts "Q...") come with Qt; the survey grids translate the core's captions,
        // points' names among them, which are listed apart.
        QSet<QString> listed;
        for (const TTsMessage &message : ReadTsFile(QStringLiteral("fr")))
            listed.insert(TMarkingTranslator::Key(message.context, message.source));
        QStringList unlisted;
        for (const QString &key : std::as_const(marking.asked)) {
            if (!key.startsWith(QLatin1Char('Q')) && !key.startsWith(QLatin1String("SurveyGrid: "))
                && !key.endsWith(QLatin1String(": ")) && !listed.contains(key))
                unlisted << key;
        }
        unlisted.sort();
        EXPECT_EQ(unlisted.join(QLatin1Char('\n')).toStdString(), "");
    }

    TMarkingTranslator marking;
};

} // namespace zandavo::test
