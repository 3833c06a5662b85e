#include "platform/QtSerial.h"


#include <unistd.h>

namespace pelix {

std::string QtSerial::openFailureReason(const std::string& device, QSerialPort::SerialPortError error,
                                        const QString& errorString)
{
    const QByteArray path = QByteArray::fromStdString(device);
    if (device.empty() || ::access(path.constData(), F_OK) != 0 || error == QSerialPort::DeviceNotFoundError)
        return device + ": no such device (is the cable or the USB adapter plugged in?)";
    if (error == QSerialPort::PermissionError) {
        if (::access(path.constData(), R_OK | W_OK) != 0)
            return device + ": permission denied (add your user to the dialout group, then log in again)";
        return device + ": busy (the port is in use by another program)";
    }
    return device + ": " + errorString.toStdString();
}

bool QtSerial::open(int port, const std::string& device)
{
    if (port_.isOpen()) port_.close();
    lost_ = false;
    number_ = port;
    port_.setPortName(QString::fromLocal8Bit(device.c_str()));
    port_.setBaudRate(QSerialPort::Baud19200);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::ReadWrite)) {
        error_ = openFailureReason(device, port_.error(), port_.errorString());
        port_.clearError();
        return false;
    }
    error_.clear();
    return true;
}

void QtSerial::noteError()
{
    // A device that went away shows as a resource or read error (a read at
    // the end of the file of a hung-up tty).
    const QSerialPort::SerialPortError e = port_.error();
    if (e == QSerialPort::ResourceError || e == QSerialPort::DeviceNotFoundError || e == QSerialPort::ReadError)
        lost_ = true;
    if (e != QSerialPort::NoError) port_.clearError();
}

bool QtSerial::write(const std::string& bytes)
{
    if (!port_.isOpen() || lost_) return false;
    qint64 n = port_.write(bytes.data(), static_cast<qint64>(bytes.size()));
    // Hand the bytes to the device now: the callers do not run the event
    // loop. Without handshaking nothing holds them back for long, so a
    // device that takes none of them in half a second is gone.
    while (n >= 0 && port_.bytesToWrite() > 0)
        if (!port_.waitForBytesWritten(500)) break;
    const bool ok = n == static_cast<qint64>(bytes.size()) && port_.bytesToWrite() == 0;
    noteError();
    if (!ok) lost_ = true;
    return ok && !lost_;
}

std::string QtSerial::readAll()
{
    if (!port_.isOpen() || lost_) return {};
    port_.waitForReadyRead(0);
    QByteArray data = port_.readAll();
    noteError();
    return data.toStdString();
}

void QtSerial::waitForInput(int ms)
{
    if (ms <= 0) return;
    // Time as the clock seam counts it.
    const std::int64_t end = clock().nowMs() + ms;
    while (port_.isOpen() && !lost_ && port_.bytesAvailable() == 0) {
        const std::int64_t left = end - clock().nowMs();
        if (left <= 0) return;
        port_.waitForReadyRead(static_cast<int>(left));
        noteError();
    }
    if (port_.isOpen() && !lost_) return;  // input has arrived
    // Closed or gone: the rest of the time as a plain wait.
    const std::int64_t rest = end - clock().nowMs();
    if (rest > 0) clock().sleep(static_cast<int>(rest));
}

void QtSerial::setDtr(bool on)
{
    if (port_.isOpen() && !lost_) port_.setDataTerminalReady(on);
    noteError();
}

void QtSerial::setRts(bool on)
{
    if (port_.isOpen() && !lost_) port_.setRequestToSend(on);
    noteError();
}

void QtSerial::close()
{
    if (port_.isOpen()) port_.close();
    port_.clearError();
    lost_ = false;
}

} // namespace pelix
