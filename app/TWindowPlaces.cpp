#include "TWindowPlaces.h"

#include "AppSettingsKeys.h"
#include "DesignedSizes.h"
#include "IniHomologation.h"
#include "TDocumentController.h"
#include "TMainForm.h"
#include "TPanelSplitter.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <string>

namespace zandavo {

namespace {

// Designed sizes in logical pixels (Qt scales them for the screen).
constexpr int kDesignedWidth = 884;
constexpr int kDesignedHeight = 602;

} // namespace

void TWindowPlaces::Load(TMainForm &window, TPanelSplitter &splitter)
{
    TIniHomologation &ini = window.Ini();
    QSettings &places = window.Places();
    ini.Load();
    window.Documents().LoadRecentFiles();
    window.restoreState(places.value(kSettingToolbarLayout).toByteArray());

    const int panelWidth =
        int(ini.Store().ReadInteger(kSettingElementListWidth, kDesignedListPanelWidth));
    splitter.SetPanelWidth(panelWidth < 30 ? kDesignedListPanelWidth : panelWidth);
    const QByteArray place = places.value(kSettingMainWindowPlace).toByteArray();
    if (place.isEmpty() || !window.restoreGeometry(place)) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        window.setGeometry(FirstRunPlace(screen ? screen->availableGeometry() : QRect()));
    }
}

QRect TWindowPlaces::FirstRunPlace(const QRect &area)
{
    // A survey editor shows its options, the points grid and the measures grid with their
    // limits side by side from 1366 x 768 on; a smaller screen is filled, a larger one is not.
    const QSize wanted(1366, 768);
    const QSize designed(kDesignedWidth, kDesignedHeight);
    if (!area.isValid())
        return QRect(QPoint(0, 0), designed);
    QRect place(QPoint(0, 0), wanted.boundedTo(area.size()).expandedTo(designed));
    place.moveCenter(area.center());
    return place;
}

void TWindowPlaces::Save(TMainForm &window, TPanelSplitter &splitter)
{
    TIniHomologation &ini = window.Ini();
    QSettings &places = window.Places();
    ini.Save();
    window.Documents().SaveRecentFiles();
    places.setValue(kSettingToolbarLayout, window.saveState());
    places.setValue(kSettingMainWindowPlace, window.saveGeometry());
    ini.Store().WriteString(kSettingElementListWidth, std::to_string(splitter.PanelWidth()));
    ini.Store().Sync();
    places.sync();
}

} // namespace zandavo
