#include "link/ui/LinkCommands.h"

namespace pelix {

void registerLinkCommands() {}
void RestartTarvok_Click() {}
void GetVersion_Click() {}
void mnuSetClock_Click() {}
void mnuCHM_Click() {}
void mnuCompany_Click(QWidget*) {}
void MnuTestPad_Click(QWidget*) {}
void MnuManualData_Click(QWidget*) {}

} // namespace pelix
