#pragma once
// The memory transfers of the download: the controller's main memory, the
// memories of the real-time-clock and autopatch option boards, and the
// firmware version query. Each opens the serial port, sends one request,
// polls the port while the message pump runs (the tick timers, the progress
// window's Escape), acknowledges and writes what arrives, and closes the
// port again. Each gives 0 when the data ended normally and 8 otherwise
// (after its own box, or silently for the version query).

#include <cstdint>
#include <string>

namespace pelix {

// The image files of the transfers and the decoders, set by the download
// and the import command.
struct MemoryImagePaths {
    std::string Memfile;
    std::string APMemfile;
    std::string RTCMemfile;
};
MemoryImagePaths& memoryImagePaths();

// Bar maxima of the progress window.
inline constexpr int kMainTransferMaximum = 4546;
inline constexpr int kRTCTransferMaximum = 70;
inline constexpr int kAPTransferMaximum = 10;

// "1SendEram": the main memory into Memfile, one line (CR LF) per memory
// byte. Every complete line that arrives is written (CR LF, CR or LF ends a
// line; empty lines are dropped). Each line is acknowledged "OK" + CR once,
// as soon as its first bytes are in (the end marker counts as a line). A
// line or trailing text holding "Complete" or "+" ends the data; so does
// the 4546th line counted from 0.
std::int16_t TarvokDownload();

// "1SendRTCEram" and "1SendAPEram": the option memories into RTCMemfile and
// APMemfile, written as received and acknowledged "r" or "o" + CR once per
// record, in the read where the record begins; ended by "Complete" (also
// when it shares a chunk with records or is split over two chunks). Both
// end by sending the lock code and the terminator.
std::int16_t RTCDownload();
std::int16_t APDownload();

// "1GetVersion": FirmwareVersion := the digits of the reply before its
// first "+", collected over as many chunks as it takes (input pending
// before the query is dropped); silent failure after 4 idle seconds. Ends
// by sending the lock code and the terminator.
std::int16_t VersionDownload();

} // namespace pelix
