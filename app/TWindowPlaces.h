#pragma once

#include <QRect>

namespace zandavo {

class TMainForm;
class TPanelSplitter;

// What the main window keeps between runs, read when it is built and written when it closes: the
// program settings, the recent files, the tool bar layout, the window's place and the element
// list panel's width; and where the window opens the first time.
class TWindowPlaces
{
public:
    static void Load(TMainForm &window, TPanelSplitter &splitter);
    static void Save(TMainForm &window, TPanelSplitter &splitter);

    // Where the window opens when no place is stored, on a screen whose free area is `area`.
    static QRect FirstRunPlace(const QRect &area);
};

} // namespace zandavo
