#pragma once
// The splash window: the program's first window. Two seconds after it
// opens, its timer shows the main window and the splash closes and
// destroys itself.

#include <QWidget>

#include <functional>

class QTimer;

namespace pelix {

class Splash : public QWidget {
    Q_OBJECT
public:
    // showMain creates and shows the main window.
    explicit Splash(std::function<void()> showMain, QWidget* parent = nullptr);

    QTimer* timer() const { return timer_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void timerFired();

    std::function<void()> showMain_;
    QTimer* timer_ = nullptr;
};

} // namespace pelix
