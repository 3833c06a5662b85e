#include "shell/ui/PelixMain.h"

#include "database/Loader.h"
#include "database/Settings.h"
#include "database/Store.h"
#include "platform/QtTicks.h"
#include "shell/ShellSettings.h"
#include "shell/Startup.h"
#include "shell/ui/MainHelpers.h"
#include "shell/ui/ScreenPlacement.h"
#include "shell/ui/ShellRegistry.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <exception>
#include <vector>
#include <filesystem>

namespace pelix {

using namespace mainwin;

namespace {

PelixMain* gInstance = nullptr;


// The tabs in the order in which fUnloadForms destroys their editor windows.
constexpr std::array<EditorTab, EditorTabCount> unloadOrder()
{
    std::array<EditorTab, EditorTabCount> order{};
    for (const EditorTabRow& row : kEditorTabs) order[static_cast<size_t>(row.unloadRank)] = row.tab;
    return order;
}
constexpr auto kUnloadOrder = unloadOrder();

// Toolbar buttons: index, caption, tooltip, picture and the command name
// that runs them (the menu item's name where the button repeats one).
struct ToolRow {
    int index;
    const char* caption;
    const char* tooltip;
    QStyle::StandardPixmap icon;
    const char* command;
};

const ToolRow kToolRows[] = {
    {1, "Open", "Open DAT File", QStyle::SP_DialogOpenButton, "mnuFileOpen"},
    {2, "Save", "Save DAT File", QStyle::SP_DialogSaveButton, "mnuFileSave"},
    {6, "Download", "Download from Controller", QStyle::SP_ArrowDown, "mnuTarvokDownload"},
    {7, "Upload", "Upload to Controller", QStyle::SP_ArrowUp, "mnuTarvokUpload"},
    {9, "Restart Tarvok", "Reset Tarvok", QStyle::SP_BrowserReload, "Toolbar1(9)"},
    {10, "Set Clock", "Set Clock/Calendar", QStyle::SP_FileDialogDetailedView, "Toolbar1(10)"},
    {11, "Get Version", "", QStyle::SP_MessageBoxInformation, "Toolbar1(11)"},
};

// Menu items whose commands other parts of the program provide; they stay
// disabled until registered.
const char* const kCommandItems[] = {"mnuTarvokUpload", "mnuTarvokDownload", "mnuImportLinux", "MnuTestPad",
                                     "MnuManualData",   "mnuCHM",            "mnuCompany"};

constexpr double kTwipsPerPixel = 15.0;
constexpr int kDesignWidth = 12960;   // twips
constexpr int kDesignHeight = 6225;
constexpr double kTabPointSize = 9.0;
constexpr double kMinTabPointSize = 7.5;


// Every tab is as wide as the wider of its two looks, selected (bold
// caption) and not, so that selecting a tab never widens the row: the
// eleven tabs keep one row of one width whichever is selected.
class TabStrip final : public QTabBar {
public:
    using QTabBar::QTabBar;

    // Measures every tab in both looks; run again after a change of font.
    void measure()
    {
        const int current = currentIndex();
        const bool blocked = blockSignals(true);
        measuring_ = true;
        widths_.assign(static_cast<size_t>(count()), 0);
        for (int selected = 0; selected < count(); ++selected) {
            setCurrentIndex(selected);
            for (int i = 0; i < count(); ++i)
                widths_[static_cast<size_t>(i)] = std::max(widths_[static_cast<size_t>(i)], tabSizeHint(i).width());
        }
        setCurrentIndex(current);
        measuring_ = false;
        blockSignals(blocked);
        // Lays the tabs out anew with the measured widths.
        setIconSize(iconSize());
    }

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        if (!measuring_ && index >= 0 && index < static_cast<int>(widths_.size()))
            size.setWidth(std::max(size.width(), widths_[static_cast<size_t>(index)]));
        return size;
    }

private:
    std::vector<int> widths_;
    bool measuring_ = false;
};

int pixels(std::optional<double> twips, int fallbackTwips, int lo, int hi)
{
    double v = twips ? *twips / kTwipsPerPixel : fallbackTwips / kTwipsPerPixel;
    if (!(v >= lo)) return lo;
    if (v > hi) return hi;
    return static_cast<int>(v);
}

} // namespace

