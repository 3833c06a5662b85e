/*
 * Registers a factory under each accessory editor's tab number, so the shell can build the Analog,
 * Alarms_Remote or SpecialCodes editor when asked.
 */
#include "editors/macro/ui/AccessoryEditors.h"

#include "editors/macro/ui/Alarms_Remote.h"
#include "editors/macro/ui/Analog.h"
#include "editors/macro/ui/SpecialCodes.h"
#include "shell/ui/ShellRegistry.h"

namespace pelix {

void registerAccessoryEditors()
{
    registerEditor(4, [](QWidget* parent) -> QWidget* { return new Analog(parent); });
    registerEditor(8, [](QWidget* parent) -> QWidget* { return new Alarms_Remote(parent); });
    registerEditor(9, [](QWidget* parent) -> QWidget* { return new SpecialCodes(parent); });
}

} // namespace pelix
