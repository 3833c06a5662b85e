#pragma once
// Small control set-ups shared by the accessory editors.

#include "editors/ui/EditorWindow.h"

#include <QComboBox>

namespace pelix {

// A combo with an edit field where only choosing an item counts: typed
// text is never inserted as an item nor taken as a value.
inline QComboBox* chooseOnly(QComboBox* combo)
{
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

} // namespace pelix
