#pragma once
// Prompts for tests: a test queues the boxes it expects, in the order the
// code shows them, with the answer to give. A box nobody expected fails the
// test (it is answered Cancel, No or OK, whichever the box offers first in
// that order); an expected box that never came fails at verify() or when
// the object is destroyed. Every box shown is kept in log() so that a test
// can inspect its exact text.

#include "platform/Platform.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pelix::test {

std::string describe(Buttons b);
std::string describe(Icon i);
std::string describe(Answer a);
std::string describe(const MessageBoxSpec& box);

// One expected message box. The title always matches exactly; the other
// properties are checked only when given.
struct ExpectedBox {
    std::string title;
    std::optional<std::string> exactText;
    std::vector<std::string> textParts;  // each must occur in the text
    std::optional<Buttons> buttons;
    std::optional<Icon> icon;
    std::optional<int> defaultButton;
    Answer answer = Answer::OK;

    ExpectedBox& withText(std::string text) { exactText = std::move(text); return *this; }
    ExpectedBox& containing(std::string part) { textParts.push_back(std::move(part)); return *this; }
    ExpectedBox& withButtons(Buttons b) { buttons = b; return *this; }
    ExpectedBox& withIcon(Icon i) { icon = i; return *this; }
    ExpectedBox& withDefault(int index) { defaultButton = index; return *this; }
    ExpectedBox& answering(Answer a) { answer = a; return *this; }
};

struct InputBoxCall {
    std::string title, prompt, defaultText;
};

enum class FileDialogKind { Open, Save };
struct FileDialogCall {
    FileDialogKind kind;
    FileDialogSpec dialog;
};

struct NoticeEvent {
    bool shown;  // false: hidden
    std::string caption, text;
};

class ScriptedPrompts final : public Prompts {
public:
    ScriptedPrompts() = default;
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;
    ~ScriptedPrompts() override;

    // Queue a box. The reference stays valid while the box is queued:
    //   prompts.expect("Save Database", Answer::No).withButtons(Buttons::YesNoCancel);
    ExpectedBox& expect(std::string title, Answer answer = Answer::OK);
    // Input boxes and file dialogs answer in queue order; nullopt is Cancel.
    // An empty title matches any title.
    void expectInput(std::optional<std::string> answer, std::string title = {});
    void expectOpenFile(std::optional<std::string> path, std::string title = {});
    void expectSaveFile(std::optional<std::string> path, std::string title = {});

    // Lenient: boxes not queued are answered without a failure (with
    // `lenientAnswer`, or else the box's default button) and logged. Queued
    // boxes are still checked in order.
    void setLenient(bool on, std::optional<Answer> lenientAnswer = std::nullopt);

    // Fails the test for every queued box or answer not used, then forgets them.
    void verify();
    size_t pending() const { return boxes_.size() + inputs_.size() + files_.size(); }

    const std::vector<MessageBoxSpec>& log() const { return log_; }
    const std::vector<InputBoxCall>& inputLog() const { return inputLog_; }
    const std::vector<FileDialogCall>& fileLog() const { return fileLog_; }
    const std::vector<NoticeEvent>& notices() const { return notices_; }
    bool noticeVisible() const { return noticeVisible_; }
    int beeps() const { return beeps_; }
    void clearLog();

    // Prompts
    Answer messageBox(const MessageBoxSpec& box) override;
    std::optional<std::string> inputBox(const std::string& title, const std::string& prompt,
                                        const std::string& defaultText) override;
    std::optional<std::string> openFile(const FileDialogSpec& dialog) override;
    std::optional<std::string> saveFile(const FileDialogSpec& dialog) override;
    void beep() override { ++beeps_; }
    void showNotice(const std::string& caption, const std::string& text) override;
    void hideNotice() override;

    // The answer an unexpected box gets: Cancel, else No, else Abort, else OK.
    static Answer safeAnswer(Buttons b);

    // Run as a box opens and as it closes (message, input and file boxes):
    // a test moves the focus there as the desktop would.
    std::function<void()> onBoxShown;
    std::function<void()> onBoxClosed;

private:
    // Calls onBoxShown now and onBoxClosed when it goes.
    struct BoxOpen {
        explicit BoxOpen(ScriptedPrompts& p);
        ~BoxOpen();
        ScriptedPrompts& p;
    };
    Answer answerBox(const MessageBoxSpec& box);
    struct ScriptedAnswer {
        std::optional<std::string> answer;
        std::string title;
    };
    std::optional<std::string> fileDialog(FileDialogKind kind, const FileDialogSpec& dialog);

    std::deque<ExpectedBox> boxes_;
    std::deque<ScriptedAnswer> inputs_;
    std::deque<std::pair<FileDialogKind, ScriptedAnswer>> files_;
    bool lenient_ = false;
    std::optional<Answer> lenientAnswer_;

    std::vector<MessageBoxSpec> log_;
    std::vector<InputBoxCall> inputLog_;
    std::vector<FileDialogCall> fileLog_;
    std::vector<NoticeEvent> notices_;
    bool noticeVisible_ = false;
    int beeps_ = 0;
};

} // namespace pelix::test
