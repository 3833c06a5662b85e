// The timers editor inside the main window: the tab strip's guard and the
// pending check on a tab change.

#include "editors/EditorFixture.h"

#include "editors/port/ui/Timers.h"
#include "editors/ui/Editors.h"
#include "shell/ui/PelixMain.h"
#include "shell/ui/ShellRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace pelix::test {

namespace {

class HostedTimersTest : public EditorTest<Timers> {
protected:
    void SetUp() override { host(EditorTab::Timers); }
    void fill() override
    {
        for (int p = 1; p <= 3; ++p) store().TailMessageNum(p) = "0";
    }

    QLineEdit* hang() const { return control<QLineEdit>("HangTimer1(1)"); }
};

TEST_F(HostedTimersTest, TabChangeWithUnappliedEditsIsRefused)
{
    EXPECT_EQ(store().TimersEditState, -1);
    type(hang(), "11");
    tp.prompts.expect("Unapplied Timer Changes")
        .withText("You have unapplied Timer changes, you must either apply them or cancel them before you can "
                  "leave the form");
    clickTab(main->tabStrip(), 5);
    tp.prompts.verify();
    EXPECT_EQ(main->tabStrip()->currentIndex(), 0);
    EXPECT_EQ(main->currentTab(), 0);
}

TEST_F(HostedTimersTest, TabChangeWithARefusedValueShowsOnlyTheFieldWarning)
{
    type(hang(), "256");
    tp.prompts.expect("Port 1: Hang Timer");
    clickTab(main->tabStrip(), 5);
    tp.prompts.verify();
    EXPECT_EQ(main->tabStrip()->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), hang());

    // Reaching the tab strip by keyboard leaves the box too.
    tp.prompts.expect("Port 1: Hang Timer");
    main->tabStrip()->setFocus(Qt::TabFocusReason);
    tp.prompts.verify();
    EXPECT_EQ(QApplication::focusWidget(), hang());

    // Applied, the tab may be left.
    type(hang(), "12");
    click(control<QPushButton>("Apply"));
    clickTab(main->tabStrip(), 5);
    EXPECT_EQ(main->currentTab(), 5);
    EXPECT_EQ(store().HangTime1(1), "12");
}

} // namespace
} // namespace pelix::test
