/*
 * Drives the text style dialog and the item that wraps a style by handing WhenDialogShows a
 * callback before each call that opens the dialog. The callback reads the controls, changes them
 * and presses a button; the checks on what it saw and on the edited style run once the edit call
 * has returned. Locals captured by reference carry the values out of the callback, so they have to
 * outlive that call.
 */
#include "forms/render/gui/windows/TextStyleDlg.h"
#include "forms/render/gui/windows/TextStyleItem.h"

#include "forms/render/DefaultTextStyles.h"
#include "platform/gui/ComboBox.h"
#include "resources/text_style.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A description that cannot be read marks the test as failed but still returns the style, since
// EXPECT_TRUE does not stop the run.
CTextStyle DescribedStyle(LPCTSTR description)
{
    CTextStyle style;
    EXPECT_TRUE(style.SetDescription(description));
    return style;
}

} // namespace

TEST(TextStyleDlg, ShowsTheStyleAndTakesBackTheCheckedFlagsAndSize)
{
    CTextStyle style = DescribedStyle("Courier New,12,Bold SmallCaps Red");
    // Both flags start as the opposite of what is expected, so a callback that never ran would
    // fail the checks below.
    bool boldShown = false, italicShown = true;
    CString sizeShown;
    WhenDialogShows([&](CDialog* open) {
        boldShown = open->IsDlgButtonChecked(IDC_TEXT_STYLE_BOLD) != 0;
        italicShown = open->IsDlgButtonChecked(IDC_TEXT_STYLE_ITALIC) != 0;
        sizeShown = ControlText(open, IDC_TEXT_STYLE_SIZE);
        open->CheckDlgButton(IDC_TEXT_STYLE_BOLD, 0);
        open->CheckDlgButton(IDC_TEXT_STYLE_ITALIC, 1);
        open->SetDlgItemText(IDC_TEXT_STYLE_SIZE, "20");
        ClickButton(open, IDOK);
    });
    ASSERT_TRUE(EditTextStyle(style, nullptr, "'Heading' Text Style Properties"));
    EXPECT_TRUE(boldShown);
    EXPECT_FALSE(italicShown);
    EXPECT_EQ(sizeShown, "12");
    EXPECT_EQ(style.m_size, 20);
    // Bold was unchecked and italic checked in the dialog, while small caps and the red colour
    // were left alone and must come through the edit unchanged.
    EXPECT_EQ(style.m_style.m_flags, CStyleFlags::kItalic | CStyleFlags::kSmallCaps);
    EXPECT_EQ(style.m_style.m_colour, RGB(255, 0, 0));
}

TEST(TextStyleDlg, RefusesSizesOutsideFourToSeventyTwo)
{
    // These are the nearest whole numbers outside the accepted range of 4 to 72.
    for (LPCTSTR size : {"3", "73"}) {
        CTextStyle style = DescribedStyle("Arial,10");
        CMessageRecorder messages;
        bool closed = true;
        WhenDialogShows([&](CDialog* open) {
            open->SetDlgItemText(IDC_TEXT_STYLE_SIZE, size);
            // UpdateData(TRUE) moves the controls into the dialog's members and returns FALSE when
            // validation refuses a value. Cancel then ends the dialog, which leaves the style at
            // size 10.
            closed = open->UpdateData(TRUE) != FALSE;
            ClickButton(open, IDCANCEL);
        });
        EXPECT_FALSE(EditTextStyle(style, nullptr, nullptr));
        EXPECT_FALSE(closed) << size;
        const std::vector<std::string> texts = messages.Texts();
        ASSERT_EQ(texts.size(), 1u) << size;
        EXPECT_NE(texts[0].find("Please enter a whole number between 4 and 72."), std::string::npos)
            << texts[0];
        EXPECT_EQ(style.m_size, 10);
    }
}

TEST(TextStyleDlg, AFixedWidthStyleListsOnlyFixedPitchFaces)
{
    int fixedFaces = 0, allFaces = 0;
    for (LPCTSTR description : {"Courier New,10,FixedWidth", "Courier New,10"}) {
        CTextStyle style = DescribedStyle(description);
        WhenDialogShows([&](CDialog* open) {
            // The conditional yields a reference to one of the two counters, so the pass with
            // FixedWidth fills fixedFaces and the other fills allFaces.
            auto* faces = static_cast<CComboBox*>(open->GetDlgItem(IDC_TEXT_STYLE_FACE));
            (style.m_style.m_flags & CStyleFlags::kFixedWidth ? fixedFaces : allFaces) = faces->GetCount();
            ClickButton(open, IDCANCEL);
        });
        EditTextStyle(style, nullptr, nullptr);
    }
    EXPECT_GT(fixedFaces, 0);
    EXPECT_LT(fixedFaces, allFaces);
}

TEST(TextStyleItem, ItsTextIsTheDescriptionAndItsPropertiesEditTheStyle)
{
    CTextStyleItem item;
    ASSERT_TRUE(item.FromText("Courier New,12,Bold Red"));
    EXPECT_EQ(item.ToText(), "Courier New,12,Bold Red");
    EXPECT_EQ(item.GetDescription(), item.m_style.GetDisplayText());
    EXPECT_EQ(item.m_nPictureKind, CTextStyle::kItemNumber);
    WhenDialogShows([&](CDialog* open) {
        open->SetDlgItemText(IDC_TEXT_STYLE_SIZE, "20");
        ClickButton(open, IDOK);
    });
    ASSERT_TRUE(item.Edit(nullptr, "'Code' Text Style Properties", FALSE, 0, 0));
    // The face shown is the nearest the machine has; the size and flags are the item's.
    EXPECT_EQ(item.ToText(), item.m_style.m_face + ",20,Bold Red");

    std::unique_ptr<CConfigObject> copy(item.Clone());
    EXPECT_TRUE(item.IsEqual(copy.get()));
    EXPECT_FALSE(item.FromText("Courier New")) << "no description without a size";

    // Every style a new database starts with opens as an item and is written back as the same style.
    CNamedStringMap defaults;
    AddMissingDefaultTextStyles(defaults);
    // Without this check an empty map would skip the loop and the round trip would pass untested.
    ASSERT_GT(defaults.GetCount(), 0);
    CString name, text;
    for (POSITION pos = defaults.GetStartPosition(); pos;) {
        // GetNextAssoc moves pos on and sets it to null after the last style, which ends the loop.
        defaults.GetNextAssoc(pos, name, text);
        EXPECT_TRUE(item.FromText(text)) << name;
        CTextStyleItem again;
        EXPECT_TRUE(again.FromText(item.ToText())) << name;
        EXPECT_TRUE(again.IsEqual(&item)) << name;
    }
}
