#include "editors/ui/Editors.h"

#include "editors/macro/ui/Alarms_Remote.h"
#include "editors/macro/ui/Analog.h"
#include "editors/macro/ui/ClockAndCodeEditors.h"
#include "editors/macro/ui/DTMF.h"
#include "editors/macro/ui/Macros.h"
#include "editors/macro/ui/MessageMacros.h"
#include "editors/macro/ui/Scheduler.h"
#include "editors/macro/ui/SpecialCodes.h"
#include "editors/port/ui/Courtesy.h"
#include "editors/port/ui/ID.h"
#include "editors/port/ui/PortSwitches.h"
#include "editors/port/ui/Timers.h"
#include "shell/ui/ShellRegistry.h"

namespace pelix {

namespace {

template <class Editor>
QWidget* makeEditor(QWidget* parent)
{
    return new Editor(parent);
}

// Each editor window with the tab it sits behind (the window itself takes
// its name and edit state from the same tab). A new editor is its tab
// (shell/EditorTabs.h), its own files and one row here.
struct EditorRow {
    EditorTab tab;
    QWidget* (*create)(QWidget* parent);
};

const EditorRow kEditors[] = {
    {EditorTab::Timers, makeEditor<Timers>},
    {EditorTab::Courtesy, makeEditor<Courtesy>},
    {EditorTab::Macros, makeEditor<Macros>},
    {EditorTab::Scheduler, makeEditor<Scheduler>},
    {EditorTab::Analog, makeEditor<Analog>},
    {EditorTab::ID, makeEditor<ID>},
    {EditorTab::MessageMacros, makeEditor<MessageMacros>},
    {EditorTab::DTMF, makeEditor<DTMF>},
    {EditorTab::Alarms_Remote, makeEditor<Alarms_Remote>},
    {EditorTab::SpecialCodes, makeEditor<SpecialCodes>},
    {EditorTab::PortSwitches, makeEditor<PortSwitches>},
};

} // namespace

void registerEditors()
{
    for (const EditorRow& row : kEditors) registerEditor(row.tab, row.create);
    registerClockAndCodeEditors();
}

} // namespace pelix
