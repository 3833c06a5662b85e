#pragma once
// Loads small database files for the loader and writer tests.
//
//     DatFixture f;
//     auto r = f.load("[Timers]\r\nHangTime1(1)=300\r\n");
//     r.entries   // the report's entries, one string each (lines joined by CR LF)
//
// load() gives the file a Version section with firmware 800 and every
// option set (so no question comes up) unless the text has its own, runs
// FileLoad with the prompts lenient (the report question is answered No),
// and returns the report and the boxes shown.

#include "database/Loader.h"
#include "database/Store.h"
#include "database/Writer.h"
#include "support/TestPlatform.h"

#include <string>
#include <vector>

namespace pelix::test {

struct Options {
    bool rtc = true;
    bool nalto = true;
    bool eeprom = true;
    std::string dvrWrite = "1";
};

std::string versionSection(const Options& o = {});

struct LoadResult {
    std::string report;                    // error.log as written
    std::vector<std::string> entries;      // each entry's text, without the asterisks
    std::vector<std::string> warnings;     // the entries marked WARNING ONLY
    std::vector<MessageBoxSpec> boxes;     // every box shown during the load
    // The first entry whose first line names this key exactly ("... DAT item: Key(1)").
    std::string entryFor(const std::string& key) const;
    size_t countFor(const std::string& keyPrefix) const;
};

// Values and lines the section tests share.
inline const std::string kFullDat = std::string(PELIX_FIXTURES) + "/full.dat";
inline const std::string kHigh = "\xC3\xA9\xFF";       // bytes above 127, as UTF-8 and raw
inline const std::string kHighBytes = "\xC9\xE9\xFF";  // raw bytes above 127
inline const std::string k300 = std::string(300, '1');
inline const std::string k300Digits = std::string(300, '9');
inline const std::string kAbsent = "<absent>";  // the key is left out of the file

// "Key=value" and CR LF.
std::string line(const std::string& key, const std::string& value);

// A load-report entry as the loader writes it, lines joined by CR LF:
//     <firstLine>
//     Value received is '<received>'
//     <lastLine>
std::string reportEntry(const std::string& firstLine, const std::string& received, const std::string& lastLine);

// The common form: "<label> not valid -- DAT item: <key>", the value received,
// "Value has been defaulted to <def>". Some keys word the first line's middle
// differently (`notValid`).
std::string entry(const std::string& label, const std::string& key, const std::string& received,
                  const std::string& def, const std::string& notValid = " not valid -- DAT item: ");

class DatFixture {
public:
    DatFixture();
    ~DatFixture();

    TestPlatform tp;
    std::string path;  // the database file

    // Writes the text (with versionSection(options) in front unless the
    // text has a [Version] section) and loads it.
    LoadResult load(const std::string& body, const Options& options = {});
    LoadResult loadFile();  // loads what is at `path` now, prompts lenient
    // Saves the store to `path` and returns the file's bytes.
    std::string save();

    static std::vector<std::string> parseEntries(const std::string& report, std::vector<std::string>* warnings);
};

} // namespace pelix::test