// ---- The option-menu seam ------------------------------------------------

class PelixMain::MenuSeam final : public OptionMenus {
public:
    explicit MenuSeam(PelixMain& w) : w_(w) {}
    void setChecked(const std::string& name, bool checked) override { w_.setMenuChecked(name, checked); }
    void setEnabled(const std::string& name, bool enabled) override { w_.setMenuEnabled(name, enabled); }

private:
    PelixMain& w_;
};

// ---- Construction -----------------------------------------------------------

PelixMain::PelixMain(QWidget* parent) : QMainWindow(parent), seam_(std::make_unique<MenuSeam>(*this))
{
    setObjectName("PelixMain");
    gInstance = this;
    platform().optionMenus = seam_.get();

    buildMenus();
    buildToolbar();
    buildTabStrip();

    serialTimer_ = new QTimer(this);
    serialTimer_->setObjectName("PelixMainSerialTimer");
    serialTimer_->setInterval(1000);
    connect(serialTimer_, &QTimer::timeout, this, [] { ++store().UpdateCheckTimer; });
    serialTimer2_ = new QTimer(this);
    serialTimer2_->setObjectName("PelixMainSerialTimer2");
    serialTimer2_->setInterval(1000);
    connect(serialTimer2_, &QTimer::timeout, this, [] { ++store().UpdateCheckTimer2; });
    attachSerialTimers(serialTimer_, serialTimer2_);

    for (const char* name : kCommandItems) connectCommand(name);
    for (const ToolRow& t : kToolRows)
        if (std::string(t.command).rfind("Toolbar1", 0) == 0) connectCommand(t.command);

    loadSequence();
}

PelixMain::~PelixMain()
{
    if (platform().optionMenus == seam_.get()) platform().optionMenus = nullptr;
    if (gInstance == this) gInstance = nullptr;
}

PelixMain* PelixMain::instance() { return gInstance; }

QMenu* PelixMain::addMenu(QMenu* parent, const std::string& name, const char* caption)
{
    QMenu* m = parent ? parent->addMenu(QString::fromLatin1(caption)) : menuBar()->addMenu(QString::fromLatin1(caption));
    m->setObjectName(QString::fromStdString(name));
    m->menuAction()->setObjectName(QString::fromStdString(name));
    menus_[name] = m;
    actions_[name] = m->menuAction();
    return m;
}

void PelixMain::addAction(QMenu* menu, const std::string& name, const char* caption, std::function<void()> handler,
                          bool checkable)
{
    QAction* a = menu ? menu->addAction(QString::fromLatin1(caption)) : menuBar()->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromStdString(name));
    a->setCheckable(checkable);
    actions_[name] = a;
    if (!handler) return;
    // An element of a control array shares the array's handler: "mnuCom_Click".
    std::string procedure = name.substr(0, name.find('(')) + "_Click";
    connect(a, &QAction::triggered, this, [this, a, checkable, procedure, handler](bool checked) {
        // A checkable item's mark is the command's to set, not the click's.
        if (checkable) a->setChecked(!checked);
        run(procedure.c_str(), handler);
    });
}

