/*
 * Builds lookup tables once per process and loads full.dat for each test. loadFullDat parses the
 * file only on its first call, keeps that store in a static and afterwards restores the copy, then
 * sets the ports and send settings the tests expect. upload clears the logs, tones and step count,
 * then runs fSendUpdate, counting each progress callback.
 */
#include "UploadFixture.h"

#include "database/Loader.h"
#include "link/UploadEngine.h"
#include "lookups/Lookups.h"

namespace pelix::test {

std::string fullDatPath() { return std::string(PELIX_FIXTURES) + "/../../database/fixtures/full.dat"; }

UploadTest::UploadTest()
{
    static bool tablesBuilt = false;
    if (!tablesBuilt) {
        InitAllLookupTables();
        tablesBuilt = true;
    }
    loadFullDat();
}

// Resets the shared store so the next test starts from a default store.
UploadTest::~UploadTest() { store() = Declarations{}; }

void UploadTest::loadFullDat()
{
    // Loaded once; every test starts from a copy of that store.
    static Declarations loaded;
    static bool done = false;
    datPath = tp.desktop.folder.write("full.dat", readFile(fullDatPath()));
    if (!done) {
        store() = Declarations{};
        store().ProgramVersion = "8.00";
        store().FirmwareFamily = "80";
        store().DatFilePath = datPath;
        // Prompts during loading are answered No; strict prompting is restored right after.
        tp.prompts.setLenient(true, Answer::No);
        FileLoad();
        tp.prompts.setLenient(false);
        ASSERT_TRUE(store().FileLoaded);
        loaded = store();
        done = true;
    }
    store() = loaded;
    Declarations& s = store();
    s.DatFilePath = datPath;
    s.ComPort = 1;
    s.DTMFComPort = 3;
    s.WhichSend = 1;
    s.RTCVersion = "5.1";
}

void UploadTest::serialMode() { store().ComPort = 1; }
void UploadTest::dtmfMode() { store().ComPort = 0; }

int UploadTest::upload(bool complete)
{
    // Records how many commands the model held before this upload.
    firstCommand_ = sim.model.commands().size();
    sim.clearLogs();
    tones.clear();
    steps = 0;
    return fSendUpdate(complete, [this] { ++steps; });
}

} // namespace pelix::test
