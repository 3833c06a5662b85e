/*
 * Scripts the prompts for tests: message boxes, input boxes and file dialogs are each matched
 * against their own FIFO queue, and every call is logged before it is matched. A message box
 * matches only the front of its queue, by title, and consumes that entry; a non-matching box, or
 * any prompt with its queue empty, fails the test unless lenient mode is on. Each prompt runs
 * inside a BoxOpen, so onBoxShown and onBoxClosed bracket it on every return path.
 */
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pelix::test {

std::string describe(Buttons b)
{
    // Indexed by the enumerator's value, so the names must follow the declaration order of
    // Buttons.
    static const char* names[] = {"OK", "OKCancel", "YesNo", "YesNoCancel", "RetryCancel", "AbortRetryIgnore"};
    return names[static_cast<size_t>(b)];
}

std::string describe(Icon i)
{
    static const char* names[] = {"None", "Critical", "Question", "Exclamation", "Information"};
    return names[static_cast<size_t>(i)];
}

std::string describe(Answer a)
{
    static const char* names[] = {"OK", "Cancel", "Yes", "No", "Retry", "Abort", "Ignore"};
    return names[static_cast<size_t>(a)];
}

std::string describe(const MessageBoxSpec& box)
{
    return "title \"" + box.title + "\", text \"" + box.text + "\", buttons " + describe(box.buttons) +
           ", icon " + describe(box.icon) + ", default " + std::to_string(box.defaultButton);
}

ScriptedPrompts::~ScriptedPrompts()
{
    // Runs verify so that an unused entry fails the test without an explicit call; verify empties
    // the queues, so nothing is reported twice.
    verify();
}

ExpectedBox& ScriptedPrompts::expect(std::string title, Answer answer)
{
    // std::deque::emplace_back leaves references to the other elements valid, so the returned
    // reference lasts until answerBox pops this entry.
    ExpectedBox& box = boxes_.emplace_back();
    box.title = std::move(title);
    box.answer = answer;
    return box;
}

void ScriptedPrompts::expectInput(std::optional<std::string> answer, std::string title)
{
    inputs_.push_back({std::move(answer), std::move(title)});
}

void ScriptedPrompts::expectOpenFile(std::optional<std::string> path, std::string title)
{
    files_.push_back({FileDialogKind::Open, {std::move(path), std::move(title)}});
}

void ScriptedPrompts::expectSaveFile(std::optional<std::string> path, std::string title)
{
    files_.push_back({FileDialogKind::Save, {std::move(path), std::move(title)}});
}

void ScriptedPrompts::setLenient(bool on, std::optional<Answer> lenientAnswer)
{
    lenient_ = on;
    lenientAnswer_ = lenientAnswer;
}

void ScriptedPrompts::verify()
{
    for (const ExpectedBox& box : boxes_)
        ADD_FAILURE() << "expected message box never shown: title \"" << box.title << "\"";
    for (const ScriptedAnswer& input : inputs_)
        ADD_FAILURE() << "expected input box never shown: title \"" << input.title << "\"";
    for (const auto& [kind, file] : files_)
        ADD_FAILURE() << "expected " << (kind == FileDialogKind::Open ? "open" : "save")
                      << " file dialog never shown: title \"" << file.title << "\"";
    boxes_.clear();
    inputs_.clear();
    files_.clear();
}

void ScriptedPrompts::clearLog()
{
    // Only the records go; queued expectations, lenient mode and the notice's visible state stay
    // as they are.
    log_.clear();
    inputLog_.clear();
    fileLog_.clear();
    notices_.clear();
    beeps_ = 0;
}

Answer ScriptedPrompts::safeAnswer(Buttons b)
{
    const auto& answers = buttonAnswers(b);
    // Prefers the answer that backs out: YesNoCancel gives Cancel, YesNo gives No,
    // AbortRetryIgnore gives Abort; a box offering none of these gets its first answer.
    for (Answer a : {Answer::Cancel, Answer::No, Answer::Abort})
        if (std::find(answers.begin(), answers.end(), a) != answers.end()) return a;
    return answers.front();
}

ScriptedPrompts::BoxOpen::BoxOpen(ScriptedPrompts& prompts) : p(prompts)
{
    if (p.onBoxShown) p.onBoxShown();
}

ScriptedPrompts::BoxOpen::~BoxOpen()
{
    if (p.onBoxClosed) p.onBoxClosed();
}

Answer ScriptedPrompts::messageBox(const MessageBoxSpec& box)
{
    BoxOpen open(*this);
    return answerBox(box);
}

Answer ScriptedPrompts::answerBox(const MessageBoxSpec& box)
{
    // Logged before matching, so unexpected and lenient boxes appear in log() too.
    log_.push_back(box);
    const auto& answers = buttonAnswers(box.buttons);
    // Only the front of the queue is compared: a box expected later counts as unexpected if it
    // comes early.
    bool titleMatches = !boxes_.empty() && boxes_.front().title == box.title;

    if (!titleMatches) {
        if (lenient_) {
            // The lenient answer applies only if the box offers it; otherwise defaultButton
            // indexes the box's answers, an out-of-range index giving the first. The queue front
            // keeps waiting.
            if (lenientAnswer_ && std::find(answers.begin(), answers.end(), *lenientAnswer_) != answers.end())
                return *lenientAnswer_;
            size_t d = static_cast<size_t>(box.defaultButton);
            return answers[d < answers.size() ? d : 0];
        }
        if (boxes_.empty())
            ADD_FAILURE() << "unexpected message box: " << describe(box);
        else
            ADD_FAILURE() << "unexpected message box: " << describe(box) << "\n  while expecting title \""
                          << boxes_.front().title << "\"";
        // The queue front is not consumed here, so the box it expects can still come next.
        return safeAnswer(box.buttons);
    }

    // The entry is consumed before checking, so a box that matches the title but fails a check is
    // not matched again by a later box.
    ExpectedBox expected = std::move(boxes_.front());
    boxes_.pop_front();
    bool ok = true;
    auto fail = [&](const std::string& what) {
        ok = false;
        ADD_FAILURE() << "message box \"" << box.title << "\": " << what << "\n  box: " << describe(box);
    };
    // Every check runs even after one fails, so all differences of the box are reported together.
    if (expected.exactText && *expected.exactText != box.text)
        fail("text differs, expected \"" + *expected.exactText + "\"");
    for (const std::string& part : expected.textParts)
        if (box.text.find(part) == std::string::npos) fail("text lacks \"" + part + "\"");
    if (expected.buttons && *expected.buttons != box.buttons)
        fail("buttons differ, expected " + describe(*expected.buttons));
    if (expected.icon && *expected.icon != box.icon) fail("icon differs, expected " + describe(*expected.icon));
    if (expected.defaultButton && *expected.defaultButton != box.defaultButton)
        fail("default button differs, expected " + std::to_string(*expected.defaultButton));
    if (std::find(answers.begin(), answers.end(), expected.answer) == answers.end())
        fail("the scripted answer " + describe(expected.answer) + " is not a button of this box");
    // Any failed check answers with safeAnswer instead of the scripted answer, so a wrong box
    // takes the backing-out path.
    return ok ? expected.answer : safeAnswer(box.buttons);
}

std::optional<std::string> ScriptedPrompts::inputBox(const std::string& title, const std::string& prompt,
                                                     const std::string& defaultText)
{
    BoxOpen open(*this);
    inputLog_.push_back({title, prompt, defaultText});
    if (inputs_.empty()) {
        if (!lenient_) ADD_FAILURE() << "unexpected input box: title \"" << title << "\", prompt \"" << prompt << "\"";
        return std::nullopt;
    }
    ScriptedAnswer next = std::move(inputs_.front());
    inputs_.pop_front();
    // A title mismatch consumes the entry and fails even in lenient mode, answering Cancel.
    if (!next.title.empty() && next.title != title) {
        ADD_FAILURE() << "input box title \"" << title << "\", expected \"" << next.title << "\"";
        return std::nullopt;
    }
    return next.answer;
}

std::optional<std::string> ScriptedPrompts::fileDialog(FileDialogKind kind, const FileDialogSpec& dialog)
{
    BoxOpen open(*this);
    fileLog_.push_back({kind, dialog});
    const char* name = kind == FileDialogKind::Open ? "open" : "save";
    if (files_.empty()) {
        if (!lenient_) ADD_FAILURE() << "unexpected " << name << " file dialog: title \"" << dialog.title << "\"";
        return std::nullopt;
    }
    auto [expectedKind, next] = std::move(files_.front());
    files_.pop_front();
    // The dialog kind must match too, so an expected save dialog is not satisfied by an open
    // dialog; a mismatch consumes the entry and answers Cancel.
    if (expectedKind != kind || (!next.title.empty() && next.title != dialog.title)) {
        ADD_FAILURE() << name << " file dialog \"" << dialog.title << "\" shown, expected "
                      << (expectedKind == FileDialogKind::Open ? "open" : "save") << " dialog \"" << next.title
                      << "\"";
        return std::nullopt;
    }
    return next.answer;
}

std::optional<std::string> ScriptedPrompts::openFile(const FileDialogSpec& dialog)
{
    return fileDialog(FileDialogKind::Open, dialog);
}

std::optional<std::string> ScriptedPrompts::saveFile(const FileDialogSpec& dialog)
{
    return fileDialog(FileDialogKind::Save, dialog);
}

void ScriptedPrompts::showNotice(const std::string& caption, const std::string& text)
{
    // Notices are logged as show and hide events in order; noticeVisible_ reflects only the
    // latest.
    notices_.push_back({true, caption, text});
    noticeVisible_ = true;
}

void ScriptedPrompts::hideNotice()
{
    notices_.push_back({false, {}, {}});
    noticeVisible_ = false;
}

} // namespace pelix::test
