// Radio groups bound to yes/no values and bit fields, and enabling a whole group.

#include "ui/exchange/RadioExchange.h"

#include "platform/gui/Button.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/DialogTemplates.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A group of four buttons, a group of three with a label inside it, an edit box that starts a group
// of its own, and one more button after it.
constexpr int kFour = 201;
constexpr int kThree = 211;
constexpr int kThreeLabel = 214;
constexpr int kEdit = 220;
constexpr int kAfterEdit = 221;

CDialogTemplateItem Radio(int id, DWORD group, short y)
{
    return TemplateItem(0x80, id, BS_AUTORADIOBUTTON | group, 5, y, 60, 10, "Coat");
}

// Each test gets a new dialog. The template order fixes which buttons belong together, because a
// group runs from one WS_GROUP control up to the next.
class RadioExchange : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The label sits between the second and third button of the group of three, so its walk
        // has to pass over a control that is no radio button.
        ASSERT_TRUE(m_dialog.CreateIndirect(MakeTemplate(
            WS_POPUP | WS_CAPTION, 160, 160, "Coat",
            {Radio(kFour, WS_GROUP, 5), Radio(kFour + 1, 0, 15), Radio(kFour + 2, 0, 25),
             Radio(kFour + 3, 0, 35), Radio(kThree, WS_GROUP, 50), Radio(kThree + 1, 0, 60),
             TemplateItem(0x82, kThreeLabel, 0, 70, 60, 40, 10, "Rosettes"), Radio(kThree + 2, 0, 70),
             TemplateItem(0x81, kEdit, WS_GROUP | WS_BORDER, 5, 85, 60, 14), Radio(kAfterEdit, 0, 105)})));
    }
    void TearDown() override { m_dialog.DestroyWindow(); }

    // The ids of the checked buttons among first .. first + count - 1.
    std::vector<int> Checked(int first, int count) const
    {
        std::vector<int> ids;
        for (int id = first; id < first + count; ++id)
            if (m_dialog.IsDlgButtonChecked(id)) ids.push_back(id);
        return ids;
    }
    // Checks only the given button of the group (none for 0).
    void Select(int first, int count, int id)
    {
        for (int button = first; button < first + count; ++button)
            m_dialog.CheckDlgButton(button, button == id ? BST_CHECKED : BST_UNCHECKED);
    }

    CDialog m_dialog;
};

TEST_F(RadioExchange, YesNoSelectsTheFirstButtonForNonZero)
{
    for (const int value : {7, 1, 0}) {
        // The exchange takes the variable itself, so a copy is passed and the loop constant stays
        // usable in the expected value.
        int loaded = value;
        CDataExchange dx(&m_dialog, FALSE);
        DdxRadioYesNo(&dx, kThree, loaded);
        EXPECT_EQ(Checked(kThree, 2), std::vector<int>{value ? kThree : kThree + 1}) << value;
    }
    // Saving gives 1 for the first button and 0 for the second, and also 0 when nothing is
    // selected.
    const struct
    {
        int selected;
        int saved;
    } cases[] = {{kThree, 1}, {kThree + 1, 0}, {0, 0}};
    for (const auto& c : cases) {
        Select(kThree, 3, c.selected);
        // Starts at 5, which no case expects, so a save that wrote nothing would show.
        int value = 5;
        CDataExchange dx(&m_dialog, TRUE);
        DdxRadioYesNo(&dx, kThree, value);
        EXPECT_EQ(value, c.saved) << c.selected;
    }
}

TEST_F(RadioExchange, BitsSelectTheFieldsValueAndSaveTheSelectedIndex)
{
    DWORD flags = 0x0D;
    CDataExchange load(&m_dialog, FALSE);
    // The mask 0x0C covers bits 2 and 3, so 0x0D holds (0x0D & 0x0C) >> 2 = 3 and the fourth
    // button is checked.
    DdxRadioBits(&load, kFour, flags, 0x0C);
    EXPECT_EQ(Checked(kFour, 4), std::vector<int>{kFour + 3});
    EXPECT_EQ(flags, DWORD(0x0D));

    Select(kFour, 4, kFour + 1);
    CDataExchange save(&m_dialog, TRUE);
    DdxRadioBits(&save, kFour, flags, 0x0C);
    // Index 1 goes back as 1 << 2 = 4, and bit 0 outside the mask is kept: 4 + 1 = 0x05.
    EXPECT_EQ(flags, DWORD(0x05));

    // A field beyond the mask's consecutive bits counts as their largest value, written back.
    flags = 0xF0C;
    DdxRadioBits(&load, kFour, flags, 0x0D);
    EXPECT_EQ(Checked(kFour, 4), std::vector<int>{kFour + 1});
    // The mask 0x0D has only bit 0 before its first gap, so the largest value is 1. The word holds
    // 0xF0C & 0x0D = 12, which is cut to 1, and clearing the mask bits gives 0xF00 + 1.
    EXPECT_EQ(flags, DWORD(0xF01));
}

TEST_F(RadioExchange, BitsOfAValueWithoutAButtonSelectNoneAndKeepTheWord)
{
    // The field again holds 3, but this group has only the indexes 0 to 2.
    DWORD flags = 0x1C;
    CDataExchange load(&m_dialog, FALSE);
    DdxRadioBits(&load, kThree, flags, 0x0C);
    EXPECT_TRUE(Checked(kThree, 3).empty());

    // Saving with no button checked must leave the word alone, or opening and closing a dialog
    // would lose a value it can't show.
    CDataExchange save(&m_dialog, TRUE);
    DdxRadioBits(&save, kThree, flags, 0x0C);
    EXPECT_EQ(flags, DWORD(0x1C));

    Select(kThree, 3, kThree + 2);
    DdxRadioBits(&save, kThree, flags, 0x0C);
    // Index 2 becomes 2 << 2 = 8, and bit 4 outside the mask survives: 0x10 + 0x08 = 0x18.
    EXPECT_EQ(flags, DWORD(0x18));
}

TEST_F(RadioExchange, EnableRadioGroupStopsAtTheNextGroup)
{
    EnableRadioGroup(&m_dialog, kThree, FALSE);
    for (const int id : {kThree, kThree + 1, kThree + 2})
        EXPECT_FALSE(m_dialog.GetDlgItem(id)->IsWindowEnabled()) << id;
    // The label inside the group stays enabled, as do the neighbours on both sides. The edit box
    // ends the walk because it carries WS_GROUP.
    for (const int id : {kFour + 3, kThreeLabel, kEdit, kAfterEdit})
        EXPECT_TRUE(m_dialog.GetDlgItem(id)->IsWindowEnabled()) << id;

    EnableRadioGroup(&m_dialog, kThree, TRUE);
    EXPECT_TRUE(m_dialog.GetDlgItem(kThree + 2)->IsWindowEnabled());

    // An unknown id and a null dialog are both accepted and change nothing.
    EnableRadioGroup(&m_dialog, 999, FALSE);
    EnableRadioGroup(nullptr, kThree, FALSE);
    EXPECT_TRUE(m_dialog.GetDlgItem(kThree)->IsWindowEnabled());
}

} // namespace
