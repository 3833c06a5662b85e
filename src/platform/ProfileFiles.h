#pragma once
// Access to INI-format files on disk (the database file and pelix.ini).
// A file is parsed once and kept; it is parsed again only when it changed
// on disk. Every write replaces the file atomically: a temporary file in
// the same folder, then a rename, so a crash or a full disk never leaves a
// half-written file.

#include "platform/IniDocument.h"

#include <optional>
#include <string>

namespace pelix::profile {

// The key's value; nullopt when the file, the section or the key is missing.
// Never creates a file.
std::optional<std::string> read(const std::string& path, const std::string& section,
                                const std::string& key);

// Sets one key and writes the file. False (with a reason) when the value
// holds a line break, or the file cannot be written.
bool write(const std::string& path, const std::string& section, const std::string& key,
           const std::string& value, std::string* error = nullptr);

bool remove(const std::string& path, const std::string& section, const std::string& key,
            std::string* error = nullptr);

// The whole file, for writers that change many keys and write once. A
// missing or unreadable file gives an empty document.
IniDocument load(const std::string& path);
bool save(const std::string& path, const IniDocument& doc, std::string* error = nullptr);

// Low-level helpers used by the above and by whole-file writers.
std::optional<std::string> readFileBytes(const std::string& path);
bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string* error = nullptr);

// Forget every cached file (tests use it between cases).
void clearCache();

} // namespace pelix::profile
