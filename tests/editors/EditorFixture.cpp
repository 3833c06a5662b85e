#include "EditorFixture.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTest>

namespace pelix::test {

void click(QWidget* target)
{
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton);
}

void clickTab(QWidget* owner, int index)
{
    QTabBar* bar = qobject_cast<QTabBar*>(owner);
    if (!bar) bar = owner->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

void type(QLineEdit* box, const std::string& text)
{
    ASSERT_NE(box, nullptr);
    click(box);
    box->setText(QString::fromLatin1(text.c_str()));
}

void accelerator(QWidget* window, char key)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(target, static_cast<Qt::Key>(Qt::Key_A + (key - 'a')), Qt::AltModifier);
}

void showActive(QWidget* w)
{
    w->resize(1000, 700);
    w->show();
    QApplication::setActiveWindow(w);
    w->activateWindow();
    QApplication::processEvents();
}

} // namespace pelix::test
