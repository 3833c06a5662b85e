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
// edit state, X of the guard's "Unapplied X Changes", and the place of its
// window in the order in which the windows are destroyed before a load.
struct EditorTabRow {
    EditorTab tab;
    const char* caption;
    const char* tooltip;
    const char* windowName;
    std::int16_t Declarations::*editState;
    const char* guardWord;
    int unloadRank;
};

inline constexpr EditorTabRow kEditorTabs[] = {
    {EditorTab::Timers, "Timers ", "Set Timer Values", "Timers", &Declarations::TimersEditState, "Timer", 3},
    {EditorTab::Courtesy, "Courtesy Tones", "Program Courtesy Tones", "Courtesy", &Declarations::CourtesyEditState,
     "Courtesy Tone", 6},
    {EditorTab::Macros, "Macros", "Program Command Macros", "Macros", &Declarations::MacrosEditState, "Macro", 4},
    {EditorTab::Scheduler, "Scheduler/Clock", "Program Scheduler and Set Various Clock Parameters", "Scheduler",
     &Declarations::SchedulerEditState, "Scheduler", 5},
    {EditorTab::Analog, "Analog", "Program Analog to Digital Meters", "Analog", &Declarations::AnalogEditState,
     "Analog", 0},
    {EditorTab::ID, "IDs", "Program IDs", "ID", &Declarations::IDEditState, "ID", 1},
    {EditorTab::MessageMacros, "Messages", "Program Message Macros and Record DVR Tracks", "MessageMacros",
     &Declarations::MessageMacrosEditState, "Messages", 7},
    {EditorTab::DTMF, "DTMF", "Program DTMF (TouchTone) Memories", "DTMF", &Declarations::DTMFEditState, "DTMF", 10},
    {EditorTab::Alarms_Remote, "Logic Alarms/Remote Base", "Program Logic Inputs and Remote Base Parameters",
     "Alarms_Remote", &Declarations::AlarmsRemoteEditState, "Alarm/Remote Base", 2},
    {EditorTab::SpecialCodes, "Special Codes/Autopatch", "Program Various Parameters and Autopatch", "SpecialCodes",
     &Declarations::SpecialCodesEditState, "Special Codes/Autopatch", 9},
    {EditorTab::PortSwitches, "Port Switches", "Program Various Port Specific Parameters", "PortSwitches",
     &Declarations::PortSwitchesEditState, "Port Switch", 8},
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

// Every place in the unload order is taken by one tab: a tab left out would
// keep its editor, and the old configuration in it, across a load.
constexpr bool unloadRanksArePlaces()
{
    for (int place = 0; place < EditorTabCount; ++place) {
        int seen = 0;
        for (const EditorTabRow& row : kEditorTabs) seen += row.unloadRank == place;
        if (seen != 1) return false;
    }
    return true;
}
static_assert(unloadRanksArePlaces(), "kEditorTabs: the unload ranks must be 0 to EditorTabCount - 1, once each");

} // namespace pelix
