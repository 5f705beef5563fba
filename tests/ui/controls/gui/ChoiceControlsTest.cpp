// Choosing entries of a combo box or list box by their item data, as the designer's windows do.

#include "tests/ui/controls/gui/ListTestSupport.h"

#include "ui/controls/gui/ChoiceControls.h"

namespace {

using ChoiceControlsTest = ListControlsTest;

TEST_F(ChoiceControlsTest, FillsAndChoosesByItemDataRoundFromTheStart)
{
    CMyComboBox combo;
    MakeCombo(combo, CBS_DROPDOWNLIST, FALSE);
    CMyListBox list;
    MakeList(list, 0, FALSE);
    CStringArray texts;
    CDWordArray data;
    for (const auto& [text, value] : {std::pair{"Top", 4}, {"Logo", 7}, {"Text", 4}, {"Picture", 9}}) {
        texts.Add(text);
        data.Add(DWORD(value));
    }
    for (CWnd* control : {static_cast<CWnd*>(&combo), static_cast<CWnd*>(&list)}) {
        ASSERT_TRUE(ChoiceFill(control, texts, data, 9));
        EXPECT_EQ(ChoiceGetSelData(control, 0), 9u);
        // After the start the search goes on to the end, then round from the first entry.
        EXPECT_EQ(ChoiceSelectByData(control, 0, 4), 2);
        EXPECT_EQ(ChoiceSelectByData(control, 2, 4), 0);
        EXPECT_EQ(ChoiceSelectByData(control, -1, 7), 1);
        // A value no entry has chooses nothing.
        EXPECT_EQ(ChoiceSelectByData(control, -1, 5), -1);
        EXPECT_EQ(ChoiceGetSelData(control, 33), 33u);
        ASSERT_TRUE(ChoiceFill(control, texts, data, 5));
        EXPECT_EQ(ChoiceGetSelData(control, 0), 0u);
    }
    // Not a list of the program's own: nothing to choose.
    EXPECT_EQ(ChoiceSelectByData(&m_parent, -1, 4), -1);
    EXPECT_EQ(ChoiceGetSelData(&m_parent, 12), 12u);
    EXPECT_FALSE(ChoiceFill(&m_parent, texts, data, 4));
}

} // namespace
