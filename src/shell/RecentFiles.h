#pragma once
// The recent-files list of the File menu: at most ten full paths, the most
// recent first. Paths are compared exactly (letter case counts).

#include <string>
#include <vector>

namespace pelix {

class RecentFiles {
public:
    static constexpr int MaxEntries = 10;

    // Puts the path at the top: an entry already in the list moves up, a
    // new one pushes the others down and the tenth drops off. A path that
    // is empty after trimming blanks is ignored. True when the list changed.
    bool update(const std::string& path);

    const std::vector<std::string>& entries() const { return entries_; }
    int size() const { return static_cast<int>(entries_.size()); }
    // Entry i from 1; "" beyond the end.
    std::string entry(int i) const;
    void clear() { entries_.clear(); }

private:
    std::vector<std::string> entries_;
};

} // namespace pelix
