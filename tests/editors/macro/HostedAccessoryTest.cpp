// The accessory editors behind their tabs of the main window: created on
// first use, and held by the guard while a change is unapplied.

#include "editors/EditorFixture.h"

#include "editors/macro/ui/Alarms_Remote.h"
#include "editors/macro/ui/Analog.h"
#include "editors/macro/ui/SpecialCodes.h"
#include "editors/ui/Editors.h"
#include "shell/ui/PelixMain.h"
#include "shell/ui/ShellRegistry.h"

#include <QLineEdit>
#include <QTabBar>

namespace pelix::test {

namespace {

class HostedAccessoryTest : public EditorTest<> {
protected:
    void SetUp() override
    {
        store() = Declarations{};
        openMain();
        store().FileLoaded = true;
        store().MacroSubset = "001090";
        showActive(main.get());
    }
};

TEST_F(HostedAccessoryTest, TabsHoldTheirEditorsAndGuardUnappliedChanges)
{
    EXPECT_NE(qobject_cast<Analog*>(main->editor(4)), nullptr);
    EXPECT_NE(qobject_cast<Alarms_Remote*>(main->editor(8)), nullptr);
    auto* codes = qobject_cast<SpecialCodes*>(main->editor(9));
    ASSERT_NE(codes, nullptr);
    main->selectTab(9);
    type(child<QLineEdit>(codes, "DTMFTestPrefixSet"), "C1");
    tp.prompts.expect("Unapplied Special Codes/Autopatch Changes");
    main->selectTab(4);
    tp.prompts.verify();
    EXPECT_EQ(store().SpecialCodesEditState, 9);
}

} // namespace
} // namespace pelix::test
