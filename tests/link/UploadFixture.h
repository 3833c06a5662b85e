#pragma once
// The simulated controller, the test seams and a known link state for
// running the upload walk: unlock codes "101", "202", "303", lock "999",
// terminator "#", so that a DTMF transcript reads as
//     "101#" (unlock port 1) ... "999#" (lock).

#include "link/LinkFixture.h"
#include "link/UploadEngine.h"

#include <string>
#include <vector>

namespace pelix::test {

class UploadTest : public LinkTest {
protected:
    UploadTest()
    {
        Declarations& s = store();
        s.TxTemp = 300;
        s.Lock = "999";
        s.CurrentPortUnlock(1) = "101";
        s.CurrentPortUnlock(2) = "202";
        s.CurrentPortUnlock(3) = "303";
    }

    // One walk; the steps it made are counted in `steps`.
    int upload(bool complete, int lastSection = lastUploadSection())
    {
        steps = 0;
        return fSendUpdate(complete, [this] { ++steps; }, lastSection);
    }

    std::vector<std::string> commands() const { return sim.model.commands(); }

    int steps = 0;
};

using CommandList = std::vector<std::string>;

} // namespace pelix::test
