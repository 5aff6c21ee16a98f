#pragma once

#include "MainFormFixture.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace zandavo::test {

// The mark a pseudo-translation puts before every text it translates.
inline const QString kMark = QStringLiteral("\u00a4");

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
class MarkedMainFormTest : public MainFormTest
{
protected:
    void SetUp() override
    {
        // Installed before any window is made: captions are translated when the windows are built.
        QCoreApplication::installTranslator(&marking);
        MainFormTest::SetUp();
    }
    void TearDown() override
    {
        MainFormTest::TearDown();
        QCoreApplication::removeTranslator(&marking);
    }

    TMarkingTranslator marking;
};

} // namespace zandavo::test
