#pragma once
// Holder of one lookup table that start-up builds. The table's module keeps
// one StartupTable per table; its initialiser calls build() and its accessor
// returns get(). build() replaces the rows, so a second call never doubles
// them; get() builds the table first when nothing has built it yet, so an
// early reader sees the real rows instead of an empty table.

#include "lookups/LookupTable.h"

#include <vector>

namespace pelix {

class StartupTable {
public:
    using RowsFn = std::vector<LookupTable::Row> (*)();

    constexpr explicit StartupTable(RowsFn rows) : rows_(rows) {}

    void build() { table_ = LookupTable(rows_()); }
    const LookupTable& get()
    {
        if (!table_.built()) build();
        return table_;
    }

private:
    RowsFn rows_;
    LookupTable table_;
};

} // namespace pelix
