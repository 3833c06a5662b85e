#pragma once
// The Upload command of the main window (menu item mnuTarvokUpload and
// toolbar button 7).

namespace pelix {

// The checks, then the upload window shown modally. The command does not
// start again while it runs (its waits pump the messages, so a second
// click could otherwise arrive). Whatever way it ends, the idle counter's
// timer is off and the counter 0.
void mnuTarvokUpload_Click();

// Registers the command with the shell. Call once at start-up.
void registerUploadCommand();

} // namespace pelix
