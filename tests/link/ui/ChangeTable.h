#pragma once
// One change per section of the walk (and per item form of S29 to S67), as an editor's Apply leaves it:
// the value and its flag, with the commands and keys the change must
// produce. The changes-only table and the complete uploads share it.

#include "database/Store.h"

#include <functional>
#include <string>
#include <vector>

namespace pelix::test {

struct Change {
    const char* name;
    std::function<void(Declarations&)> apply;        // the value and flag as the editor's Apply leaves them
    std::vector<std::string> serial;                 // the commands expected
    int unlockPort;                                  // DTMF: the unlock played first (0: nothing played)
    std::string keys;                                // DTMF: the item's keys after the unlock
    std::function<bool(const Declarations&)> flag;   // the item's flag after the upload
    bool flagKept = false;                           // a changes-only upload leaves it set (nothing sent)
    int locks = 2;  // DTMF: lock sequences after the keys (the group's and the exit's)
    bool keptByComplete = false;  // a complete upload leaves the flag set as well
};

std::vector<Change> changes();

// The unlock sequence of full.dat's port.
const char* unlockOf(int port);

} // namespace pelix::test
