#include "editors/macro/ui/ClockAndCodeEditors.h"

#include "editors/macro/ui/Scheduler.h"
#include "editors/macro/ui/frmUnlock.h"
#include "link/SerialLink.h"
#include "link/ui/LinkCommands.h"
#include "shell/ui/PelixMain.h"
#include "shell/ui/ShellRegistry.h"

#include <QLineEdit>

namespace pelix {

namespace {

// The scheduler editor of the main window, created when it does not exist.
Scheduler* schedulerWindow()
{
    PelixMain* main = PelixMain::instance();
    return main ? qobject_cast<Scheduler*>(main->editor(EditorTab::Scheduler)) : nullptr;
}

} // namespace

void registerClockAndCodeEditors()
{
    // The toolbar's clock button runs the scheduler window's command, with no guard.
    registerCommand("Toolbar1(10)", mnuSetClock_Click);
    linkHooks().clockSet = [] {
        if (Scheduler* w = schedulerWindow()) w->ClockSet_Click();
    };
    // A real-time-clock answer: the write is an edit of the box.
    linkHooks().clockCorrectionSet = [](const std::string& value) {
        if (Scheduler* w = schedulerWindow()) w->clockCorrectionBox()->setText(QString::fromLatin1(value.c_str()));
    };
    shellServices().showUnlockWindow = [] { frmUnlock::showModal(); };
}

} // namespace pelix
