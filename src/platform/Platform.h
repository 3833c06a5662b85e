#pragma once
// The seams between the system and the desktop it runs on. Each seam is a
// small interface with one Qt implementation (the *Qt* files) and one test
// implementation (tests/support). The GUI-free code reaches them only
// through platform().

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pelix {

// ---- Prompts: message boxes, input boxes, file dialogs, the beep --------

enum class Buttons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { OK, Cancel, Yes, No, Retry, Abort, Ignore };

// The answers of a box's buttons, left to right (Yes/No gives Yes, No).
const std::vector<Answer>& buttonAnswers(Buttons buttons);

// One message box as the system shows it. The text keeps its CR LF line breaks.
struct MessageBoxSpec {
    std::string title;
    std::string text;
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
    // 0-based index of the default button within `buttons` (the second
    // button of Yes/No is No).
    int defaultButton = 0;
};

struct FileDialogSpec {
    std::string title;
    std::string filter;      // "Dat Files (*.dat)|*.dat" style pairs
    std::string initialDir;
    std::string fileName;    // proposed name
};

class Prompts {
public:
    virtual ~Prompts() = default;
    virtual Answer messageBox(const MessageBoxSpec& box) = 0;
    // nullopt when the user cancelled.
    virtual std::optional<std::string> inputBox(const std::string& title, const std::string& prompt,
                                                const std::string& defaultText) = 0;
    // Empty optional when the user cancelled.
    virtual std::optional<std::string> openFile(const FileDialogSpec& dialog) = 0;
    virtual std::optional<std::string> saveFile(const FileDialogSpec& dialog) = 0;
    virtual void beep() = 0;
    // A modeless notice window ("Please wait ..."), shown and hidden again.
    virtual void showNotice(const std::string& caption, const std::string& text) = 0;
    virtual void hideNotice() = 0;
};

// ---- Time and the message pump ---------------------------------------

class Clock {
public:
    virtual ~Clock() = default;
    virtual void sleep(int ms) = 0;
    // Milliseconds since some fixed moment.
    virtual std::int64_t nowMs() = 0;
    // Local date and time, for file names and report headers.
    struct LocalTime { int year, month, day, hour, minute, second; };
    virtual LocalTime localTime() = 0;
    // Lets other event handlers run once.
    virtual void pump() = 0;
};

// ---- Desktop ----------------------------------------------------------

class Desktop {
public:
    virtual ~Desktop() = default;
    // The program's folder, with no trailing slash.
    virtual std::string programFolder() = 0;
    // Open a text file in the desktop's text editor; does not wait.
    virtual bool openTextFile(const std::string& path) = 0;
    // Show the help file in its viewer; does not wait.
    virtual bool openHelp(const std::string& path) = 0;
    // End the program at once (after a fatal error).
    virtual void terminate(int code) = 0;
};

// ---- Sound ------------------------------------------------------------

class Sound {
public:
    virtual ~Sound() = default;
    // Play a WAV file; synchronous plays return when the sound has ended.
    // False when the file cannot be played or no audio device answers.
    virtual bool playFile(const std::string& path, bool synchronous) = 0;
    // Play a WAV image held in memory.
    virtual bool playImage(const std::vector<std::uint8_t>& wav, bool synchronous) = 0;
    virtual void stop() = 0;
};

// ---- Serial port --------------------------------------------------------

// The one serial port object of the program. It serves either as the
// serial link to the controller (on ComPort) or as the push-to-talk line
// (on DTMFComPort), never both at once. The Qt side is QSerialPort at
// 19200 baud, 8 data bits, no parity, 1 stop bit, no handshaking.
class SerialPort {
public:
    virtual ~SerialPort() = default;
    // Opens port COMn (1 to 8), which stands for the given device (see
    // comDevice). As a Linux tty does, opening raises DTR and RTS; callers
    // that key a transmitter set both lines right after. False when the
    // port cannot be opened; openError() then says why.
    virtual bool open(int port, const std::string& device) = 0;
    // The device and the reason of the last failed open, one line
    // ("/dev/ttyUSB0: no such device"); "" after a successful open.
    virtual std::string openError() const = 0;
    // True from a successful open to close(), also after the device vanished.
    virtual bool isOpen() const = 0;
    // True when the open port's device has gone away (an adapter unplugged).
    virtual bool isLost() const = 0;
    // The port number of the open port, or of the last one opened.
    virtual int portNumber() const = 0;
    // Writes the bytes as they are. False when the port is not open or the
    // write failed.
    virtual bool write(const std::string& bytes) = 0;
    // Everything that has arrived since the last read, without blocking;
    // "" when nothing has (or the port is closed).
    virtual std::string readAll() = 0;
    // Waits ms milliseconds, or less when input arrives first (so that a
    // polling wait hears a reply as soon as it is there). The default
    // sleeps the whole time on the clock seam.
    virtual void waitForInput(int ms);
    // The modem lines of the open port; ignored while it is closed.
    virtual void setDtr(bool on) = 0;
    virtual void setRts(bool on) = 0;
    // Closes the port (dropping both lines); nothing when it is closed.
    virtual void close() = 0;
};

// ---- The main window's one-second tick timers ----------------------------

// PelixMainSerialTimer (1) and PelixMainSerialTimer2 (2). While enabled,
// each ticks once a second, and each tick adds 1 to UpdateCheckTimer (1) or
// UpdateCheckTimer2 (2). Ticks are delivered only while the message pump
// runs. Enabling a running timer does not restart it.
class Ticks {
public:
    virtual ~Ticks() = default;
    virtual void setEnabled(int timer, bool on) = 0;
    virtual bool isEnabled(int timer) const = 0;
};

// ---- The main window's option menus, as the loader sets them ----------

class OptionMenus {
public:
    virtual ~OptionMenus() = default;
    // name is the menu item's name: "mnuRTC", "mnuRTCyes", ...
    virtual void setChecked(const std::string& name, bool checked) = 0;
    virtual void setEnabled(const std::string& name, bool enabled) = 0;
};

// The main window's four option menus, each with its Yes and No item, by
// the names the loader and the main window both use.
struct OptionMenuNames {
    const char* menu;
    const char* yesItem;
    const char* noItem;
};
inline constexpr OptionMenuNames RTCMenu{"mnuRTC", "mnuRTCyes", "mnuRTCno"};
inline constexpr OptionMenuNames NaltoMenu{"mnuNalto", "mnuNaltoYes", "mnuNaltoNo"};
inline constexpr OptionMenuNames EEPROMMenu{"mnuEEPROM", "mnuEEPROMYes", "mnuEEPROMNo"};
inline constexpr OptionMenuNames DVRMenu{"mnuDVR", "mnuDVRWrite", "mnuDVRNoWrite"};

struct Platform {
    Prompts* prompts = nullptr;
    Clock* clock = nullptr;
    Desktop* desktop = nullptr;
    Sound* sound = nullptr;
    OptionMenus* optionMenus = nullptr;
    SerialPort* serial = nullptr;
    Ticks* ticks = nullptr;
};

// The seams in force. The programs install the Qt side at start-up, the
// tests their own; a seam left unset answers as a headless stand-in would.
Platform& platform();

Prompts& prompts();
Clock& clock();
Desktop& desktop();
Sound& sound();
OptionMenus& optionMenus();
SerialPort& serialPort();
Ticks& ticks();

} // namespace pelix
