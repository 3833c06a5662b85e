/*
 * Builds database text and expected report entries for the loader tests, and provides a fixture
 * that drives the real load and save against the global store in a temporary desktop folder. The
 * constructor resets the store and points it at test.dat. load() puts a Version section in front
 * of the body when the body has none, and then hands off to loadFile(). loadFile() runs FileLoad
 * with lenient prompts and collects error.log, its entries, the warnings and the boxes shown. The
 * destructor resets the store again, so no test sees another test's values.
 */
#include "DatFixture.h"

#include "lookups/Lookups.h"

#include <gtest/gtest.h>

namespace pelix::test {

std::string versionSection(const Options& o)
{
    // Turns the booleans into "1" or "0". dvrWrite goes in as raw text, so tests can also feed
    // values that are neither of these.
    auto b = [](bool v) { return std::string(v ? "1" : "0"); };
    return "[Version]\r\nFirmwareVersion=800\r\nConverted=800\r\nHasRTC=" + b(o.rtc) + "\r\nHasNalto=" + b(o.nalto) +
           "\r\nHasEEPROM=" + b(o.eeprom) + "\r\nDVRWrite=" + o.dvrWrite + "\r\n";
}

std::string line(const std::string& key, const std::string& value)
{
    return key + "=" + value + "\r\n";
}

std::string reportEntry(const std::string& firstLine, const std::string& received, const std::string& lastLine)
{
    return firstLine + "\r\nValue received is '" + received + "'\r\n" + lastLine;
}

std::string entry(const std::string& label, const std::string& key, const std::string& received,
                  const std::string& def, const std::string& notValid)
{
    return reportEntry(label + notValid + key, received, "Value has been defaulted to " + def);
}

DatFixture::DatFixture()
{
    // The static flag builds the lookup tables once per process: the first fixture builds them and
    // every later fixture skips the call.
    static bool tablesBuilt = false;
    if (!tablesBuilt) {
        InitAllLookupTables();
        tablesBuilt = true;
    }
    store() = Declarations{};
    store().ProgramVersion = "8.00";
    store().FirmwareFamily = "80";
    path = tp.desktop.folder.file("test.dat");
    store().DatFilePath = path;
}

DatFixture::~DatFixture()
{
    store() = Declarations{};
}

LoadResult DatFixture::load(const std::string& body, const Options& options)
{
    // Any occurrence of "[Version]" counts, even one inside a value, and then no section is added.
    bool hasVersion = body.find("[Version]") != std::string::npos;
    tp.desktop.folder.write("test.dat", (hasVersion ? "" : versionSection(options)) + body);
    return loadFile();
}

LoadResult DatFixture::loadFile()
{
    // Boxes that no test expects get No, including the question about opening the report. Clearing
    // the log makes boxes hold only this load's boxes.
    tp.prompts.setLenient(true, Answer::No);
    tp.prompts.clearLog();
    store().DatFilePath = path;
    FileLoad();
    LoadResult r;
    r.report = readFile(tp.desktop.folder.file("error.log"));
    r.entries = parseEntries(r.report, &r.warnings);
    r.boxes = tp.prompts.log();
    tp.prompts.setLenient(false);
    return r;
}

std::string DatFixture::save()
{
    store().DatFilePath = path;
    FileWrite();
    return readFile(path);
}

std::vector<std::string> DatFixture::parseEntries(const std::string& report, std::vector<std::string>* warnings)
{
    // An entry begins after two CR LFs, 42 asterisks and one CR LF. Text before the first
    // separator is the header and is not returned.
    const std::string sep = "\r\n\r\n" + std::string(42, '*') + "\r\n";
    std::vector<std::string> entries;
    size_t pos = report.find(sep);
    while (pos != std::string::npos) {
        size_t start = pos + sep.size();
        size_t next = report.find(sep, start);
        // An entry runs to the next separator or to the end of the report, and its trailing CR LF
        // is dropped. For example, "...***\r\nan error\r\n" gives "an error".
        std::string e = report.substr(start, next == std::string::npos ? std::string::npos : next - start);
        if (e.size() >= 2 && e.compare(e.size() - 2, 2, "\r\n") == 0) e.erase(e.size() - 2);
        const std::string warn = "WARNING ONLY\r\n";
        // Warning entries stay in entries too, with their marker line removed, so entryFor also
        // finds them.
        if (e.rfind(warn, 0) == 0) {
            e.erase(0, warn.size());
            if (warnings) warnings->push_back(e);
        }
        entries.push_back(e);
        pos = next;
    }
    return entries;
}

std::string LoadResult::entryFor(const std::string& key) const
{
    for (const std::string& e : entries) {
        std::string first = e.substr(0, e.find("\r\n"));
        // Only the first line is matched. The key must end that line and either be the whole line
        // or follow a space, so "ID1(1)" does not match a line ending in "PendingID1(1)".
        if (first.size() >= key.size() && first.compare(first.size() - key.size(), key.size(), key) == 0 &&
            (first.size() == key.size() || first[first.size() - key.size() - 1] == ' '))
            return e;
    }
    return {};
}

size_t LoadResult::countFor(const std::string& keyPrefix) const
{
    size_t n = 0;
    for (const std::string& e : entries) {
        std::string first = e.substr(0, e.find("\r\n"));
        // Unlike entryFor, this counts every entry whose first line contains a space followed by
        // the prefix anywhere, so one prefix can count several keys.
        if (first.find(" " + keyPrefix) != std::string::npos) ++n;
    }
    return n;
}

} // namespace pelix::test
