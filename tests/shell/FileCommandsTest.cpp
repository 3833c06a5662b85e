// File commands: open, the unapplied-changes guard, save, save as, the
// recent-files list, exit and closing the window.

#include "ShellFixture.h"

#include "platform/ProfileFiles.h"
#include "shell/ui/ShellRegistry.h"

#include <QStackedWidget>
#include <QTabBar>

#include <filesystem>
#include <functional>

#include <sys/stat.h>

namespace pelix::test {

namespace {
// Exact text of the Yes/No/Cancel question shown when another file is opened while DataSaved is
// false; the tests match it whole with withText, so any change to wording or line breaks must be
// made here too.
const std::string kUnsavedText =
    "You have not saved your current .DAT file changes.\r\nAll changes will be lost unless you save the file.\r\n\r\n"
    "Do you want to save the current .DAT file before opening a different .DAT file?";
// Exact text of the Save Database question asked at exit or window close while DataSaved is false;
// both ExitPaths and ClosingTheWindow compare against it whole.
const std::string kExitText =
    "You have not saved your new settings. All changes will be lost unless you do. Do you want to save the "
    "database file before exiting?";
} // namespace

TEST_F(ShellTest, OpenLoadsTheFileAndEnablesTabsAndOptionMenus)
{
    registerRecordingEditors();
    start();
    // dat() gives a file whose bytes equal cleanDat(), as the Save test checks with readFile.
    std::string path = dat("a-file-name-that-makes-the-path-long.dat");
    open(path);
    const Declarations& s = store();
    EXPECT_TRUE(s.FileLoaded);
    EXPECT_EQ(s.DatFilePath, path);
    EXPECT_FALSE(s.DataFromDownload);
    // The path is longer than 40 characters: the file name only.
    ASSERT_GT(path.size(), 40u);
    EXPECT_EQ(w->windowTitle(), "Zelvane Pelix Programmer  8.00  a-file-name-that-makes-the-path-long.dat");
    EXPECT_TRUE(w->tabStrip()->isEnabled());
    EXPECT_EQ(w->tabStrip()->currentIndex(), 0);
    // Only tab 0 has been built; other editors are created when their tab is first shown.
    EXPECT_EQ(created, std::vector<int>{0});  // the timers editor comes up
    EXPECT_NE(w->editor(0, false), nullptr);
    for (const char* menu : {"mnuRTC", "mnuNalto", "mnuEEPROM", "mnuDVR"}) EXPECT_TRUE(act(menu)->isEnabled()) << menu;
    // Check marks from the file: HasRTC 1, HasNalto 1, HasEEPROM 1, DVRWrite 1.
    for (const char* on : {"mnuRTCyes", "mnuNaltoYes", "mnuEEPROMYes", "mnuDVRWrite"}) EXPECT_TRUE(act(on)->isChecked()) << on;
    for (const char* off : {"mnuRTCno", "mnuNaltoNo", "mnuEEPROMNo", "mnuDVRNoWrite"})
        EXPECT_FALSE(act(off)->isChecked()) << off;
    // A first open puts the path at the head of an empty recent list.
    EXPECT_EQ(w->recentFiles().entries(), std::vector<std::string>{path});
    ASSERT_EQ(tp.prompts.fileLog().size(), 1u);
    // The single file-dialog record is this open's; its filter uses no spaces around the bars,
    // unlike the Save As filter checked later.
    EXPECT_EQ(tp.prompts.fileLog()[0].dialog.filter, "Tarvok Database Files (*.dat)|*.dat|All files (*.*)|*.*");
}

TEST_F(ShellTest, OpenWithLoadErrorsOffersTheReportAndViewErrorLogOpensIt)
{
    start();
    std::string path = tp.desktop.folder.write("m.dat", minimalDat());
    // Lenient mode answers OK to every unexpected box, here the per-code messages the minimal file
    // raises, so only the error-log question below is strictly expected.
    tp.prompts.setLenient(true, Answer::OK);  // the code boxes of the minimal file
    tp.prompts.expect("DAT File Errors", Answer::Yes).containing("Do you want to view the error log now?");
    open(path);
    tp.prompts.setLenient(false);
    EXPECT_TRUE(store().FileLoaded);
    const std::string log = tp.desktop.folder.file("error.log");
    // Answering Yes opens the log once; the menu command then opens the same file a second time.
    EXPECT_EQ(tp.desktop.openedTextFiles, std::vector<std::string>{log});
    act("mnuErrorLog")->trigger();
    EXPECT_EQ(tp.desktop.openedTextFiles, (std::vector<std::string>{log, log}));
}

TEST_F(ShellTest, ViewErrorLogBeforeAnyLoadSaysThereIsNone)
{
    start();
    tp.prompts.expect("View Error Log").containing("There is no error log yet.");
    act("mnuErrorLog")->trigger();
    EXPECT_TRUE(tp.desktop.openedTextFiles.empty());
}

TEST_F(ShellTest, OpenCancelledOrMissingChangesNothing)
{
    start();
    std::string path = dat("a.dat");
    open(path);
    // A null result means the open dialog was cancelled, which beeps once and keeps a.dat loaded.
    tp.prompts.expectOpenFile(std::nullopt);
    act("mnuFileOpen")->trigger();
    EXPECT_EQ(tp.prompts.beeps(), 1);

    std::string gone = tp.desktop.folder.file("gone.dat");
    tp.prompts.expect("File Open Error")
        .withText("The file does not exist\r\n\r\n" + gone)
        .withIcon(Icon::Exclamation);
    open(gone);
    // The beep counter is cumulative: one for the cancel, one for the missing file.
    EXPECT_EQ(tp.prompts.beeps(), 2);
    EXPECT_EQ(store().DatFilePath, path);
    EXPECT_TRUE(store().FileLoaded);
    // Neither the cancelled nor the failed open adds to the recent list.
    EXPECT_EQ(w->recentFiles().size(), 1);
}

TEST_F(ShellTest, AFolderOrAPipeIsNotADatabaseFile)
{
    start();
    const std::string a = dat("a.dat"), b = dat("b.dat");
    open(a);
    open(b);
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    // One case makes a directory, the other a POSIX FIFO; both must be rejected as not a database
    // file.
    const Case cases[] = {
        {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
        {"pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    };
    // Running total of beeps across both cases, since the prompt counter is never reset.
    int beeps = 0;
    for (const Case& c : cases) {
        // A fresh name per case (folder.dat, pipe.dat), so the second case never collides with the
        // first.
        const std::string special = tp.desktop.folder.file(std::string(c.what) + ".dat");
        c.make(special);
        const std::string text = "This is not a database file (it is a folder or a special file)\r\n\r\n" + special;
        tp.prompts.expect("File Open Error").withText(text).withIcon(Icon::Exclamation);
        open(special);
        EXPECT_EQ(tp.prompts.beeps(), ++beeps) << c.what;
        EXPECT_EQ(store().DatFilePath, b) << c.what;

        // A listed file that has since become one: reopening it says so too.
        std::filesystem::remove(a);
        // a.dat becomes the special file in place; after opening a then b the list reads b, a, so
        // item 2 below is a.
        c.make(a);
        tp.prompts.expect("File Open Error").withText("This is not a database file (it is a folder or a special file)\r\n\r\n" + a);
        act("mnuFilesList(2)")->trigger();
        EXPECT_EQ(tp.prompts.beeps(), ++beeps) << c.what;
        EXPECT_EQ(store().DatFilePath, b) << c.what;
        EXPECT_TRUE(store().FileLoaded) << c.what;
        // Removed again because mkfifo fails with an existing path, which would trip the next
        // case's assertion.
        std::filesystem::remove(a);
    }
}

TEST_F(ShellTest, AnUnusableProgramFolderIsReportedAtStartUp)
{
    // The fake desktop reports the program folder as unusable with this reason, which must appear
    // in the Critical box after the folder path.
    tp.desktop.folderProblem = "Read-only file system";
    tp.prompts.expect("Pelix Folder Error")
        .containing("\r\n\r\n" + tp.desktop.folder.path() + "\r\n\r\nReason: Read-only file system\r\n")
        .containing("PELIX_HOME")
        .withIcon(Icon::Critical);
    start();
    // The start goes on: the window opens in its usual state.
    EXPECT_EQ(store().TimersEditState, -1);
    EXPECT_TRUE(store().DataSaved);
}

TEST_F(ShellTest, GuardRefusesTabChangeAndFileCommandsWhileEditsArePending)
{
    registerRecordingEditors();
    start();
    open(dat("a.dat"));
    auto* pages = w->findChild<QStackedWidget*>("EditorPages");
    // Any TimersEditState other than -1 counts as pending here; 0 shows the guard does not depend
    // on a re-check value.
    store().TimersEditState = 0;  // a pending change that needs no re-check is refused as well

    tp.prompts.expect("Unapplied Timer Changes")
        .withText("You have unapplied Timer changes, you must either apply them or cancel them before you can "
                  "leave the form")
        .withIcon(Icon::Exclamation)
        .withButtons(Buttons::OK);
    // The refusal puts the strip back on tab 0, the stacked page stays on 0, and no editor for tab
    // 5 is built.
    w->tabStrip()->setCurrentIndex(5);
    EXPECT_EQ(w->tabStrip()->currentIndex(), 0);
    EXPECT_EQ(w->currentTab(), 0);
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(created, std::vector<int>{0});

    // Open, Save, Save As and Exit stop at the guard: no dialog, nothing written.
    for (const char* command : {"mnuFileOpen", "mnuFileSave", "mnuFileSaveAs", "mnuFileExit"}) {
        // Each command must raise the guard box before anything else; a file dialog or write would
        // show in fileLog or programEnded.
        tp.prompts.expect("Unapplied Timer Changes");
        act(command)->trigger();
    }
    // Exactly one dialog record, from the open() at the start of the test.
    EXPECT_TRUE(tp.prompts.fileLog().size() == 1);  // only the first Open's
    EXPECT_FALSE(w->programEnded());

    // With the edit state cleared the same tab change goes through and builds editor 5.
    store().TimersEditState = -1;
    w->tabStrip()->setCurrentIndex(5);
    EXPECT_EQ(w->currentTab(), 5);
    EXPECT_EQ(pages->currentIndex(), 5);
    EXPECT_EQ(created, (std::vector<int>{0, 5}));

    // The ID editor's pending state guards tab changes the same way, with its own title, leaving
    // tab 5 current.
    store().IDEditState = 3;
    tp.prompts.expect("Unapplied ID Changes");
    w->tabStrip()->setCurrentIndex(8);
    EXPECT_EQ(w->currentTab(), 5);
}

TEST_F(ShellTest, TabsWithoutAnEditorShowAnEmptyPage)
{
    start();
    open(dat("a.dat"));
    // No recording editors are registered in this test, so tab 7 switches but has no editor.
    w->tabStrip()->setCurrentIndex(7);
    EXPECT_EQ(w->currentTab(), 7);
    EXPECT_EQ(w->editor(7), nullptr);
}

TEST_F(ShellTest, UnloadFormsDestroysEditorsInItsOrderAndClearsTheConfiguration)
{
    registerRecordingEditors();
    start();
    open(dat("a.dat"));
    // Visiting tabs 10 down to 1 after open's tab 0 creates all eleven editors.
    for (int tab = 10; tab >= 1; --tab) w->tabStrip()->setCurrentIndex(tab);
    store().DataSaved = false;
    // DataSaved is set false first to show unloading resets it to true.
    w->fUnloadForms();
    flushDeletes();
    // fUnloadForms destroys in its own fixed order, not in creation order (0, then 10 down to 1);
    // flushDeletes runs first so the deferred deletions have happened.
    EXPECT_EQ(destroyed, (std::vector<int>{4, 5, 8, 0, 2, 3, 1, 6, 10, 9, 7}));
    EXPECT_FALSE(store().FileLoaded);
    EXPECT_TRUE(store().DataSaved);
    for (int tab = 0; tab < PelixMain::TabCount; ++tab) EXPECT_EQ(w->editor(tab, false), nullptr);
}

TEST_F(ShellTest, LockEqualToTerminatorShowsTheUnlockWindowBeforeTheTimersEditor)
{
    std::vector<std::string> order;
    shellServices().showUnlockWindow = [&order] { order.push_back("frmUnlock"); };
    registerEditor(0, [&order](QWidget* p) {
        order.push_back("Timers");
        // Reporting no pending Timers edit keeps the guard from blocking after the editor comes
        // up.
        store().TimersEditState = -1;
        return new QWidget(p);
    });
    start();
    std::string bytes = cleanDat();
    std::string path = dat("a.dat");
    // Lock and Terminator are both written as "1" in the Unlock section, the equal case under
    // test.
    profile::write(path, "Unlock", "Lock", "1");
    profile::write(path, "Unlock", "Terminator", "1");
    tp.prompts.setLenient(true, Answer::OK);
    open(path);
    tp.prompts.setLenient(false);
    EXPECT_EQ(order, (std::vector<std::string>{"frmUnlock", "Timers"}));
    // The conflict flag is clear again once the unlock window has been shown.
    EXPECT_FALSE(store().LockTerminatorConflict);
}

TEST_F(ShellTest, SaveWritesTheFileAndIsRefusedWithoutALoadedFile)
{
    start();
    std::string path = dat("a.dat");
    // Nothing loaded: no empty configuration goes over a file.
    store().DatFilePath = path;
    tp.prompts.expect("Save Database").containing("No database file is loaded");
    act("mnuFileSave")->trigger();
    tp.prompts.expect("Save As").containing("No database file is loaded");
    act("mnuFileSaveAs")->trigger();
    EXPECT_EQ(readFile(path), cleanDat());
    // Neither refusal got as far as a file dialog.
    EXPECT_TRUE(tp.prompts.fileLog().empty());

    open(path);
    store().HangTime1(2) = "77";
    store().DataSaved = false;
    // Toolbar button 2 saves straight to DatFilePath without a dialog.
    act("Toolbar1(2)")->trigger();
    EXPECT_TRUE(store().DataSaved);
    // Clearing the profile cache makes the read below come from disk, not from the value just
    // written.
    profile::clearCache();
    EXPECT_EQ(profile::read(path, "Timers", "HangTime1(2)").value_or(""), "77");
}

TEST_F(ShellTest, SaveAsWritesTheNewFileOrKeepsTheOldOne)
{
    start();
    std::string a = dat("a.dat");
    std::string existing = dat("existing.dat");
    open(a);
    store().HangTime1(1) = "66";
    store().DataSaved = false;

    // Cancelled.
    tp.prompts.expectSaveFile(std::nullopt, "Save Controller Database File");
    tp.prompts.expect("Save As Cancelled")
        .withText("A SaveAs file was not selected\r\n\r\nThe data was NOT saved")
        .withIcon(Icon::Exclamation);
    EXPECT_FALSE(w->mnuFileSaveAs_Click());
    EXPECT_EQ(store().DatFilePath, a);
    EXPECT_EQ(tp.prompts.fileLog().back().dialog.fileName, a);
    EXPECT_EQ(tp.prompts.fileLog().back().dialog.filter, "Tarvok Database Files (*.dat) | *.dat");

    // An existing file answered No: nothing written, Save still goes to a.
    tp.prompts.expectSaveFile(existing);
    // Answering No to the overwrite question returns false, leaves existing.dat as it was and
    // keeps the data unsaved.
    tp.prompts.expect("Save Database", Answer::No)
        .withText("File Already Exists! Are you sure you want to overwrite?")
        .withButtons(Buttons::YesNo)
        .withIcon(Icon::Exclamation);
    EXPECT_FALSE(w->mnuFileSaveAs_Click());
    EXPECT_EQ(readFile(existing), cleanDat());
    EXPECT_EQ(store().DatFilePath, a);
    EXPECT_FALSE(store().DataSaved);

    // A new name, taken as typed.
    std::string fresh = tp.desktop.folder.file("new-name");
    tp.prompts.expectSaveFile(fresh);
    EXPECT_TRUE(w->mnuFileSaveAs_Click());
    EXPECT_TRUE(store().DataSaved);
    EXPECT_EQ(store().DatFilePath, fresh);
    EXPECT_EQ(w->recentFiles().entries(), (std::vector<std::string>{fresh, a}));
    EXPECT_EQ(w->windowTitle().toStdString(), "Zelvane Pelix Programmer  8.00  " + fresh);
    profile::clearCache();
    EXPECT_EQ(profile::read(fresh, "Timers", "HangTime1(1)").value_or(""), "66");
}

TEST_F(ShellTest, UnsavedChangesQuestionBeforeOpeningAnotherFile)
{
    start();
    std::string a = dat("a.dat"), b = dat("b.dat");
    open(a);
    store().DataSaved = false;
    // Cancel aborts the open before any file dialog; a.dat stays current and still unsaved.
    tp.prompts.expect("UNSAVED CHANGES IN YOUR DAT FILE", Answer::Cancel)
        .withText(kUnsavedText)
        .withButtons(Buttons::YesNoCancel)
        .withIcon(Icon::Exclamation);
    act("mnuFileOpen")->trigger();
    EXPECT_EQ(store().DatFilePath, a);
    EXPECT_FALSE(store().DataSaved);

    // No discards the changes and goes on to open b, whose load marks the data saved.
    tp.prompts.expect("UNSAVED CHANGES IN YOUR DAT FILE", Answer::No);
    open(b);
    EXPECT_EQ(store().DatFilePath, b);
    EXPECT_TRUE(store().DataSaved);
}

TEST_F(ShellTest, RecentFilesOrderReopenAndPelixIniAtExit)
{
    start();
    std::vector<std::string> files;
    for (int i = 1; i <= 11; ++i) files.push_back(dat("f" + std::to_string(i) + ".dat"));
    // Each open puts the file at the top, so after four opens the list is f4 f3 f2 f1.
    for (int i = 0; i < 4; ++i) open(files[i]);  // list: f4 f3 f2 f1
    // Reopening the top entry leaves the order as it was.
    act("mnuFilesList(1)")->trigger();            // item 1 reopened: unchanged
    EXPECT_EQ(w->recentFiles().entries(), (std::vector<std::string>{files[3], files[2], files[1], files[0]}));
    // Item 4 (f1) moves to the top and is loaded; the others shift down one.
    act("mnuFilesList(4)")->trigger();            // item 4 to the top
    EXPECT_EQ(w->recentFiles().entries(), (std::vector<std::string>{files[0], files[3], files[2], files[1]}));
    EXPECT_EQ(store().DatFilePath, files[0]);
    EXPECT_TRUE(store().FileLoaded);

    // Seven more opens make eleven distinct files; the list holds ten, so f2, last after the move
    // above, falls off.
    for (int i = 4; i < 11; ++i) open(files[i]);  // eleven distinct files: the last one drops
    const std::vector<std::string> full = {files[10], files[9], files[8], files[7], files[6],
                                           files[5],  files[4], files[0], files[3], files[2]};
    EXPECT_EQ(w->recentFiles().entries(), full);

    // A listed file that has gone.
    std::remove(files[10].c_str());
    // A listed file that has gone gives an error; the current path (already f11) and the list stay
    // as they were.
    tp.prompts.expect("File Open Error").withText("The file does not exist on this computer");
    act("mnuFilesList(1)")->trigger();
    EXPECT_EQ(store().DatFilePath, files[10]);
    EXPECT_EQ(w->recentFiles().entries(), full);

    w->resize(900, 350);
    w->move(40, 20);
    act("mnuFileExit")->trigger();
    EXPECT_TRUE(w->programEnded());
    EXPECT_FALSE(w->isVisible());
    // Exit writes all ten list entries, including the one that has gone.
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(iniValue("Main", "LastTarvokFile(" + std::to_string(i) + ")"), w->recentFiles().entry(i)) << i;
    // Sizes are stored times 15: 900 wide gives 13500, 350 high gives 5250.
    EXPECT_EQ(iniValue("Main", "Window Width"), "13500");
    EXPECT_EQ(iniValue("Main", "Window Height"), "5250");
    EXPECT_EQ(iniValue("Main", "Window State"), "0");
    // The next start reads the list back in its order, without the file that has gone.
    w.reset();
    start();
    // Reading the list back at start drops the missing f11 and keeps the rest in order.
    EXPECT_EQ(w->recentFiles().entries(), std::vector<std::string>(full.begin() + 1, full.end()));
    EXPECT_EQ(w->size(), QSize(900, 350));
    EXPECT_EQ(w->pos(), QPoint(40, 20));
}

TEST_F(ShellTest, ExitPaths)
{
    struct Case {
        const char* name;
        // Only the first answer is used; the save dialog's outcome comes from saveAsChosen.
        std::vector<Answer> answers;  // the exit question, then what follows
        bool saveAsChosen;
        bool ended;
        bool iniWritten;
    };
    const Case cases[] = {
        {"No ends at once, writing nothing", {Answer::No}, false, true, false},
        {"Cancel stays", {Answer::Cancel}, false, false, false},
        {"Yes with a cancelled Save As stays", {Answer::Yes}, false, false, false},
        {"Yes with a Save As goes on", {Answer::Yes}, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        // The ini is removed so iniWritten reflects only this case's exit.
        std::remove(ini().c_str());
        std::string a = dat("a.dat");
        open(a);
        store().DataSaved = false;
        tp.prompts.expect("Save Database", c.answers[0])
            .withText(kExitText)
            .withButtons(Buttons::YesNoCancel)
            .withIcon(Icon::None);
        if (c.answers[0] == Answer::Yes) {
            if (c.saveAsChosen) {
                tp.prompts.expectSaveFile(tp.desktop.folder.file("saved.dat"));
            } else {
                tp.prompts.expectSaveFile(std::nullopt);
                tp.prompts.expect("Save As Cancelled");
            }
        }
        act("mnuFileExit")->trigger();
        // Every expected prompt must have been consumed, so a case that skipped the Save As step
        // fails here.
        tp.prompts.verify();
        EXPECT_EQ(w->programEnded(), c.ended);
        EXPECT_EQ(w->isVisible(), !c.ended);
        // Only an exit that saves through Save As and ends writes the ini; No ends without writing
        // it.
        EXPECT_EQ(QFile::exists(QString::fromStdString(ini())), c.iniWritten);
        w.reset();
    }
}

TEST_F(ShellTest, ClosingTheWindow)
{
    int serialCloses = 0;
    shellServices().closeSerialPort = [&serialCloses] { ++serialCloses; };
    start();
    open(dat("a.dat"));
    // Unsaved: Yes runs Save As and the window stays open.
    store().DataSaved = false;
    tp.prompts.expect("Save Database", Answer::Yes).withText(kExitText);
    tp.prompts.expectSaveFile(tp.desktop.folder.file("b.dat"));
    // Even after a successful Save As the close is refused and the window stays.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(store().DataSaved);
    EXPECT_TRUE(w->isVisible());
    // Cancel keeps it open too.
    store().DataSaved = false;
    tp.prompts.expect("Save Database", Answer::Cancel);
    EXPECT_FALSE(w->close());
    // Saved: it closes and pelix.ini stays untouched.
    store().DataSaved = true;
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(w->programEnded());
    // Closing the window ends the program without writing pelix.ini or closing the serial port,
    // unlike the Exit command.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(ini())));
    EXPECT_EQ(serialCloses, 0);
}

TEST_F(ShellTest, ExitClosesTheSerialPortAndWritesPelixIni)
{
    int serialCloses = 0;
    shellServices().closeSerialPort = [&serialCloses] { ++serialCloses; };
    start();
    // Width is read before exit so the stored value can be checked as width times 15.
    const int width = w->width();
    act("mnuFileExit")->trigger();
    EXPECT_EQ(serialCloses, 1);
    EXPECT_TRUE(w->programEnded());
    // With nothing opened the first list entry is written empty.
    EXPECT_EQ(iniValue("Main", "LastTarvokFile(1)"), "");
    EXPECT_EQ(iniValue("Main", "Window Width"), std::to_string(width * 15));
    EXPECT_EQ(iniValue("Main", "Window Height"), "6225");
}

} // namespace pelix::test
