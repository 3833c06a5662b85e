#pragma once
// The controller's factory access codes and prefixes: what the loader puts
// in place of a missing or invalid code. Every factory code lives here and
// nowhere else.
//
// The prefixes are chosen so that none of them begins another one (the
// controller decodes a command by its leading digits), and the lock code
// differs from the terminator, so that a file whose lock code and
// terminator both fall back to the factory values never conflicts.

#include <string_view>

namespace pelix::factory {

// Section Unlock.
inline constexpr std::string_view kUnlockCode[3] = {"40736", "61947", "83052"};  // ports 1, 2, 3
inline constexpr std::string_view kLockCode = "*";
inline constexpr std::string_view kTerminator = "#";
// User DTMF regenerate entries 1, 2, 3: one, two and three characters.
inline constexpr std::string_view kRegenPrefix[3] = {"A", "B1", "C12"};

// Section Remote.
inline constexpr std::string_view kRemoteBasePrefix = "B5";

// Section Autopatch: two characters each, all different.
inline constexpr std::string_view kAPHangUpPrefix = "D0";
inline constexpr std::string_view kAPOffHookPrefix = "D1";
inline constexpr std::string_view kAPAutoDialPrefix = "D2";
inline constexpr std::string_view kAPTimerExtendPrefix = "D3";

// Section PadTest: two digits.
inline constexpr std::string_view kPadTestPrefix = "99";

static_assert(kLockCode.size() == 1 && kTerminator.size() == 1 && kLockCode != kTerminator);
static_assert(kRegenPrefix[0].size() == 1 && kRegenPrefix[1].size() == 2 && kRegenPrefix[2].size() == 3);

} // namespace pelix::factory
