#include "platform/QtSerial.h"

#include <QFileInfo>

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
    const QSerialPort::SerialPortError e = port_.error();
    if (e == QSerialPort::ResourceError || e == QSerialPort::DeviceNotFoundError) lost_ = true;
    if (e != QSerialPort::NoError) port_.clearError();
}

bool QtSerial::write(const std::string& bytes)
{
    if (!port_.isOpen() || lost_) return false;
    qint64 n = port_.write(bytes.data(), static_cast<qint64>(bytes.size()));
    // Hand the bytes to the device now: the callers do not run the event loop.
    while (n >= 0 && port_.bytesToWrite() > 0)
        if (!port_.waitForBytesWritten(1000)) break;
    const bool ok = n == static_cast<qint64>(bytes.size()) && port_.bytesToWrite() == 0;
    noteError();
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

bool QtSerial::waitForInput(int ms)
{
    if (!port_.isOpen() || lost_) return false;
    if (port_.bytesAvailable() > 0) return true;
    const bool arrived = port_.waitForReadyRead(ms);
    noteError();
    return arrived;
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
