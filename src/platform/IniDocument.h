#pragma once
// An INI-format file held in memory, read and changed the way the
// database file format expects of the old private-profile calls:
//  - lines may end in CR LF, LF or CR; lines that we add end in CR LF and
//    every line we do not touch keeps its bytes and its line end;
//  - "[name]" opens a section (name up to the last "]", trimmed); section
//    and key names match case-insensitively (ASCII) after trimming blanks
//    and tabs; the first matching section and the first matching key win;
//  - "key=value": both trimmed, one pair of enclosing quotes (" or ')
//    removed from a value longer than one character; a line without "="
//    is a key without a value, which reads as missing.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <unordered_map>
#include <vector>

namespace pelix {

class IniDocument {
public:
    IniDocument() = default;
    static IniDocument parse(std::string_view bytes);

    // The value of a key, or nullopt when the section or key is missing.
    std::optional<std::string> get(std::string_view section, std::string_view key) const;

    // Sets a key. Refuses (returns false) a value holding CR or LF and a
    // section or key name that could not be read back as the same name.
    bool set(std::string_view section, std::string_view key, std::string_view value);
    // Removes the first matching key; false when there was none.
    bool remove(std::string_view section, std::string_view key);

    std::string serialize() const;

    static std::string foldName(std::string_view name);  // trimmed, ASCII lower case
    static bool validName(std::string_view name);

private:
    struct Line {
        std::string text;  // without its line end
        std::string eol;   // "\r\n", "\n", "\r" or "" (last line without one)
        bool isKey = false;
        bool hasValue = false;  // false for a key line without "="
        std::string keyFolded;
        std::string value;
    };
    struct Section {
        Line header;
        std::vector<Line> lines;
        std::unordered_map<std::string, size_t> keys;  // folded key -> first line
        size_t keyEnd = 0;                              // one past the last key line
        void index();
    };

    static Line makeLine(std::string text, std::string eol);
    void ensureTrailingEol();
    Section* findSection(std::string_view section);
    const Section* findSection(std::string_view section) const;

    std::vector<Line> preamble_;                            // lines before the first section
    std::vector<Section> sections_;
    std::unordered_map<std::string, size_t> sectionIndex_;  // folded name -> first section
};

// Text helpers shared by the whole program.
// The system's Trim: blanks only (not tabs, not line ends).
std::string trimBlanks(std::string_view s);
std::string toUpperAscii(std::string_view s);
std::string toLowerAscii(std::string_view s);

} // namespace pelix
