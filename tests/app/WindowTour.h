#pragma once

#include "MainFormFixture.h"
#include "TFormH.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace zandavo::test {

// What a caption is: a window title, an action, a label... and the object that shows it.
using TCaptionVisit =
    std::function<void(const QString &text, const QObject *where, const char *what)>;

// Visits the captions a window shows in its title, menus, actions, tabs, labels, buttons, group
// boxes, lists, column headings, placeholders, tool tips and status tips, leaving out what shows
// a value or a name (recent files, languages, "Label..." value labels, editable lists, points'
// names in headings).
void VisitCaptions(const QWidget *window, const TCaptionVisit &visit);

// Whether a caption holds no word to translate: digits, signs, units, station pairs ("St1-St2")
// and instrument files ("Nikon.theo").
bool HoldsNoWords(const QString &text);

// The main window with a file open, taken round every editor and every window and dialog the
// menus and editors' buttons open, as the user opens them.
class WindowTourTest : public MainFormTest
{
protected:
    using TLook = std::function<void(const QString &name, QWidget *window)>;

    void SetUp() override;
    // The main window, then the editor of every kind the New element commands add and of the
    // older dossier forms, each shown in the main window (the formatted dossier shows a template
    // file's texts and is left out).
    void TourEditors(const TLook &look);
    // Every window and dialog; a modal one is looked at while it runs, then closed.
    void TourWindows(const TLook &look);
    // The shown survey editor, after adding an element of the kind.
    TFormH *Survey(TElementType kind);
};

} // namespace zandavo::test
