/*
 * Fits a top-level window, including its title bar and borders, onto the available screen area.
 * availableScreens collects each screen's usable area. frameExtras measures the frame, or
 * estimates it before one exists. keepFrameOnScreen places the outer rectangle with keepOnScreen
 * and then converts it back to an inner size.
 */
#include "shell/ui/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace pelix {

namespace {

// Used only for the estimate when no frame has been measured yet.
constexpr int FrameBorder = 4;  // pixels, a window manager's frame at the sides and bottom

} // namespace

std::vector<ScreenRect> availableScreens()
{
    std::vector<ScreenRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect a = screen->availableGeometry();
        screens.push_back({a.x(), a.y(), a.width(), a.height()});
    }
    return screens;
}

QSize frameExtras(const QWidget& w)
{
    // Before the window manager has framed the window, the frame geometry equals the widget's, so
    // the difference is zero.
    const QSize known = w.frameGeometry().size() - w.size();
    if (known.width() > 0 || known.height() > 0) return known;
    // The estimate: with a 4-pixel border, the width gains 8 and the height gains the style's
    // title bar height plus 4.
    return QSize(2 * FrameBorder, w.style()->pixelMetric(QStyle::PM_TitleBarHeight) + FrameBorder);
}

void keepFrameOnScreen(QWidget& w)
{
    const QSize extras = frameExtras(w);
    // The outer rectangle starts at the window's position, which for a top-level widget is the
    // frame's corner.
    const ScreenRect r =
        keepOnScreen({w.x(), w.y(), w.width() + extras.width(), w.height() + extras.height()}, availableScreens());
    // The frame allowance is subtracted again, since resize takes the inner size while move takes
    // the frame position.
    w.resize(r.width - extras.width(), r.height - extras.height());
    w.move(r.x, r.y);
}

} // namespace pelix
