#include "platform/ProfileFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace pelix::profile {

namespace {

// A file's identity and state as stat() gives them.
struct Stamp {
    bool exists = false;
    std::int64_t mtimeNs = 0;
    std::int64_t ctimeNs = 0;  // moves with every write, also when the writer restores the file's time
    std::uintmax_t size = 0;
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const Stamp&) const = default;
};

// A parsed file. File times have the resolution of the kernel's coarse
// clock (a few milliseconds) or worse (2 s on FAT), so a file rewritten
// within one tick with the same size keeps its stamp. An entry is trusted
// on its stamp alone only when the file's time lies well before the moment
// its bytes were last read; until then the file is read again (at most once
// a tenth of a second, and once per batch).
struct Cached {
    IniDocument doc;
    Stamp stamp;
    std::int64_t verifiedNs = 0;  // real time taken before the bytes were read
    bool dirty = false;           // changes of a batch that are not on disk yet
};

constexpr std::int64_t racyMarginNs = 2'000'000'000;
constexpr std::int64_t recheckNs = 100'000'000;
// A temporary file of ours that is older than this is a leftover of a save
// that was interrupted, not the file of a save running right now.
constexpr std::int64_t leftoverAgeNs = 60'000'000'000;

std::map<std::string, Cached>& cache()
{
    static std::map<std::string, Cached> c;
    return c;
}

struct BatchState {
    int depth = 0;
    bool checked = false;       // the file was checked in this batch
    Cached* entry = nullptr;    // what the check found (null: no file)
    std::exception_ptr failure; // a read that failed, thrown again at every access
};

std::map<std::string, BatchState>& batches()
{
    static std::map<std::string, BatchState> b;
    return b;
}

BatchState* batchOf(const std::string& path)
{
    auto& b = batches();
    if (b.empty()) return nullptr;
    auto it = b.find(path);
    return it == b.end() ? nullptr : &it->second;
}

// The kept copy of the file is gone: a batch checks the file again.
void forget(const std::string& path)
{
    cache().erase(path);
    if (BatchState* b = batchOf(path)) {
        b->checked = false;
        b->entry = nullptr;
    }
}

