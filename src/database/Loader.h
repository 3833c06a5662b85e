#pragma once
// The database file loader: reads the file named by store().DatFilePath
// into the store, checking every value, putting a default in place of an
// invalid one and writing the load report error.log.

#include <string>

namespace pelix {

// Sets store().FileLoaded when the load ran to its end. A fatal error shows
// the system error boxes and ends the program through desktop().terminate().
void FileLoad();

// Appends one entry to the open load report: level 1 an error, level 0 a
// warning ("WARNING ONLY").
void WriteErrorLog(const std::string& text, int level);
void WriteErrorLogHeader();

} // namespace pelix
