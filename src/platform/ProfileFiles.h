#pragma once
// Access to INI-format files on disk (the database file and pelix.ini).
// A file is parsed once and kept; it is parsed again only when it changed
// on disk. Every write replaces the file atomically: a temporary file in
// the same folder, then a rename, so a crash or a full disk never leaves a
// half-written file.

#include "platform/IniDocument.h"

#include <functional>
#include <optional>
#include <string>

namespace pelix::profile {

// The key's value; nullopt when the file, the section or the key is missing.
// Never creates a file. A file that cannot be opened reads as missing; a
// read that fails once the file is open (an I/O error, no memory) throws.
std::optional<std::string> read(const std::string& path, const std::string& section,
                                const std::string& key);

// Sets one key and writes the file. False (with a reason) when the value
// holds a line break, or the file cannot be written.
bool write(const std::string& path, const std::string& section, const std::string& key,
           const std::string& value, std::string* error = nullptr);

bool remove(const std::string& path, const std::string& section, const std::string& key,
            std::string* error = nullptr);

// Changes many keys of a file and replaces it once. The changes are made
// on the file as it is on disk now (the kept document when the file did
// not change since it was read or written, else the file read again), so
// that a change made by another program is kept. False (with the reason)
// when the file cannot be read or written; the file is then as it was.
// What `apply` throws goes on, and nothing is written.
bool update(const std::string& path, const std::function<void(IniDocument&)>& apply,
            std::string* error = nullptr);

// Low-level helpers used by the above and by whole-file writers.
std::optional<std::string> readFileBytes(const std::string& path);
// Writes through a symbolic link to the file it names (creating that file
// when the link dangles); a loop of links fails and touches nothing. A
// temporary file that an interrupted save left beside the file is removed.
bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string* error = nullptr);

// A batch of reads and writes of one file, such as a whole load:
//  - the file is checked for a change on disk once, at the first access of
//    the batch, not at every key;
//  - a read that fails is not tried again: every later access of the batch
//    throws the same error (inBatch() tells the callers that the owner of
//    the batch deals with it);
//  - writes and removals change the kept document only; commit() writes
//    them in one atomic replacement. Changes not committed when the batch
//    ends are forgotten.
class Batch {
public:
    explicit Batch(std::string path);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    // True when there was nothing to write or the file was replaced; on
    // failure the file stays as it was and the kept copy is dropped.
    bool commit(std::string* error = nullptr);

private:
    std::string path_;
};
bool inBatch(const std::string& path);

// Forget every cached file (tests use it between cases).
void clearCache();

// A save writes its temporary file without a name where the file system
// allows it; tests turn that off to try the named files used elsewhere.
void setUnnamedTemporaryFiles(bool allowed);

} // namespace pelix::profile
