#pragma once
// Tab by real key presses through a window or a page, and the checks of
// the order it takes against where the controls stand: every control once,
// and reading order (down a column, then the next column; a frame whole; a
// grid of rows row by row; a page's selector first in its frame). The
// checks know no control by name: a control placed anew is checked too.

#include "editors/ui/TabOrder.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace pelix::test {

// The controls under `scope` that Tab can reach now: shown, enabled,
// taking the focus by Tab.
inline std::vector<QWidget*> tabStops(const QWidget* scope)
{
    std::vector<QWidget*> out;
    for (QWidget* w : scope->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisible() && w->isEnabled() &&
            w->window() == scope->window())
            out.push_back(w);
    return out;
}

inline std::string nameOf(const QWidget* w)
{
    if (!w) return "(none)";
    const QString n = w->objectName();
    return (n.isEmpty() ? QString("a %1").arg(w->metaObject()->className()) : n).toStdString();
}

inline std::string namesOf(const std::vector<QWidget*>& ws)
{
    std::string out;
    for (QWidget* w : ws) out += (out.empty() ? "" : ", ") + nameOf(w);
    return out;
}

// Presses Tab from the focus where it is until the focus has been inside
// `scope` and left it again (or comes back to a control it has been in):
// the controls of `scope` in the order Tab took. `settle` runs after each
// press (message boxes, a window manager's focus).
inline std::vector<QWidget*> tabThrough(const QWidget* scope, const std::function<void()>& settle)
{
    std::vector<QWidget*> seq;
    std::set<QWidget*> been;
    for (int step = 0; step < 800; ++step) {
        QWidget* at = QApplication::focusWidget();
        if (!at) break;
        QTest::keyClick(at, Qt::Key_Tab);
        settle();
        QWidget* now = QApplication::focusWidget();
        if (!now || now == at) break;
        const bool inside = scope == now || scope->isAncestorOf(now);
        if (!inside) {
            if (!seq.empty()) break;
            continue;
        }
        if (!been.insert(now).second) break;
        seq.push_back(now);
    }
    return seq;
}

// A window of its own: from `first`, or else the control that stands first
// (the top of the left column),
// Tab round the window until the focus comes back.
inline std::vector<QWidget*> tabRound(QWidget* window, const std::function<void()>& settle,
                                      QWidget* first = nullptr)
{
    std::vector<QWidget*> stops = tabStops(window);
    if (stops.empty()) return {};
    const auto place = [window](QWidget* w) {
        const QPoint p = w->mapTo(window, QPoint(0, 0));
        return std::make_pair(p.x(), p.y());
    };
    if (!first)
        first = *std::min_element(stops.begin(), stops.end(),
                                  [&](QWidget* a, QWidget* b) { return place(a) < place(b); });
    first->setFocus(Qt::TabFocusReason);
    settle();
    std::vector<QWidget*> seq{first};
    for (std::size_t step = 0; step < 4 * stops.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
        QWidget* now = QApplication::focusWidget();
        if (!now || std::find(seq.begin(), seq.end(), now) != seq.end()) break;
        seq.push_back(now);
    }
    return seq;
}

namespace tabwalk {

constexpr int Slack = 2;

inline bool marked(const QWidget* w, const char* property) { return w->property(property).toBool(); }

// The child of `container` that holds `w` (or `w` itself).
inline QWidget* unitOf(QWidget* w, const QWidget* container)
{
    while (w && w->parentWidget() != container) w = w->parentWidget();
    return w;
}

inline QWidget* commonContainer(QWidget* a, QWidget* b)
{
    for (QWidget* p = a->parentWidget(); p; p = p->parentWidget())
        if (p->isAncestorOf(b)) return p;
    return nullptr;
}

inline bool overlap(int lo1, int hi1, int lo2, int hi2) { return std::min(hi1, hi2) - std::max(lo1, lo2) > Slack; }

} // namespace tabwalk

// Checks a Tab sequence of the controls under `root` against their
// positions. For every two controls, compared as the frames (children)
// of their closest common container that hold them:
// - one above the other in the same column: the upper first;
// - side by side in the same row: the left one first;
// - in a container marked as a grid of rows: a higher row first;
// - a control marked to come first (the selector): before the others of
//   its frame;
// and every container's controls follow each other without a break.
inline ::testing::AssertionResult inReadingOrder(const std::vector<QWidget*>& seq, const QWidget* root)
{
    using namespace tabwalk;
    for (std::size_t i = 0; i < seq.size(); ++i) {
        for (std::size_t j = i + 1; j < seq.size(); ++j) {
            QWidget* c = commonContainer(seq[i], seq[j]);
            if (!c) continue;
            QWidget* ua = unitOf(seq[i], c);  // visited first
            QWidget* ub = unitOf(seq[j], c);  // visited later
            if (!ua || !ub || ua == ub) continue;
            const QRect a = ua->geometry();
            const QRect b = ub->geometry();
            const bool aFirst = ua == seq[i] && marked(ua, ReadFirstProperty);
            const bool bFirst = ub == seq[j] && marked(ub, ReadFirstProperty);
            std::string fault;
            if (bFirst && !aFirst)
                fault = "the selector comes after another control of its frame";
            else if (aFirst && !bFirst)
                continue;
            else if (b.bottom() < a.top() + Slack &&
                     (marked(c, ReadByRowsProperty) || overlap(a.left(), a.right(), b.left(), b.right())))
                fault = "it stands above";
            else if (b.right() < a.left() + Slack && overlap(a.top(), a.bottom(), b.top(), b.bottom()))
                fault = "it stands to the left in the same row";
            if (!fault.empty())
                return ::testing::AssertionFailure()
                       << nameOf(seq[j]) << " is reached after " << nameOf(seq[i]) << ", but " << fault << " (in "
                       << nameOf(c) << "); order: " << namesOf(seq);
        }
    }
    // Frames whole: the controls under each container follow each other.
    std::map<const QWidget*, std::vector<std::size_t>> at;
    for (std::size_t i = 0; i < seq.size(); ++i)
        for (QWidget* p = seq[i]->parentWidget(); p && p != root; p = p->parentWidget()) at[p].push_back(i);
    for (const auto& [frame, where] : at)
        if (where.back() - where.front() + 1 != where.size())
            return ::testing::AssertionFailure() << "the controls of " << nameOf(frame)
                                                 << " are not reached one after the other; order: " << namesOf(seq);
    return ::testing::AssertionSuccess();
}

// Every control in `expected` reached once, nothing else.
inline ::testing::AssertionResult reachesEach(const std::vector<QWidget*>& seq, std::vector<QWidget*> expected)
{
    std::vector<QWidget*> got = seq;
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    if (got == expected) return ::testing::AssertionSuccess();
    std::vector<QWidget*> missing, extra;
    std::set_difference(expected.begin(), expected.end(), got.begin(), got.end(), std::back_inserter(missing));
    std::set_difference(got.begin(), got.end(), expected.begin(), expected.end(), std::back_inserter(extra));
    return ::testing::AssertionFailure() << "not reached: " << namesOf(missing) << "; reached besides: "
                                         << namesOf(extra) << "; order: " << namesOf(seq);
}

} // namespace pelix::test
