#include "link/ui/TTPad.h"

namespace pelix {

TTPad::TTPad(QWidget* parent) : QDialog(parent) {}
void TTPad::cmdNum_Click(int) {}
void TTPad::TxSet_Click() {}
void TTPad::RxSet_Click() {}
void TTPad::Clear_Click() {}
void TTPad::Exit_Click() {}
void TTPad::Form_KeyPress(char) {}
bool TTPad::eventFilter(QObject* watched, QEvent* event) { return QDialog::eventFilter(watched, event); }

} // namespace pelix
