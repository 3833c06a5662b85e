#include "editors/macro/ui/MacroEditors.h"

#include "editors/macro/ui/Macros.h"
#include "shell/ui/ShellRegistry.h"

namespace pelix {

void registerMacroEditors()
{
    registerEditor(2, [](QWidget* parent) -> QWidget* { return new Macros(parent); });
}

} // namespace pelix
