/*
 * Widget helpers shared by the editors. Windows are painted in a chosen colour, and their text,
 * disabled text, box text and button text are picked to keep a readable contrast ratio. Captions
 * get their blanks normalised, and line edits are sized to their content so that they only ever
 * grow.
 */
#include "editors/ui/Controls.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace pelix {

// The value packs red in its low byte, green in the next and blue in bits 16-23; for example,
// 0x0000FF gives (255,0,0).
QColor vbColour(std::uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// ---- Captions -------------------------------------------------------------------

QString captionText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        // Skips leading blanks and any blank that follows another, so "  Timer  " becomes "Timer "
        // before the chop below.
        if (c == QLatin1Char(' ') && (out.isEmpty() || out.back() == QLatin1Char(' '))) continue;
        out += c;
    }
    if (out.endsWith(QLatin1Char(' '))) out.chop(1);
    return out;
}

QLabel* label(const QString& text, QWidget* parent, const char* objectName)
{
    auto* l = new QLabel(captionText(text), parent);
    // A null objectName leaves the label unnamed.
    if (objectName) l->setObjectName(QString::fromLatin1(objectName));
    return l;
}

QLabel* label(const char* text, QWidget* parent, const char* objectName)
{
    return label(QString::fromLatin1(text), parent, objectName);
}

// ---- Contrast -------------------------------------------------------------------

namespace {

double channel(int c)
{
    const double v = c / 255.0;
    // The standard sRGB linearisation used for relative luminance; for example, 255 gives 1.0 and
    // 0 gives 0.
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    // Relative luminance, ranging from 0 for black to 1 for white.
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

QColor blend(const QColor& from, const QColor& to, double t)
{
    // Rounds each channel; halfway from 0 to 255 gives lround(127.5) = 128.
    auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

double leastContrast(const QColor& text, std::initializer_list<QColor> backgrounds)
{
    // 21 is the largest possible ratio (white on black is 1.05/0.05), so every background can only
    // lower it, and an empty list returns 21.
    double least = 21.0;
    for (const QColor& b : backgrounds) least = std::min(least, contrastRatio(text, b));
    return least;
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    // Order-independent, ranging from 1 to 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor textColourOn(const QColor& background)
{
    // Ties go to black. On mid grey (128,128,128), luminance is about 0.216, giving about 5.3
    // against black and 4.0 against white, so black is chosen.
    return contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background) ? QColor(Qt::black)
                                                                                          : QColor(Qt::white);
}

QColor disabledTextOn(std::initializer_list<QColor> backgrounds)
{
    // From the full text colour towards the backgrounds, as far as the
    // contrast allows (with a little to spare for rounding on screen).
    const QColor first = *backgrounds.begin();
    const QColor full = textColourOn(first);
    QColor best = full;
    // Moves at most halfway towards the first background, in 1/64 steps, and keeps the last step
    // that is still readable on every background; if step 1 already fails, the full colour is
    // returned.
    for (int step = 1; step <= 32; ++step) {
        const QColor c = blend(full, first, step / 64.0);
        if (leastContrast(c, backgrounds) < ReadableContrast + 0.2) break;
        best = c;
    }
    return best;
}

// ---- Window colour ----------------------------------------------------------------

namespace {

void paintReadable(QWidget* window, const QColor& background)
{
    QPalette p = window->palette();
    p.setColor(QPalette::Window, background);
    const QColor text = textColourOn(background);
    // Active and inactive windows share the same text colour.
    for (auto group : {QPalette::Active, QPalette::Inactive}) p.setColor(group, QPalette::WindowText, text);
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabledTextOn({background}));
    // Boxes, lists and buttons keep their own light panels; their greyed-out
    // texts stay readable there.
    p.setColor(QPalette::Disabled, QPalette::Text,
               disabledTextOn({p.color(QPalette::Active, QPalette::Base), p.color(QPalette::Disabled, QPalette::Base),
                               p.color(QPalette::Disabled, QPalette::Window)}));
    p.setColor(QPalette::Disabled, QPalette::ButtonText,
               disabledTextOn({p.color(QPalette::Active, QPalette::Button),
                               p.color(QPalette::Disabled, QPalette::Button)}));
    window->setPalette(p);
    // Without autofill, the Window colour set in the palette is not painted behind the widget.
    window->setAutoFillBackground(true);
}

} // namespace

void setWindowColour(QWidget* window, std::uint32_t bgr) { paintReadable(window, vbColour(bgr)); }

void setWindowColour(QWidget* window)
{
    // Uses the application's own window colour, so only the text colours change.
    paintReadable(window, QApplication::palette().color(QPalette::Active, QPalette::Window));
}

// ---- Boxes ---------------------------------------------------------------------------

int widthToShow(const QLineEdit* box, const QString& text)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const int advance = box->fontMetrics().horizontalAdvance(text);
    // The text's pixel advance plus 4 + 2*2 pixels of margin; the style then adds its frame. The
    // box's current height is passed through unchanged.
    return box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(advance + 4 + 2 * 2, box->height()), box)
        .width();
}

int widthToShow(const QLineEdit* box, int characters)
{
    // The widest digit stands for every character of a number or a code.
    return widthToShow(box, QString(characters, QLatin1Char('0')));
}

// Only the minimum width is set, so the box can still widen.
void showCharacters(QLineEdit* box, int characters) { box->setMinimumWidth(widthToShow(box, characters)); }

int widthOfContents(const QLineEdit* box)
{
    constexpr int NoMaximum = 32767;  // QLineEdit's maximum length when none is set
    // With a maximum length, the width fits that many widest digits regardless of the text.
    // Otherwise it fits at least BoxCharacters digits, the text length in digits, or the real
    // text, whichever is widest.
    if (box->maxLength() < NoMaximum) return widthToShow(box, box->maxLength());
    const QString text = box->text();
    return std::max(widthToShow(box, std::max<int>(BoxCharacters, static_cast<int>(text.size()))),
                    widthToShow(box, text));
}

void fitToContents(QLineEdit* box)
{
    auto fit = [box] {
        // Grows with a longer text and never shrinks, so that the page
        // keeps its layout while entries are shown one after another.
        const int want = std::max(widthOfContents(box), box->minimumWidth());
        // Only raises the maximum, or sets it the first time while it is still unlimited, so a
        // shorter text never narrows the box.
        if (box->maximumWidth() == QWIDGETSIZE_MAX || want > box->maximumWidth()) box->setMaximumWidth(want);
    };
    fit();
    // Refits on every text change, whether typed or set by code.
    QObject::connect(box, &QLineEdit::textChanged, box, fit);
}

EntryBox::EntryBox(QWidget* parent) : QLineEdit(parent) { fitToContents(this); }

QSize EntryBox::sizeHint() const
{
    QSize hint = QLineEdit::sizeHint();
    // Reports the fitted width so layouts give the box that width instead of Qt's default.
    if (maximumWidth() < QWIDGETSIZE_MAX) hint.setWidth(maximumWidth());
    return hint;
}

} // namespace pelix
