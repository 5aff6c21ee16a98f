#pragma once

#include "HomologationElement.h"
#include "IniHomologation.h"
#include "MemorySettingsStore.h"
#include "SurveyResults.h"
#include "TFormH.h"
#include "dialogs/TScriptedDialogs.h"
#include "grid/TzqStringGrid.h"

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zandavo::test {

// The content lines of a fixture file under tests/fixtures/<path>.
std::vector<std::string> FixtureLines(const char *path);
QString FixturePath(const char *path);
// Saves a picture of the widget under build/screenshots.
void SaveScreenshot(QWidget *widget, const QString &name);
// The same with a pop-up list drawn where it stands over the widget.
void SaveScreenshotWithPopup(QWidget *widget, QWidget *popup, const QString &name);
// The element's editor in a new window of the size: created by the factory, given the services,
// loaded from the element's lines and shown. Null when the kind has no editor.
TFormElement *ShowEditor(THomologationElement &element, std::unique_ptr<QWidget> &window,
                         QSize size, const TEditorServices &services);
// Runs `act` on the modal dialog that the next call opens, from inside its event loop.
void WhenModal(const std::function<void(QWidget *)> &act);
// "%.10Lg", or "none" for NoValue.
std::string ValueText(long double x);

// A survey editor of one element in its own window, with scripted messages and settings in memory.
class SurveyEditorTest : public testing::Test
{
protected:
    void TearDown() override;

    void Open(TElementType kind, const std::vector<std::string> &lines = {});

    TzqStringGrid *Points() const { return editor->PointsGrid(); }
    TzqStringGrid *Mesures() const { return editor->MesuresGrid(); }
    TSurveyElement &Survey() const { return editor->Survey(); }
    int Row(const char *point) const { return editor->RowOfPoint(Survey().FindPoint(point)); }
    QString Cell(int col, const char *point) const { return Points()->Cells(col, Row(point)); }
    template <class T>
    T *Find(const char *name) const
    {
        return editor->findChild<T *>(QLatin1String(name));
    }

    // Types into a points-grid cell as the user does, and commits with Return.
    void Type(int col, int row, const QString &text);
    // Types into a line edit and leaves it with Tab.
    void TypeInto(class QLineEdit *edit, const QString &text);
    // Measures-grid rows with a coloured value cell, by caption.
    QStringList ColouredMesures() const;
    bool CornerColoured() const { return Mesures()->GridModel()->CellBackground(0, 0).isValid(); }

    TMemorySettingsStore store;
    TIniHomologation ini{store};
    TScriptedDialogs dialogs;
    std::unique_ptr<THomologationElement> element;
    std::unique_ptr<QWidget> window;
    TFormH *editor = nullptr;
};

} // namespace zandavo::test
