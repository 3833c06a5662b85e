#include "platform/IniDocument.h"

namespace pelix {

namespace {

bool isBlankOrTab(char c) { return c == ' ' || c == '\t'; }

std::string_view trimBlanksTabs(std::string_view s)
{
    size_t b = 0, e = s.size();
    while (b < e && isBlankOrTab(s[b])) ++b;
    while (e > b && isBlankOrTab(s[e - 1])) --e;
    return s.substr(b, e - b);
}

std::string unquote(std::string_view v)
{
    if (v.size() > 1 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return std::string(v.substr(1, v.size() - 2));
    return std::string(v);
}

// A section header: the name between "[" and the last "]", trimmed.
std::optional<std::string> sectionName(std::string_view text)
{
    std::string_view t = trimBlanksTabs(text);
    if (t.empty() || t.front() != '[') return std::nullopt;
    std::string_view inner = t.substr(1);
    size_t close = inner.rfind(']');
    if (close != std::string_view::npos) inner = inner.substr(0, close);
    return std::string(trimBlanksTabs(inner));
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
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return r;
}

std::string IniDocument::foldName(std::string_view name)
{
    return toLowerAscii(trimBlanksTabs(name));
}

bool IniDocument::validName(std::string_view name)
{
    std::string_view t = trimBlanksTabs(name);
    if (t.empty()) return false;
    for (char c : t)
        if (c == '\r' || c == '\n' || c == '=' || c == '[' || c == ']' || c == '\0') return false;
    return true;
}

IniDocument::Line IniDocument::makeLine(std::string text, std::string eol)
{
    Line line;
    line.text = std::move(text);
    line.eol = std::move(eol);
    std::string_view view(line.text);
    size_t eq = view.find('=');
    // A line without "=" names a key that has no value: it is found (and
    // hides a later line of the same name) but reads as missing.
    std::string folded = foldName(view.substr(0, eq));
    if (!folded.empty()) {
        line.isKey = true;
        line.keyFolded = std::move(folded);
        line.hasValue = eq != std::string_view::npos;
        if (line.hasValue) line.value = unquote(trimBlanksTabs(view.substr(eq + 1)));
    }
    return line;
}

void IniDocument::Section::index()
{
    keys.clear();
    keyEnd = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].isKey) continue;
        keys.emplace(lines[i].keyFolded, i);  // the first one wins
        keyEnd = i + 1;
    }
}

IniDocument IniDocument::parse(std::string_view bytes)
{
    IniDocument doc;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = pos;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
        std::string text(bytes.substr(pos, end - pos));
        std::string eol;
        if (end < bytes.size()) {
            if (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n')
                eol = "\r\n";
            else
                eol = std::string(1, bytes[end]);
        }
        pos = end + eol.size();

        if (auto name = sectionName(text)) {
            Section s;
            s.header.text = std::move(text);
            s.header.eol = std::move(eol);
            doc.sectionIndex_.emplace(toLowerAscii(*name), doc.sections_.size());
            doc.sections_.push_back(std::move(s));
        } else if (doc.sections_.empty()) {
            doc.preamble_.push_back(makeLine(std::move(text), std::move(eol)));
        } else {
            doc.sections_.back().lines.push_back(makeLine(std::move(text), std::move(eol)));
        }
    }
    for (Section& s : doc.sections_) s.index();
    return doc;
}

const IniDocument::Section* IniDocument::findSection(std::string_view section) const
{
    auto it = sectionIndex_.find(foldName(section));
    return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

IniDocument::Section* IniDocument::findSection(std::string_view section)
{
    return const_cast<Section*>(std::as_const(*this).findSection(section));
}

std::optional<std::string> IniDocument::get(std::string_view section, std::string_view key) const
{
    const Section* s = findSection(section);
    if (!s) return std::nullopt;
    auto it = s->keys.find(foldName(key));
    if (it == s->keys.end() || !s->lines[it->second].hasValue) return std::nullopt;
    return s->lines[it->second].value;
}

void IniDocument::ensureTrailingEol()
{
    Line* last = nullptr;
    if (!sections_.empty()) {
        Section& s = sections_.back();
        last = s.lines.empty() ? &s.header : &s.lines.back();
    } else if (!preamble_.empty()) {
        last = &preamble_.back();
    }
    if (last && last->eol.empty()) last->eol = "\r\n";
}

bool IniDocument::set(std::string_view section, std::string_view key, std::string_view value)
{
    if (value.find_first_of("\r\n") != std::string_view::npos) return false;
    if (!validName(section) || !validName(key)) return false;
    // Written as given: a value in enclosing quotes reads back without them,
    // as with the private-profile calls.
    std::string written(value);

    Section* s = findSection(section);
    if (!s) {
        ensureTrailingEol();
        Section ns;
        ns.header.text = "[" + std::string(trimBlanksTabs(section)) + "]";
        ns.header.eol = "\r\n";
        ns.lines.push_back(makeLine(std::string(trimBlanksTabs(key)) + "=" + written, "\r\n"));
        ns.index();
        sectionIndex_.emplace(foldName(section), sections_.size());
        sections_.push_back(std::move(ns));
        return true;
    }
    auto it = s->keys.find(foldName(key));
    if (it != s->keys.end()) {
        Line& line = s->lines[it->second];
        std::string_view text(line.text);
        std::string name(trimBlanksTabs(text.substr(0, text.find('='))));
        Line replaced = makeLine(name + "=" + written, line.eol);
        line = std::move(replaced);
        return true;
    }
    // A new key goes after the last key of its section; no key line moves.
    size_t at = s->keyEnd;
    Line* before = at == 0 ? &s->header : &s->lines[at - 1];
    if (before->eol.empty()) before->eol = "\r\n";
    s->lines.insert(s->lines.begin() + static_cast<std::ptrdiff_t>(at),
                    makeLine(std::string(trimBlanksTabs(key)) + "=" + written, "\r\n"));
    s->keys.emplace(foldName(key), at);
    s->keyEnd = at + 1;
    return true;
}

bool IniDocument::remove(std::string_view section, std::string_view key)
{
    Section* s = findSection(section);
    if (!s) return false;
    auto it = s->keys.find(foldName(key));
    if (it == s->keys.end()) return false;
    s->lines.erase(s->lines.begin() + static_cast<std::ptrdiff_t>(it->second));
    s->index();
    return true;
}

std::string IniDocument::serialize() const
{
    std::string out;
    auto put = [&out](const Line& l) {
        out += l.text;
        out += l.eol;
    };
    for (const Line& l : preamble_) put(l);
    for (const Section& s : sections_) {
        put(s.header);
        for (const Line& l : s.lines) put(l);
    }
    return out;
}

} // namespace pelix
