#include "platform/ProfileFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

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
    std::uintmax_t size = 0;
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const Stamp&) const = default;
};

// A parsed file. File times have the resolution of the kernel's coarse
// clock (a few milliseconds) or worse (2 s on FAT), so a file rewritten
// within one tick with the same size keeps its stamp. An entry is trusted
// on its stamp alone only when the file's time lies well before the moment
// its bytes were last read; until then every use compares the bytes on disk.
struct Cached {
    IniDocument doc;
    std::string bytes;
    Stamp stamp;
    std::int64_t verifiedNs = 0;  // real time taken before the bytes were read
};

constexpr std::int64_t racyMarginNs = 2'000'000'000;
constexpr std::int64_t recheckNs = 100'000'000;

std::map<std::string, Cached>& cache()
{
    static std::map<std::string, Cached> c;
    return c;
}

std::int64_t realNowNs()
{
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

Stamp stampOf(const std::string& path)
{
    Stamp s;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return s;
    s.exists = true;
    s.mtimeNs = std::int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    s.size = static_cast<std::uintmax_t>(st.st_size);
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    return s;
}

// Whether the file holds exactly these bytes; read in pieces, without
// allocating.
bool fileHolds(const std::string& path, const std::string& bytes)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    static char buffer[64 * 1024];
    size_t at = 0;
    bool same = true;
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            same = n == 0 && at == bytes.size();
            break;
        }
        if (static_cast<size_t>(n) > bytes.size() - at || std::memcmp(buffer, bytes.data() + at, size_t(n)) != 0) {
            same = false;
            break;
        }
        at += static_cast<size_t>(n);
    }
    ::close(fd);
    return same;
}

// The cached document of a file, parsed anew when the file changed; null
// when the file does not exist or cannot be read.
const IniDocument* current(const std::string& path)
{
    Stamp st = stampOf(path);
    auto& c = cache();
    if (!st.exists) {
        c.erase(path);
        return nullptr;
    }
    auto it = c.find(path);
    std::int64_t now = realNowNs();
    if (it != c.end() && it->second.stamp == st) {
        if (st.mtimeNs + racyMarginNs < it->second.verifiedNs) return &it->second.doc;
        // A burst of reads (a whole load) compares the bytes once, not per key.
        if (now - it->second.verifiedNs < recheckNs) return &it->second.doc;
        if (fileHolds(path, it->second.bytes)) {
            it->second.verifiedNs = now;
            return &it->second.doc;
        }
    }
    auto bytes = readFileBytes(path);
    if (!bytes) {
        c.erase(path);
        return nullptr;
    }
    Cached entry{IniDocument::parse(*bytes), std::move(*bytes), st, now};
    return &(c[path] = std::move(entry)).doc;
}

void setError(std::string* error, const std::string& text)
{
    if (error) *error = text;
}

} // namespace

std::optional<std::string> readFileBytes(const std::string& path)
{
    // Non-blocking, so that opening a FIFO does not wait for a writer; only
    // a regular file is read (a device would never end).
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    // One byte more than the file holds, so that the end shows without growing.
    bytes.resize(static_cast<size_t>(st.st_size > 0 ? st.st_size : 0) + 4096);
    size_t got = 0;
    for (;;) {
        if (got == bytes.size()) bytes.resize(bytes.size() * 2);  // the file grew
        ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return bytes;
}

bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string* error)
{
    fs::path target(path);
    std::error_code ec;
    // Replace the file a link points to, not the link.
    if (fs::is_symlink(target, ec)) {
        fs::path real = fs::weakly_canonical(target, ec);
        if (!ec) target = real;
    }
    // A file that may not be written stays as it is, as an in-place write
    // would leave it: the rename below needs only the folder's permission.
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode)) {
            setError(error, "cannot replace " + path + ": not a regular file");
            return false;
        }
        if (::access(target.c_str(), W_OK) != 0) {
            setError(error, std::string("cannot write ") + path + ": " + std::strerror(errno));
            return false;
        }
    }
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    std::string tmpl = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) {
        setError(error, std::string("cannot create a file in ") + dir.string() + ": " + std::strerror(errno));
        return false;
    }
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            ::unlink(name.data());
            setError(error, std::string("cannot write ") + path + ": " + std::strerror(err));
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        int err = errno;
        ::unlink(name.data());
        setError(error, std::string("cannot write ") + path + ": " + std::strerror(err));
        return false;
    }
    // Keep the permissions of the file being replaced; a new file gets the
    // usual ones rather than mkstemp's private 0600.
    auto perms = fs::exists(target, ec) ? fs::status(target, ec).permissions()
                                        : (fs::perms::owner_read | fs::perms::owner_write |
                                           fs::perms::group_read | fs::perms::others_read);
    fs::permissions(name.data(), perms, ec);
    if (std::rename(name.data(), target.c_str()) != 0) {
        int err = errno;
        ::unlink(name.data());
        setError(error, std::string("cannot replace ") + path + ": " + std::strerror(err));
        return false;
    }
    cache().erase(path);
    return true;
}

std::optional<std::string> read(const std::string& path, const std::string& section, const std::string& key)
{
    const IniDocument* doc = current(path);
    if (!doc) return std::nullopt;
    return doc->get(section, key);
}

IniDocument load(const std::string& path)
{
    const IniDocument* doc = current(path);
    return doc ? *doc : IniDocument();
}

bool save(const std::string& path, const IniDocument& doc, std::string* error)
{
    std::int64_t now = realNowNs();
    std::string bytes = doc.serialize();
    if (!writeFileAtomically(path, bytes, error)) return false;
    // Keep the document we just wrote as the parsed form of the file.
    Stamp st = stampOf(path);
    if (st.exists) cache()[path] = Cached{doc, std::move(bytes), st, now};
    return true;
}

bool write(const std::string& path, const std::string& section, const std::string& key,
           const std::string& value, std::string* error)
{
    if (value.find_first_of("\r\n") != std::string::npos) {
        setError(error, "a value holding a line break cannot be written");
        return false;
    }
    const IniDocument* existing = current(path);
    if (!existing && stampOf(path).exists) {
        setError(error, "cannot read " + path);
        return false;
    }
    IniDocument doc = existing ? *existing : IniDocument();
    if (!doc.set(section, key, value)) {
        setError(error, "the section or key name cannot be written");
        return false;
    }
    return save(path, doc, error);
}

bool remove(const std::string& path, const std::string& section, const std::string& key, std::string* error)
{
    const IniDocument* existing = current(path);
    if (!existing) return true;
    IniDocument doc = *existing;
    if (!doc.remove(section, key)) return true;
    return save(path, doc, error);
}

void clearCache()
{
    cache().clear();
}

} // namespace pelix::profile
