#pragma once
// Field helpers the port editors share.

#include "editors/ui/EditorWindow.h"

#include <QLabel>
#include <QLineEdit>

namespace pelix {

// A box check that first puts the working value back into the box, so the
// box shows the text as the Change handler keeps it (blanks trimmed, upper
// case where the field asks for it) before the value is tested.
inline Check writingBack(const TextFamily& family, Check check)
{
    return [&family, check](int i, const Text& value) {
        const Text shown = value;
        if (auto* box = qobject_cast<QLineEdit*>(family.box(i)); box && box->text() != toQt(shown))
            box->setText(toQt(shown));
        return check(i, shown);
    };
}

// A caption made from the system's Latin-1 text, named when given a name.
inline QLabel* label(const char* text, QWidget* parent, const char* objectName = nullptr)
{
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    if (objectName) l->setObjectName(QString::fromLatin1(objectName));
    return l;
}

// The window's back colour (the system writes it &HBBGGRR).
inline void setWindowBackColour(QWidget* window, std::uint32_t bgr)
{
    window->setAutoFillBackground(true);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, vbColour(bgr));
    window->setPalette(pal);
}

// "WhichPort " p ": " what: the warning title of a page's box.
inline TextOf whichPortTitle(const std::string& what)
{
    return [what](int p) { return "WhichPort " + std::to_string(p) + ": " + what; };
}

} // namespace pelix
