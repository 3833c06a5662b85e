/*
 * Replaces a line edit's selection, or inserts at its caret, using an insertion rule that returns
 * the new text and caret position.
 */
#include "editors/ui/CaretInsert.h"

#include "editors/ui/EditorWindow.h"

#include <QLineEdit>

namespace pelix {

void insertAtCaret(QLineEdit* box, const TokenInsertion& insert)
{
    if (!box) return;
    const int start = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    // With no selection the length is 0, so the rule inserts without replacing.
    const int length = box->hasSelectedText() ? static_cast<int>(box->selectedText().size()) : 0;
    const CaretEdit edit = insert(fromQt(box->text()), start, length);
    box->setText(toQt(edit.text));
    box->setCursorPosition(edit.caret);
}

} // namespace pelix
