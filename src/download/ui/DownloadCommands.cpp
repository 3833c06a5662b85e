/*
 * Registers the download and import commands and gives each run a host that passes the CommandHost
 * calls on to the current PelixMain. Each run builds a MainWindowHost on the stack for the main
 * window and hands it to the command; with no main window the command is skipped. While the
 * command reports itself busy, the host disables the menu bar, the tab strip and every toolbar and
 * installs a filter that swallows close events. When busy ends, it puts back each widget's
 * recorded enabled state.
 */
#include "download/ui/DownloadCommands.h"

#include "download/DownloadCommand.h"
#include "download/ui/ProgressBarWindow.h"
#include "shell/ui/PelixMain.h"
#include "shell/ui/ShellRegistry.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QTabBar>
#include <QToolBar>

#include <vector>

namespace pelix {

namespace {

// Keeps the main window open while a command polls: closing it then would
// end the program in the middle of a transfer.
class RefuseClose final : public QObject {
public:
    using QObject::QObject;
    // Only Close events are consumed, and every other event passes on unchanged. Ignoring the
    // event and also returning true keeps the window from closing.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Close) return false;
        event->ignore();
        return true;
    }
};

// The command host on the main window in use.
class MainWindowHost final : public CommandHost {
public:
    explicit MainWindowHost(PelixMain& w) : w_(w) {}

    std::int16_t fCheckUnappliedChanges() override { return w_.fCheckUnappliedChanges(); }
    void saveAs() override { w_.mnuFileSaveAs_Click(); }
    void fUnloadForms() override { w_.fUnloadForms(); }
    std::string fGetOpenFileName(const std::string& filter, const std::string& title) override
    {
        return w_.fGetOpenFileName(filter, title);
    }
    void fUpdateFilesList(const std::string& path) override { w_.fUpdateFilesList(path); }
    void afterLoad() override { w_.runAfterLoadSteps(true); }

    // setBusy(true) and setBusy(false) come in pairs: the enabled states are recorded at the true
    // call and restored from that record, so a widget that was disabled before the command stays
    // disabled after it.
    void setBusy(bool busy) override
    {
        if (busy) {
            saved_.clear();
            std::vector<QWidget*> widgets{w_.menuBar(), w_.tabStrip()};
            for (QToolBar* t : w_.findChildren<QToolBar*>()) widgets.push_back(t);
            for (QWidget* wd : widgets) {
                saved_.push_back({wd, wd->isEnabled()});
                wd->setEnabled(false);
            }
            w_.installEventFilter(&refuseClose_);
            return;
        }
        w_.removeEventFilter(&refuseClose_);
        for (auto [wd, enabled] : saved_) wd->setEnabled(enabled);
        saved_.clear();
    }

private:
    PelixMain& w_;
    std::vector<std::pair<QWidget*, bool>> saved_;
    RefuseClose refuseClose_;
};

// The command is a template argument, so each registered entry is a plain function with no
// captured state; the host lives only for the one call.
template <void (*Command)(CommandHost&)>
void onMainWindow()
{
    if (PelixMain* w = PelixMain::instance()) {
        MainWindowHost host(*w);
        Command(host);
    }
}

} // namespace

void registerDownloadCommands()
{
    // A function-local static, so the window behind the progress seam stays valid for the rest of
    // the program once it is registered.
    static QtProgressWindow window;
    setProgressWindow(&window);
    registerCommand("mnuTarvokDownload", onMainWindow<mnuTarvokDownload_Click>);
    registerCommand("mnuImportLinux", onMainWindow<mnuImportLinux_Click>);
}

} // namespace pelix
