#pragma once
// Token strings: tokens separated by single blanks. A list double-click
// inserts a token at the caret of a text box; every token list of the
// program (DTMF keys, vocabulary words, CW characters, macro functions)
// uses this one routine.

#include <string>
#include <string_view>
#include <vector>

namespace pelix {

struct CaretEdit {
    std::string text;
    int caret = 0;  // new selection start; the selection length becomes 0
    bool operator==(const CaretEdit&) const = default;
};

// text: the box's text; selStart and selLength: its selection, in
// characters; token: what to insert. At the start: the token and a blank;
// at the end: a blank and the token; inside: a blank on each side. A
// selection is replaced. Out-of-range selections are clamped.
CaretEdit insertTokenAtCaret(const std::string& text, int selStart, int selLength, const std::string& token);

// The parts of a token string split at every single blank: a doubled,
// leading or trailing blank gives an empty part; "" gives one empty part.
// The parts view into s.
std::vector<std::string_view> splitAtEveryBlank(std::string_view s);

} // namespace pelix
