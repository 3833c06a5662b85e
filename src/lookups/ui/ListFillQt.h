#pragma once
// The widget edge of the lookup lists: puts the entries of a filler into a
// combo box or list box, and shows a stored code in a combo box.

#include "lookups/LookupTable.h"

#include <string_view>

class QComboBox;
class QListWidget;

namespace pelix {

// Appends the entries after the ones already there, each with its item data
// in Qt::UserRole. Neither clears nor selects: the current entry stays what
// it was (none for a combo box that was empty), and no signal is sent.
void appendEntries(QComboBox* combo, const ListEntries& entries);
void appendEntries(QListWidget* list, const ListEntries& entries);

// Selects the first entry whose item data equals the value; leaves the
// selection as it was when no entry does.
void SelectComboByItemData(QComboBox* combo, int value);
// The same with the numeric value of a stored code ("05" selects 5).
void SelectComboByItemData(QComboBox* combo, std::string_view code);

} // namespace pelix
