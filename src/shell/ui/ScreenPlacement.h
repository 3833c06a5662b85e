#pragma once
// A window's frame on the screens at hand, for every top-level window that
// keeps a stored place: the main window and the windows that remember
// where they stood.

#include "shell/WindowPlacement.h"

#include <QSize>

#include <vector>

class QWidget;

namespace pelix {

// The available area of each screen.
std::vector<ScreenRect> availableScreens();
// The frame's size beyond the window's own (title bar and borders): what
// the window manager gave it, or before it has a frame, a title bar and a
// thin border allowed for.
QSize frameExtras(const QWidget& w);
// Moves the window, frame included, wholly onto the available area of the
// screen it overlaps most (keepOnScreen), shrinking it where it does not fit.
void keepFrameOnScreen(QWidget& w);

} // namespace pelix
