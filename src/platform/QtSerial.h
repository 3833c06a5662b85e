#pragma once
// The serial port on QSerialPort: 19200 baud, 8N1, no handshaking. Reads
// never block and work without a running event loop (waitForReadyRead(0)
// first). A device that vanishes while open (an adapter unplugged), or
// takes no bytes for half a second, makes the port lost.

#include "platform/Platform.h"

#include <QSerialPort>

namespace pelix {

class QtSerial final : public SerialPort {
public:
    bool open(int port, const std::string& device) override;
    std::string openError() const override { return error_; }
    bool isOpen() const override { return port_.isOpen(); }
    bool isLost() const override { return port_.isOpen() && lost_; }
    int portNumber() const override { return number_; }
    bool write(const std::string& bytes) override;
    std::string readAll() override;
    void waitForInput(int ms) override;
    void setDtr(bool on) override;
    void setRts(bool on) override;
    void close() override;

    // Why a device could not be opened, in the user's words.
    static std::string openFailureReason(const std::string& device, QSerialPort::SerialPortError error,
                                         const QString& errorString);

private:
    void noteError();

    QSerialPort port_;
    std::string error_;
    int number_ = 0;
    bool lost_ = false;
};

} // namespace pelix
