#pragma once
// Where the program keeps what it writes for its user (pelix.ini,
// error.log, memory images, downloaded databases): a per-user folder,
// never the build tree or the executable's folder, so that a rebuild or a
// reinstall keeps the user's settings and downloads.

#include <string>

namespace pelix {

struct ProgramFolderChoice {
    std::string folder;   // absolute, no trailing slash
    std::string problem;  // the system's reason why it cannot be used; empty when it serves
};

// PELIX_HOME when set and not empty; otherwise XDG_DATA_HOME/pelix when
// XDG_DATA_HOME is an absolute path (a relative one is ignored, as the XDG
// rules say); otherwise home/.local/share/pelix. The folder and its parents
// are created when missing, with the user's default permissions.
ProgramFolderChoice chooseProgramFolder(const std::string& pelixHome, const std::string& xdgDataHome,
                                        const std::string& home);

// The same for this process's environment (HOME, or the user's home from
// the password database when HOME is unset).
ProgramFolderChoice chooseProgramFolder();

} // namespace pelix
