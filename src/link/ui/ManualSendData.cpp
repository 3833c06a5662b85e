#include "link/ui/ManualSendData.h"

#include <QCloseEvent>

namespace pelix {

ManualSendData::ManualSendData(QWidget* parent) : QDialog(parent) {}
void ManualSendData::ManualSendData_Change() {}
void ManualSendData::SendManualData() {}
void ManualSendData::Close_Click() {}
bool ManualSendData::eventFilter(QObject* watched, QEvent* event) { return QDialog::eventFilter(watched, event); }
void ManualSendData::closeEvent(QCloseEvent* event) { QDialog::closeEvent(event); }
void ManualSendData::writeGeometry() {}

} // namespace pelix
