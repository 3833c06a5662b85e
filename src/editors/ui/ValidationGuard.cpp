#include "editors/ui/ValidationGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabBar>

#include <algorithm>

namespace pelix {

namespace {

// What a mouse press on a widget does to the focus.
enum class Press { Stays, MovesFocus, ChangesPage };

} // namespace

ValidationGuard::ValidationGuard(QWidget* root) : QObject(root), root_(root)
{
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &ValidationGuard::onFocusChanged);
}

ValidationGuard::~ValidationGuard()
{
    if (qApp) qApp->removeEventFilter(this);
}

void ValidationGuard::watch(QWidget* box, std::function<bool()> check)
{
    checks_[box] = std::move(check);
}

void ValidationGuard::setCausesValidation(QWidget* control, bool causes)
{
    if (causes)
        nonValidating_.erase(control);
    else
        nonValidating_.insert(control);
}

bool ValidationGuard::causesValidation(const QWidget* control) const
{
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        if (nonValidating_.count(w)) return false;
        if (w->isWindow()) break;
    }
    return true;
}

QWidget* ValidationGuard::watchedBox(QWidget* w) const
{
    for (; w; w = w->parentWidget()) {
        if (checks_.count(w)) return w;
        if (w == root_ || w->isWindow()) break;
    }
    return nullptr;
}

bool ValidationGuard::inRoot(const QWidget* w) const
{
    return root_ && w && (w == root_ || root_->isAncestorOf(w));
}

bool ValidationGuard::inRootWindow(const QWidget* w) const
{
    return root_ && w && w->window() == root_->window();
}

bool ValidationGuard::runPending()
{
    if (!pending_) return true;
    auto it = checks_.find(pending_);
    if (it == checks_.end()) return true;
    bool ok = false;
    {
        Busy busy(*this);
        ok = it->second();
        if (!ok && pending_ && pending_->isVisible()) pending_->setFocus(Qt::OtherFocusReason);
    }
    return ok;
}

void ValidationGuard::onFocusChanged(QWidget*, QWidget* now)
{
    if (checking() || !now || !root_) return;
    if (!inRoot(now)) {
        // The focus went to another control of the window (the main tab
        // strip by keyboard): the editor shown is left.
        if (!root_->isVisible() || !inRootWindow(now) || !causesValidation(now)) return;
        if (pending_ && !runPending()) {
            refusedTarget_ = now;
            return;
        }
        pending_ = nullptr;
        return;
    }
    if (!causesValidation(now)) return;  // the check stays pending
    if (pending_ && now != pending_ && !pending_->isAncestorOf(now)) {
        if (!runPending()) {
            // A mouse press moves the focus before it is delivered: the
            // press that follows must not reach the control.
            refusedTarget_ = now;
            return;
        }
    }
    refusedTarget_ = nullptr;
    pending_ = watchedBox(now);
}

bool ValidationGuard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::Shortcut &&
        type != QEvent::KeyPress)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || checking()) return false;
    if (refusedTarget_ && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
        const bool swallow = w == refusedTarget_ || refusedTarget_->isAncestorOf(w);
        refusedTarget_ = nullptr;
        if (swallow) return true;
    }
    if (!pending_ || !root_ || !root_->isVisible() || !inRootWindow(w)) return false;
    const bool insidePending = w == pending_ || pending_->isAncestorOf(w);

    if (type == QEvent::KeyPress) {
        // Enter clicks a dialog's default button without moving the focus.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (!insidePending || (key != Qt::Key_Return && key != Qt::Key_Enter)) return false;
        const auto buttons = w->window()->findChildren<QPushButton*>();
        const bool hasDefault = std::any_of(buttons.begin(), buttons.end(), [](QPushButton* b) {
            return b->isDefault() && b->isEnabled() && b->isVisible();
        });
        return hasDefault && !runPending();
    }

    if (insidePending || !causesValidation(w) || !w->isEnabled()) return false;

    if (type == QEvent::Shortcut) return !runPending();

    // Where a press takes the focus (the first widget up the chain that
    // accepts it on click), or a tab bar's page change.
    Press press = Press::Stays;
    QWidget* target = nullptr;
    for (QWidget* x = w; x; x = x->parentWidget()) {
        if (x->isEnabled() && (x->focusPolicy() & Qt::ClickFocus)) {
            press = Press::MovesFocus;
            target = x;
            break;
        }
        if (qobject_cast<QTabBar*>(x)) {
            press = Press::ChangesPage;
            target = x;
            break;
        }
        if (x->isWindow()) break;
    }
    if (press == Press::Stays || target == pending_ || pending_->isAncestorOf(target) || !causesValidation(target))
        return false;
    if (!runPending()) return true;  // swallowed: nothing under the mouse is clicked
    // The focus is about to leave the box: the coming focus change needs no
    // second check. A page change leaves the focus where it is.
    if (press == Press::MovesFocus) pending_ = nullptr;
    return false;
}

} // namespace pelix
