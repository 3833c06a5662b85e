#pragma once
// A clean link state, the test seams, the simulated controller on virtual
// time and an ear on the sound output.

#include "database/Store.h"
#include "support/SimController.h"
#include "support/TestPlatform.h"
#include "support/ToneListener.h"

#include <gtest/gtest.h>

namespace pelix::test {

class LinkTest : public ::testing::Test {
protected:
    LinkTest()
    {
        store() = Declarations{};
        Declarations& s = store();
        s.ComPort = 1;
        s.DTMFComPort = 3;
        s.WhichSend = 1;
        s.Terminator = "#";
        s.Lock = "9A";
        s.CurrentPortUnlock(1) = "1*2#";
        s.CurrentPortUnlock(2) = " 55 ";
    }
    ~LinkTest() override { store() = Declarations{}; }

    // Serial mode with the port already open, logs empty.
    void openSerial()
    {
        ASSERT_TRUE(sim.open(store().ComPort, "/dev/ttyS0"));
        sim.clearLogs();
    }
    void dtmfMode() { store().ComPort = 0; }

    TestPlatform tp;
    SimController sim;
    ToneListener tones{tp, &sim};
};

} // namespace pelix::test
