/*
 * Builds the frameless splash window. It shows the labels in SplashTexts beside a standard
 * computer icon, inside a 2-pixel box. When the window is shown, a 2-second timer starts. Its
 * single timeout runs the showMain callback and closes the splash. WA_DeleteOnClose then deletes
 * the splash, so the caller must not keep the pointer.
 */
#include "shell/ui/Splash.h"

#include "shell/Startup.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace pelix {

SplashTexts programmerSplashTexts()
{
    // The version label is "Version " followed by the dotted version and "Beta".
    return {ProgramTitle, "Tarvok Programmer", "Version " + programVersionDotted() + "Beta", "XP/Vista/Win7/8/8.1/10"};
}

Splash::Splash(std::function<void()> showMain, QWidget* parent)
    : Splash(programmerSplashTexts(), std::move(showMain), parent)
{
}

Splash::Splash(const SplashTexts& texts, std::function<void()> showMain, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), showMain_(std::move(showMain))
{
    setObjectName("Splash");
    setAttribute(Qt::WA_DeleteOnClose);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(2);
    outer->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    auto* labels = new QVBoxLayout;
    auto label = [this, labels](const char* name, const std::string& text, int pointSize, bool bold) {
        // An empty text adds no label, so a blank field leaves no gap in the column.
        if (text.empty()) return;
        // The bytes are read as Latin-1, one character per byte.
        auto* l = new QLabel(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())), this);
        l->setObjectName(name);
        QFont f = l->font();
        f.setPointSize(pointSize);
        f.setBold(bold);
        l->setFont(f);
        labels->addWidget(l);
    };
    label("lblProductName", texts.productName, 24, true);
    label("lblProduct", texts.product, 14, true);
    label("lblVersion", texts.version, 11, false);
    label("lblPlatform", texts.platform, 9, false);
    row->addLayout(labels);
    auto* logo = new QLabel(this);
    logo->setObjectName("imgLogo");
    logo->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(96, 96));
    row->addWidget(logo);

    timer_ = new QTimer(this);
    timer_->setObjectName("Timer1");
    timer_->setInterval(2000);
    connect(timer_, &QTimer::timeout, this, &Splash::timerFired);
}

void Splash::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    activateWindow();
    setFocus();
    // A second show does not restart a timer that is already running.
    if (!timer_->isActive()) timer_->start();
}

void Splash::timerFired()
{
    // Stopping first makes the timeout fire only once.
    timer_->stop();
    // The main window is shown before the splash closes, so the program always has a window open.
    if (showMain_) showMain_();
    close();
}

} // namespace pelix
