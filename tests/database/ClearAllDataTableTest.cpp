// ClearAllData against its table of kept values, over every stored value:
// the store is built value by value from its own list of members (its
// aggregate initialisation), so a value added to the store later is seen
// here without being named.

#include "database/Store.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace pelix {
namespace {

// A value of each stored type that no cleared or initial state holds.
template <class T>
T markedValue()
{
    if constexpr (std::is_same_v<T, bool>)
        return true;
    else if constexpr (std::is_integral_v<T>)
        return 7;
    else if constexpr (std::is_same_v<T, Text>)
        return "x";
    else {
        T all;  // an array: every element marked
        for (auto& e : all) e = markedValue<std::decay_t<decltype(e)>>();
        return all;
    }
}

// Stands for one member of the store: the marked value at the chosen
// position, the member type's empty value elsewhere.
struct ValueAt {
    std::size_t position;
    std::size_t chosen;
    template <class T>
    operator T() const
    {
        return position == chosen ? markedValue<T>() : T{};
    }
};

template <std::size_t... I>
constexpr bool initialisable(std::index_sequence<I...>)
{
    return requires { Declarations{ValueAt{I, 0}...}; };
}

template <std::size_t N>
constexpr bool holdsAtLeast()
{
    return initialisable(std::make_index_sequence<N>{});
}

// The number of members: Lo of them initialise the store, Hi do not.
template <std::size_t Lo, std::size_t Hi>
constexpr std::size_t memberCount()
{
    if constexpr (Hi - Lo == 1) {
        return Lo;
    } else {
        constexpr std::size_t mid = Lo + (Hi - Lo) / 2;
        if constexpr (holdsAtLeast<mid>())
            return memberCount<mid, Hi>();
        else
            return memberCount<Lo, mid>();
    }
}

constexpr std::size_t kLimit = 4096;
static_assert(!holdsAtLeast<kLimit>(), "the store outgrew the member count's search");
constexpr std::size_t kMembers = memberCount<0, kLimit>();

template <std::size_t... I>
Declarations storeMarkedAt(std::size_t chosen, std::index_sequence<I...>)
{
    return Declarations{ValueAt{I, chosen}...};
}

// The store with only member `chosen` (from 0, in declaration order) marked.
Declarations markedAt(std::size_t chosen) { return storeMarkedAt(chosen, std::make_index_sequence<kMembers>{}); }

Declarations afterClearAllData(const Declarations& before)
{
    store() = before;
    ClearAllData();
    return store();
}

// Where member `member` stands among the members the table names.
std::string place(std::size_t member, std::span<const KeptValue> rows, const std::vector<std::size_t>& rowMember)
{
    std::string before = "the first member", after = "the last member";
    std::size_t below = 0, above = kMembers;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::size_t i = rowMember[r];
        if (i == member) return rows[r].name;
        if (i < member && i >= below) below = i, before = rows[r].name;
        if (i > member && i < above) above = i, after = rows[r].name;
    }
    return "between " + before + " and " + after;
}

class ClearAllDataTableTest : public ::testing::Test {
protected:
    void TearDown() override { store() = Declarations{}; }
};

TEST_F(ClearAllDataTableTest, EveryStoredValueIsClearedUnlessTheTableKeepsIt)
{
    const std::span<const KeptValue> rows = keptByClearAllData();
    const Declarations none = afterClearAllData(Declarations{});
    std::vector<std::size_t> rowMember(rows.size(), kMembers);
    std::vector<std::pair<std::size_t, const char*>> wrong;
    for (std::size_t i = 0; i < kMembers; ++i) {
        const Declarations marked = markedAt(i);
        Declarations expected = none;
        for (const KeptValue& k : rows) k.carry(marked, expected);
        if (!(expected == none)) {
            // The first row that carries this member.
            Declarations carried = none;
            for (std::size_t r = 0; r < rows.size() && carried == none; ++r) {
                rows[r].carry(marked, carried);
                if (!(carried == none)) rowMember[r] = i;
            }
        }
        const Declarations got = afterClearAllData(marked);
        if (got == expected) continue;
        wrong.emplace_back(i, got == none        ? "is cleared but stands on the kept table"
                              : expected == none ? "is kept but is not on the kept table"
                                                 : "keeps other elements than the kept table says");
    }
    for (const auto& [i, what] : wrong)
        ADD_FAILURE() << "stored value " << i + 1 << " of " << kMembers << " (" << place(i, rows, rowMember) << ") "
                      << what;
    // Each row names a value of its own that the walk reached.
    for (std::size_t r = 0; r < rows.size(); ++r) EXPECT_LT(rowMember[r], kMembers) << rows[r].name;
}

} // namespace
} // namespace pelix
