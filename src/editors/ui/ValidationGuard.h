#pragma once
// Validate-on-leave for the text boxes of one editor window.
//
// A watched box becomes pending when it gets the focus. Its check runs when
// the user reaches a control that causes validation: a mouse press on a
// focusable control or on a tab bar (tab bars take no focus, yet a page
// change leaves the box), a keyboard accelerator, Enter on a dialog's
// default button, or any focus change by keyboard or code. Controls marked
// as not causing validation (Cancel Changes, token lists) let the focus go
// and leave the check pending until one that does is reached.
//
// A refused check keeps the focus in the box and swallows the press or the
// accelerator, so a button under the mouse is not clicked. Focus changes
// made while a check runs (a message box) are not taken for a leave.
//
// A check that passes never moves the focus: it stays where the user put
// it, and the box to check next is the one that really holds the focus
// afterwards. The window getting the focus back from a message box (a
// separate, later event from the desktop) is no move of the user's, so a
// passed check is never followed by a check that the desktop caused. A
// box that passed and was not changed since is not checked again before
// it is entered anew (a page change leaves it only once).
//
// A box's entry handler runs when the focus really arrives there: after
// the check of the box being left passed, never for a refused move, and
// not when the window merely becomes active again.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <set>

namespace pelix {

class ValidationGuard final : public QObject {
public:
    // Watches the controls inside root; events elsewhere in root's window
    // count only where they leave root's controls (tab bars, buttons).
    explicit ValidationGuard(QWidget* root);
    ~ValidationGuard() override;

    // check returns true when the value passes; it shows its own warning
    // and puts the focus back when it does not.
    void watch(QWidget* box, std::function<bool()> check);
    // Runs when the focus arrives in a watched box (see above).
    void onEnter(QWidget* box, std::function<void()> entered);
    // After a refused check run by code (Apply's re-check): the focus back
    // in the box, which stays the one to check.
    void holdFocus(QWidget* box);
    void setCausesValidation(QWidget* control, bool causes);
    bool causesValidation(const QWidget* control) const;

    // The box whose check is pending, or nullptr.
    QWidget* pending() const { return pending_; }
    // Runs the pending check now; true when nothing was refused.
    bool runPending();
    // True while a check runs (its message box moves the focus).
    bool checking() const { return checking_ > 0; }

    // Marks a check run by code (Apply's re-check) so that the focus
    // changes of its warning are not taken for leaves.
    class Busy {
    public:
        explicit Busy(ValidationGuard& g) : g_(g) { ++g_.checking_; }
        ~Busy() { --g_.checking_; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
    private:
        ValidationGuard& g_;
    };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onFocusChanged(QWidget* old, QWidget* now);
    // The watched box that w is or lies in, or nullptr.
    QWidget* watchedBox(QWidget* w) const;
    bool inRoot(const QWidget* w) const;
    bool inRootWindow(const QWidget* w) const;
    // The control that holds the focus in root's window (also while the
    // window is inactive: the one that gets it back).
    QWidget* windowFocus() const;
    // After a check passed: the focus back where the move put it.
    void keepFocusAt(QWidget* now);
    static QString textOf(const QWidget* box);

    QPointer<QWidget> root_;
    QPointer<QWidget> pending_;
    // The control a refused check kept the focus from; its press is swallowed.
    QPointer<QWidget> refusedTarget_;
    std::map<const QWidget*, std::function<bool()>> checks_;
    std::map<const QWidget*, std::function<void()>> entered_;
    // The box whose check passed last, with its text then.
    QPointer<QWidget> passed_;
    QString passedText_;
    // The last control that received the focus, and why.
    QPointer<QWidget> focusIn_;
    Qt::FocusReason focusInReason_ = Qt::OtherFocusReason;
    std::set<const QWidget*> nonValidating_;
    int checking_ = 0;
};

} // namespace pelix
