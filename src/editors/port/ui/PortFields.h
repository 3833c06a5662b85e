#pragma once
// Field helpers the port editors share.

#include "editors/ui/EditorWindow.h"

namespace pelix {

// "WhichPort " p ": " what: the warning title of a page's box.
inline TextOf whichPortTitle(const std::string& what)
{
    return [what](int p) { return "WhichPort " + std::to_string(p) + ": " + what; };
}

} // namespace pelix
