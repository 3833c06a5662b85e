#pragma once
// An upload against the simulated controller with the whole database
// tests/database/fixtures/full.dat loaded (every option on): serial on COM1
// or DTMF with push-to-talk on COM3, on virtual time, with an ear on the
// sound output.
//
//     FullDatUploadTest t;  (as a fixture)
//     serialMode(); / dtmfMode();
//     store().ConstantIDChanged(2) = true;
//     EXPECT_EQ(upload(false), 0);
//     sim.model.commands()  // serial commands received
//     tones.keys()          // DTMF keys played

#include "database/Store.h"
#include "support/SimController.h"
#include "support/TestPlatform.h"
#include "support/ToneListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelix::test {

// The full database fixture beside the database tests.
std::string fullDatPath();

// The codes of full.dat, as the DTMF sequences play them.
inline constexpr const char* Unlock1 = "12345#";
inline constexpr const char* Unlock2 = "ABCD1#";
inline constexpr const char* Unlock3 = "9#*0#";
inline constexpr const char* LockSeq = "*#";

class FullDatUploadTest : public ::testing::Test {
protected:
    FullDatUploadTest();
    ~FullDatUploadTest() override;

    // Loads full.dat (a copy in the test folder) into the store: every
    // change flag false, DataSaved true.
    void loadFullDat();
    void serialMode();
    void dtmfMode();

    // Runs the upload engine; the logs of the port and the ear are cleared
    // first (the controller's faults stay). Counts the progress steps.
    int upload(bool complete);

    // Through the upload window: "Update Changes Only" answered "Selective
    // Update", or the Upload command with "Send Complete Config" answered
    // Yes and then "Complete Upload" (the boxes of a failed upload must be
    // expected by the caller). The logs are cleared first, as by upload().
    void updateChangesOnly();
    void uploadCommandComplete();
    // The progress bar of the last complete upload: its highest value and
    // its maximum.
    int barPeak = 0;
    int barMaximum = 0;

    // The serial commands received since the last upload() began.
    std::vector<std::string> commands() const
    {
        const auto& all = sim.model.commands();
        return {all.begin() + static_cast<long>(firstCommand_), all.end()};
    }

    TestPlatform tp;
    SimController sim;
    ToneListener tones{tp, &sim};
    std::string datPath;
    int steps = 0;

private:
    void clearLogs();
    std::size_t firstCommand_ = 0;
};

} // namespace pelix::test
