#pragma once
// The small controls every editor window builds its page from: captions,
// the window's own colour with texts that stay readable on it, and boxes
// sized for the longest value they take.

#include <QColor>
#include <QLineEdit>
#include <QString>

#include <cstdint>

class QLabel;
class QWidget;

namespace pelix {

// A colour the system writes &HBBGGRR.
QColor vbColour(std::uint32_t bgr);

// A caption. Runs of blanks in the system's texts were put there to push
// words to fixed places on a fixed-size window; they are shown as single
// blanks. Named when given a name.
QLabel* label(const QString& text, QWidget* parent, const char* objectName = nullptr);
QLabel* label(const char* text, QWidget* parent, const char* objectName = nullptr);
// The text a caption shows: every run of blanks as one blank, none at the ends.
QString captionText(const QString& text);

// Contrast between two colours, from 1 (equal) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);
// The least contrast every text of a window keeps with its background,
// greyed-out texts included.
inline constexpr double ReadableContrast = 4.5;
// Black or white, whichever stands out more on the background.
QColor textColourOn(const QColor& background);
// A text colour that looks greyed out on each of the backgrounds while
// still reaching ReadableContrast on all of them.
QColor disabledTextOn(std::initializer_list<QColor> backgrounds);

// Paints a window in its own colour, with its captions, frame captions and
// greyed-out texts in colours that stay readable on it. An editor that has
// no colour of its own keeps the desktop's window colour.
void setWindowColour(QWidget* window, std::uint32_t bgr);
void setWindowColour(QWidget* window);

// Makes a one-line box wide enough to show `characters` characters of its
// font whole.
void showCharacters(QLineEdit* box, int characters);
// The width a one-line box needs to show `characters` digits, or a text,
// whole.
int widthToShow(const QLineEdit* box, int characters);
int widthToShow(const QLineEdit* box, const QString& text);

// The fewest characters a one-line box shows: a number with its sign
// ("-32768").
inline constexpr int BoxCharacters = 6;
// The width a one-line box's contents want: its maximum length where it
// has one, else its text, and never fewer than BoxCharacters.
int widthOfContents(const QLineEdit* box);
// Makes a one-line box no wider than what it holds (widthOfContents, or its
// own minimum width where that is more) rather than stretched across the
// room there is; it widens when it is given a longer text.
void fitToContents(QLineEdit* box);

// The one-line box of the editors' pages: fitted to its contents
// (fitToContents), it also asks for that width, so that a page with room
// shows the whole text; only a page short of room makes it narrower.
class EntryBox : public QLineEdit {
public:
    explicit EntryBox(QWidget* parent = nullptr);
    QSize sizeHint() const override;
};

} // namespace pelix
