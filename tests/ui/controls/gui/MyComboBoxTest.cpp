/*
 * Drives CMyComboBox the way a program would, adding rows, selecting by text and opening the list,
 * and then reads back rows, selection, window text and painted pixels. The combos built by
 * MakeCombo vary in kind and in whether they keep their own store, while the drop-down list with a
 * preferred text is created directly. Opening the list may have effects that arrive through the
 * event loop, so events are pumped before the selection is judged. The drawing test fills the
 * shared button image lists and must empty them again at its end.
 */
#include "tests/support/GuiTestSupport.h"
#include "tests/ui/controls/gui/ListTestSupport.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"

#include <QCoreApplication>

#include <QComboBox>

#include <string>

namespace {

using MyComboBoxTest = ListControlsTest;

TEST_F(MyComboBoxTest, OwnStoreSortsWhateverTheOrderOfAdding)
{
    for (const auto& order : {std::vector<const char*>{"cherry", "apple", "Banana"},
                              std::vector<const char*>{"Banana", "cherry", "apple"}}) {
        CMyComboBox combo;
        MakeCombo(combo, CBS_DROPDOWNLIST | CBS_SORT, TRUE);
        for (const char* text : order)
            combo.AddString(text, 1);
        // The order ignores case: a plain byte comparison would put "Banana" first, since 'B' is
        // 66 and 'a' is 97.
        EXPECT_EQ(RowTexts(combo), (std::vector<CString>{"apple", "Banana", "cherry"}));
        // The test asked for no owner-draw bit, so this one comes with the combo box having its
        // own store.
        EXPECT_NE(combo.GetStyle() & CBS_OWNERDRAWVARIABLE, 0u);
    }
}

TEST_F(MyComboBoxTest, SelectTextOrEditFallsBackByKind)
{
    // An editable combo box showing a text of its own has no selection to speak of.
    constexpr int kAny = -2;
    // One call of SelectTextOrEdit. The rows are Agouti 0, Dutch 1 and Rex 2.
    struct Case
    {
        DWORD kind;
        const char* text;
        // The row to take when the text is not found. In a drop-down list, -1 and the out-of-range
        // 3 both leave row 1 selected.
        int fallback;
        int selected;      // afterwards; row 1 is selected before
        const char* shown; // the window text afterwards
    };
    // "REX" finds row 2 whatever its case. "Lop" is in no row: a drop-down list goes to the
    // fallback row, while an editable combo box shows "Lop" itself and ignores fallback 0. A match
    // in an editable one takes the row's spelling, so "rex" becomes "Rex".
    const Case cases[] = {
        {CBS_DROPDOWNLIST, "REX", 0, 2, "Rex"},      {CBS_DROPDOWNLIST, "Lop", 0, 0, "Agouti"},
        {CBS_DROPDOWNLIST, "Lop", -1, 1, "Dutch"},   {CBS_DROPDOWNLIST, "Lop", 3, 1, "Dutch"},
        {CBS_DROPDOWNLIST, nullptr, 0, 0, "Agouti"}, {CBS_DROPDOWN, "Lop", 0, kAny, "Lop"},
        {CBS_DROPDOWN, "rex", -1, 2, "Rex"},
    };
    for (const BOOL ownStore : {TRUE, FALSE}) {
        for (const Case& c : cases) {
            // A std::string must not be built from a null pointer, hence the substitute text for
            // the null case.
            SCOPED_TRACE(std::string(c.text ? c.text : "(null)") + " kind " + std::to_string(c.kind) +
                         " own " + std::to_string(ownStore));
            CMyComboBox combo;
            MakeCombo(combo, c.kind, ownStore, {"Agouti", "Dutch", "Rex"});
            // Starting from row 1 tells "left alone" apart from a fallback to row 0.
            combo.SetCurSel(1);
            combo.SelectTextOrEdit(c.text, c.fallback);
            if (c.selected != kAny) {
                EXPECT_EQ(combo.GetCurSel(), c.selected);
            }
            CString shown;
            combo.GetWindowText(shown);
            EXPECT_EQ(shown, c.shown);
        }
    }
}

TEST_F(MyComboBoxTest, OpeningAnEmptyEditableComboSelectsThePreferredText)
{
    CMyComboBox combo;
    MakeCombo(combo, CBS_DROPDOWN, TRUE, {"Satin", "Self Black", "Self Cream"});
    combo.m_strPreferred = "Self";
    // Blanks alone count as empty, so the preferred text still applies.
    combo.SetWindowText("  ");
    combo.ShowDropDown(TRUE);
    // Row 1, "Self Black", is the first that begins with "Self"; "Self Cream" would match as well.
    EXPECT_TRUE(PumpUntil([&] { return combo.GetCurSel() == 1; }));
    combo.ShowDropDown(FALSE);
    // The parent does not hear of the list opening.
    for (const auto& [id, code] : m_parent.m_heard)
        EXPECT_NE(code, int(CBN_DROPDOWN));

    // Something typed already, or a drop-down list: the selection stays.
    combo.SetCurSel(-1);
    combo.SetWindowText("Sat");
    combo.ShowDropDown(TRUE);
    // Lets any selection that is still pending happen, so that the check below cannot pass merely
    // by coming too early.
    PumpPending();
    combo.ShowDropDown(FALSE);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);

