/*
 * Moves a window rectangle onto the screen it overlaps most or, when it overlaps none, onto the
 * nearest one, then shrinks it to fit that screen and shifts it inside. Screens with no area are
 * skipped; with no usable screen the window comes back unchanged.
 */
#include "shell/WindowPlacement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace pelix {

namespace {

std::int64_t overlap(const ScreenRect& a, const ScreenRect& b)
{
    // Edges are summed in 64 bits so that a position near the int limit plus a width cannot
    // overflow.
    const std::int64_t w = std::min<std::int64_t>(std::int64_t{a.x} + a.width, std::int64_t{b.x} + b.width) -
                           std::max(a.x, b.x);
    const std::int64_t h = std::min<std::int64_t>(std::int64_t{a.y} + a.height, std::int64_t{b.y} + b.height) -
                           std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// Squared distance between the two rectangles (0 when they touch).
std::int64_t gap(const ScreenRect& a, const ScreenRect& b)
{
    auto axis = [](std::int64_t lo1, std::int64_t len1, std::int64_t lo2, std::int64_t len2) -> std::int64_t {
        if (lo1 + len1 < lo2) return lo2 - (lo1 + len1);
        if (lo2 + len2 < lo1) return lo1 - (lo2 + len2);
        return 0;
    };
    const std::int64_t dx = axis(a.x, a.width, b.x, b.width), dy = axis(a.y, a.height, b.y, b.height);
    return dx * dx + dy * dy;
}

int place(int pos, int length, int areaPos, int areaLength)
{
    return std::clamp(pos, areaPos, areaPos + areaLength - length);
}

} // namespace

ScreenRect keepOnScreen(const ScreenRect& window, const std::vector<ScreenRect>& screens)
{
    const ScreenRect* best = nullptr;
    std::int64_t bestOverlap = 0, bestGap = std::numeric_limits<std::int64_t>::max();
    for (const ScreenRect& s : screens) {
        if (s.width <= 0 || s.height <= 0) continue;
        const std::int64_t o = overlap(window, s), g = gap(window, s);
        // Any overlap beats any gap; the gap decides only while no screen overlaps at all, and
        // ties keep the earlier screen.
        if (o > bestOverlap || (bestOverlap == 0 && o == 0 && g < bestGap)) {
            best = &s;
            bestOverlap = o;
            bestGap = g;
        }
    }
    if (!best) return window;
    ScreenRect r = window;
    // Clamping the size first keeps the upper bound given to place at or above the screen's start.
    r.width = std::clamp(r.width, 1, best->width);
    r.height = std::clamp(r.height, 1, best->height);
    // A window 400 wide at x 1900 on a screen from 0 and 1920 wide moves to x 1520, so its right
    // edge meets the screen's.
    r.x = place(r.x, r.width, best->x, best->width);
    r.y = place(r.y, r.height, best->y, best->height);
    return r;
}

} // namespace pelix
