#include "platform/IniDocument.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <stdexcept>

namespace pelix {

namespace {

bool isBlankOrTab(char c) { return c == ' ' || c == '\t'; }

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

std::string_view trimBlanksTabs(std::string_view s)
{
    size_t b = 0, e = s.size();
    while (b < e && isBlankOrTab(s[b])) ++b;
    while (e > b && isBlankOrTab(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// A value that reading takes out of its quotes: longer than one character,
// its first and last characters the same quote mark (" or ').
bool enclosedInQuotes(std::string_view v)
{
    return v.size() > 1 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front();
}

std::string_view unquote(std::string_view v)
{
    return enclosedInQuotes(v) ? v.substr(1, v.size() - 2) : v;
}

bool sameFolded(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    if (a == b) return true;  // names are mostly spelt alike
    for (size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

// A hash that ignores ASCII case: every byte is taken with bit 0x20 set,
// which makes "A" and "a" alike (and a few other pairs, which the name
// comparison tells apart). Eight bytes at a time.
std::uint32_t hashFolded(std::string_view name, std::uint32_t salt)
{
    constexpr std::uint64_t caseBits = 0x2020202020202020ull;
    constexpr std::uint64_t factor = 0x9E3779B97F4A7C15ull;
    std::uint64_t h = (std::uint64_t(salt) << 32) ^ (name.size() * factor);
    const char* p = name.data();
    size_t n = name.size();
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ (w | caseBits)) * factor;
        h ^= h >> 32;
    }
    if (n > 0) {
        std::uint64_t w = 0;
        std::memcpy(&w, p, n);
        h = (h ^ (w | (caseBits >> (8 * (8 - n))))) * factor;
    }
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return static_cast<std::uint32_t>(h);
}

// The name of a key line: the text before "=" (all of it without one),
// trimmed. Empty for a line that is no key.
std::string_view keyNameOf(std::string_view line)
{
    return trimBlanksTabs(line.substr(0, line.find('=')));
}

// A line that holds more than blanks and tabs: where it starts, where its
// text ends (before the line end) and where the line after it starts.
struct TextLine {
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    std::uint32_t next = 0;
};

// The first such line at or after pos (a line start), before limit.
// Empty lines and lines of blanks cost a test per byte, nothing more.
std::optional<TextLine> nextTextLine(const char* t, std::uint32_t pos, std::uint32_t limit)
{
    for (;;) {
        while (pos < limit && (t[pos] == '\r' || t[pos] == '\n')) ++pos;  // each one ends an empty line
        if (pos >= limit) return std::nullopt;
        std::uint32_t b = pos;
        while (b < limit && isBlankOrTab(t[b])) ++b;
        if (b < limit && (t[b] == '\r' || t[b] == '\n')) {
            pos = b;  // a line of blanks
            continue;
        }
        std::uint32_t end = b;
        while (end < limit && t[end] != '\r' && t[end] != '\n') ++end;
        std::uint32_t next = end;
        if (end < limit) next = (t[end] == '\r' && end + 1 < limit && t[end + 1] == '\n') ? end + 2 : end + 1;
        return TextLine{pos, end, next};
    }
}

} // namespace

std::string trimBlanks(std::string_view s)
{
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return std::string(s.substr(b, e - b));
}

std::string toUpperAscii(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return r;
}

std::string toLowerAscii(std::string_view s)
{
    std::string r(s);
    for (char& c : r) c = lowerAscii(c);
    return r;
}

std::string IniDocument::foldName(std::string_view name)
{
    return toLowerAscii(trimBlanksTabs(name));
}

namespace {

// The characters that a section or key name cannot hold.
struct NameBreakers {
    bool bad[256] = {};
    constexpr NameBreakers()
    {
        for (unsigned char c : {'\r', '\n', '=', '[', ']', '\0'}) bad[c] = true;
    }
};
constexpr NameBreakers nameBreakers;

// The trimmed name, or empty when it could not be read back as itself.
std::string_view checkedName(std::string_view name)
{
    std::string_view t = trimBlanksTabs(name);
    for (char c : t)
        if (nameBreakers.bad[static_cast<unsigned char>(c)]) return {};
    return t;
}

} // namespace

// ---- Lines of the buffer ---------------------------------------------------

std::uint32_t IniDocument::lineEnd(std::uint32_t offset) const
{
    const char* t = text_.data();
    const auto n = static_cast<std::uint32_t>(text_.size());
    while (offset < n && t[offset] != '\r' && t[offset] != '\n') ++offset;
    return offset;
}

std::uint32_t IniDocument::nextLine(std::uint32_t offset) const
{
    const auto n = static_cast<std::uint32_t>(text_.size());
    std::uint32_t end = lineEnd(offset);
    if (end == n) return n;
    if (text_[end] == '\r' && end + 1 < n && text_[end + 1] == '\n') return end + 2;
    return end + 1;
}

bool IniDocument::isRemoved(std::uint32_t offset) const
{
    if (edits_.empty()) return false;
    auto it = edits_.find(offset);
    return it != edits_.end() && it->second.removed;
}

std::string_view IniDocument::lineText(std::uint32_t line) const
{
    if (line & kAdded) return added_[line & ~kAdded].text;
    if (!edits_.empty()) {
        auto it = edits_.find(line);
        if (it != edits_.end() && !it->second.removed) return it->second.text;
    }
    return std::string_view(text_).substr(line, lineEnd(line) - line);
}

bool IniDocument::lineSays(std::uint32_t line, std::string_view name, std::string_view value) const
{
    const size_t size = name.size() + 1 + value.size();
    std::string_view now;
    if (!(line & kAdded) && (edits_.empty() || edits_.find(line) == edits_.end())) {
        // A line of the text: its end is checked, not looked for.
        now = std::string_view(text_).substr(line, size);
        if (now.size() < size) return false;
        if (line + size < text_.size() && text_[line + size] != '\r' && text_[line + size] != '\n') return false;
    } else {
        now = lineText(line);
        if (now.size() != size) return false;
    }
    return now.substr(0, name.size()) == name && now[name.size()] == '=' && now.substr(name.size() + 1) == value;
}

std::string_view IniDocument::keyName(const Key& k) const
{
    // A changed line keeps its key's name as the text spells it.
    if (k.line & kAdded) return keyNameOf(added_[k.line & ~kAdded].text);
    return std::string_view(text_).substr(k.name, k.nameLen);
}

IniDocument::Key IniDocument::keyAt(std::uint32_t line, std::uint32_t section, std::string_view name) const
{
    return {line, section, static_cast<std::uint32_t>(name.data() - text_.data()),
            static_cast<std::uint32_t>(name.size())};
}

std::string_view IniDocument::sectionName(std::uint32_t s) const
{
    const Section& sec = sections_[s];
    if (sec.name & kAdded) return addedNames_[sec.name & ~kAdded];
    return std::string_view(text_).substr(sec.name, sec.nameLen);
}

// ---- The index -------------------------------------------------------------

// A cell holds the record's hash (high half) and its number + 1 (low half).
namespace {
std::uint64_t cellOf(std::uint32_t hash, std::uint32_t record) { return (std::uint64_t(hash) << 32) | (record + 1); }
std::uint32_t hashOf(std::uint64_t cell) { return static_cast<std::uint32_t>(cell >> 32); }
std::uint32_t recordOf(std::uint64_t cell) { return static_cast<std::uint32_t>(cell) - 1; }
} // namespace

void IniDocument::place(Table& t, std::uint32_t hash, std::uint32_t record)
{
    const size_t mask = t.cells.size() - 1;
    size_t at = hash & mask;
    while (t.cells[at] != 0) at = (at + 1) & mask;
    t.cells[at] = cellOf(hash, record);
    ++t.used;
}

void IniDocument::insert(Table& t, std::uint32_t hash, std::uint32_t record, bool keys) const
{
    if ((t.used + 1) * 2 > t.cells.size()) {
        // Twice the size; removed keys that nothing replaced are left out.
        std::vector<std::uint64_t> old(std::max<size_t>(16, t.cells.size() * 2), 0);
        old.swap(t.cells);
        t.used = 0;
        for (std::uint64_t cell : old)
            if (cell != 0 && !(keys && keys_[recordOf(cell)].section == kNone)) place(t, hashOf(cell), recordOf(cell));
    }
    place(t, hash, record);
}

// A section's keys are indexed when one of them is first looked up, so a
// section that nobody asks for (keys of other programs) costs no index.
void IniDocument::indexKeys(std::uint32_t section) const
{
    const Section& sec = sections_[section];
    if (sec.indexed) return;
    sec.indexed = true;
    // Nothing in the section has been changed yet: its lines are the text's.
    const char* t = text_.data();
    for (auto line = nextTextLine(t, nextLine(sec.name), sec.bodyEnd); line;
         line = nextTextLine(t, line->next, sec.bodyEnd)) {
        const std::string_view name = keyNameOf(std::string_view(t + line->start, line->end - line->start));
        if (name.empty()) continue;
        const std::uint32_t hash = hashFolded(name, section);
        if (probeKey(section, name, hash) != kNone) continue;  // the first of a name wins
        keys_.push_back(keyAt(line->start, section, name));
        insert(keyTable_, hash, static_cast<std::uint32_t>(keys_.size() - 1), true);
    }
}

std::uint32_t IniDocument::findSection(std::string_view trimmedName) const
{
    // Keys come section by section: the section found last is tried first.
    if (lastSection_ != kNone && sameFolded(sectionName(lastSection_), trimmedName)) return lastSection_;
    const Table& t = sectionTable_;
    if (t.cells.empty()) return kNone;
    const std::uint32_t hash = hashFolded(trimmedName, 0);
    const size_t mask = t.cells.size() - 1;
    for (size_t at = hash & mask; t.cells[at] != 0; at = (at + 1) & mask)
        if (hashOf(t.cells[at]) == hash && sameFolded(sectionName(recordOf(t.cells[at])), trimmedName))
            return lastSection_ = recordOf(t.cells[at]);
    return kNone;
}

std::uint32_t IniDocument::findKey(std::uint32_t section, std::string_view trimmedName) const
{
    indexKeys(section);
    // Keys are mostly asked for in the order of the file: the one after the
    // key found last is tried first.
    if (lastKey_ + 1 < keys_.size()) {
        const Key& next = keys_[lastKey_ + 1];
        if (next.section == section && sameFolded(keyName(next), trimmedName)) return ++lastKey_;
    }
    const std::uint32_t k = probeKey(section, trimmedName, hashFolded(trimmedName, section));
    if (k != kNone) lastKey_ = k;
    return k;
}

std::uint32_t IniDocument::probeKey(std::uint32_t section, std::string_view trimmedName, std::uint32_t hash) const
{
    const Table& t = keyTable_;
    if (t.cells.empty()) return kNone;
    const size_t mask = t.cells.size() - 1;
    for (size_t at = hash & mask; t.cells[at] != 0; at = (at + 1) & mask) {
        if (hashOf(t.cells[at]) != hash) continue;
        const Key& k = keys_[recordOf(t.cells[at])];
        if (k.section == section && sameFolded(keyName(k), trimmedName)) return recordOf(t.cells[at]);
    }
    return kNone;
}

// ---- Parsing ---------------------------------------------------------------

IniDocument IniDocument::parse(std::string_view bytes)
{
    return parseOwned(std::string(bytes));
}

IniDocument IniDocument::parseOwned(std::string bytes)
{
    if (bytes.size() >= kAdded) throw std::length_error("the file is too large to be read");
    IniDocument doc;
    doc.text_ = std::move(bytes);
    const char* t = doc.text_.data();
    const auto n = static_cast<std::uint32_t>(doc.text_.size());
    std::uint32_t current = kNone;  // the section whose keys count: the first of its name
    std::uint32_t pos = 0;
    while (auto line = nextTextLine(t, pos, n)) {
        const std::uint32_t end = line->end;
        const std::uint32_t next = line->next;
        pos = line->start;
        std::uint32_t b = pos;
        while (isBlankOrTab(t[b])) ++b;
        if (b < end && t[b] == '[') {
            // A section header: the name up to the last "]", trimmed.
            if (current != kNone) doc.sections_[current].bodyEnd = pos;
            std::uint32_t e = end;
            while (e > b && isBlankOrTab(t[e - 1])) --e;
            std::string_view inner(t + b + 1, e - b - 1);
            const size_t close = inner.rfind(']');
            if (close != std::string_view::npos) inner = inner.substr(0, close);
            inner = trimBlanksTabs(inner);
            if (doc.findSection(inner) == kNone) {
                Section s;
                s.name = static_cast<std::uint32_t>(inner.data() - t);
                s.nameLen = static_cast<std::uint32_t>(inner.size());
                s.bodyEnd = n;
                s.keyEnd = next;
                current = static_cast<std::uint32_t>(doc.sections_.size());
                doc.sections_.push_back(s);
                doc.insert(doc.sectionTable_, hashFolded(inner, 0), current, false);
            } else {
                current = kNone;  // a later section of a name already seen is never read
            }
        } else if (current != kNone) {
            // A key line (its keys are indexed when first asked for).
            if (!keyNameOf(std::string_view(t + pos, end - pos)).empty()) doc.sections_[current].keyEnd = next;
        }
        pos = next;
    }
    return doc;
}

// ---- Reading and changing --------------------------------------------------

std::optional<std::string> IniDocument::get(std::string_view section, std::string_view key) const
{
    const std::uint32_t s = findSection(trimBlanksTabs(section));
    if (s == kNone) return std::nullopt;
    const std::uint32_t k = findKey(s, trimBlanksTabs(key));
    if (k == kNone) return std::nullopt;
    std::string_view line = lineText(keys_[k].line);
    const size_t eq = line.find('=');
    // A line without "=" names a key that has no value: it is found (and
    // hides a later line of the same name) but reads as missing.
    if (eq == std::string_view::npos) return std::nullopt;
    return std::string(unquote(trimBlanksTabs(line.substr(eq + 1))));
}

std::uint32_t IniDocument::addSection(std::string_view trimmedName)
{
    if (lastLineOpen()) endLastLine_ = true;
    Section s;
    s.indexed = true;  // no lines but those added
    s.name = kAdded | static_cast<std::uint32_t>(addedNames_.size());
    s.nameLen = static_cast<std::uint32_t>(trimmedName.size());
    addedNames_.emplace_back(trimmedName);
    sections_.push_back(s);
    const auto index = static_cast<std::uint32_t>(sections_.size() - 1);
    insert(sectionTable_, hashFolded(trimmedName, 0), index, false);
    return index;
}

bool IniDocument::lastLineOpen() const
{
    return !text_.empty() && text_.back() != '\r' && text_.back() != '\n';
}

void IniDocument::addKeyLine(std::uint32_t section, std::string text)
{
    // A line added after the file's last line gives that line a line end,
    // which it keeps.
    if (!(sections_[section].name & kAdded) && sections_[section].keyEnd == text_.size() && lastLineOpen())
        endLastLine_ = true;
    added_.push_back({section, false, std::move(text)});
    ++sections_[section].addedLines;
    keys_.push_back({kAdded | static_cast<std::uint32_t>(added_.size() - 1), section, 0, 0});
    insert(keyTable_, hashFolded(keyNameOf(added_.back().text), section), static_cast<std::uint32_t>(keys_.size() - 1), true);
}

bool IniDocument::set(std::string_view section, std::string_view key, std::string_view value)
{
    if (!value.empty() && (std::memchr(value.data(), '\r', value.size()) || std::memchr(value.data(), '\n', value.size())))
        return false;
    // A value that reading would take out of its quotes goes into one more
    // pair, so that it reads back as given; every other value is written
    // as it stands.
    std::string wrapped;
    if (enclosedInQuotes(value)) {
        wrapped.reserve(value.size() + 2);
        wrapped += '"';
        wrapped += value;
        wrapped += '"';
        value = wrapped;
    }
    const std::string_view sectionName = checkedName(section);
    const std::string_view keyName = checkedName(key);
    if (sectionName.empty() || keyName.empty()) return false;

    std::uint32_t s = findSection(sectionName);
    if (s == kNone) {
        s = addSection(sectionName);
    } else if (std::uint32_t k = findKey(s, keyName); k != kNone) {
        // The key keeps its spelling; the line its line end.
        const Key& found = keys_[k];
        const std::string_view name = this->keyName(found);
        if (lineSays(found.line, name, value)) return true;
        std::string text(name);
        text += '=';
        text += value;
        if (found.line & kAdded)
            added_[found.line & ~kAdded].text = std::move(text);
        else
            edits_[found.line] = Edit{false, std::move(text)};
        return true;
    }
    // A new key goes after the last key of its section; no key line moves.
    std::string text(keyName);
    text += '=';
    text += value;
    addKeyLine(s, std::move(text));
    return true;
}

void IniDocument::recomputeKeyEnd(Section& s)
{
    // After the last key line that is still there (or the header).
    const std::uint32_t limit = s.keyEnd;
    std::uint32_t p = nextLine(s.name);  // the line after the header
    std::uint32_t keyEnd = p;
    while (p < limit) {
        const std::uint32_t next = nextLine(p);
        if (!isRemoved(p) && !keyNameOf(lineText(p)).empty()) keyEnd = next;
        p = next;
    }
    s.keyEnd = keyEnd;
}

bool IniDocument::remove(std::string_view section, std::string_view key)
{
    const std::uint32_t s = findSection(trimBlanksTabs(section));
    if (s == kNone) return false;
    const std::string_view name = trimBlanksTabs(key);
    const std::uint32_t k = findKey(s, name);
    if (k == kNone) return false;
    Key& found = keys_[k];
    Section& sec = sections_[s];
    if (found.line & kAdded) {
        added_[found.line & ~kAdded].removed = true;
        found.section = kNone;  // added keys have no later namesakes
        if (--sec.addedLines == 0 && !(sec.name & kAdded)) recomputeKeyEnd(sec);
        return true;
    }
    const std::uint32_t line = found.line;
    const std::uint32_t after = nextLine(line);
    edits_[line] = Edit{true, {}};
    // A later line of the same name in the section is now the first.
    found.section = kNone;
    for (std::uint32_t p = after; p < sec.bodyEnd; p = nextLine(p)) {
        const std::string_view later = keyNameOf(lineText(p));
        if (!isRemoved(p) && sameFolded(later, name)) {
            found = keyAt(p, s, later);
            break;
        }
    }
    if (sec.addedLines == 0 && after == sec.keyEnd) recomputeKeyEnd(sec);
    return true;
}

// ---- Writing ---------------------------------------------------------------

std::string IniDocument::serialize() const
{
    std::string out;
    size_t addedBytes = 0;
    for (const AddedLine& a : added_) addedBytes += a.text.size() + 2;
    for (const std::string& n : addedNames_) addedBytes += n.size() + 4;
    out.reserve(text_.size() + addedBytes + 2 * edits_.size() + 2);

    // A line that we add needs a line end before it.
    auto endLine = [&out] {
        if (!out.empty() && out.back() != '\r' && out.back() != '\n') out += "\r\n";
    };
    // The added lines in section order, each section's in the order added.
    std::vector<std::uint32_t> order(added_.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(),
                     [this](std::uint32_t a, std::uint32_t b) { return added_[a].section < added_[b].section; });
    size_t nextAdded = 0;
    auto putAddedLines = [&](std::uint32_t section) {
        for (; nextAdded < order.size() && added_[order[nextAdded]].section == section; ++nextAdded) {
            const AddedLine& a = added_[order[nextAdded]];
            if (a.removed) continue;
            endLine();
            out += a.text;
            out += "\r\n";
        }
    };

    size_t pos = 0;
    auto copyTo = [&](size_t until) {
        out.append(text_, pos, until - pos);
        pos = until;
    };
    // The changed and removed lines before the offset.
    auto edit = edits_.begin();
    auto applyEditsBefore = [&](size_t limit) {
        for (; edit != edits_.end() && edit->first < limit; ++edit) {
            copyTo(edit->first);
            if (edit->second.removed) {
                pos = nextLine(edit->first);
            } else {
                out += edit->second.text;
                pos = lineEnd(edit->first);
            }
        }
    };
    for (std::uint32_t s = 0; s < sections_.size() && !(sections_[s].name & kAdded); ++s) {
        if (nextAdded >= order.size() || added_[order[nextAdded]].section != s) continue;
        applyEditsBefore(sections_[s].keyEnd);
        copyTo(sections_[s].keyEnd);
        putAddedLines(s);
    }
    applyEditsBefore(text_.size());
    copyTo(text_.size());
    if (endLastLine_) endLine();

    for (std::uint32_t s = 0; s < sections_.size(); ++s) {
        if (!(sections_[s].name & kAdded)) continue;
        endLine();
        out += '[';
        out += sectionName(s);
        out += "]\r\n";
        putAddedLines(s);
    }
    return out;
}

} // namespace pelix
