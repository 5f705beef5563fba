// Exchange of option controls: ranges and choices in combo boxes, radio groups as one index.

#include "tests/support/ModalDialogs.h"
#include "tests/support/DialogTemplates.h"

#include "platform/gui/ComboBox.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DialogStyles.h"
#include "ui/dialogs/ComboExchange.h"

#include <gtest/gtest.h>

namespace {

// Moves values between integer variables and the controls of a small options dialog, in both
// directions. Each test builds its own dialog and works on it without showing it. For the combo
// boxes, a CDataExchange made with FALSE carries the variable into the control and one made with
// TRUE carries the control's state back into the same variable, so the order of the two matters.
// The radio group is read and set directly through its first button, without an exchange object.
constexpr int kRange = 1001;
constexpr int kUnits = 1002;
constexpr int kData = 1003;
constexpr int kFirstRadio = 1010;

class CExchangeDialog : public CDialog
{
public:
    CExchangeDialog()
    {
        // The order of the items is part of the test: a static and a push button stand between the
        // first radio button and the second, and WS_GROUP on 1014 ends the group that began at
        // kFirstRadio.
        CreateIndirect(MakeTemplate(
            WS_POPUP | WS_CAPTION, 200, 150, "Options",
            {TemplateItem(0x85, kRange, CBS_DROPDOWNLIST | WS_TABSTOP, 7, 7, 100, 60),
             TemplateItem(0x85, kUnits, CBS_DROPDOWNLIST | WS_TABSTOP, 7, 25, 100, 60),
             TemplateItem(0x85, kData, CBS_DROPDOWNLIST | WS_TABSTOP, 7, 43, 100, 60),
             TemplateItem(0x80, kFirstRadio, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 7, 70, 80, 10,
                          "Male"),
             TemplateItem(0x82, 0xFFFF, 0, 90, 70, 40, 8, "(sex)"),
             TemplateItem(0x80, 1011, BS_PUSHBUTTON, 130, 70, 40, 14, "Help"),
             TemplateItem(0x80, 1012, BS_AUTORADIOBUTTON, 7, 82, 80, 10, "Female"),
             TemplateItem(0x80, 1013, BS_AUTORADIOBUTTON, 7, 94, 80, 10, "Unknown"),
             TemplateItem(0x80, 1014, BS_AUTORADIOBUTTON | WS_GROUP, 7, 110, 80, 10, "Other group")}));
    }
    ~CExchangeDialog() override
    {
        // Runs also when an ASSERT leaves a test early, so the tests need no cleanup of their own.
        if (m_hWnd) DestroyWindow();
    }
};

} // namespace

TEST(ComboExchange, RangeLoadsClampedAndSavesTheIndexPlusTheLowest)
{
    CExchangeDialog dialog;
    auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(kRange));
    ASSERT_TRUE(combo);
    for (const char* text : {"One", "Two", "Three"})
        combo->AddString(text);
    // 7 lies above the range 1 to 3, so loading selects the entry for 3, which is index 3 - 1 = 2.
    // Saving adds the lowest again: 2 + 1 = 3.
    int value = 7;
    CDataExchange load(&dialog, FALSE);
    ComboIndexExchange(1, 3, &load, kRange, value);
    EXPECT_EQ(combo->GetCurSel(), 2);
    CDataExchange save(&dialog, TRUE);
    ComboIndexExchange(1, 3, &save, kRange, value);
    EXPECT_EQ(value, 3);
}

TEST(ComboExchange, ChoicesTextFillsOnceAndMapsEntriesToTheRange)
{
    CExchangeDialog dialog;
    auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(kUnits));
    int value = 2;
    CDataExchange load(&dialog, FALSE);
    ComboChoicesExchange(0, 3, &load, kUnits, value, "Inches,Millimeters,Centimeters,Points");
    // The same call again: a second filling would leave eight entries instead of four.
    ComboChoicesExchange(0, 3, &load, kUnits, value, "Inches,Millimeters,Centimeters,Points");
    ASSERT_EQ(combo->GetCount(), 4);
    CString text;
    combo->GetLBText(combo->GetCurSel(), text);
    EXPECT_STREQ(text, "Centimeters");
    combo->SetCurSel(3);
    CDataExchange save(&dialog, TRUE);
    ComboChoicesExchange(0, 3, &save, kUnits, value, "Inches,Millimeters,Centimeters,Points");
    EXPECT_EQ(value, 3);
    // No entries at all: -1.
    ComboChoicesExchange(5, 4, &save, kUnits, value, "");
    EXPECT_EQ(value, -1);
}

TEST(ComboExchange, DataEntriesCarryTheirOwnNumbers)
{
    CExchangeDialog dialog;
    CStringArray texts;
    texts.Add("Weekly");
    texts.Add("Monthly");
    const std::vector<int> values = {7, 30};
    int value = 30;
    CDataExchange load(&dialog, FALSE);
    ComboChoicesDataExchange(&load, kData, value, values, texts);
    auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(kData));
    EXPECT_EQ(combo->GetCurSel(), 1);
    // The variable still holds 30 here, so the 7 expected below can only come from the save.
    combo->SetCurSel(-1);
    CDataExchange save(&dialog, TRUE);
    ComboChoicesDataExchange(&save, kData, value, values, texts);
    EXPECT_EQ(value, 7) << "nothing selected gives the first value";
}

TEST(ComboExchange, RadioGroupIndexSkipsOtherControlsAndStopsAtTheNextGroup)
{
    CExchangeDialog dialog;
    CWnd* first = dialog.GetDlgItem(kFirstRadio);
    EXPECT_EQ(GetRadioGroupIndex(first), -1);
    // Only radio buttons count towards the index: 1010 is 0, 1012 is 1 and 1013 is 2.
    SetRadioGroupIndex(first, 2);
    EXPECT_EQ(dialog.IsDlgButtonChecked(1013), 1u);
    EXPECT_EQ(GetRadioGroupIndex(first), 2);
    dialog.CheckDlgButton(1014, 1);
    SetRadioGroupIndex(first, 1);
    EXPECT_EQ(GetRadioGroupIndex(first), 1);
    EXPECT_EQ(dialog.IsDlgButtonChecked(1013), 0u);
    EXPECT_EQ(dialog.IsDlgButtonChecked(1014), 1u) << "the next group is left alone";
    // An index of -1 clears the whole group.
    SetRadioGroupIndex(first, -1);
    EXPECT_EQ(GetRadioGroupIndex(first), -1);
}
