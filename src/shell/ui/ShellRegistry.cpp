/*
 * Holds what other subsystems plug into the main window: one editor factory per tab slot, named
 * commands, and optional services. Each table is a function-local static built on first use, so
 * registrations made during other files' static initialization find it ready. A command registered
 * after the main window exists is connected to it at once.
 */
#include "shell/ui/ShellRegistry.h"

#include "shell/ui/PelixMain.h"

#include <array>
#include <map>

namespace pelix {

namespace {

std::array<EditorFactory, EditorTabCount>& factories()
{
    // One slot per tab. An empty slot means no editor.
    static std::array<EditorFactory, EditorTabCount> f;
    return f;
}

std::map<std::string, std::function<void()>>& commands()
{
    static std::map<std::string, std::function<void()>> c;
    return c;
}

} // namespace

void registerEditor(int tab, EditorFactory factory)
{
    // An index outside 0 to EditorTabCount-1 is ignored without notice.
    if (tab >= 0 && tab < static_cast<int>(factories().size()))
        factories()[static_cast<size_t>(tab)] = std::move(factory);
}

EditorFactory editorFactory(int tab)
{
    if (tab < 0 || tab >= static_cast<int>(factories().size())) return {};
    return factories()[static_cast<size_t>(tab)];
}

void registerCommand(const std::string& name, std::function<void()> command)
{
    // A second registration under the same name replaces the first.
    commands()[name] = std::move(command);
    if (PelixMain* w = PelixMain::instance()) w->connectCommand(name);
}

std::function<void()> registeredCommand(const std::string& name)
{
    auto it = commands().find(name);
    // An unknown name yields an empty function.
    return it == commands().end() ? std::function<void()>{} : it->second;
}

ShellServices& shellServices()
{
    static ShellServices s;
    return s;
}

} // namespace pelix
