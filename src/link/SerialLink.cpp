#include "link/SerialLink.h"

namespace pelix {

LinkHooks& linkHooks()
{
    static LinkHooks hooks;
    return hooks;
}

void OpenSerialPort() {}
void SendStr(const std::string&) {}
bool serialPortOpen() { return false; }
void closeSerialPort() {}
std::string readInput() { return {}; }
void drainInput() {}
bool CheckInput(std::string&) { return false; }
bool CheckInput(const std::string&) { return false; }
bool WaitForRTC(std::string&) { return false; }
bool WaitForRTC(const std::string&) { return false; }
void sendAndWait(const std::string&, ReplyWait) {}
void CheckComPort() {}
void setSerialTimer(int, bool) {}
void showCommunicationsError(const std::string&, const std::string&, const std::string&, const std::string&,
                             const std::string&, const std::string&)
{
}

} // namespace pelix
