#include "editors/ui/Editors.h"

#include "editors/macro/ui/AccessoryEditors.h"
#include "editors/macro/ui/ClockAndCodeEditors.h"
#include "editors/port/ui/Courtesy.h"
#include "editors/port/ui/ID.h"
#include "editors/port/ui/PortSwitches.h"
#include "editors/macro/ui/MacroEditors.h"
#include "editors/port/ui/Timers.h"
#include "shell/ui/ShellRegistry.h"

namespace pelix {

void registerEditors()
{
    registerEditor(0, [](QWidget* parent) -> QWidget* { return new Timers(parent); });
    registerClockAndCodeEditors();
    registerEditor(1, [](QWidget* parent) -> QWidget* { return new Courtesy(parent); });
    registerEditor(5, [](QWidget* parent) -> QWidget* { return new ID(parent); });
    registerEditor(10, [](QWidget* parent) -> QWidget* { return new PortSwitches(parent); });
    registerMacroEditors();
    registerAccessoryEditors();
}

} // namespace pelix
