/*
 * Checks the progress window through its Qt seam. For each caption it is shown with, only the
 * matching label is visible, the bar only for the transfer, and there is no close button. The
 * window refuses to close and keeps its value within the maximum. Its Escape button only sets the
 * store's cancel flag.
 */
#include "database/Store.h"
#include "download/ui/ProgressBarWindow.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace pelix::test {

TEST(ProgressBarWindow, EachUserShowsItsCaptionAndOneLabel)
{
    QtProgressWindow seam;
    struct Case {
        const char* caption;
        ProgressLabel label;
        bool bar;
    };
    // Only the transfer case shows the bar; each decoding case shows a label alone.
    const Case cases[] = {
        {"Downloading From Tarvok", ProgressLabel::Downloading, true},
        {"Decoding ERAM", ProgressLabel::DecodeController, false},
        {"Decode RTC", ProgressLabel::DecodingRTC, false},
        {"Decode AP", ProgressLabel::DecodeAP, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        seam.show(c.caption, c.label, c.bar);
        ProgressBarWindow* w = seam.window();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle().toStdString(), c.caption);
        EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
        for (ProgressLabel l : {ProgressLabel::Downloading, ProgressLabel::DecodeController,
                                ProgressLabel::DecodingRTC, ProgressLabel::DecodeAP}) {
            auto* label = w->findChild<QLabel*>(progressLabelName(l));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->isVisible(), l == c.label) << progressLabelName(l);
        }
        EXPECT_EQ(w->findChild<QProgressBar*>("ProgressBar1")->isVisible(), c.bar);
    }
    EXPECT_EQ(seam.window()->findChild<QLabel*>("Label1")->text().toStdString(), "Please Wait");
    EXPECT_EQ(seam.window()->findChild<QLabel*>("lblDecodeAP")->text().toStdString(), "Decoding Autopatch Data");

    // Closing is refused and the window stays visible.
    EXPECT_FALSE(seam.window()->close());
    EXPECT_TRUE(seam.window()->isVisible());
    seam.setMaximum(70);
    // A value of 90, above the maximum of 70, reads back as 70.
    seam.setValue(90);
    EXPECT_EQ(seam.window()->bar()->value(), 70);
    seam.hide();
    EXPECT_FALSE(seam.window()->isVisible());
    delete seam.window();
}

TEST(ProgressBarWindow, EscapeOnlySetsDownloadCancelled)
{
    QtProgressWindow seam;
    seam.show("Downloading From RTC", ProgressLabel::Downloading, true);
    store().DownloadCancelled = false;
    auto* escape = seam.window()->findChild<QPushButton*>("Cancel");
    ASSERT_NE(escape, nullptr);
    EXPECT_EQ(escape->text().toStdString(), "&Escape");
    // The click sets DownloadCancelled but leaves the window showing; the flag is reset afterwards
    // so later tests start clear.
    escape->click();
    EXPECT_TRUE(store().DownloadCancelled);
    EXPECT_TRUE(seam.window()->isVisible());
    store().DownloadCancelled = false;
    delete seam.window();
}

} // namespace pelix::test
