#include "platform/QtDesktop.h"

#include "platform/QtWindows.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace pelix {

namespace {

std::string toBytes(const QString& path)
{
    QByteArray b = QFile::encodeName(path);
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

QString fromBytes(const std::string& path)
{
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

// Shows a file in the program's text window, or says why not on stderr
// when there are no windows to show it in.
void showInOwnWindow(const QString& file)
{
    if (!showTextWindow(file)) std::fprintf(stderr, "Cannot show %s\n", QFile::encodeName(file).constData());
}

} // namespace

std::string QtDesktop::programFolder()
{
    if (!choice_) choice_ = chooseProgramFolder();
    return choice_->folder;
}

std::string QtDesktop::programFolderProblem()
{
    if (!choice_) choice_ = chooseProgramFolder();
    return choice_->problem;
}

std::string QtDesktop::shippedFile(const std::string& name)
{
    QString exeFolder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (exeFolder.isEmpty()) exeFolder = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget().section('/', 0, -2);
    const QString file = fromBytes(name);
    for (const QString& folder : {exeFolder, exeFolder + QLatin1String("/../share/pelix")}) {
        const QFileInfo info(folder + QLatin1Char('/') + file);
        if (!folder.isEmpty() && info.isFile()) return toBytes(QDir::cleanPath(info.absoluteFilePath()));
    }
    return {};
}

bool QtDesktop::openLocal(const std::string& path)
{
    const QFileInfo info(fromBytes(path));
    if (path.empty() || !info.isFile()) return false;
    const QString file = info.absoluteFilePath();
    const QString opener = opener_.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("xdg-open")) : opener_;
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file))) showInOwnWindow(file);
        return true;
    }
    // The opener runs on its own; its end is seen in the event loop. A
    // failure to start, or an exit code other than 0 (no program for the
    // file, the program failed), brings up the program's own window.
    auto* process = new QProcess;
    process->setProgram(opener);
    process->setArguments({file});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(process, &QProcess::finished, process, [process, file](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0) showInOwnWindow(file);
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, file](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        showInOwnWindow(file);
        process->deleteLater();
    });
    process->start();
    return true;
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
