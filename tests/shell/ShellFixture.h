#pragma once
// The main window over the test seams: scripted boxes and dialogs, a
// temporary program folder holding pelix.ini, and database files that load
// without a question.

#include "database/Store.h"
#include "shell/ui/PelixMain.h"
#include "support/TestPlatform.h"

#include <QAction>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pelix::test {

class ShellTest : public ::testing::Test {
protected:
    // A database file as the writer saves it: HasRTC 1, HasNalto 1,
    // HasEEPROM 1, DVRWrite 1; it loads without any box.
    static const std::string& cleanDat();
    // The file that gives the load report question when loaded.
    static std::string minimalDat();

    void SetUp() override;
    void TearDown() override;

    PelixMain& start();
    std::string ini() const { return tp.desktop.folder.file("pelix.ini"); }
    std::string writeIni(const std::string& text) const { return tp.desktop.folder.write("pelix.ini", text); }
    std::string iniValue(const std::string& section, const std::string& key) const;
    // Writes a clean database file into the program folder.
    std::string dat(const std::string& name) const { return tp.desktop.folder.write(name, cleanDat()); }
    // File, Open through the menu, choosing the path.
    void open(const std::string& path);
    QAction* act(const char* name) const;
    // Registers editors for every tab that record their creation and
    // destruction; creating one sets its edit state to -1.
    void registerRecordingEditors();
    void flushDeletes();

    TestPlatform tp;
    std::unique_ptr<PelixMain> w;
    std::vector<int> created;
    std::vector<int> destroyed;
};

} // namespace pelix::test
