// The editing pattern's own overhead, measured on the timers editor:
// creating the window, Apply after a change of every field, and Cancel
// Changes after a change of every field, each against the same widget
// writes (texts, selections, check states and the colours that mark them)
// made directly with signals blocked, side by side in one run. The counter
// "ratio" is pattern time / plain writes time (target: at most 3).

#include "database/Store.h"
#include "editors/port/ui/Timers.h"
#include "lookups/Lookups.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace pelix;

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

void setUp()
{
    static bool done = false;
    if (done) return;
    done = true;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "pelix_bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    // No prompts seam: the headless stand-in answers Cancel Changes'
    // question with its default button, Yes.
    InitAllLookupTables();
}

// Every timer valid, every list on a middle entry.
void fillStore()
{
    store() = Declarations{};
    Declarations& s = store();
    for (int p = 1; p <= 3; ++p) {
        for (TextArray<3>* a : {&s.HangTime1, &s.HangTime2, &s.HangTime3, &s.TimeOut, &s.TOTResetTimer, &s.IIDTime,
                                &s.PIDTime, &s.InActiveTime, &s.DTMFTime, &s.CTCSSTime, &s.KerchunkTime,
                                &s.KerchunkTimeout, &s.IDSpeakTime, &s.AnnounceTime, &s.TailCounter, &s.AuxTime})
            (*a)(p) = "20";
        s.TOTReset(p) = "1";
        s.InActivityMacro(p) = s.P1MessageNum(p) = s.P2MessageNum(p) = s.P3MessageNum(p) = "04";
        s.TailMessageNum(p) = "1";
    }
    for (int i = 1; i <= 6; ++i) {
        s.GeneralTimer(i) = "20";
        s.GeneralTimerMacro(i) = "04";
    }
    s.FanTime = s.XmtDelay = "20";
    s.FanSelect = s.TimeoutLink = "0";
}

// The marks the pattern gives controls, as ready palettes: text boxes by
// their text colour, lists and check boxes by their background (both on
// black text).
struct Marks {
    QPalette lineRed, linePlain, boxRed, boxPlain;
};

const Marks& marks()
{
    static const Marks m = [] {
        auto make = [](const QColor& text, const QColor* back) {
            QPalette p;
            for (auto r : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) p.setColor(r, text);
            if (back)
                for (auto r : {QPalette::Base, QPalette::Button, QPalette::Window}) p.setColor(r, *back);
            return p;
        };
        return Marks{make(ChangedColour, nullptr), make(UnchangedText, nullptr), make(UnchangedText, &ChangedColour),
                     make(UnchangedText, &UnchangedBack)};
    }();
    return m;
}

// What a window holds, control by control, to build the same widgets
// without the pattern.
struct Recipe {
    enum Kind { Line, Combo, Check, Label, Button, Group, Tabs } kind;
    QString text{};
    std::vector<std::pair<QString, int>> entries{};
    int index = -1;
    bool checked = false;
};

std::vector<Recipe> recipeOf(const QWidget* w)
{
    std::vector<Recipe> r;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (auto* le = qobject_cast<QLineEdit*>(c)) {
            if (!qobject_cast<QComboBox*>(c->parentWidget())) r.push_back({Recipe::Line, le->text()});
        } else if (auto* cb = qobject_cast<QComboBox*>(c)) {
            Recipe x{Recipe::Combo, {}};
            for (int i = 0; i < cb->count(); ++i) x.entries.emplace_back(cb->itemText(i), cb->itemData(i).toInt());
            x.index = cb->currentIndex();
            r.push_back(x);
        } else if (auto* ck = qobject_cast<QCheckBox*>(c)) {
            Recipe x{Recipe::Check, ck->text()};
            x.checked = ck->isChecked();
            r.push_back(x);
        } else if (auto* lb = qobject_cast<QLabel*>(c)) {
            r.push_back({Recipe::Label, lb->text()});
        } else if (auto* pb = qobject_cast<QPushButton*>(c)) {
            r.push_back({Recipe::Button, pb->text()});
        } else if (auto* gb = qobject_cast<QGroupBox*>(c)) {
            r.push_back({Recipe::Group, gb->title()});
        } else if (qobject_cast<QTabWidget*>(c)) {
            r.push_back({Recipe::Tabs, {}});
        }
    }
    return r;
}

// The same widgets, values and colours written with signals blocked.
std::unique_ptr<QWidget> build(const std::vector<Recipe>& recipe)
{
    auto root = std::make_unique<QWidget>();
    auto* grid = new QGridLayout(root.get());
    int row = 0;
    for (const Recipe& x : recipe) {
        QWidget* w = nullptr;
        switch (x.kind) {
        case Recipe::Line: {
            auto* le = new QLineEdit(root.get());
            const QSignalBlocker b(le);
            le->setText(x.text);
            le->setPalette(marks().linePlain);
            w = le;
            break;
        }
        case Recipe::Combo: {
            auto* cb = new QComboBox(root.get());
            const QSignalBlocker b(cb);
            for (const auto& [t, d] : x.entries) cb->addItem(t, d);
            cb->setCurrentIndex(x.index);
            cb->setPalette(marks().boxPlain);
            w = cb;
            break;
        }
        case Recipe::Check: {
            auto* ck = new QCheckBox(x.text, root.get());
            const QSignalBlocker b(ck);
            ck->setChecked(x.checked);
            ck->setPalette(marks().boxPlain);
            w = ck;
            break;
        }
        case Recipe::Label: w = new QLabel(x.text, root.get()); break;
        case Recipe::Button: w = new QPushButton(x.text, root.get()); break;
        case Recipe::Group: w = new QGroupBox(x.text, root.get()); break;
        case Recipe::Tabs: {
            auto* t = new QTabWidget(root.get());
            for (int i = 0; i < 4; ++i) t->addTab(new QWidget(t), QString::number(i));
            w = t;
            break;
        }
        }
        grid->addWidget(w, row / 4, row % 4);
        ++row;
    }
    return root;
}

