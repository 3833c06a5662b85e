#pragma once
// Makes a text box refuse typed characters other than the digits 0 to 9.
// Pasted text and text set by code are left alone (a box may show "NONE").

class QLineEdit;

namespace pelix {

// Safe to call again on the same box (the editors call it from each
// change handler): the filter is installed only once. A null box is ignored.
void SetNumericOnly(QLineEdit* box);

} // namespace pelix
