#include "editors/ui/TabOrder.h"

#include <QChildEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <vector>

namespace pelix {

namespace {

// Controls whose edges overlap by no more than this stand side by side
// (frames and boxes touch at their borders).
constexpr int Slack = 2;

// A control Tab stops at (a widget that hands its focus on is not one).
bool isStop(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy(); }

// The shown children that are controls or hold some.
bool holdsStop(const QWidget* w, const QWidget* root);

bool counts(const QWidget* c, const QWidget* root)
{
    return !c->isWindow() && c->isVisibleTo(root) && (isStop(c) || holdsStop(c, root));
}

bool holdsStop(const QWidget* w, const QWidget* root)
{
    const auto children = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return std::any_of(children.begin(), children.end(), [root](const QWidget* c) { return counts(c, root); });
}

struct Unit {
    QWidget* w;
    QRect r;
};
using Units = std::vector<Unit>;

int low(const Unit& u, bool vertical) { return vertical ? u.r.top() : u.r.left(); }
int high(const Unit& u, bool vertical) { return vertical ? u.r.top() + u.r.height() : u.r.left() + u.r.width(); }

// The bands that a line across the container can separate: columns
// (vertical false) or rows (vertical true), in order.
std::vector<Units> bands(Units units, bool vertical)
{
    std::stable_sort(units.begin(), units.end(),
                     [vertical](const Unit& a, const Unit& b) { return low(a, vertical) < low(b, vertical); });
    std::vector<Units> out;
    int end = INT_MIN;
    for (const Unit& u : units) {
        if (out.empty() || low(u, vertical) >= end - Slack) {
            out.emplace_back();
            end = INT_MIN;
        }
        out.back().push_back(u);
        end = std::max(end, high(u, vertical));
    }
    return out;
}

// Columns left to right, each read top to bottom (rows first when asked),
// cutting again inside each band until every band holds one unit.
void cut(const Units& units, bool rowsFirst, Units& out)
{
    if (units.size() <= 1) {
        out.insert(out.end(), units.begin(), units.end());
        return;
    }
    for (bool vertical : {rowsFirst, !rowsFirst}) {
        const std::vector<Units> parts = bands(units, vertical);
        if (parts.size() > 1) {
            for (const Units& part : parts) cut(part, rowsFirst, out);
            return;
        }
    }
    // Units that no line separates: top to bottom, left to right.
    Units rest = units;
    std::stable_sort(rest.begin(), rest.end(), [](const Unit& a, const Unit& b) {
        return a.r.top() != b.r.top() ? a.r.top() < b.r.top() : a.r.left() < b.r.left();
    });
    out.insert(out.end(), rest.begin(), rest.end());
}

void readInto(QWidget* container, const QWidget* root, QList<QWidget*>& out)
{
    Units first, rest;
    for (QWidget* c : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!counts(c, root)) continue;
        (isStop(c) && c->property(ReadFirstProperty).toBool() ? first : rest).push_back({c, c->geometry()});
    }
    const bool rows = container->property(ReadByRowsProperty).toBool();
    Units ordered;
    cut(first, rows, ordered);
    cut(rest, rows, ordered);
    for (const Unit& u : ordered) {
        if (isStop(u.w)) out.push_back(u.w);
        if (holdsStop(u.w, root)) readInto(u.w, root, out);
    }
}

// Sets the order again, once the events that move controls have been
// handled: when the root or any widget in it is shown, hidden, laid out
// anew, resized or gets a child. A Tab pressed before that sets it first.
class ReadingOrderKeeper final : public QObject {
public:
    explicit ReadingOrderKeeper(QWidget* root) : QObject(root), root_(root) { watch(root); }

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::ChildAdded:
            if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child()); w && !w->isWindow()) watch(w);
            schedule();
            break;
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::LayoutRequest:
        case QEvent::Resize:
            schedule();
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (pending_ && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) apply();
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    void watch(QWidget* w)
    {
        w->installEventFilter(this);
        for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!c->isWindow()) watch(c);
    }

    void schedule()
    {
        if (pending_) return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            if (pending_) apply();
        });
    }

    void apply()
    {
        pending_ = false;
        if (!root_ || !root_->isVisible()) return;
        const QList<QWidget*> order = readingOrder(root_);
        for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
    }

    QPointer<QWidget> root_;
    bool pending_ = false;
};

} // namespace

void keepReadingOrder(QWidget* root) { new ReadingOrderKeeper(root); }

void readByRows(QWidget* container) { container->setProperty(ReadByRowsProperty, true); }

void readFirst(QWidget* control) { control->setProperty(ReadFirstProperty, true); }

QList<QWidget*> readingOrder(QWidget* root)
{
    QList<QWidget*> out;
    readInto(root, root, out);
    return out;
}

} // namespace pelix
