#pragma once
// What the other subsystems plug into the main window: the editor behind
// each tab, the commands of menu items and toolbar buttons that belong to
// them, and a few services the file and settings commands call.
// Registrations may happen before or after the main window exists.

#include "shell/EditorTabs.h"

#include <QWidget>

#include <functional>
#include <string>

namespace pelix {

// Creates the editor of one tab as a child of the given page. The editor
// loads its working copy from the store and sets its edit state to -1.
using EditorFactory = std::function<QWidget*(QWidget* parent)>;

// By the tab's index in the strip (tabIndex); an empty factory takes the
// editor away.
void registerEditor(int tab, EditorFactory factory);
inline void registerEditor(EditorTab tab, EditorFactory factory) { registerEditor(tabIndex(tab), std::move(factory)); }
EditorFactory editorFactory(int tab);

// Connects a menu item or toolbar button of the main window, by its name
// ("mnuTarvokUpload", "Toolbar1(9)", ...), to a command and enables it.
// Items without a command stay disabled.
void registerCommand(const std::string& name, std::function<void()> command);
std::function<void()> registeredCommand(const std::string& name);

// Services of other subsystems that the shell calls when they exist.
struct ShellServices {
    // Opens and closes the chosen port once and tells the user when it
    // cannot be opened (link settings menus).
    std::function<void()> checkComPort;
    // Closes the serial port if it is open (File, Exit).
    std::function<void()> closeSerialPort;
    // Shows the unlock-code window modally (after a load whose lock code
    // equals the terminator).
    std::function<void()> showUnlockWindow;
};
ShellServices& shellServices();

} // namespace pelix