void PelixMain::buildMenus()
{
    auto separator = [this](QMenu* m, const char* name) {
        QAction* a = m->addSeparator();
        a->setObjectName(name);
        actions_[name] = a;
    };

    QMenu* file = addMenu(nullptr, "mnuFile", "&File");
    addAction(file, "mnuFileOpen", "&Open", [this] { mnuFileOpen_Click(); });
    separator(file, "dash1");
    addAction(file, "mnuFileSave", "&Save", [this] { mnuFileSave_Click(); });
    addAction(file, "mnuFileSaveAs", "Save &As", [this] { mnuFileSaveAs_Click(); });
    separator(file, "dash3");
    addAction(file, "mnuErrorLog", "View Error Log", [this] { mnuErrorLog_Click(); });
    separator(file, "dash2");
    addAction(file, "mnuFileExit", "E&xit", [this] { mnuFileExit_Click(); });
    separator(file, "mnuFilesList(0)");
    action("mnuFileOpen")->setShortcut(QKeySequence("Ctrl+O"));
    action("mnuFileSave")->setShortcut(QKeySequence("Ctrl+S"));
    action("mnuFileSaveAs")->setShortcut(QKeySequence("Ctrl+A"));
    action("mnuFileExit")->setShortcut(QKeySequence("Ctrl+X"));

    // Alt+F opens the File menu; Alt+C this one.
    QMenu* config = addMenu(nullptr, "mnuFileConfig", "&Configure Pelix");
    QMenu* serial = addMenu(config, "mnuConfigSerialPort", "&Use Serial Port");
    addAction(serial, "mnuSerialDelay", "DelayTime", [this] { mnuSerialDelay_Click(); });
    QMenu* dtmf = addMenu(config, "mnuConfigDTMF", "&Use DTMF");
    addAction(dtmf, "mnuDTMFDelay", "Set Interdigit Delay", [this] { mnuDTMFDelay_Click(); });
    addAction(dtmf, "mnuConfigureTXDelay", "Set KeyUp Delay", [this] { mnuConfigureTXDelay_Click(); });
    for (int i = 1; i <= 8; ++i) {
        // Each port shows the device it stands for beside its name.
        const QString device = QString::fromLocal8Bit(comDevice(i).c_str());
        addAction(serial, indexed("mnuCom", i), "", [this, i] { mnuCom_Click(i); }, true);
        action(indexed("mnuCom", i))->setText(QString("Com%1\t%2").arg(i).arg(device));
        addAction(dtmf, indexed("mnuDTMFCom", i), "", [this, i] { mnuDTMFCom_Click(i); }, true);
        action(indexed("mnuDTMFCom", i))->setText(QString("Use Com%1 for PTT\t%2").arg(i).arg(device));
    }
    addAction(dtmf, "mnuUseDTMFRTS", "RTS for PTT", [this] { mnuUseDTMFRTS_Click(); }, true);
    addAction(dtmf, "mnuUseDTMFDTR", "DTR for PTT", [this] { mnuUseDTMFDTR_Click(); }, true);

    addAction(nullptr, "MnuTestPad", "&DTMF Test Pad", {});
    addAction(nullptr, "MnuManualData", "&Manual Data Send", {});

    QMenu* tarvok = addMenu(nullptr, "mnuTarvok", "&Tarvok");
    addAction(tarvok, "mnuTarvokUpload", "Upload to Tarvok", {});
    addAction(tarvok, "mnuTarvokDownload", "Download from Tarvok", {});
    addAction(tarvok, "mnuImportLinux", "Import a Linux Download File", {});

    struct OptionMenuRow {
        OptionMenuNames names;
        const char* caption;
        const char* yesCaption;
        const char* noCaption;
        Option option;
    };
    const OptionMenuRow optionMenus[] = {
        {RTCMenu, "R&TC", "RTC-YES", "RTC-NO", Option::RTC},
        {NaltoMenu, "A&utopatch", "Yes", "No", Option::Nalto},
        {EEPROMMenu, "EEPROM", "Yes", "No", Option::EEPROM},
        {DVRMenu, "D&VR", "Write DVR Track info", "Don't Write DVR Track Info", Option::DVR},
    };
    for (const OptionMenuRow& r : optionMenus) {
        QMenu* m = addMenu(nullptr, r.names.menu, r.caption);
        Option option = r.option;
        addAction(m, r.names.yesItem, r.yesCaption, [this, option] { chooseOption(option, true); }, true);
        addAction(m, r.names.noItem, r.noCaption, [this, option] { chooseOption(option, false); }, true);
        m->menuAction()->setEnabled(false);
    }

    QMenu* help = addMenu(nullptr, "mnuHelp", "&Help");
    addAction(help, "mnuCHM", "Help", {});
    action("mnuCHM")->setShortcut(QKeySequence(Qt::Key_F1));
    addAction(help, "mnuAbout", "&About", [this] { mnuAbout_Click(); });
    addAction(help, "mnuCompany", "&Company Information", {});

    for (const char* name : kCommandItems) action(name)->setEnabled(false);
}