std::int64_t realNowNs()
{
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

std::int64_t mtimeNs(const struct stat& st)
{
    return std::int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

Stamp stampOf(const std::string& path)
{
    Stamp s;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return s;
    s.exists = true;
    s.mtimeNs = mtimeNs(st);
    s.ctimeNs = std::int64_t(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
    s.size = static_cast<std::uintmax_t>(st.st_size);
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    return s;
}

void setError(std::string* error, const std::string& text)
{
    if (error) *error = text;
}

std::string reason(const std::string& what, const std::string& path, int err)
{
    return what + " " + path + ": " + std::strerror(err);
}

struct WholeFile {
    std::optional<std::string> bytes;
    bool opened = false;  // false: no such file, no permission, or not a regular file
    int error = 0;
};

WholeFile readWhole(const std::string& path)
{
    WholeFile r;
    // Non-blocking, so that opening a FIFO does not wait for a writer; only
    // a regular file is read (a device would never end).
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        r.error = errno;
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.error = S_ISREG(st.st_mode) ? errno : EINVAL;
        ::close(fd);
        return r;
    }
    r.opened = true;
    std::string bytes;
    try {
        // One block more than the file holds, so that the end shows without growing.
        bytes.resize(static_cast<size_t>(st.st_size > 0 ? st.st_size : 0) + 4096);
    } catch (...) {
        ::close(fd);
        throw;
    }
    size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            try {
                bytes.resize(bytes.size() * 2);  // the file grew
            } catch (...) {
                ::close(fd);
                throw;
            }
        }
        ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.error = errno;
            ::close(fd);
            return r;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    r.bytes = std::move(bytes);
    return r;
}

// The file's document, read and parsed anew when the file changed; null
// when the file does not exist or cannot be opened. A read that fails on
// an open file throws.
Cached* check(const std::string& path)
{
    Stamp st = stampOf(path);
    auto& c = cache();
    if (!st.exists) {
        c.erase(path);
        return nullptr;
    }
    auto it = c.find(path);
    const std::int64_t now = realNowNs();
    if (it != c.end() && it->second.stamp == st) {
        const Cached& e = it->second;
        if (std::max(st.mtimeNs, st.ctimeNs) + racyMarginNs < e.verifiedNs) return &it->second;
        // A burst of single reads outside a batch reads the file once.
        if (now - e.verifiedNs < recheckNs) return &it->second;
    }
    if (it != c.end()) c.erase(it);  // its memory is free before the new parse
    WholeFile file = readWhole(path);
    if (!file.bytes) {
        if (file.opened) throw std::system_error(file.error, std::generic_category(), "cannot read " + path);
        return nullptr;
    }
    Cached& entry = c[path];
    try {
        entry.doc = IniDocument::parseOwned(std::move(*file.bytes));
    } catch (...) {
        c.erase(path);
        throw;
    }
    entry.stamp = st;
    entry.verifiedNs = now;
    return &entry;
}

// check() once per batch; a failure is kept and thrown again.
Cached* current(const std::string& path)
{
    BatchState* b = batchOf(path);
    if (!b) return check(path);
    if (b->failure) std::rethrow_exception(b->failure);
    if (b->checked) return b->entry;
    try {
        b->entry = check(path);
    } catch (...) {
        b->failure = std::current_exception();
        throw;
    }
    b->checked = true;
    return b->entry;
}

// Where a write of the path goes: the path itself or, through symbolic
// links, the file that they name (which need not exist yet).
std::optional<fs::path> writeTarget(const std::string& path, std::string* error)
{
    fs::path target(path);
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0) {
            if (errno == ENOENT) return target;
            setError(error, reason("cannot write", path, errno));
            return std::nullopt;
        }
        if (!S_ISLNK(st.st_mode)) return target;
        if (hops == 40) {
            setError(error, reason("cannot write", path, ELOOP));
            return std::nullopt;
        }
        std::error_code ec;
        fs::path link = fs::read_symlink(target, ec);
        if (ec) {
            setError(error, "cannot write " + path + ": " + ec.message());
            return std::nullopt;
        }
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
}

