#pragma once
// Where the main window goes on the screens at hand: a stored position
// may name a monitor that is no longer there.

#include <vector>

namespace pelix {

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

// The window's rectangle (frame included) moved onto the available area
// of the screen it overlaps most, or the nearest one when it overlaps
// none: made no larger than that area, then moved the least distance that
// puts it wholly inside. With no screens the rectangle stays as it is.
ScreenRect keepOnScreen(const ScreenRect& window, const std::vector<ScreenRect>& screens);

} // namespace pelix
