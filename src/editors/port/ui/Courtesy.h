#pragma once
// The courtesy-tone editor: one pool of ten tones of four segments
// each, shown one tone at a time, edited in a working copy that keeps the
// unapplied edits of all ten, and played through the sound output.

#include "editors/ui/EditorWindow.h"

#include <array>

class QComboBox;
class QPushButton;
class QTabWidget;

namespace pelix {

class Courtesy : public EditorWindow {
    Q_OBJECT
public:
    explicit Courtesy(QWidget* parent = nullptr);

    // Writes the working values of tone iCT into the sixteen boxes of page
    // iPort (each changed box runs its Change handler).
    void SetCourtesyToneDisplay(int iPort, int iCT);
    // Plays the tone shown on the current page from the working copy.
    void Preview_Click();

    int shownTone(int page) const { return ShownCT[static_cast<size_t>(page)]; }

protected:
    void ShowWorkingCopy() override;
    void ResetChangeColors() override;
    void afterApply() override;

private:
    QWidget* buildPage(int p);
    void CTSet_Click(int p);

    QTabWidget* SSTab1 = nullptr;
    int& CurrentTab = CurrentIndex;
    std::array<int, 4> ShownCT{0, 1, 1, 1};
    std::array<QComboBox*, 4> CTSet{};
    QPushButton* Preview = nullptr;
};

} // namespace pelix
