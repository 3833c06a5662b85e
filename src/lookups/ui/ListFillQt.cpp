/*
 * Moves lookup entries into Qt widgets and selects by a stored value. Entries go in with their
 * text read as Latin-1 and their item data as an int in Qt::UserRole. SelectComboByItemData later
 * compares that role.
 */
#include "lookups/ui/ListFillQt.h"

#include "platform/NumberText.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

namespace pelix {

namespace {
QString toQString(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }
} // namespace

void appendEntries(QComboBox* combo, const ListEntries& entries)
{
    if (!combo) return;
    // The blocker keeps the combo box from sending signals while items are added and the old index
    // is put back; it releases at scope end.
    const QSignalBlocker blocker(combo);
    const int current = combo->currentIndex();
    for (const ListEntry& e : entries) combo->addItem(toQString(e.text), QVariant(static_cast<int>(e.itemData)));
    // A combo box selects its first entry when it gets one: undo that.
    if (combo->currentIndex() != current) combo->setCurrentIndex(current);
}

void appendEntries(QListWidget* list, const ListEntries& entries)
{
    if (!list) return;
    for (const ListEntry& e : entries) {
        // addItem gives the list widget ownership of each item.
        auto* item = new QListWidgetItem(toQString(e.text));
        item->setData(Qt::UserRole, QVariant(static_cast<int>(e.itemData)));
        list->addItem(item);
    }
}

void SelectComboByItemData(QComboBox* combo, int value)
{
    if (!combo) return;
    for (int i = 0; i < combo->count(); ++i) {
        // The scan stops at the first match, so duplicate item data selects the earliest entry.
        if (combo->itemData(i, Qt::UserRole).toInt() == value) {
            combo->setCurrentIndex(i);
            return;
        }
    }
}

void SelectComboByItemData(QComboBox* combo, std::string_view code)
{
    const std::int64_t v = numericValue(code);
    // The range check comes before the narrowing cast, which would otherwise wrap an out-of-range
    // value into a false match.
    if (v < INT32_MIN || v > INT32_MAX) return;  // no entry carries such a value
    SelectComboByItemData(combo, static_cast<int>(v));
}

} // namespace pelix