void PelixMain::buildToolbar()
{
    toolbar1_ = addToolBar("Toolbar1");
    toolbar1_->setObjectName("Toolbar1");
    toolbar1_->setMovable(false);
    toolbar1_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    int next = 1;
    for (const ToolRow& t : kToolRows) {
        for (; next < t.index; ++next) {
            QAction* sep = toolbar1_->addSeparator();
            sep->setObjectName(QString::fromStdString(indexed("Toolbar1", next)));
        }
        QAction* a = toolbar1_->addAction(style()->standardIcon(t.icon), QString::fromLatin1(t.caption));
        std::string name = indexed("Toolbar1", t.index);
        a->setObjectName(QString::fromStdString(name));
        a->setToolTip(QString::fromLatin1(t.tooltip));
        actions_[name] = a;
        ++next;
    }
    // Open and Save run the File menu's commands; the others run what their
    // subsystems register and stay disabled until then.
    connect(action("Toolbar1(1)"), &QAction::triggered, this, [this] {
        run("Toolbar1_ButtonClick", [this] { mnuFileOpen_Click(); });
        serialTimer_->stop();
        store().UpdateCheckTimer = 0;
    });
    connect(action("Toolbar1(2)"), &QAction::triggered, this, [this] {
        run("Toolbar1_ButtonClick", [this] { mnuFileSave_Click(); });
        serialTimer_->stop();
        store().UpdateCheckTimer = 0;
    });
    for (int i : {6, 7, 9, 10, 11}) action(indexed("Toolbar1", i))->setEnabled(false);
}

void PelixMain::buildTabStrip()
{
    addToolBarBreak();
    toolbar2_ = addToolBar("Toolbar2");
    toolbar2_->setObjectName("Toolbar2");
    toolbar2_->setMovable(false);
    auto* box = new QWidget(toolbar2_);
    box->setObjectName("SSTabEx1");
    box->setAutoFillBackground(true);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, Qt::white);
    box->setPalette(pal);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    tabs_ = new TabStrip(box);
    tabs_->setObjectName("SSTabEx2");
    tabs_->setExpanding(false);
    // All eleven tabs show at the window's width; on a screen narrower than
    // that the row scrolls rather than widen the window past the screen.
    tabs_->setUsesScrollButtons(true);
    tabs_->setElideMode(Qt::ElideNone);
    QFont tabFont;
    // Tahoma where it is installed; otherwise a narrow face of the common
    // Linux fonts before the default one.
    tabFont.setFamilies({"Tahoma", "DejaVu Sans Condensed", "Liberation Sans Narrow", "Nimbus Sans Narrow"});
    tabFont.setPointSizeF(kTabPointSize);
    tabs_->setFont(tabFont);
    // Light grey tabs; the selected one blue with white bold text; greyed
    // out while no configuration is loaded.
    tabs_->setStyleSheet("QTabBar::tab { background: #C0C0C0; color: black; padding: 3px 6px; }"
                         "QTabBar::tab:selected { background: #0000FF; color: white; font-weight: bold; }"
                         "QTabBar::tab:disabled { color: #808080; }"
                         "QTabBar::tab:selected:disabled { background: #A0A0A0; color: #E0E0E0; }");
    for (const EditorTabRow& t : kEditorTabs) {
        int i = tabs_->addTab(QString::fromLatin1(t.caption));
        tabs_->setTabToolTip(i, QString::fromLatin1(t.tooltip));
    }
    boxLayout->addWidget(tabs_);
    toolbar2_->addWidget(box);
    fitTabRow();

    pages_ = new QStackedWidget(this);
    pages_->setObjectName("EditorPages");
    for (int i = 0; i < TabCount; ++i) {
        auto* page = new QWidget(pages_);
        page->setObjectName(QString("EditorPage(%1)").arg(i));
        auto* l = new QVBoxLayout(page);
        l->setContentsMargins(0, 0, 0, 0);
        pages_->addWidget(page);
    }
    setCentralWidget(pages_);
    tabs_->setEnabled(false);
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        if (!settingTab_) run("SSTabEx2_Click", [this, index] { onTabChanged(index); });
    });
}

