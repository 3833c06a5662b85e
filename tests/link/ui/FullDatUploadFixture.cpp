/*
 * Prepares each test's store from full.dat: the lookup tables are built and the file parsed once
 * per process, and each later load copies the parsed store back and re-applies the port and
 * transport settings. Before every upload the port and tone logs are cleared and `steps` reset.
 * The command log's length is noted first, so `commands()` shows only that upload's commands. The
 * modal upload window is driven by a zero-interval timer that presses its button once it is
 * showing.
 */
#include "FullDatUploadFixture.h"

#include "database/Loader.h"
#include "link/UploadEngine.h"
#include "link/ui/UpdateDialog.h"
#include "link/ui/UploadCommandQt.h"
#include "lookups/Lookups.h"

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace pelix::test {

std::string fullDatPath() { return PELIX_FULL_DAT; }

FullDatUploadTest::FullDatUploadTest()
{
    // Shared by every fixture instance, so the tables are built only on the first test.
    static bool tablesBuilt = false;
    if (!tablesBuilt) {
        InitAllLookupTables();
        tablesBuilt = true;
    }
    loadFullDat();
}

// Empties the store so the next test starts only from what `loadFullDat` restores.
FullDatUploadTest::~FullDatUploadTest() { store() = Declarations{}; }

void FullDatUploadTest::loadFullDat()
{
    // Loaded once; every test starts from a copy of that store.
    static Declarations loaded;
    static bool done = false;
    // A copy is written to this test's folder on every call, even when the parse is skipped.
    datPath = tp.desktop.folder.write("full.dat", readFile(fullDatPath()));
    if (!done) {
        store() = Declarations{};
        store().ProgramVersion = "8.00";
        store().FirmwareFamily = "80";
        store().DatFilePath = datPath;
        // Boxes raised while loading are answered No, then strict expectations return.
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

void FullDatUploadTest::serialMode() { store().ComPort = 1; }
void FullDatUploadTest::dtmfMode() { store().ComPort = 0; }

void FullDatUploadTest::clearLogs()
{
    // Taken before the logs are cleared; `commands()` slices from this index.
    firstCommand_ = sim.model.commands().size();
    sim.clearLogs();
    tones.clear();
    steps = 0;
}

int FullDatUploadTest::upload(bool complete)
{
    clearLogs();
    return fSendUpdate(complete, [this] { ++steps; });
}

void FullDatUploadTest::updateChangesOnly()
{
    clearLogs();
    tp.prompts.expect("Selective Update").withText("Update Complete");
    UpdateDialog dialog;
    dialog.Update_Click();
    tp.prompts.verify();
}

void FullDatUploadTest::uploadCommandComplete()
{
    clearLogs();
    barPeak = barMaximum = 0;
    tp.prompts.expect("Send Complete Configuration", Answer::Yes);
    tp.prompts.expect("Complete Upload");
    // The window is modal: its button is pressed once it is up.
    QTimer presser;
    // `mnuTarvokUpload_Click` blocks while the modal window is open, so the timer polls for it and
    // stops before clicking, which keeps the click from repeating.
    QObject::connect(&presser, &QTimer::timeout, [this, &presser] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<UpdateDialog*>(w);
            if (!dialog || !dialog->isVisible()) continue;
            presser.stop();
            auto* bar = dialog->findChild<QProgressBar*>("ProgressBar1");
            QObject::connect(bar, &QProgressBar::valueChanged, [this, bar](int value) {
                barPeak = std::max(barPeak, value);
                barMaximum = bar->maximum();
            });
            dialog->findChild<QPushButton*>("Complete")->click();
            return;
        }
    });
    presser.start(0);
    mnuTarvokUpload_Click();
    // A timer still running means no visible window was ever found.
    EXPECT_FALSE(presser.isActive()) << "the upload window did not open";
    tp.prompts.verify();
}

} // namespace pelix::test
