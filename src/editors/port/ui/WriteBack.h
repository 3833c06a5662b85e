#pragma once
// A box check that first puts the working value back into the box, so the
// box shows the text as the Change handler keeps it (blanks trimmed, upper
// case where the field asks for it) before the value is tested.

#include "editors/ui/EditorWindow.h"

#include <QLineEdit>

namespace pelix {

inline Check writingBack(const TextFamily& family, Check check)
{
    return [&family, check](int i, const Text& value) {
        const Text shown = value;
        if (auto* box = qobject_cast<QLineEdit*>(family.box(i)); box && box->text() != toQt(shown))
            box->setText(toQt(shown));
        return check(i, shown);
    };
}

} // namespace pelix