    CMyComboBox list;
    list.m_strPreferred = "Self";
    ASSERT_TRUE(list.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 100, 100), &m_parent, 102));
    list.AddString("Satin");
    list.AddString("Self Black");
    list.ShowDropDown(TRUE);
    PumpPending();
    list.ShowDropDown(FALSE);
    EXPECT_EQ(list.GetCurSel(), CB_ERR);
}

} // namespace

TEST_F(MyComboBoxTest, OwnerDrawnFaceShowsThePictureAndItsDisabledLook)
{
    RefreshSystemColours();
    // Image 1 of the shared list is solid blue.
    QImage strip(BUTTON_IMAGE_WIDTH * 2, BUTTON_IMAGE_HEIGHT, QImage::Format_RGB32);
    // Magenta everywhere else, so the blue counted below can come from image 1 and not from image
    // 0.
    strip.fill(qRgb(255, 0, 255));
    for (int y = 0; y < BUTTON_IMAGE_HEIGHT; ++y) {
        for (int x = 0; x < BUTTON_IMAGE_WIDTH; ++x)
            strip.setPixel(BUTTON_IMAGE_WIDTH + x, y, qRgb(0, 0, 200));
    }
    ASSERT_TRUE(CreateButtonImages(strip));
    CMyComboBox combo;
    MakeCombo(combo, CBS_DROPDOWNLIST, TRUE);
    combo.AddString("Bramble", 1);
    combo.SetCurSel(0);
    m_parent.ShowWindow(SW_SHOW);
    QCoreApplication::processEvents();
    // Grabs the widget afresh at each call, so the same count serves before and after disabling.
    // Just the exact blue of the image is counted; a blended or greyed pixel is not.
    const auto countBlue = [&combo] {
        const QImage face = combo.GetQWidget()->grab().toImage();
        int blue = 0;
        for (int y = 0; y < face.height(); ++y) {
            for (int x = 0; x < face.width(); ++x)
                blue += QColor(face.pixel(x, y)) == QColor(0, 0, 200);
        }
        return blue;
    };
    // Asks for ten full rows of the picture's width, which leaves room for some of it being cut
    // off.
    EXPECT_GE(countBlue(), BUTTON_IMAGE_WIDTH * 10);
    combo.EnableWindow(FALSE);
    EXPECT_EQ(countBlue(), 0);
    // Both lists are global and would otherwise carry this test's pictures into later tests.
    g_buttonImages.DeleteImageList();
    g_buttonImagesDisabled.DeleteImageList();
}
