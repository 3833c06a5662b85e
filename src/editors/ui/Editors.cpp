#include "editors/ui/Editors.h"

#include "editors/macro/ui/AccessoryEditors.h"
#include "editors/macro/ui/ClockAndCodeEditors.h"
#include "editors/port/ui/Timers.h"
#include "shell/ui/ShellRegistry.h"

namespace pelix {

void registerEditors()
{
    registerEditor(0, [](QWidget* parent) -> QWidget* { return new Timers(parent); });
    registerClockAndCodeEditors();
    registerAccessoryEditors();
}

} // namespace pelix
