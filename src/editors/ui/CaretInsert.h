#pragma once
// A token list's double-click: the token goes in at the caret of a box
// (replacing its selection) by one of the token-string rules, and the
// caret moves behind it. The write runs the box's change handling.

#include "lookups/TokenString.h"

#include <functional>
#include <string>

class QLineEdit;

namespace pelix {

using TokenInsertion = std::function<CaretEdit(const std::string& text, int selStart, int selLength)>;

void insertAtCaret(QLineEdit* box, const TokenInsertion& insert);

} // namespace pelix
