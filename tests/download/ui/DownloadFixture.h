#pragma once
// The download and the import through the main window, offscreen: the
// shell fixture with the commands registered, the simulated controller on
// virtual time and images built for it.

#include "ImageBuilder.h"
#include "ShellFixture.h"

#include "download/Transfers.h"
#include "support/SimController.h"

#include <string>
#include <vector>

namespace pelix::test {

// The lines of an image, without their line ends.
std::vector<std::string> linesOf(const ImageBuilder& image);
// A main image with a lock code and a terminator the loader keeps.
ImageBuilder mainImage(int lines = 4054);

class DownloadTest : public ShellTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The main window in serial mode on COM1 (or DTMF mode).
    PelixMain& startSerial(bool serial = true);
    // The database file the download made at the virtual clock's minute.
    std::string datPath(const std::string& suffix = "") const
    {
        return tp.desktop.folder.file("Dwnld_20240309_1405" + suffix + ".dat");
    }
    // The final box naming the new file.
    void expectSavedBox(const std::string& path);
    // The option questions; the import asks them without the prefix.
    void expectRTCQuestion(bool yes, const std::string& prefix = "Download Complete! ")
    {
        expectOptionQuestion("Download from RTC", prefix + "Do you have the RTC (Real Time Clock) Option installed?",
                             yes);
    }
    void expectNaltoQuestion(bool yes, const std::string& prefix = "Download Complete! ")
    {
        expectOptionQuestion("Download from Nalto", prefix + "Do you have the Nalto (Autopatch) Option installed?",
                             yes);
    }
    void expectOptionQuestion(const char* title, const std::string& text, bool yes);

    SimController sim;
};

} // namespace pelix::test
