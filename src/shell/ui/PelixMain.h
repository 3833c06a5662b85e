#pragma once
// The programmer's main window: menus, toolbar, the eleven-tab strip with
// the editor windows behind it, the file commands, the link settings and
// the controller option menus.

#include "platform/Platform.h"
#include "shell/EditorTabs.h"
#include "shell/RecentFiles.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QAction;
class QMenu;
class QStackedWidget;
class QTabBar;
class QTimer;
class QToolBar;

namespace pelix {

class PelixMain : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int TabCount = EditorTabCount;

    // Builds the window and runs its load sequence: start-up, recent files,
    // geometry and link settings from pelix.ini, an empty configuration.
    // Installs itself as the option-menu seam.
    explicit PelixMain(QWidget* parent = nullptr);
    ~PelixMain() override;

    // The main window in use, or nullptr.
    static PelixMain* instance();

    // ---- Menus and toolbar, by the system's names ----------------------
    QAction* action(const std::string& name) const;
    void setMenuChecked(const std::string& name, bool checked);
    void setMenuEnabled(const std::string& name, bool enabled);
    bool isMenuChecked(const std::string& name) const;
    bool isMenuEnabled(const std::string& name) const;
    // Connects the registered command of a menu item or toolbar button.
    void connectCommand(const std::string& name);

    QTabBar* tabStrip() const { return tabs_; }
    QTimer* serialTimer() const { return serialTimer_; }
    QTimer* serialTimer2() const { return serialTimer2_; }

    // ---- Tabs, editors and the unapplied-changes guard -----------------
    std::int16_t currentTab() const { return currentTab_; }
    // The editor of a tab; created first when create is set and it does
    // not exist (nullptr when no editor is registered for the tab).
    QWidget* editor(int tab, bool create = true);
    QWidget* editor(EditorTab tab, bool create = true) { return editor(tabIndex(tab), create); }
    // Selects a tab as a click would (the guard runs).
    void selectTab(int tab);
    void selectTab(EditorTab tab) { selectTab(tabIndex(tab)); }
    // 0 when the editor of the current tab has nothing unapplied; 8 after
    // telling the user and putting the tab strip back.
    std::int16_t fCheckUnappliedChanges();
    // Destroys every editor window, then clears the configuration; the
    // caption names no file until a load succeeds.
    void fUnloadForms();
    // The steps after a load: caption (when asked), tab strip on, tab 0,
    // the unlock-code window on a lock/terminator conflict, timers editor.
    void runAfterLoadSteps(bool setCaption);
    // The caption: the loaded file (fGetCaption), or the program's version
    // alone while no file is loaded, so that empty editors never appear
    // under the name of a file that was not touched.
    void showCaption();
    void fClearSerialPortChecks();
    void fClearDTMFPortChecks();

    // ---- Files ----------------------------------------------------------
    const RecentFiles& recentFiles() const { return recent_; }
    void fUpdateFilesList(const std::string& path);
    std::string fGetOpenFileName(const std::string& filter, const std::string& title);
    std::string fGetSaveFileName();
    // The unsaved-changes question before another file replaces the
    // configuration; false when the user cancelled.
    bool askToSaveBeforeReplacing();
    void mnuFileOpen_Click();
    void mnuFilesList_Click(int index);
    void mnuFileSave_Click();
    // True when the configuration was written.
    bool mnuFileSaveAs_Click();
    void mnuFileExit_Click();
    void mnuErrorLog_Click();
    void mnuAbout_Click();
    // True once Exit or the close request has ended the program.
    bool programEnded() const { return ended_; }

    // ---- Link settings ----------------------------------------------------
    void mnuCom_Click(int index);
    void mnuDTMFCom_Click(int index);
    void mnuUseDTMFDTR_Click();
    void mnuUseDTMFRTS_Click();
    void mnuSerialDelay_Click();
    void mnuDTMFDelay_Click();
    void mnuConfigureTXDelay_Click();

    // ---- Controller options -----------------------------------------------
    enum class Option { RTC, Nalto, EEPROM, DVR };
    // The Yes (true) or No item of an option menu.
    void chooseOption(Option option, bool yes);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    class MenuSeam;

    void buildMenus();
    void buildToolbar();
    void buildTabStrip();
    void fitTabRow();
    void addAction(QMenu* menu, const std::string& name, const char* caption, std::function<void()> handler,
                   bool checkable = false);
    QMenu* addMenu(QMenu* parent, const std::string& name, const char* caption);
    // Runs a handler with the general error handler around it.
    void run(const char* procedure, const std::function<void()>& handler);

    void loadSequence();
    void reportProgramFolderProblem();
    void applyStoredGeometry();
    // The window grows to show the whole of an editor larger than its page,
    // as far as the screen's available area allows (the editor scrolls
    // beyond that), and stays wholly on that screen.
    void fitToEditor(QWidget* editor);
    void setCheckMarksFromSettings();
    void rebuildRecentMenu();
    void onTabChanged(int index);
    void showTab(int tab);
    void openPath(const std::string& path);
    // Beeps and tells why when the path names no regular file; true then.
    bool refuseUnopenable(const std::string& path, const std::string& missingText);
    bool saveConfiguration();
    void choosePushToTalkLine(int line);  // 1 DTR, 2 RTS
    bool refuseWithoutFile(const char* title);
    void askDelay(const std::string& title, const std::string& key, std::int32_t& setting,
                  std::int32_t max, std::string proposal);
    void writeExitSettings();
    void endProgram();

    std::map<std::string, QAction*> actions_;
    std::map<std::string, QMenu*> menus_;
    QToolBar* toolbar1_ = nullptr;
    QToolBar* toolbar2_ = nullptr;
    QTabBar* tabs_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    std::array<QWidget*, TabCount> editors_{};
    QTimer* serialTimer_ = nullptr;
    QTimer* serialTimer2_ = nullptr;
    std::unique_ptr<MenuSeam> seam_;
    RecentFiles recent_;
    std::int16_t currentTab_ = 0;
    bool ended_ = false;
    bool settingTab_ = false;
};

} // namespace pelix
