#pragma once
// The database file writer: saves the whole store into store().DatFilePath.
// All changes are made in memory and the file is replaced once,
// atomically; on failure the old file stays whole, the error boxes are
// shown and DataSaved keeps its value.

namespace pelix {

// True when the file was written.
bool FileWrite();

} // namespace pelix
