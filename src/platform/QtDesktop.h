#pragma once
// The desktop on Qt: the program's folder, opening files in their viewers.

#include "platform/Platform.h"

#include <QString>

namespace pelix {

class QtDesktop final : public Desktop {
public:
    // The executable's folder when it is writable, otherwise
    // ~/.config/pelix (created). Chosen once.
    std::string programFolder() override;
    // Both open the file with the desktop's handler for its type
    // (QDesktopServices, no shell); false when the file is missing or no
    // handler took it.
    bool openTextFile(const std::string& path) override;
    bool openHelp(const std::string& path) override;
    // Ends the program at once; the code after the call never runs.
    [[noreturn]] void terminate(int code) override;

    // The folder chosen for an executable folder and a configuration base
    // folder (~/.config); empty when neither can be used.
    static QString chooseFolder(const QString& exeFolder, const QString& configBase);

private:
    std::string folder_;
};

} // namespace pelix
