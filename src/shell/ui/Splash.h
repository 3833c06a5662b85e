#pragma once
// The splash window: the program's first window. Two seconds after it
// opens, its timer shows the main window and the splash closes and
// destroys itself.

#include <QWidget>

#include <functional>
#include <string>

class QTimer;

namespace pelix {

// The labels of a splash window; an empty label is left out.
struct SplashTexts {
    std::string productName;
    std::string product;
    std::string version;
    std::string platform;
};
// The programmer's labels.
SplashTexts programmerSplashTexts();

class Splash : public QWidget {
    Q_OBJECT
public:
    // showMain creates and shows the main window.
    explicit Splash(std::function<void()> showMain, QWidget* parent = nullptr);
    Splash(const SplashTexts& texts, std::function<void()> showMain, QWidget* parent = nullptr);

    QTimer* timer() const { return timer_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void timerFired();

    std::function<void()> showMain_;
    QTimer* timer_ = nullptr;
};

} // namespace pelix
