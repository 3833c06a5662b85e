/*
 * Registers two factories with the shell registry under keys 2 and 6, each building its editor
 * window under the given parent.
 */
#include "editors/macro/ui/MacroEditors.h"

#include "editors/macro/ui/Macros.h"
#include "editors/macro/ui/MessageMacros.h"
#include "shell/ui/ShellRegistry.h"

namespace pelix {

void registerMacroEditors()
{
    registerEditor(2, [](QWidget* parent) -> QWidget* { return new Macros(parent); });
    registerEditor(6, [](QWidget* parent) -> QWidget* { return new MessageMacros(parent); });
}

} // namespace pelix
