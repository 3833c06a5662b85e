#include "editors/macro/ui/AccessoryEditors.h"

#include "editors/macro/ui/Analog.h"
#include "editors/macro/ui/SpecialCodes.h"
#include "shell/ui/ShellRegistry.h"

namespace pelix {

void registerAccessoryEditors()
{
    registerEditor(4, [](QWidget* parent) -> QWidget* { return new Analog(parent); });
    registerEditor(9, [](QWidget* parent) -> QWidget* { return new SpecialCodes(parent); });
}

} // namespace pelix
