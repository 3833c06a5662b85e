/*
 * Implements the download fixture's helpers. They cover setup that adds the download commands to
 * the shell, start-up in serial or DTMF mode, builders for test images, and builders for the
 * expected saved-file and option-question boxes.
 */
#include "DownloadFixture.h"

#include "download/ui/DownloadCommands.h"
#include "shell/ui/ShellRegistry.h"

namespace pelix::test {

void DownloadTest::SetUp()
{
    ShellTest::SetUp();
    registerDownloadCommands();
}

void DownloadTest::TearDown()
{
    ShellTest::TearDown();
}

PelixMain& DownloadTest::startSerial(bool serial)
{
    // Serial mode uses COM1; DTMF mode turns the serial port off and names port 2 for DTMF.
    writeIni(serial ? "[Main]\r\nComPort=1\r\n" : "[Main]\r\nComPort=0\r\nDTMFComPort=2\r\n");
    // A controller without the external EEPROM, as the 4054-line images are.
    sim.model.accessReply = "NO";
    return start();
}

std::vector<std::string> linesOf(const ImageBuilder& image)
{
    std::vector<std::string> lines;
    const std::string text = image.str("\n");
    std::size_t start = 0;
    // Splits on newlines; a final piece is kept only if a newline follows it.
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    return lines;
}

ImageBuilder mainImage(int lines)
{
    ImageBuilder image(lines);
    // Writes "4321" and "#" where the loader reads back the lock code and terminator.
    image.text(3531, "4321", 5).text(3536, "#", 2);
    return image;
}

void DownloadTest::expectSavedBox(const std::string& path)
{
    // The fixed date in the text matches the virtual clock's minute used by datPath.
    tp.prompts.expect("Download from Tarvok")
        .withText("Your data has been downloaded and saved to file: \r\n" + path +
                  "\r\n\r\nwhere 20240309_1405 is the date/time of the download in year month day hour minute "
                  "(yyyymmdd_hhmm) format\r\n\r\nThe data will now be loaded into Pelix")
        .withIcon(Icon::Information);
}

void DownloadTest::expectOptionQuestion(const char* title, const std::string& text, bool yes)
{
    // Default button 1 is checked along with the Yes/No buttons and the icon.
    tp.prompts.expect(title, yes ? Answer::Yes : Answer::No)
        .withText(text)
        .withButtons(Buttons::YesNo)
        .withIcon(Icon::Question)
        .withDefault(1);
}

} // namespace pelix::test
