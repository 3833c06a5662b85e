#pragma once
// The five geometry keys a small window keeps in its own section of
// pelix.ini ("Window Width", "Window Height", "Window Top", "Window Left" in
// twips, "Window State" 0 normal, 1 minimised, 2 maximised).

#include <string>

class QWidget;

namespace pelix {

// Applies each stored key that reads as a number; the others are skipped.
void applyWindowGeometry(QWidget& window, const std::string& section);
// Writes the five keys (one error box at most when pelix.ini cannot be written).
void writeWindowGeometry(const QWidget& window, const std::string& section);

} // namespace pelix
