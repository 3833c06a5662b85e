/*
 * Stands in for the progress window: the constructor installs it with setProgressWindow and keeps
 * the previous window, which the destructor reinstates. Every call updates the public fields and
 * appends one line to calls.
 */
#include "support/RecordingProgress.h"

#include "database/Store.h"

#include <algorithm>

namespace pelix::test {

RecordingProgress::RecordingProgress() : saved_(setProgressWindow(this)) {}

RecordingProgress::~RecordingProgress() { setProgressWindow(saved_); }

void RecordingProgress::show(const std::string& newCaption, ProgressLabel newLabel, bool bar)
{
    visible = true;
    caption = newCaption;
    label = progressLabelName(newLabel);
    barVisible = bar;
    ++shows;
    calls.push_back("show " + caption + "|" + label + "|bar " + (bar ? "1" : "0"));
}

void RecordingProgress::setMaximum(int newMaximum)
{
    maximum = std::max(0, newMaximum);
    // Lowering the maximum pulls value down with it, e.g. value 80 and then setMaximum(50) leave
    // value 50.
    value = std::min(value, maximum);
    calls.push_back("max " + std::to_string(maximum));
}

void RecordingProgress::setValue(int newValue)
{
    value = std::clamp(newValue, 0, maximum);
    calls.push_back("value " + std::to_string(value));
    if (onValue) onValue(value);
}

void RecordingProgress::hide()
{
    visible = false;
    ++hides;
    calls.push_back("hide");
}

void RecordingProgress::pressEscape() { store().DownloadCancelled = true; }

} // namespace pelix::test
