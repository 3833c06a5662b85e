#include "shell/ui/Splash.h"

#include "shell/Startup.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace pelix {

Splash::Splash(std::function<void()> showMain, QWidget* parent)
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
    auto* texts = new QVBoxLayout;
    auto label = [this, texts](const char* name, const QString& text, int pointSize, bool bold) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        QFont f = l->font();
        f.setPointSize(pointSize);
        f.setBold(bold);
        l->setFont(f);
        texts->addWidget(l);
    };
    label("lblProductName", QString::fromLatin1(ProgramTitle), 24, true);
    label("lblProduct", "Tarvok Programmer", 14, true);
    label("lblVersion", QString::fromStdString("Version " + programVersionDotted() + "Beta"), 11, false);
    label("lblPlatform", "XP/Vista/Win7/8/8.1/10", 9, false);
    row->addLayout(texts);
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
    if (!timer_->isActive()) timer_->start();
}

void Splash::timerFired()
{
    timer_->stop();
    if (showMain_) showMain_();
    close();
}

} // namespace pelix