void PelixMain::fitTabRow()
{
    // The eleven tabs fit one row at the window's design width. Fonts wider
    // than Tahoma make the row longer: the captions then take a smaller
    // size, down to a size that stays readable; below that the window is
    // made wider instead (see applyStoredGeometry). Measured as shown: the
    // style sheet applies once polished, and the bars holding the row take
    // its new size at once rather than at the next turn of the event loop.
    ensurePolished();
    auto* strip = static_cast<TabStrip*>(tabs_);
    auto refreshBars = [this] {
        for (QWidget* w = tabs_->parentWidget(); w && w != this; w = w->parentWidget())
            if (QLayout* l = w->layout()) {
                l->invalidate();
                l->activate();
            }
    };
    strip->measure();
    refreshBars();
    const int room = static_cast<int>(kDesignWidth / kTwipsPerPixel) -
                     (toolbar2_->sizeHint().width() - tabs_->sizeHint().width()) - 8;
    QFont f = tabs_->font();
    for (double size = kTabPointSize - 0.5; size >= kMinTabPointSize && tabs_->sizeHint().width() > room;
         size -= 0.5) {
        f.setPointSizeF(size);
        tabs_->setFont(f);
        strip->measure();
    }
    refreshBars();
}

// Only errors of the program are caught here; the end of the program
// (desktop().terminate) passes through.
void PelixMain::run(const char* procedure, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception&) {
        ShowSystemError(kModule, procedure, "", "");
    }
}

// ---- Menu access by name ---------------------------------------------------

