/*
 * Edits and splits token strings. insertTokenAtCaret clamps the selection, cuts it out and places
 * the token with blanks by where the caret stands, then returns the new text and caret.
 * splitAtEveryBlank cuts at each single blank without merging runs.
 */
#include "lookups/TokenString.h"

#include <algorithm>

namespace pelix {

CaretEdit insertTokenAtCaret(const std::string& text, int selStart, int selLength, const std::string& token)
{
    std::string t = text;
    const int len = static_cast<int>(t.size());
    int s = std::clamp(selStart, 0, len);
    int l = std::clamp(selLength, 0, len - s);
    const int k = static_cast<int>(token.size());

    // For "1 2" with the caret at 0 and token "13": "13 1 2", caret 3.
    if (s == 0) {
        if (l > 0) t = t.substr(static_cast<size_t>(l));
        return {token + " " + t, k + 1};
    }
    // For "1 2" with the caret at 3: "1 2 13", caret 6, at the end.
    if (s == len) {
        t += " " + token;
        return {t, static_cast<int>(t.size())};
    }
    if (l > 0) t = t.substr(0, static_cast<size_t>(s)) + t.substr(static_cast<size_t>(s + l));
    t = t.substr(0, static_cast<size_t>(s)) + " " + token + " " + t.substr(static_cast<size_t>(s));
    return {t, s + k + 2};
}

std::vector<std::string_view> splitAtEveryBlank(std::string_view s)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The loop runs to s.size() inclusive so the last part is always pushed, which gives "" its
    // one empty part.
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == ' ') {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

} // namespace pelix
