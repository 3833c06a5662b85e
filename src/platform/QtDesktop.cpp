#include "platform/QtDesktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace pelix {

namespace {

bool writableFolder(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return false;
    // access() also knows read-only mounts.
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

std::string toBytes(const QString& path)
{
    QByteArray b = QFile::encodeName(path);
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

QString fromBytes(const std::string& path)
{
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

bool openLocal(const std::string& path)
{
    QString file = fromBytes(path);
    if (file.isEmpty() || !QFileInfo(file).isFile()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
}

} // namespace

QString QtDesktop::chooseFolder(const QString& exeFolder, const QString& configBase)
{
    if (writableFolder(exeFolder)) return QDir::cleanPath(exeFolder);
    if (configBase.isEmpty()) return {};
    QString fallback = QDir::cleanPath(configBase + QLatin1String("/pelix"));
    if (!QDir().mkpath(fallback) || !writableFolder(fallback)) return {};
    return fallback;
}

std::string QtDesktop::programFolder()
{
    if (!folder_.empty()) return folder_;
    QString exeFolder;
    if (QCoreApplication::instance()) {
        exeFolder = QCoreApplication::applicationDirPath();
    } else {
        std::error_code ec;
        auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (!ec) exeFolder = fromBytes(exe.parent_path().string());
    }
    QString chosen = chooseFolder(exeFolder, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    // With nowhere to write, the executable's folder still serves for reading.
    folder_ = toBytes(chosen.isEmpty() ? (exeFolder.isEmpty() ? QStringLiteral(".") : exeFolder) : chosen);
    return folder_;
}

bool QtDesktop::openTextFile(const std::string& path)
{
    return openLocal(path);
}

bool QtDesktop::openHelp(const std::string& path)
{
    return openLocal(path);
}

void QtDesktop::terminate(int code)
{
    if (QCoreApplication::instance()) QCoreApplication::exit(code);
    std::fflush(nullptr);
    std::exit(code);
}

} // namespace pelix
