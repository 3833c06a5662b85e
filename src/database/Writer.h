#pragma once
// The database file writer: saves the whole store into store().DatFilePath.
// All changes are made in memory, on the file's bytes as they are on disk
// when the save starts, and the file is replaced once, atomically; on
// failure the old file stays whole, one box says so with the reason and
// DataSaved keeps its value.

namespace pelix {

// True when the file was written.
bool FileWrite();

} // namespace pelix