bool isTemporaryName(const std::string& entry, const std::string& prefix)
{
    if (entry.size() != prefix.size() + 6 || entry.compare(0, prefix.size(), prefix) != 0) return false;
    for (size_t i = prefix.size(); i < entry.size(); ++i) {
        const char c = entry[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

// Removes the temporary files ".name.XXXXXX" of ours that an interrupted
// save left in the folder.
void removeLeftovers(const fs::path& dir, const std::string& name, std::int64_t startedNs)
{
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    const std::string prefix = "." + name + ".";
    const int dfd = ::dirfd(d);
    while (dirent* e = ::readdir(d)) {
        const std::string entry = e->d_name;
        if (!isTemporaryName(entry, prefix)) continue;
        struct stat st {};
        if (::fstatat(dfd, entry.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        if (mtimeNs(st) + leftoverAgeNs > startedNs) continue;
        ::unlinkat(dfd, entry.c_str(), 0);
    }
    ::closedir(d);
}

// The files whose folder was swept for leftovers in this run.
std::set<std::string>& sweptFiles()
{
    static std::set<std::string> swept;
    return swept;
}

bool& unnamedUnusable()
{
    static bool unusable = false;
    return unusable;
}

const std::string kCannotCreate = "cannot create a file in";

struct TempWrite {
    std::string name;       // the temporary file, written and on disk
    std::string error;      // what failed ("cannot write", ...); empty on success
    int err = 0;            // the system's error number of that failure
    bool retryNamed = false;  // an unnamed file could not be given a name
};

// A name for a temporary file: the prefix and six random letters or digits.
std::string temporaryName(const std::string& prefix)
{
    static const char chars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937_64 random{std::random_device{}()};
    std::string name = prefix;
    for (int i = 0; i < 6; ++i) name += chars[random() % (sizeof chars - 1)];
    return name;
}

// Writes the bytes to a new file in the folder and waits until they are on
// the disk. The file has no name while it is written (a save that dies
// leaves nothing behind, and the flush has no new folder entry to write),
// then gets a temporary name; where the file system cannot make a file
// without a name, it is made under its temporary name.
TempWrite writeTemporary(const fs::path& dir, const std::string& prefix, mode_t mode, const std::string& bytes)
{
    TempWrite r;
    std::string name;
    int fd = unnamedUnusable() ? -1 : ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    const bool unnamed = fd >= 0;
    if (!unnamed) {
        std::vector<char> tmpl(prefix.begin(), prefix.end());
        tmpl.insert(tmpl.end(), {'X', 'X', 'X', 'X', 'X', 'X', '\0'});
        fd = ::mkstemp(tmpl.data());
        if (fd < 0) {
            r.error = kCannotCreate;
            r.err = errno;
            return r;
        }
        name = tmpl.data();
    }
    auto fail = [&](const char* what, int err) {
        ::close(fd);
        if (!name.empty()) ::unlink(name.c_str());
        r.error = what;
        r.err = err;
        return r;
    };
    if (::fchmod(fd, mode) != 0) return fail("cannot write", errno);
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("cannot write", errno);
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) return fail("cannot write", errno);
    if (unnamed) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        for (int tries = 0; name.empty(); ++tries) {
            std::string candidate = temporaryName(prefix);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                name = std::move(candidate);
            } else if (errno != EEXIST || tries >= 100) {
                const int err = errno;
                ::close(fd);
                if (err == ENOENT || err == EPERM || err == EXDEV) {
                    r.retryNamed = true;
                    return r;
                }
                r.error = kCannotCreate;
                r.err = err;
                return r;
            }
        }
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(name.c_str());
        r.error = "cannot write";
        r.err = err;
        return r;
    }
    r.name = std::move(name);
    return r;
}

bool replaceFile(const std::string& path, const std::string& bytes, std::string* error)
{
    const std::int64_t started = realNowNs();
    std::optional<fs::path> resolved = writeTarget(path, error);
    if (!resolved) return false;
    const fs::path& target = *resolved;
    // A file that may not be written stays as it is, as an in-place write
    // would leave it: the rename below needs only the folder's permission.
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists) {
        if (!S_ISREG(existing.st_mode)) {
            setError(error, "cannot replace " + path + ": not a regular file");
            return false;
        }
        // A file without any write permission is read-only, also for the
        // administrator.
        if (::access(target.c_str(), W_OK) != 0 || (existing.st_mode & 0222) == 0) {
            setError(error, reason("cannot write", path, (existing.st_mode & 0222) == 0 ? EACCES : errno));
            return false;
        }
    }
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    const std::string fileName = target.filename().string();
    const std::string prefix = (dir / ("." + fileName + ".")).string();
    // Keep the permissions of the file being replaced; a new file gets the
    // usual ones rather than a temporary file's private 0600.
    const mode_t mode = exists ? (existing.st_mode & 07777) : 0644;
    TempWrite w = writeTemporary(dir, prefix, mode, bytes);
    if (w.retryNamed) {
        unnamedUnusable() = true;  // no linking through /proc here: named files from now on
        w = writeTemporary(dir, prefix, mode, bytes);
    }
    if (!w.error.empty()) {
        setError(error, reason(w.error, w.error == kCannotCreate ? dir.string() : path, w.err));
        return false;
    }
    if (std::rename(w.name.c_str(), target.c_str()) != 0) {
        int err = errno;
        ::unlink(w.name.c_str());
        setError(error, reason("cannot replace", path, err));
        return false;
    }
    // One sweep per file and run is enough: a save of ours that fails
    // removes its own temporary file.
    if (sweptFiles().insert((dir / fileName).string()).second) removeLeftovers(dir, fileName, started);
    return true;
}

// Writes the kept document of a file; on failure the copy is dropped, so
// that what is read next is what the disk holds. On success the document
// stays as the file's: one with changes is parsed from the bytes written,
// as a fresh read would have it.
bool flush(const std::string& path, Cached& entry, std::string* error)
{
    const std::int64_t now = realNowNs();
    std::string bytes = entry.doc.serialize();
    if (!replaceFile(path, bytes, error)) {
        forget(path);
        return false;
    }
    if (entry.doc.changed()) {
        try {
            entry.doc = IniDocument::parseOwned(std::move(bytes));
        } catch (...) {
            forget(path);  // the file is written; it is read again when it is needed
            return true;
        }
    }
    entry.stamp = stampOf(path);
    entry.verifiedNs = now;
    entry.dirty = false;
    return true;
}

// The document of a file that does not exist yet (or that a dangling link
// names), which a write creates; null (with the reason) when the file is
// there but cannot be opened.
Cached* newFile(const std::string& path, std::string* error)
{
    if (stampOf(path).exists) {
        const int err = readWhole(path).error;
        setError(error, err ? reason("cannot read", path, err) : "cannot read " + path);
        return nullptr;
    }
    Cached* entry = &cache()[path];
    if (BatchState* b = batchOf(path)) {
        b->checked = true;
        b->entry = entry;
    }
    return entry;
}

// Applies a change to the kept document: in a batch it waits for commit(),
// otherwise the file is replaced at once.
template <typename Change>
bool change(const std::string& path, std::string* error, bool createFile, Change&& apply)
{
    Cached* entry = current(path);
    if (!entry) {
        if (!createFile) return true;
        entry = newFile(path, error);
        if (!entry) return false;
    }
    if (!apply(entry->doc)) return true;
    if (batchOf(path)) {
        entry->dirty = true;
        return true;
    }
    return flush(path, *entry, error);
}

} // namespace

