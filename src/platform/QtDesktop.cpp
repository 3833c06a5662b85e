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

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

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

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Creates the folder and its parents with the user's default permissions
// (the umask applies); gives the reason when that fails.
QString makeFolder(const QString& folder)
{
    const QByteArray bytes = QFile::encodeName(folder);
    struct stat st {};
    if (::stat(bytes.constData(), &st) == 0) return S_ISDIR(st.st_mode) ? QString() : errnoText(ENOTDIR);
    const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
    if (slash > 0) {
        QString parentProblem = makeFolder(folder.left(slash));
        if (!parentProblem.isEmpty()) return parentProblem;
    }
    if (::mkdir(bytes.constData(), 0777) != 0 && errno != EEXIST) return errnoText(errno);
    return {};
}

// Shows a file in the program's text window, or says why not on stderr
// when there are no windows to show it in.
void showInOwnWindow(const QString& file)
{
    if (!showTextWindow(file)) std::fprintf(stderr, "Cannot show %s\n", QFile::encodeName(file).constData());
}

} // namespace

QtDesktop::FolderChoice QtDesktop::chooseFolder(const QString& pelixHome, const QString& xdgDataHome,
                                                const QString& home)
{
    FolderChoice c;
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG rules say.
    if (!pelixHome.isEmpty())
        c.folder = pelixHome;
    else if (QDir::isAbsolutePath(xdgDataHome))
        c.folder = xdgDataHome + QLatin1String("/pelix");
    else
        c.folder = home + QLatin1String("/.local/share/pelix");
    c.folder = QDir::cleanPath(QDir(c.folder).absolutePath());
    if (QString reason = makeFolder(c.folder); !reason.isEmpty()) {
        c.problem = reason;
        return c;
    }
    // access() also knows read-only mounts.
    if (::access(QFile::encodeName(c.folder).constData(), W_OK | X_OK) != 0)
        c.problem = errnoText(errno);
    return c;
}

void QtDesktop::choose()
{
    if (choice_) return;
    choice_ = chooseFolder(qEnvironmentVariable("PELIX_HOME"), qEnvironmentVariable("XDG_DATA_HOME"),
                           QDir::homePath());
}

std::string QtDesktop::programFolder()
{
    choose();
    return toBytes(choice_->folder);
}

std::string QtDesktop::programFolderProblem()
{
    choose();
    return toBytes(choice_->problem);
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
