#pragma once
// The transfers against the simulated controller on virtual time, with the
// recording progress window and the image files in the program folder.

#include "database/Store.h"
#include "download/Transfers.h"
#include "support/RecordingProgress.h"
#include "support/SimController.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelix::test {

using Memory = ControllerModel::Memory;

class TransferTest : public ::testing::Test {
protected:
    TransferTest()
    {
        store() = Declarations{};
        store().ComPort = 1;
        store().Lock = "1234";
        store().Terminator = "#";
        MemoryImagePaths& p = memoryImagePaths();
        p.Memfile = tp.desktop.folder.file("download.mem");
        p.RTCMemfile = tp.desktop.folder.file("rtcdownload.mem");
        p.APMemfile = tp.desktop.folder.file("apdownload.mem");
    }
    ~TransferTest() override { store() = Declarations{}; }

    // The commands the controller received, joined by "|".
    std::string commands() const
    {
        std::string all;
        for (const std::string& c : sim.model.commands()) all += (all.empty() ? "" : "|") + c;
        return all;
    }
    // "index,value" lines 0..n-1, the value the index modulo 256.
    static std::vector<std::string> imageLines(int n)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < n; ++i) lines.push_back(std::to_string(i) + "," + std::to_string(i % 256));
        return lines;
    }

    TestPlatform tp;
    SimController sim;
    RecordingProgress progress;
};

} // namespace pelix::test
