// The reading order on a small window of its own: columns, a band below
// them, a frame read whole, a grid of rows, a selector first; and the order
// kept when a control appears later or the columns change places.

#include "EditorFixture.h"
#include "TabWalk.h"

#include "editors/ui/TabOrder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace pelix::test {
namespace {

QLineEdit* box(QWidget* parent, const char* name)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    return b;
}

template <class List>
std::vector<std::string> names(const List& ws)
{
    std::vector<std::string> out;
    for (QWidget* w : ws) out.push_back(w->objectName().toStdString());
    return out;
}

// Made in an order unlike the reading one: Tab follows the places.
//   a1 | b1        frame "rows": r1 r2
//   a2 | sel, b2                 r3 r4
//   ---- wide ----
class Sample : public QWidget {
public:
    Sample()
    {
        setObjectName("Sample");
        wide = box(this, "wide");
        auto* rows = new QGroupBox("rows", this);
        rows->setObjectName("rows");
        readByRows(rows);
        auto* rg = new QGridLayout(rows);
        rg->addWidget(box(rows, "r3"), 1, 0);
        rg->addWidget(box(rows, "r2"), 0, 1);
        rg->addWidget(box(rows, "r4"), 1, 1);
        rg->addWidget(box(rows, "r1"), 0, 0);
        auto* right = new QGroupBox("right", this);
        right->setObjectName("right");
        auto* rv = new QGridLayout(right);
        rv->addWidget(box(right, "b1"), 0, 0, 1, 2);
        rv->addWidget(box(right, "b2"), 1, 1);
        auto* sel = new QComboBox(right);
        sel->setObjectName("sel");
        readFirst(sel);
        rv->addWidget(sel, 1, 0);
        late = box(this, "late");
        late->hide();
        auto* left = new QVBoxLayout;
        left->addWidget(late);
        left->addWidget(box(this, "a1"));
        left->addWidget(box(this, "a2"));
        columns = new QHBoxLayout;
        columns->addLayout(left);
        columns->addWidget(right);
        columns->addWidget(rows);
        auto* v = new QVBoxLayout(this);
        v->addLayout(columns);
        v->addWidget(wide);
        keepReadingOrder(this);
    }
    QLineEdit* wide;
    QLineEdit* late;
    QHBoxLayout* columns;
};

class ReadingOrderTest : public PlatformTest {
protected:
    // Round the window by Tab from `first`.
    std::vector<std::string> walk(const char* first)
    {
        QApplication::processEvents();
        return names(tabRound(&w, [] { QApplication::processEvents(); }, w.findChild<QWidget*>(first)));
    }
    Sample w;
};

TEST_F(ReadingOrderTest, ColumnsThenTheBandBelowFramesWholeRowsByRowSelectorFirst)
{
    showActive(&w);
    const std::vector<std::string> order = walk("a1");
    EXPECT_EQ(order, (std::vector<std::string>{"a1", "a2", "sel", "b1", "b2", "r1", "r2", "r3", "r4", "wide"}));
    EXPECT_EQ(names(readingOrder(&w)), order);
}

TEST_F(ReadingOrderTest, AControlShownLaterAndColumnsMovedAreOrderedAgain)
{
    showActive(&w);
    w.late->show();
    // The frame of rows moves to the front.
    QLayoutItem* rows = w.columns->takeAt(2);
    w.columns->insertItem(0, rows);
    EXPECT_EQ(walk("r1"), (std::vector<std::string>{"r1", "r2", "r3", "r4", "late", "a1", "a2", "sel", "b1", "b2", "wide"}));
}

} // namespace
} // namespace pelix::test