// The edited controls of a window: text boxes (not the statistics), lists, check boxes.
struct Controls {
    std::vector<QLineEdit*> lines;
    std::vector<QComboBox*> combos;
    std::vector<QCheckBox*> checks;
};

Controls controlsOf(const QWidget* w)
{
    Controls c;
    for (QLineEdit* le : w->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(le->parentWidget()) && !le->objectName().startsWith("Total"))
            c.lines.push_back(le);
    for (QComboBox* cb : w->findChildren<QComboBox*>()) c.combos.push_back(cb);
    for (QCheckBox* ck : w->findChildren<QCheckBox*>()) c.checks.push_back(ck);
    return c;
}

// Every field to its other value: "20" <-> "21", list entry 3 <-> 4
// (macro 4 <-> 5; TOT reset points and tail messages alike), boxes toggled.
// The pattern's handlers mark them; plain writes mark them in place when
// asked to.
enum class Plain { No, AndMarkRed, AndUnmark };

void changeAll(const Controls& c, bool second, Plain plain)
{
    const bool blocked = plain != Plain::No;
    const QString text = second ? "21" : "20";
    const Marks& m = marks();
    for (QLineEdit* le : c.lines) {
        const QSignalBlocker b(blocked ? le : nullptr);
        le->setText(text);
        if (plain != Plain::No) le->setPalette(plain == Plain::AndMarkRed ? m.lineRed : m.linePlain);
    }
    for (QComboBox* cb : c.combos) {
        const QSignalBlocker b(blocked ? cb : nullptr);
        cb->setCurrentIndex(second ? 2 : 1);
        if (plain != Plain::No) cb->setPalette(plain == Plain::AndMarkRed ? m.boxRed : m.boxPlain);
    }
    for (QCheckBox* ck : c.checks) {
        const QSignalBlocker b(blocked ? ck : nullptr);
        ck->setChecked(second);
        if (plain != Plain::No) ck->setPalette(plain == Plain::AndMarkRed ? m.boxRed : m.boxPlain);
    }
}

// After Apply: every control back to its unchanged colours.
void unmarkAll(const Controls& c)
{
    const Marks& m = marks();
    for (QLineEdit* le : c.lines) le->setPalette(m.linePlain);
    for (QComboBox* cb : c.combos) cb->setPalette(m.boxPlain);
    for (QCheckBox* ck : c.checks) ck->setPalette(m.boxPlain);
}

void report(benchmark::State& state, double pattern, double plain)
{
    state.counters["pattern_us"] = benchmark::Counter(pattern * 1e6 / static_cast<double>(state.iterations()));
    state.counters["plain_us"] = benchmark::Counter(plain * 1e6 / static_cast<double>(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(pattern / plain);
}

// Runs the pattern's operation and the plain writes alternately and
// reports both and their ratio; the benchmark's own time is the pattern's.
template <class Pattern, class PlainWrites>
void sideBySide(benchmark::State& state, Pattern pattern, PlainWrites plain)
{
    double patternTime = 0, plainTime = 0;
    bool second = true;
    for (auto _ : state) {
        auto t0 = Clock::now();
        pattern(second);
        auto t1 = Clock::now();
        plain(second);
        auto t2 = Clock::now();
        patternTime += seconds(t0, t1);
        plainTime += seconds(t1, t2);
        state.SetIterationTime(seconds(t0, t1));
        second = !second;
    }
    report(state, patternTime, plainTime);
}

// A loaded timers editor and the same widgets without the pattern.
struct Editing {
    struct Filled {
        Filled()
        {
            setUp();
            fillStore();
        }
    } filled;  // before the window loads
    Timers window;
    Controls pattern = controlsOf(&window);
    std::unique_ptr<QWidget> mirror = build(recipeOf(&window));
    Controls plain = controlsOf(mirror.get());
};

void BM_TimersCreate(benchmark::State& state)
{
    setUp();
    fillStore();
    const std::vector<Recipe> recipe = recipeOf(Timers().window());
    sideBySide(
        state,
        [](bool) {
            Timers w;
            benchmark::DoNotOptimize(&w);
        },
        [&recipe](bool) { benchmark::DoNotOptimize(build(recipe).get()); });
}

void BM_TimersApplyEveryField(benchmark::State& state)
{
    Editing e;
    Timers& w = e.window;
    const Controls& pc = e.pattern;
    const Controls& mc = e.plain;
    sideBySide(
        state,
        [&](bool second) {
            changeAll(pc, second, Plain::No);
            w.DoApply();
        },
        [&](bool second) {
            changeAll(mc, second, Plain::AndMarkRed);
            unmarkAll(mc);
        });
    if (store().TimersEditState != -1) state.SkipWithError("Apply was refused");
}

void BM_TimersCancelChanges(benchmark::State& state)
{
    Editing e;
    Timers& w = e.window;
    const Controls& pc = e.pattern;
    const Controls& mc = e.plain;
    auto* cancel = w.findChild<QPushButton*>("CancelChanges");
    sideBySide(
        state,
        [&](bool) {
            changeAll(pc, true, Plain::No);
            cancel->click();
        },
        [&](bool) {
            changeAll(mc, true, Plain::AndMarkRed);
            changeAll(mc, false, Plain::AndUnmark);
        });
    if (pc.lines.front()->text() != "20") state.SkipWithError("Cancel Changes did not restore the values");
}

} // namespace

BENCHMARK(BM_TimersCreate)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TimersApplyEveryField)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TimersCancelChanges)->UseManualTime()->Unit(benchmark::kMicrosecond);
