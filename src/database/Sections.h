#pragma once
// The sections of the database file, each loaded and written by its own
// file under database/sections/. The loader calls the Load* steps in this
// order; the writer calls the Write* blocks in its own order (Writer.cpp).

#include "database/KeyLoad.h"

namespace pelix {

// Loader, in reading order.
void LoadTimerKeys();        // Timers, tail messages, aux and general timers, fan, logic alarms
void LoadSchedulerKeys();
void LoadAnalogKeys();
void LoadRemoteKeys();
void LoadIDKeys();           // ID and IDExtras
void LoadUnlockKeys();
void LoadAutopatchKeys();    // Autopatch (with HasNalto) and the single-key sections
void LoadMacroKeys();        // Macros and MessageMacros
// Macros 91 to 105, their codes and PortToAllow 91 to 105 alone, by the
// same rules: for the external EEPROM turned on after the file was loaded.
void LoadExtendedMacroKeys();
void LoadCourtesyKeys();
void LoadRSSIKeys();
void LoadDTMFKeys();
void LoadPortSwitchKeys();   // per-port switches, AllowTerminatorSpeech, TxKeySelect
void LoadDVRKeys();

// Writer blocks.
void WriteTimerKeys(DatWriter& w);       // tail messages, aux and general timers, fan, alarms
void WriteSchedulerKeys(DatWriter& w);
void WriteAnalogKeys(DatWriter& w);
void WriteRemoteKeys(DatWriter& w);
void WriteIDKeys(DatWriter& w);
void WriteRegenKeys(DatWriter& w);        // the regeneration entries of section Unlock
void WriteAutopatchKeys(DatWriter& w);    // Autopatch and the single-key sections
void WriteMacroKeys(DatWriter& w);        // Macros, MessageMacros, receiver macros
void WriteCourtesyKeys(DatWriter& w);
void WriteDTMFKeys(DatWriter& w);
void WritePortSwitchKeys(DatWriter& w);   // per-port switches with RSSI, the two single keys
void WriteDVRKeys(DatWriter& w);
void WriteUnlockKeys(DatWriter& w);       // port unlock codes, lock and terminator

} // namespace pelix
