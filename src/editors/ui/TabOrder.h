#pragma once
// Tab in reading order. The order comes from where the controls stand once
// the window is laid out: down a column, then the top of the next column;
// a frame (any widget holding controls) is read whole before what follows
// it; a container marked as a grid of rows is read row by row; a control
// marked to come first (a page's selector) leads its frame. The window keeps
// the order as pages are shown, controls appear or the window is resized.

#include <QList>

class QWidget;

namespace pelix {

// Keeps the Tab order of `root`'s controls (root itself or a window)
// in reading order from its first showing on.
void keepReadingOrder(QWidget* root);

// Marks a container whose controls form a grid of rows: read row by row.
void readByRows(QWidget* container);
// Marks a control that comes before the other controls of its frame.
void readFirst(QWidget* control);

// The names of the marks, as properties of the widgets.
inline constexpr const char* ReadByRowsProperty = "pelixReadByRows";
inline constexpr const char* ReadFirstProperty = "pelixReadFirst";

// The controls of `root` that Tab stops at (shown or disabled), in
// reading order as the widgets stand now.
QList<QWidget*> readingOrder(QWidget* root);

} // namespace pelix
