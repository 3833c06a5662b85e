/*
 * Backs the ShellTest fixture: each test starts from an empty store, builds the main window on
 * demand, drives it through menu actions found by object name, and reads pelix.ini and database
 * files back through a freshly cleared profile cache. The clean database bytes are made once per
 * run by starting the program, loading the minimal file with every box answered No, and saving it,
 * so tests open a file the writer itself produced. TearDown drops the window, flushes deferred
 * deletes, unregisters editors and services, checks the scripted prompts and empties the store
 * again.
 */
#include "ShellFixture.h"

#include "database/Loader.h"
#include "database/Settings.h"
#include "database/Writer.h"
#include "platform/ProfileFiles.h"
#include "shell/Startup.h"
#include "shell/ui/ShellRegistry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace pelix::test {

namespace {

// One edit-state member pointer per tab, indexed by tab number; registerRecordingEditors writes -1
// through the entry for the tab whose editor it builds.
std::int16_t Declarations::*const kEditStates[PelixMain::TabCount] = {
    &Declarations::TimersEditState,       &Declarations::CourtesyEditState, &Declarations::MacrosEditState,
    &Declarations::SchedulerEditState,    &Declarations::AnalogEditState,   &Declarations::IDEditState,
    &Declarations::MessageMacrosEditState, &Declarations::DTMFEditState,    &Declarations::AlarmsRemoteEditState,
    &Declarations::SpecialCodesEditState, &Declarations::PortSwitchesEditState,
};

} // namespace

std::string ShellTest::minimalDat()
{
    return "[Version]\r\nFirmwareVersion=800\r\nHasRTC=1\r\nHasNalto=1\r\nHasEEPROM=1\r\nDVRWrite=1\r\n";
}

const std::string& ShellTest::cleanDat()
{
    // Built only on the first call, under its own TestPlatform, so every later call returns the
    // same saved bytes without touching the test's folder.
    static const std::string bytes = [] {
        TestPlatform tp;
        store() = Declarations{};
        ProgramStartup();
        store().DatFilePath = tp.desktop.folder.write("clean.dat", minimalDat());
        // The minimal file raises the load report question; lenient prompts answer No to it and to
        // any other box, so FileLoad and FileWrite run without a script.
        tp.prompts.setLenient(true, Answer::No);
        FileLoad();
        FileWrite();
        std::string b = readFile(store().DatFilePath);
        store() = Declarations{};
        return b;
    }();
    return bytes;
}

void ShellTest::SetUp()
{
    // Forces the one-time build before the store is reset for this test, so the build's leftovers
    // never reach it.
    cleanDat();
    store() = Declarations{};
}

void ShellTest::TearDown()
{
    // The window goes first and deferred deletes are flushed next, so editors' destroyed signals
    // land while the created and destroyed vectors still exist.
    w.reset();
    flushDeletes();
    // Empty factories unregister every editor, including recording ones that capture this fixture.
    for (int tab = 0; tab < PelixMain::TabCount; ++tab) registerEditor(tab, {});
    shellServices() = ShellServices{};
    tp.prompts.verify();
    store() = Declarations{};
}

PelixMain& ShellTest::start()
{
    w = std::make_unique<PelixMain>();
    w->show();
    return *w;
}

std::string ShellTest::iniValue(const std::string& section, const std::string& key) const
{
    // Clearing the cache makes the read see what the program just wrote to disk; "<missing>" tells
    // an absent key from an empty value.
    profile::clearCache();
    return profile::read(ini(), section, key).value_or("<missing>");
}

void ShellTest::open(const std::string& path)
{
    tp.prompts.expectOpenFile(path, "Open Controller Database File");
    act("mnuFileOpen")->trigger();
}

QAction* ShellTest::act(const char* name) const
{
    QAction* a = w->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(a, nullptr) << name;
    return a;
}

void ShellTest::registerRecordingEditors()
{
    for (int tab = 0; tab < PelixMain::TabCount; ++tab) {
        registerEditor(tab, [this, tab](QWidget* parent) {
            auto* e = new QWidget(parent);
            // Stands in for an editor's start-up, which the option menu test relies on to find
            // every state at -1 after a reload.
            store().*kEditStates[tab] = -1;
            created.push_back(tab);
            QObject::connect(e, &QObject::destroyed, [this, tab] { destroyed.push_back(tab); });
            return e;
        });
    }
}

void ShellTest::flushDeletes()
{
    // No event loop runs between test steps, so deleteLater objects are destroyed here; without it
    // a reload's old editors would never appear in destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace pelix::test
