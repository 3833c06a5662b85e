/*
 * Stores and restores a widget's size, position and window state as keys of an ini section,
 * converting at a fixed 15 twips per pixel. Restoring reads each key on its own, so a missing or
 * unreadable key leaves that part of the geometry as it is. Saving writes the five keys in a fixed
 * order.
 */
#include "link/ui/WindowGeometry.h"

#include "database/Settings.h"
#include "platform/NumberText.h"
#include "shell/ShellSettings.h"

#include <QWidget>

#include <cmath>
#include <optional>

namespace pelix {

namespace {

constexpr double TwipsPerPixel = 15.0;
constexpr double MaxPixels = 20000.0;

// Reads one key as twips and divides by 15, so "3000" gives 200 pixels; a non-number, a non-finite
// result or anything beyond 20000 pixels in size yields no value.
std::optional<int> storedPixels(const std::string& section, const char* key, const std::string& ini)
{
    const std::string text = ReadSetting(section, key, ini);
    if (!isNumber(text)) return std::nullopt;
    const double px = leadingNumber(text) / TwipsPerPixel;
    if (!std::isfinite(px) || std::fabs(px) > MaxPixels) return std::nullopt;
    return static_cast<int>(px);
}

} // namespace

void applyWindowGeometry(QWidget& window, const std::string& section)
{
    const std::string ini = pelixIniPath();
    // Width and height must be positive, while top and left below also accept zero and negative
    // values.
    if (auto w = storedPixels(section, "Window Width", ini); w && *w > 0) window.resize(*w, window.height());
    if (auto h = storedPixels(section, "Window Height", ini); h && *h > 0) window.resize(window.width(), *h);
    if (auto top = storedPixels(section, "Window Top", ini)) window.move(window.x(), *top);
    if (auto left = storedPixels(section, "Window Left", ini)) window.move(*left, window.y());
    const std::string state = ReadSetting(section, "Window State", ini);
    if (state == "1") window.setWindowState(Qt::WindowMinimized);
    else if (state == "2") window.setWindowState(Qt::WindowMaximized);
}

void writeWindowGeometry(const QWidget& window, const std::string& section)
{
    const std::string ini = pelixIniPath();
    const Qt::WindowStates s = window.windowState();
    const bool normal = !(s & (Qt::WindowMinimized | Qt::WindowMaximized));
    // A minimised or maximised window saves its normal geometry, so the next restore gets the
    // un-maximised rectangle.
    const QRect r = normal ? QRect(window.pos(), window.size()) : window.normalGeometry();
    const int state = (s & Qt::WindowMinimized) ? 1 : (s & Qt::WindowMaximized) ? 2 : 0;
    // 200 pixels becomes "3000".
    auto twips = [](int px) { return std::to_string(px * static_cast<int>(TwipsPerPixel)); };
    // Columns: key, value written.
    const std::pair<const char*, std::string> keys[] = {
        {"Window Width", twips(r.width())}, {"Window Height", twips(r.height())}, {"Window Top", twips(r.y())},
        {"Window Left", twips(r.x())},      {"Window State", std::to_string(state)},
    };
    for (const auto& [key, value] : keys)
        if (!WriteSetting(section, key, value, ini)) break;
}

} // namespace pelix
