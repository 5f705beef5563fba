/*
 * Drives the style editor through the style's own Edit call. The window starts from the style's
 * text; OK writes the checked boxes back and answers true, while Cancel answers false and leaves
 * the style alone. The editor is installed before Edit is called in both tests.
 */
#include "records/breedstitles/gui/TitleHighlightStyleDlg.h"

#include "resources/lookup_databases.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(TitleHighlightStyleDlg, ShowsTheStyleAndKeepsWhatTheUserChecked)
{
    InstallTitleHighlightStyleEditor();
    CTitleHighlightStyle style;
    style.FromText("Red");
    CString colourShown;
    int boldShown = -1;
    WhenDialogShows([&](CDialog* open) {
        open->GetDlgItemText(IDC_STYLE_COLOUR, colourShown);
        boldShown = int(open->IsDlgButtonChecked(IDC_STYLE_BOLD));
        open->CheckDlgButton(IDC_STYLE_BOLD, 1);
        open->CheckDlgButton(IDC_STYLE_BIGGER, 1);
        ClickButton(open, IDOK);
    });
    ASSERT_TRUE(style.Edit(nullptr, "'Default' Animal Title Highlight Style Properties", FALSE, 0, 0));
    EXPECT_EQ(boldShown, 0);
    EXPECT_EQ(colourShown, "Red");
    // The style began as \"Red\"; ticking two boxes puts their words in front of the colour, which
    // stays.
    EXPECT_EQ(style.ToText(), "Bold Bigger Red");
    EXPECT_EQ(style.m_nPictureKind, 55);
}

TEST(TitleHighlightStyleDlg, CancelLeavesTheStyleAsItWas)
{
    InstallTitleHighlightStyleEditor();
    CTitleHighlightStyle style;
    style.FromText("Italic");
    WhenDialogShows([&](CDialog* open) {
        open->CheckDlgButton(IDC_STYLE_BOLD, 1);
        ClickButton(open, IDCANCEL);
    });
    EXPECT_FALSE(style.Edit(nullptr, "Style", FALSE, 0, 0));
    EXPECT_EQ(style.ToText(), "Italic");
}

} // namespace
