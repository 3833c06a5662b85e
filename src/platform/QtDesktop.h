#pragma once
// The desktop on Qt: the program's per-user folder, the files that ship
// with the program, and opening files in the desktop's viewers.

#include "platform/Platform.h"
#include "platform/ProgramFolder.h"

#include <QString>

#include <optional>

namespace pelix {

class QtDesktop final : public Desktop {
public:
    // The per-user folder of chooseProgramFolder(), chosen once.
    std::string programFolder() override;
    std::string programFolderProblem() override;
    // Beside the executable, then in ../share/pelix from it.
    std::string shippedFile(const std::string& name) override;
    // Both hand the file to the desktop's opener (xdg-open, with the path
    // as its one argument, no shell) and do not wait for it; when the
    // opener cannot be started or reports that it found no program for
    // the file, the file is shown in the program's own text window. False
    // when the file is missing.
    bool openTextFile(const std::string& path) override;
    bool openHelp(const std::string& path) override;
    // Ends the program at once; the code after the call never runs.
    [[noreturn]] void terminate(int code) override;

    // The opener program; the desktop's own by default. Tests put a
    // program here that refuses or accepts every file.
    void setOpener(const QString& program) { opener_ = program; }

private:
    bool openLocal(const std::string& path);
    std::optional<ProgramFolderChoice> choice_;
    QString opener_;
};

} // namespace pelix