std::optional<std::string> readFileBytes(const std::string& path)
{
    return readWhole(path).bytes;
}

bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string* error)
{
    const bool ok = replaceFile(path, bytes, error);
    if (ok) forget(path);
    return ok;
}

std::optional<std::string> read(const std::string& path, const std::string& section, const std::string& key)
{
    const Cached* entry = current(path);
    if (!entry) return std::nullopt;
    return entry->doc.get(section, key);
}

bool update(const std::string& path, const std::function<void(IniDocument&)>& apply, std::string* error)
{
    Cached* entry = nullptr;
    try {
        entry = current(path);
    } catch (const std::system_error& e) {
        setError(error, e.what());
        return false;
    }
    if (!entry) entry = newFile(path, error);
    if (!entry) return false;
    try {
        apply(entry->doc);
    } catch (...) {
        forget(path);
        throw;
    }
    return flush(path, *entry, error);
}

bool write(const std::string& path, const std::string& section, const std::string& key,
           const std::string& value, std::string* error)
{
    if (value.find_first_of("\r\n") != std::string::npos) {
        setError(error, "a value holding a line break cannot be written");
        return false;
    }
    bool named = true;
    bool ok = change(path, error, true, [&](IniDocument& doc) { return named = doc.set(section, key, value); });
    if (!named) {
        setError(error, "the section or key name cannot be written");
        return false;
    }
    return ok;
}

bool remove(const std::string& path, const std::string& section, const std::string& key, std::string* error)
{
    return change(path, error, false, [&](IniDocument& doc) { return doc.remove(section, key); });
}

Batch::Batch(std::string path) : path_(std::move(path))
{
    ++batches()[path_].depth;
}

Batch::~Batch()
{
    auto& b = batches();
    auto it = b.find(path_);
    if (it == b.end() || --it->second.depth > 0) return;
    if (it->second.entry && it->second.entry->dirty) cache().erase(path_);
    b.erase(it);
}

bool Batch::commit(std::string* error)
{
    BatchState* b = batchOf(path_);
    if (!b || !b->entry || !b->entry->dirty) return true;
    return flush(path_, *b->entry, error);
}

bool inBatch(const std::string& path)
{
    return batchOf(path) != nullptr;
}

void setUnnamedTemporaryFiles(bool allowed)
{
    unnamedUnusable() = !allowed;
}

void clearCache()
{
    cache().clear();
    sweptFiles().clear();
    for (auto& [path, b] : batches()) {
        b.checked = false;
        b.entry = nullptr;
    }
}

} // namespace pelix::profile