QAction* PelixMain::action(const std::string& name) const
{
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

void PelixMain::setMenuChecked(const std::string& name, bool checked)
{
    if (QAction* a = action(name)) a->setChecked(checked);
}

void PelixMain::setMenuEnabled(const std::string& name, bool enabled)
{
    if (QAction* a = action(name)) a->setEnabled(enabled);
}

bool PelixMain::isMenuChecked(const std::string& name) const
{
    QAction* a = action(name);
    return a && a->isChecked();
}

bool PelixMain::isMenuEnabled(const std::string& name) const
{
    QAction* a = action(name);
    return a && a->isEnabled();
}

void PelixMain::connectCommand(const std::string& name)
{
    std::function<void()> command = registeredCommand(name);
    if (!command) return;
    std::vector<std::pair<QAction*, bool>> targets;  // action, is a toolbar button
    if (QAction* a = action(name)) targets.push_back({a, name.rfind("Toolbar1", 0) == 0});
    for (const ToolRow& t : kToolRows)
        if (name == t.command && name.rfind("Toolbar1", 0) != 0)
            targets.push_back({action(indexed("Toolbar1", t.index)), true});
    for (const auto& target : targets) {
        QAction* a = target.first;
        const bool toolbar = target.second;
        if (!a) continue;
        disconnect(a, &QAction::triggered, this, nullptr);
        std::string procedure = toolbar ? "Toolbar1_ButtonClick" : name + "_Click";
        connect(a, &QAction::triggered, this, [this, procedure, command, toolbar] {
            run(procedure.c_str(), command);
            if (toolbar) {
                serialTimer_->stop();
                store().UpdateCheckTimer = 0;
            }
        });
        a->setEnabled(true);
    }
}

// ---- Load sequence ------------------------------------------------------------

void PelixMain::loadSequence()
{
    // The tab strip and the option menus start disabled (see buildMenus and
    // buildTabStrip), so a failure below leaves them so.
    try {
        ProgramStartup();
        reportProgramFolderProblem();
        action("mnuFilesList(0)")->setVisible(false);
        const std::string ini = pelixIniPath();
        for (int n = RecentFiles::MaxEntries; n >= 1; --n) {
            std::string path = ReadSetting("Main", recentFileKey(n), ini);
            if (!path.empty() && fileExists(path)) fUpdateFilesList(path);
        }
        showCaption();
        applyStoredGeometry();
        LoadLinkSettings();
        setCheckMarksFromSettings();
        ClearAllData();
    } catch (const std::exception&) {
        ShowSystemError(kModule, "MDIForm_Load", "", "");
        // Whatever failed, no configuration is loaded and nothing is pending.
        ClearAllData();
    }
    for (const OptionMenuNames& m : {RTCMenu, NaltoMenu, EEPROMMenu, DVRMenu}) setMenuEnabled(m.menu, false);
    tabs_->setEnabled(false);
}

void PelixMain::reportProgramFolderProblem()
{
    // Said once at start-up, rather than as a failed write much later.
    const std::string problem = desktop().programFolderProblem();
    if (problem.empty()) return;
    box(std::string(ProgramTitle) + " Folder Error",
        std::string("Pelix cannot use the folder where it keeps your settings, error logs and downloads:") + CRLF +
            CRLF + desktop().programFolder() + CRLF + CRLF + "Reason: " + problem + CRLF + CRLF +
            "Nothing can be saved there until this is put right: make the folder writable, or start Pelix with "
            "PELIX_HOME set to a folder you can write to.",
        Buttons::OK, Icon::Critical);
}


void PelixMain::fitToEditor(QWidget* editor)
{
    if (!editor || !isVisible() || isMaximized() || isMinimized() || isFullScreen()) return;
    if (layout()) layout()->activate();
    const QSize want = editor->sizeHint().expandedTo(editor->minimumSize()).expandedTo(editor->minimumSizeHint());
    const QSize page = pages_->size();
    const QSize grow(std::max(0, want.width() - page.width()), std::max(0, want.height() - page.height()));
    const QSize extras = frameExtras(*this);
    const QRect f = frameGeometry();
    const ScreenRect r = keepOnScreen({f.x(), f.y(), width() + extras.width() + grow.width(),
                                       height() + extras.height() + grow.height()},
                                      availableScreens());
    const QSize inner(r.width - extras.width(), r.height - extras.height());
    if (inner != size()) resize(inner);
    if (r.x != f.x() || r.y != f.y()) move(r.x, r.y);
}

void PelixMain::applyStoredGeometry()
{
    // A first start has no geometry keys: the window takes its design size
    // (widened where the fonts at hand need more room to show all eleven
    // tabs) and the desktop's placement.
    StoredGeometry g = ReadStoredGeometry();
    const int tabsWidth = toolbar2_->sizeHint().width() + 8;
    // Never narrower than the tab row.
    const int tabsTwips = static_cast<int>(kTwipsPerPixel) * tabsWidth;
    const int width = std::max(pixels(g.width, std::max(kDesignWidth, tabsTwips), 200, 10000), tabsWidth);
    const int height = pixels(g.height, kDesignHeight, 150, 10000);
    // The window stays on a screen that is there now, wholly visible where
    // it fits: a stored place may lie on a monitor since unplugged. The
    // frame is not known before the window is shown; a title bar and a
    // thin border are allowed for.
    const std::vector<ScreenRect> screens = availableScreens();
    const QSize extras = frameExtras(*this);
    const bool placed = g.top && g.left;
    ScreenRect frame{0, 0, width + extras.width(), height + extras.height()};
    if (placed) {
        frame.x = pixels(g.left, 0, -10000, 10000);
        frame.y = pixels(g.top, 0, -10000, 10000);
    } else if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        // Placed by the desktop: only the size is made to fit.
        frame.x = primary->availableGeometry().x();
        frame.y = primary->availableGeometry().y();
    }
    frame = keepOnScreen(frame, screens);
    resize(frame.width - extras.width(), std::max(1, frame.height - extras.height()));
    if (placed) move(frame.x, frame.y);
    switch (g.state.value_or(0)) {
    case 1: setWindowState(Qt::WindowMinimized); break;
    case 2: setWindowState(Qt::WindowMaximized); break;
    default: setWindowState(Qt::WindowNoState); break;
    }
}

