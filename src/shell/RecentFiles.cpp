/*
 * Keeps the list most recent first, moving an existing path to the top or inserting a new one and
 * cutting the list back to MaxEntries.
 */
#include "shell/RecentFiles.h"

#include "platform/IniDocument.h"

#include <algorithm>

namespace pelix {

bool RecentFiles::update(const std::string& path)
{
    if (trimBlanks(path).empty()) return false;
    auto found = std::find(entries_.begin(), entries_.end(), path);
    if (found != entries_.end()) {
        if (found == entries_.begin()) return false;
        // The rotation keeps the others in order: updating C in [A, B, C] gives [C, A, B].
        std::rotate(entries_.begin(), found, found + 1);
        return true;
    }
    entries_.insert(entries_.begin(), path);
    if (entries_.size() > static_cast<size_t>(MaxEntries)) entries_.resize(MaxEntries);
    return true;
}

std::string RecentFiles::entry(int i) const
{
    if (i < 1 || i > size()) return {};
    return entries_[static_cast<size_t>(i - 1)];
}

} // namespace pelix
