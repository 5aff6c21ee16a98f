#pragma once

#include "MainFormFixture.h"
#include "PointsHomo.h"
#include "TFileText.h"
#include "WindowTour.h"

#include <QCoreApplication>
#include <QSet>
#include <QString>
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
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return kMark + QString::fromUtf8(sourceText) + kMark;
    }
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
    }

    TMarkingTranslator marking;
};

} // namespace zandavo::test
