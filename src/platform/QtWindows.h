#pragma once
// The program's windows as the desktop shows them: the window a box or a
// viewer belongs to, and the read-only text window that shows a file when
// the desktop has no program for it.

#include <QString>

class QWidget;

namespace pelix {

// The program's topmost visible window: the active window when there is
// one, otherwise the modal dialog in front, otherwise the dialog in front
// of the main window, otherwise the main window. A window named in
// `except` (the notice window, say) is passed over. nullptr only when no
// window of the program is visible at all.
QWidget* topmostWindow(const QWidget* except = nullptr);

// The width a window's whole title needs in the title bar (bold, beside
// the frame's icon and buttons).
int titleBarWidth(const QWidget& window);
// Makes a small window no narrower than its whole title needs, so that it
// does not show its name cut in the middle.
void keepTitleReadable(QWidget& window);

// Shows a text file in the program's own read-only window: fixed-width
// font, the file's path in the caption, not modal, closed by its Close
// button or the window's close box. Showing the same file again reloads
// the open window and brings it to the front. The bytes are shown as the
// file holds them (Latin-1); a file that cannot be read shows the reason.
// The window's object name is "PelixTextWindow", its text "TextView".
QWidget* showTextWindow(const QString& path);

} // namespace pelix
