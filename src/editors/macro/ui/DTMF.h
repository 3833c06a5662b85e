#pragma once
// The DTMF memories editor: the controller's stored key sequences
// (20 memories, 50 with the real-time-clock option) and the duration and
// pause with which it plays them.

#include "editors/ui/EditorWindow.h"

class QLineEdit;
class QListWidget;
class QTabWidget;

namespace pelix {

class DTMF : public EditorWindow {
    Q_OBJECT
public:
    explicit DTMF(QWidget* parent = nullptr);

    enum Code : std::int16_t { MemoryCode = 1, DurationCode = 2, DelayCode = 3 };

    // 50 with the real-time-clock option, else 20; fixed at creation.
    int memoryCount() const { return count_; }

private:
    QWidget* buildPage(int first, int last);
    void DTMFSet_GotFocus(int n);
    void DTMFList_DblClick();
    void showDigitCount(const Text& text);
    // The memory check: rewrites the box with one blank between keys, then
    // refuses an invalid string and one holding a pending new terminator,
    // and warns about one holding the terminator in force.
    int memoryCheck(int n, const Text& value);

    int count_ = 20;
    QTabWidget* SSTab1 = nullptr;
    QListWidget* DTMFList = nullptr;
    QLineEdit* DigitCounter = nullptr;
    TextFamily* DTMFSet = nullptr;
    // The refusal text of the last memory check that refused.
    std::string memoryRefusal_;
};

} // namespace pelix
