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
//    is a key without a value, which reads as missing;
//  - a value written that reading would take out of its quotes is put in
//    one more pair of double quotes, so that it reads back as it was
//    written; every other value is written as it stands.
//
// The document keeps the file's bytes in one buffer and, beside it, a
// compact index of the lines that can be found: the first section of each
// name and (from the first lookup in that section on) the first key of
// each name in it, as offsets into the buffer.
// Every other line (empty lines, comments, repeated names, garbage) costs
// nothing beyond its bytes. Changes are kept beside the buffer and merged
// into it when the document is serialised, so a change costs no copy of
// the file.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelix {

class IniDocument {
public:
    IniDocument() = default;
    static IniDocument parse(std::string_view bytes);
    // The same, taking over the buffer instead of copying it. Throws
    // std::length_error for a text of 2 GiB or more.
    static IniDocument parseOwned(std::string bytes);

    // The value of a key, or nullopt when the section or key is missing.
    std::optional<std::string> get(std::string_view section, std::string_view key) const;

    // Sets a key; get() reads the value back as given (see the quotes
    // above), blanks and tabs at either end apart.
    // Refuses (returns false) a value holding CR or LF and a section or key
    // name that could not be read back as the same name.
    bool set(std::string_view section, std::string_view key, std::string_view value);
    // Removes the first matching key; false when there was none.
    bool remove(std::string_view section, std::string_view key);

    std::string serialize() const;
    // Lines were changed, removed or added since the text was parsed.
    bool changed() const { return !edits_.empty() || !added_.empty() || !addedNames_.empty() || endLastLine_; }

    static std::string foldName(std::string_view name);  // trimmed, ASCII lower case

private:
    static constexpr std::uint32_t kAdded = 0x8000'0000u;  // marks an index into added_
    static constexpr std::uint32_t kNone = 0xFFFF'FFFFu;

    struct Section {
        std::uint32_t name = 0;     // offset of the name in text_, or kAdded | index into addedNames_
        std::uint32_t nameLen = 0;
        std::uint32_t bodyEnd = 0;  // where the next section header (or the text) ends this one
        std::uint32_t keyEnd = 0;   // where a new key goes: after the last key line
        std::uint32_t addedLines = 0;  // live lines of added_ that belong to this section
        mutable bool indexed = false;  // its keys are in keys_ and keyTable_
    };
    struct Key {
        std::uint32_t line = 0;     // offset of the line in text_, or kAdded | index into added_
        std::uint32_t section = 0;  // kNone once the key was removed and nothing took its place
        std::uint32_t name = 0;     // the name's offset and length in text_ (lines of the text)
        std::uint32_t nameLen = 0;
    };
    struct AddedLine {
        std::uint32_t section = 0;
        bool removed = false;
        std::string text;
    };
    struct Edit {
        bool removed = false;
        std::string text;  // the line's new text, without its line end
    };

    // Open addressing; a cell holds a record's hash and number (0: empty).
    struct Table {
        std::vector<std::uint64_t> cells;
        std::uint32_t used = 0;
    };

    std::string_view sectionName(std::uint32_t s) const;
    std::string_view lineText(std::uint32_t line) const;  // the line's current text
    std::string_view keyName(const Key& k) const;         // trimmed, as written
    bool lineSays(std::uint32_t line, std::string_view name, std::string_view value) const;  // "name=value"
    Key keyAt(std::uint32_t line, std::uint32_t section, std::string_view name) const;
    std::uint32_t lineEnd(std::uint32_t offset) const;    // end of the text of the line at offset
    std::uint32_t nextLine(std::uint32_t offset) const;   // start of the line after it
    bool isRemoved(std::uint32_t offset) const;

    std::uint32_t findSection(std::string_view trimmedName) const;
    std::uint32_t findKey(std::uint32_t section, std::string_view trimmedName) const;
    std::uint32_t probeKey(std::uint32_t section, std::string_view trimmedName, std::uint32_t hash) const;
    void insert(Table& t, std::uint32_t hash, std::uint32_t record, bool keys) const;
    void indexKeys(std::uint32_t section) const;
    static void place(Table& t, std::uint32_t hash, std::uint32_t record);
    std::uint32_t addSection(std::string_view trimmedName);
    void addKeyLine(std::uint32_t section, std::string text);
    void recomputeKeyEnd(Section& s);
    bool lastLineOpen() const;  // the text's last line has no line end

    std::string text_;
    std::vector<Section> sections_;   // the first section of each name, in file order; added ones last
    mutable std::vector<Key> keys_;   // the first key of each name in its section, once indexed
    Table sectionTable_;
    mutable Table keyTable_;
    std::map<std::uint32_t, Edit> edits_;  // by line offset: replaced or removed lines of text_
    std::vector<AddedLine> added_;         // keys added by set(), in order
    std::vector<std::string> addedNames_;  // names of sections added by set()
    bool endLastLine_ = false;             // the text's last line has been given a line end
    mutable std::uint32_t lastSection_ = kNone;  // the section found last
    mutable std::uint32_t lastKey_ = kNone;      // the key found last
};

// Text helpers shared by the whole program.
// The system's Trim: blanks only (not tabs, not line ends).
std::string trimBlanks(std::string_view s);
std::string toUpperAscii(std::string_view s);
std::string toLowerAscii(std::string_view s);

} // namespace pelix
