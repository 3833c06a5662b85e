#include "editors/ui/ValidationGuard.h"

#include <QApplication>
#include <QFocusEvent>
#include <QVariant>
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

void ValidationGuard::onEnter(QWidget* box, std::function<void()> entered)
{
    entered_[box] = std::move(entered);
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

QWidget* ValidationGuard::windowFocus() const
{
    return root_ ? root_->window()->focusWidget() : nullptr;
}

QString ValidationGuard::textOf(const QWidget* box)
{
    if (!box) return {};
    const QVariant text = box->property("text");
    return text.isValid() ? text.toString() : box->property("plainText").toString();
}

void ValidationGuard::holdFocus(QWidget* box)
{
    if (!box) return;
    Busy busy(*this);
    if (box->isVisible() && box->isEnabled()) box->setFocus(Qt::OtherFocusReason);
    // The box stays the one to check only where it really holds the focus
    // (a box on a page not shown cannot).
    pending_ = watchedBox(windowFocus());
    passed_ = nullptr;
}

bool ValidationGuard::runPending()
{
    if (!pending_) return true;
    auto it = checks_.find(pending_);
    if (it == checks_.end()) return true;
    // Passed already and not changed since: this is the same leave.
    if (pending_ == passed_ && textOf(pending_) == passedText_) return true;
    QPointer<QWidget> box = pending_;
    bool ok = false;
    {
        Busy busy(*this);
        ok = it->second();
    }
    if (!box) return ok;
    if (ok) {
        passed_ = box;
        passedText_ = textOf(box);
    } else {
        holdFocus(box);
    }
    return ok;
}

void ValidationGuard::keepFocusAt(QWidget* now)
{
    if (!now || windowFocus() == now || !now->isVisible() || !now->isEnabled()) return;
    Busy busy(*this);
    now->setFocus(Qt::OtherFocusReason);
}

void ValidationGuard::onFocusChanged(QWidget*, QWidget* now)
{
    if (checking() || !now || !root_) return;
    // The desktop gave the window the focus back (after a message box).
    const bool reactivated = now == focusIn_ && (focusInReason_ == Qt::ActiveWindowFocusReason ||
                                                 focusInReason_ == Qt::PopupFocusReason);
    if (!inRoot(now)) {
        // The focus went to another control of the window (the main tab
        // strip by keyboard): the editor shown is left.
        if (!root_->isVisible() || !inRootWindow(now) || !causesValidation(now)) return;
        if (pending_ && !runPending()) {
            refusedTarget_ = now;
            return;
        }
        keepFocusAt(now);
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
        keepFocusAt(now);
    }
    refusedTarget_ = nullptr;
    // The box to check next is the one that holds the focus now.
    QWidget* box = watchedBox(windowFocus());
    pending_ = box;
    if (!box || reactivated) return;
    passed_ = nullptr;
    auto it = entered_.find(box);
    if (it != entered_.end()) it->second();
}

bool ValidationGuard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn) {
        // The style hears of the focus too: only the widget counts.
        if (auto* w = qobject_cast<QWidget*>(watched)) {
            focusIn_ = w;
            focusInReason_ = static_cast<QFocusEvent*>(event)->reason();
        }
        return false;
    }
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
