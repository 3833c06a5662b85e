#pragma once
// The eleven tabs of the main window's tab strip, one row each: what the
// tab shows, the editor window behind it, the edit state the
// unapplied-changes guard tests and the word the guard's warning uses.
// The shell builds the strip and guards the tabs from these rows; each
// editor window names its tab and takes its name and edit state from its
// row; the editors' registration table (src/editors/ui/Editors.cpp) puts
// each editor behind its tab. A new editor is its enumerator and row here,
// its own files and its row in the registration table.

#include "database/Store.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace pelix {

// The tabs in the strip's order, from 0.
enum class EditorTab : std::int16_t {
    Timers,
    Courtesy,
    Macros,
    Scheduler,
    Analog,
    ID,
    MessageMacros,
    DTMF,
    Alarms_Remote,
    SpecialCodes,
    PortSwitches,
};

constexpr int tabIndex(EditorTab tab) { return static_cast<int>(tab); }

// Columns: the tab, its caption and tooltip, the editor window's name, its
// edit state, and X of the guard's "Unapplied X Changes".
struct EditorTabRow {
    EditorTab tab;
    const char* caption;
    const char* tooltip;
    const char* windowName;
    std::int16_t Declarations::*editState;
    const char* guardWord;
};

inline constexpr EditorTabRow kEditorTabs[] = {
    {EditorTab::Timers, "Timers ", "Set Timer Values", "Timers", &Declarations::TimersEditState, "Timer"},
    {EditorTab::Courtesy, "Courtesy Tones", "Program Courtesy Tones", "Courtesy", &Declarations::CourtesyEditState,
     "Courtesy Tone"},
    {EditorTab::Macros, "Macros", "Program Command Macros", "Macros", &Declarations::MacrosEditState, "Macro"},
    {EditorTab::Scheduler, "Scheduler/Clock", "Program Scheduler and Set Various Clock Parameters", "Scheduler",
     &Declarations::SchedulerEditState, "Scheduler"},
    {EditorTab::Analog, "Analog", "Program Analog to Digital Meters", "Analog", &Declarations::AnalogEditState,
     "Analog"},
    {EditorTab::ID, "IDs", "Program IDs", "ID", &Declarations::IDEditState, "ID"},
    {EditorTab::MessageMacros, "Messages", "Program Message Macros and Record DVR Tracks", "MessageMacros",
     &Declarations::MessageMacrosEditState, "Messages"},
    {EditorTab::DTMF, "DTMF", "Program DTMF (TouchTone) Memories", "DTMF", &Declarations::DTMFEditState, "DTMF"},
    {EditorTab::Alarms_Remote, "Logic Alarms/Remote Base", "Program Logic Inputs and Remote Base Parameters",
     "Alarms_Remote", &Declarations::AlarmsRemoteEditState, "Alarm/Remote Base"},
    {EditorTab::SpecialCodes, "Special Codes/Autopatch", "Program Various Parameters and Autopatch", "SpecialCodes",
     &Declarations::SpecialCodesEditState, "Special Codes/Autopatch"},
    {EditorTab::PortSwitches, "Port Switches", "Program Various Port Specific Parameters", "PortSwitches",
     &Declarations::PortSwitchesEditState, "Port Switch"},
};

inline constexpr int EditorTabCount = static_cast<int>(std::size(kEditorTabs));

// The rows stand in the strip's order: row i is tab i.
constexpr bool tabRowsInOrder()
{
    for (int i = 0; i < EditorTabCount; ++i)
        if (tabIndex(kEditorTabs[i].tab) != i) return false;
    return true;
}
static_assert(tabRowsInOrder(), "kEditorTabs: row i must be tab i");

constexpr const EditorTabRow& editorTab(EditorTab tab) { return kEditorTabs[tabIndex(tab)]; }

} // namespace pelix
