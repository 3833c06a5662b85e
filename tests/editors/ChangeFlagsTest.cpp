// The editors' change flags held against the upload: the flag an editor's
// Apply sets for a value must be one by which an upload of the changes
// sends that value. Every editor on the full test database; each value of
// its Apply is given two probe texts in turn with only its flag set, and
// the commands of the two uploads must differ, the value having gone out.

#include "EditorFixture.h"
#include "link/LinkFixture.h"

#include "editors/ui/EditorWindow.h"
#include "link/UploadEngine.h"
#include "shell/EditorTabs.h"

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace pelix::test {
namespace {

using Sent = std::vector<std::string>;

// Texts that change what a value sends whatever its kind: numbers, codes
// and CW characters ("1", "2"), spoken words ("ONE", "TWO").
const std::pair<const char*, const char*> probes[] = {{"1", "2"}, {"ONE", "TWO"}};

class ChangeFlags : public EditorTest<QWidget, LinkTest> {
protected:
    void SetUp() override
    {
        store() = Declarations{};
        openMain();
        loadFullDatabase(tp);
        if (HasFatalFailure()) return;
        tp.prompts.setLenient(true, Answer::No);
        Declarations& s = store();
        s.ComPort = 1;
        s.WhichSend = 1;
        s.RTCVersion = "5.1";
        showActive(main.get());
        main->runAfterLoadSteps(false);
    }

    // The commands of an upload, complete or of the changes only.
    Sent sent(bool complete)
    {
        const std::size_t before = sim.model.commands().size();
        EXPECT_EQ(fSendUpdate(complete, {}), 0);
        const Sent& all = sim.model.commands();
        return {all.begin() + static_cast<long>(before), all.end()};
    }

    // The same from `base` with `value` in the item: of the changes when
    // `changes`, the item's flag set alone, else complete.
    Sent upload(const Declarations& base, const EditorWindow::AppliedItem& item, const Text& value, bool changes)
    {
        store() = base;
        *item.stored = value;
        if (changes) *item.flag = true;
        return sent(!changes);
    }

    // Whether the item's own flag sends the probes differently.
    bool flagSendsValue(const Declarations& base, const EditorWindow::AppliedItem& item)
    {
        for (const auto& [first, second] : probes)
            if (upload(base, item, first, true) != upload(base, item, second, true)) return true;
        return false;
    }

    // The commands that carry the item's value in a complete upload.
    std::string carriers(const Declarations& base, const EditorWindow::AppliedItem& item)
    {
        std::ostringstream out;
        for (const auto& [first, second] : probes) {
            const Sent a = upload(base, item, first, false);
            const Sent b = upload(base, item, second, false);
            for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
                if (a[i] != b[i]) out << " " << a[i];
            if (a != b) break;
        }
        return out.str();
    }
};

TEST_F(ChangeFlags, EachEditorsFlagSendsTheValueItCovers)
{
    const Declarations loaded = store();
    // With the clock board fitted the clock correction is never sent: it is
    // tried without the board as well.
    Declarations withoutClockBoard = loaded;
    withoutClockBoard.HasRTC = false;

    store() = loaded;
    ASSERT_TRUE(sent(false).empty()) << "the loaded database has a change flag set";

    int checked = 0;
    for (const EditorTabRow& row : kEditorTabs) {
        main->selectTab(row.tab);
        auto* editor = qobject_cast<EditorWindow*>(main->editor(row.tab, false));
        ASSERT_NE(editor, nullptr) << row.windowName;
        const std::vector<EditorWindow::AppliedItem> items = editor->applyItems();
        for (std::size_t k = 0; k < items.size(); ++k) {
            const EditorWindow::AppliedItem& item = items[k];
            store() = loaded;
            const Text value = *item.stored;
            // The values that share the flag, set so that none of them
            // keeps this one from being sent (a set point's week with its
            // monthly rule, a remote-base memory with no setting "NONE").
            Declarations fellowsSet = loaded;
            {
                store() = fellowsSet;
                for (const EditorWindow::AppliedItem& other : items)
                    if (other.flag == item.flag) *other.stored = "1";
                fellowsSet = store();
            }
            ++checked;
            if (flagSendsValue(loaded, item) || flagSendsValue(fellowsSet, item) ||
                flagSendsValue(withoutClockBoard, item))
                continue;
            std::ostringstream flagSends;
            for (const std::string& command : upload(loaded, item, value, true)) flagSends << " " << command;
            ADD_FAILURE() << row.windowName << ", Apply item " << k << " (\"" << value
                          << "\"): its flag does not send it in an upload of the changes but sends:"
                          << flagSends.str() << "; the value goes out as" << carriers(loaded, item);
        }
    }
    EXPECT_GT(checked, 0);
    store() = loaded;
}

} // namespace
} // namespace pelix::test