void PelixMain::setCheckMarksFromSettings()
{
    const Declarations& s = store();
    fClearSerialPortChecks();
    if (s.ComPort >= 1 && s.ComPort <= 8) setMenuChecked(indexed("mnuCom", s.ComPort), true);
    fClearDTMFPortChecks();
    if (s.DTMFComPort >= 1 && s.DTMFComPort <= 8) setMenuChecked(indexed("mnuDTMFCom", s.DTMFComPort), true);
    if (s.WhichSend == 1 || s.WhichSend == 2) {
        setMenuChecked("mnuUseDTMFDTR", s.WhichSend == 1);
        setMenuChecked("mnuUseDTMFRTS", s.WhichSend == 2);
    }
}

void PelixMain::fClearSerialPortChecks()
{
    for (int i = 1; i <= 8; ++i) setMenuChecked(indexed("mnuCom", i), false);
}

void PelixMain::fClearDTMFPortChecks()
{
    for (int i = 1; i <= 8; ++i) setMenuChecked(indexed("mnuDTMFCom", i), false);
}

// ---- Tabs, editors, guard ---------------------------------------------------------

QWidget* PelixMain::editor(int tab, bool create)
{
    if (tab < 0 || tab >= TabCount) return nullptr;
    QWidget*& ed = editors_[static_cast<size_t>(tab)];
    if (ed || !create) return ed;
    EditorFactory factory = editorFactory(tab);
    if (!factory) return nullptr;
    QWidget* page = pages_->widget(tab);
    ed = factory(page);
    if (ed) {
        if (ed->objectName().isEmpty()) ed->setObjectName(QString::fromLatin1(kEditorTabs[tab].windowName));
        page->layout()->addWidget(ed);
        ed->show();
    }
    return ed;
}

void PelixMain::showTab(int tab)
{
    pages_->setCurrentIndex(tab);
    if (QWidget* ed = editor(tab)) {
        ed->raise();
        ed->setFocus();
        fitToEditor(ed);
    }
}

void PelixMain::selectTab(int tab)
{
    if (tab < 0 || tab >= TabCount) return;
    if (tabs_->currentIndex() != tab)
        tabs_->setCurrentIndex(tab);  // runs onTabChanged
    else
        run("SSTabEx2_Click", [this, tab] { onTabChanged(tab); });
}

void PelixMain::onTabChanged(int index)
{
    // currentTab_ still names the tab being left.
    if (fCheckUnappliedChanges() == 8) return;
    currentTab_ = static_cast<std::int16_t>(index);
    showTab(index);
}

std::int16_t PelixMain::fCheckUnappliedChanges()
{
    if (currentTab_ < 0 || currentTab_ >= TabCount) return 0;
    const EditorTabRow& t = kEditorTabs[currentTab_];
    if (store().*t.editState == -1) return 0;
    const std::string word = t.guardWord;
    box("Unapplied " + word + " Changes",
        "You have unapplied " + word + " changes, you must either apply them or cancel them before you can leave the form",
        Buttons::OK, Icon::Exclamation);
    settingTab_ = true;
    tabs_->setCurrentIndex(currentTab_);
    settingTab_ = false;
    showTab(currentTab_);
    return 8;
}

void PelixMain::fUnloadForms()
{
    for (EditorTab tab : kUnloadOrder) {
        QWidget*& ed = editors_[static_cast<size_t>(tabIndex(tab))];
        if (!ed) continue;
        QWidget* w = ed;
        ed = nullptr;
        w->hide();
        w->setParent(nullptr);
        // Deleted once control is back in the event loop: the window may be
        // the one whose handler started this.
        w->deleteLater();
    }
    ClearAllData();
    showCaption();
}

void PelixMain::showCaption()
{
    const Declarations& s = store();
    setWindowTitle(s.FileLoaded ? qpath(fGetCaption()) : QString::fromLatin1(("Version " + s.ProgramVersion).c_str()));
}

void PelixMain::runAfterLoadSteps(bool setCaption)
{
    Declarations& s = store();
    if (setCaption) showCaption();
    tabs_->setEnabled(true);
    currentTab_ = 0;
    settingTab_ = true;
    tabs_->setCurrentIndex(0);
    settingTab_ = false;
    if (s.LockTerminatorConflict) {
        if (shellServices().showUnlockWindow) shellServices().showUnlockWindow();
        s.LockTerminatorConflict = false;
    }
    showTab(0);
}

} // namespace pelix
