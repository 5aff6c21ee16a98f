#pragma once

#include <QProxyStyle>

namespace zandavo {

// The program's style: the desktop's (or the one named by "-style"), whose pictures for the
// extension buttons of the menu bar and the tool bars are read when a button first shows them.
// Each bar makes that button at once, hidden unless the bar is too narrow, and the style reads
// each picture from image files at three sizes, loading every image format plug-in to find the
// reader: all this came before the window's first paint.
class TLazyIconStyle : public QProxyStyle
{
    Q_OBJECT

public:
    TLazyIconStyle() = default;

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

} // namespace zandavo
