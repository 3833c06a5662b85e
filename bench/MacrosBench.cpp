// Erasing all macros over the serial cable, and opening the macro editor.
//
// BM_EraseAllMacrosSerial: the erase against the in-process simulated
// controller paced at 19200 baud, side by side with the least time the
// link allows (every byte on the wire both ways, the three 50 ms waits
// before the steps, SerialDelay after each write, each reply taken as soon
// as it has arrived). Counter "ratio" = (link time + computer time) / least
// time (target: at most 1.05).
//
// BM_MacrosOpen: creating the macro editor with the EEPROM option (970
// function rows, 210 boxes, the lists), against the same widgets, texts,
// rows and colours written directly with signals blocked, alternately in
// one run. Counter "ratio" = editor time / plain writes time (target: at
// most 2).

#include "LinkTiming.h"

#include "database/Store.h"
#include "editors/macro/EraseMacros.h"
#include "editors/macro/ui/Macros.h"
#include "lookups/Init_Macros.h"
#include "lookups/Lookups.h"
#include "lookups/NumberLists.h"
#include "lookups/PortSelections.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabWidget>

#include <chrono>
#include <cstdlib>
#include <memory>

using namespace pelix;
using namespace pelix::bench;

namespace {

void fillMacros()
{
    Declarations& s = store();
    for (int n = 1; n <= 40; ++n) s.Macro(n) = "1 2 3", s.MacroCode(n) = "4836" + std::to_string(n);
    for (int n = 1; n <= 50; ++n) s.ShortMacro(n) = "1 2", s.ShortMacroCode(n) = "4836" + std::to_string(n + 40);
    for (int n = 1; n <= 15; ++n) s.ExtendedMacro(n) = "1 2 3 4", s.ExtendedMacroCode(n) = "4836" + std::to_string(n + 90);
    for (int m = 1; m <= 105; ++m) s.PortToAllow(m) = "123";
    for (int p = 1; p <= 3; ++p) s.RcvMacroActive(p) = s.RcvMacroInactive(p) = "5";
}

void BM_EraseAllMacrosSerial(benchmark::State& state)
{
    InitAllLookupTables();
    const auto setup = [](TestPlatform&) {
        store().Terminator = "#";
        for (int p = 1; p <= 3; ++p) store().RcvMacroActive(p) = store().RcvMacroInactive(p) = "90";
    };
    const std::vector<Run> runs = serialRuns(state, setup, [&] {
        if (EraseMacros_Serial() != EraseOutcome::Erased) state.SkipWithError("the erase did not go out");
        clearAllMacrosInStore();
    });
    LeastTime least;
    least.pause(50);
    least.write("\r");  // the opener's
    least.awaited("1*400499#");
    least.pause(50);
    least.awaited("1*400699#");
    least.pause(50);
    for (int p = 1; p <= 3; ++p) {
        least.awaited(std::to_string(p) + "*2113190");
        least.awaited(std::to_string(p) + "*2113090");
    }
    report(state, runs, least.ms);
}

void ensureApplication()
{
    if (QApplication::instance()) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "pelix_bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// The macro editor's widgets and values, written with signals blocked.
std::unique_ptr<QWidget> plainMacros()
{
    const Declarations& s = store();
    auto root = std::make_unique<QWidget>();
    auto* layout = new QGridLayout(root.get());
    auto* tabs = new QTabWidget(root.get());
    layout->addWidget(tabs, 0, 0);
    QPalette black;
    black.setColor(QPalette::Text, Qt::black);
    auto line = [&](QWidget* page, QGridLayout* g, int row, int col, const std::string& text) {
        auto* le = new QLineEdit(page);
        const QSignalBlocker b(le);
        le->setText(QString::fromLatin1(text.c_str()));
        le->setPalette(black);
        g->addWidget(le, row, col);
    };
    struct Page { const TextArray<40>* a40; const TextArray<50>* a50; const TextArray<15>* a15; int first, last; };
    const Page pages[] = {{&s.Macro, nullptr, nullptr, 1, 10},  {&s.Macro, nullptr, nullptr, 11, 20},
                          {&s.Macro, nullptr, nullptr, 21, 30}, {&s.Macro, nullptr, nullptr, 31, 40},
                          {nullptr, &s.ShortMacro, nullptr, 1, 20}, {nullptr, &s.ShortMacro, nullptr, 21, 40},
                          {nullptr, &s.ShortMacro, nullptr, 41, 50}, {nullptr, nullptr, &s.ExtendedMacro, 1, 15}};
    for (const Page& p : pages) {
        auto* page = new QWidget(tabs);
        auto* g = new QGridLayout(page);
        for (int n = p.first; n <= p.last; ++n) {
            const std::string macro = p.a40 ? (*p.a40)(n) : p.a50 ? (*p.a50)(n) : (*p.a15)(n);
            line(page, g, n - p.first, 0, macro);
            if (!p.a15) line(page, g, n - p.first, 1, p.a40 ? s.MacroCode(n) : s.ShortMacroCode(n));
        }
        tabs->addTab(page, QString::number(p.first));
    }
    auto* last = new QWidget(tabs);
    auto* g = new QGridLayout(last);
    for (int n = 1; n <= 15; ++n) line(last, g, n, 0, s.ExtendedMacroCode(n));
    for (const ListEntries& entries : {FillMacroNumList(store().HasEEPROM), FillPortSelectionList(1), FillPortNumList(),
                                       FillMacroNumList(store().HasEEPROM), FillMacroNumList(store().HasEEPROM)}) {
        auto* cb = new QComboBox(last);
        const QSignalBlocker b(cb);
        for (const ListEntry& e : entries) cb->addItem(QString::fromLatin1(e.text.c_str()), e.itemData);
        cb->setCurrentIndex(0);
        cb->setPalette(black);
        g->addWidget(cb, 0, 1);
    }
    tabs->addTab(last, "last");
    auto* list = new QListWidget(root.get());
    {
        const QSignalBlocker b(list);
        for (const ListEntry& e : FillFunctionList(store().HasEEPROM)) {
            auto* item = new QListWidgetItem(QString::fromLatin1(e.text.c_str()), list);
            item->setData(Qt::UserRole, e.itemData);
        }
    }
    layout->addWidget(list, 0, 1);
    return root;
}

void BM_MacrosOpen(benchmark::State& state)
{
    ensureApplication();
    InitAllLookupTables();
    store() = Declarations{};
    store().HasEEPROM = true;
    CopyMacroFunctions();
    fillMacros();
    using Clock = std::chrono::steady_clock;
    double editor = 0, plain = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        { auto w = std::make_unique<Macros>(); }
        const auto t1 = Clock::now();
        { auto p = plainMacros(); }
        const auto t2 = Clock::now();
        editor += std::chrono::duration<double, std::milli>(t1 - t0).count();
        plain += std::chrono::duration<double, std::milli>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["editor_ms"] = editor / n;
    state.counters["plain_ms"] = plain / n;
    state.counters["ratio"] = editor / plain;
}

} // namespace

BENCHMARK(BM_EraseAllMacrosSerial)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MacrosOpen)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
