#pragma once
// Small helpers shared by the main window's source files.

#include "platform/Platform.h"

#include <QString>

#include <filesystem>
#include <string>

namespace pelix::mainwin {

inline const char* const kModule = "PelixMain";
inline const char* const CRLF = "\r\n";

// "Name(i)", the name of a control array's element.
inline std::string indexed(const char* name, int i) { return std::string(name) + "(" + std::to_string(i) + ")"; }

inline bool fileExists(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

inline Answer box(const std::string& title, const std::string& text, Buttons buttons, Icon icon,
                  int defaultButton = 0)
{
    return prompts().messageBox({title, text, buttons, icon, defaultButton});
}

// A file path or a text holding one, for a widget.
inline QString qpath(const std::string& s) { return QString::fromLocal8Bit(s.data(), static_cast<qsizetype>(s.size())); }

} // namespace pelix::mainwin
