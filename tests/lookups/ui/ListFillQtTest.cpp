/*
 * Tests the Qt helpers that append lookup entries to a combo box or list widget, storing each code
 * as item data under Qt::UserRole. It also tests SelectComboByItemData, which selects the first
 * combo item whose data equals an integer or a numeric string. Appending never clears the widget,
 * never selects an item, and leaves an existing selection as it was.
 */
#include "lookups/Init_Timers.h"
#include "lookups/NumberLists.h"
#include "lookups/ui/ListFillQt.h"

#include <QComboBox>
#include <QListWidget>
#include <gtest/gtest.h>

namespace pelix {
namespace {

// Counts the currentIndexChanged signals of a combo box.
struct IndexChanges {
    // Each currentIndexChanged signal, whatever its index, adds one to count.
    explicit IndexChanges(QComboBox* combo)
    {
        QObject::connect(combo, &QComboBox::currentIndexChanged, [this](int) { ++count; });
    }
    int count = 0;
};

// The second text holds a byte above 127, which checks that text goes into Qt as Latin-1.
const ListEntries kEntries{{"NONE", 0}, {"\xB5s", 7}, {"99", 99}};

TEST(ListFillQt, ComboAppendsWithItemDataWithoutSelecting)
{
    QComboBox combo;
    IndexChanges changed(&combo);
    appendEntries(&combo, kEntries);
    appendEntries(&combo, kEntries);  // never cleared: every entry twice
    // Two appends of three entries give six items, with items 3 to 5 repeating items 0 to 2.
    ASSERT_EQ(combo.count(), 6);
    // Appending sent no signal and selected nothing.
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(changed.count, 0);
    EXPECT_EQ(combo.itemText(1), QString::fromLatin1("\xB5s"));
    EXPECT_EQ(combo.itemText(1).toLatin1().toStdString(), "\xB5s");  // bytes survive the round trip
    EXPECT_EQ(combo.itemData(2, Qt::UserRole).toInt(), 99);
    EXPECT_EQ(combo.itemData(5, Qt::UserRole).toInt(), 99);

    combo.setCurrentIndex(1);
    appendEntries(&combo, kEntries);
    EXPECT_EQ(combo.currentIndex(), 1);  // the selection stays
}

TEST(ListFillQt, ListWidgetAppendsWithItemData)
{
    QListWidget list;
    list.addItem(QStringLiteral("already there"));
    appendEntries(&list, kEntries);
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("already there"));
    EXPECT_EQ(list.item(3)->text(), QStringLiteral("99"));
    EXPECT_EQ(list.item(2)->data(Qt::UserRole).toInt(), 7);
    // Appending makes no row current.
    EXPECT_EQ(list.currentRow(), -1);
}

TEST(ListFillQt, SelectComboByItemData)
{
    QComboBox combo;
    appendEntries(&combo, FillTOTResetList());
    // The TOT reset codes 0 to 4 fill rows 0 to 4, so code 3 selects row 3.
    SelectComboByItemData(&combo, 3);
    EXPECT_EQ(combo.currentText(), QStringLiteral("After CT Seg 3"));

    IndexChanges changed(&combo);
    SelectComboByItemData(&combo, 42);  // no entry: the selection stays
    EXPECT_EQ(combo.currentIndex(), 3);
    // Nothing was selected, so no signal was sent either.
    EXPECT_EQ(changed.count, 0);

    // A string is read as a number after its blanks are cut, so " 2 " selects row 2.
    SelectComboByItemData(&combo, std::string_view(" 2 "));
    EXPECT_EQ(combo.currentIndex(), 2);
    // Eleven digits do not fit an int, so nothing matches and the selection stays.
    SelectComboByItemData(&combo, std::string_view("99999999999"));
    EXPECT_EQ(combo.currentIndex(), 2);

    // A stored macro number "05" shows as the entry "5".
    QComboBox macros;
    appendEntries(&macros, FillMacroNumList(false));
    // "05" is read as the number 5, so leading zeros still match.
    SelectComboByItemData(&macros, std::string_view("05"));
    EXPECT_EQ(macros.currentText(), QStringLiteral("5"));

    // First match wins.
    QComboBox twice;
    appendEntries(&twice, kEntries);
    appendEntries(&twice, kEntries);
    SelectComboByItemData(&twice, 99);
    // kEntries appended twice has 99 at indexes 2 and 5, and the first one wins.
    EXPECT_EQ(twice.currentIndex(), 2);

    SelectComboByItemData(nullptr, 1);  // no combo: nothing happens
}

} // namespace
} // namespace pelix
