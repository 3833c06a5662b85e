#pragma once
// Field helpers the port editors share.

#include "editors/ui/EditorWindow.h"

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

// "WhichPort " p ": " what: the warning title of a page's box.
inline TextOf whichPortTitle(const std::string& what)
{
    return [what](int p) { return "WhichPort " + std::to_string(p) + ": " + what; };
}

} // namespace pelix
