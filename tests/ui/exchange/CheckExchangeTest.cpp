// Check boxes bound to inverted values and to the bits of flags words.

#include "ui/exchange/CheckExchange.h"

#include "platform/gui/Button.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/DialogTemplates.h"

#include <gtest/gtest.h>

namespace {

constexpr int kCheck = 101;

// Holds one hidden dialog with a single check box. Load moves a value into the box and Save moves
// the box's state into a value, so a test names just the exchange function it tries.
class CheckExchange : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The box has three states because a two-state one could not be put into
        // BST_INDETERMINATE, which the save tests need.
        ASSERT_TRUE(m_dialog.CreateIndirect(
            MakeTemplate(WS_POPUP | WS_CAPTION, 120, 40, "Show",
                         {TemplateItem(0x80, kCheck, BS_AUTO3STATE, 5, 5, 80, 10, "Judged")})));
    }
    void TearDown() override { m_dialog.DestroyWindow(); }

    // Loads with the exchange and answers the box's state.
    template <class F> UINT Load(F exchange)
    {
        // FALSE makes the exchange run from the variable to the control, TRUE in Save from the
        // control to the variable.
        CDataExchange dx(&m_dialog, FALSE);
        exchange(&dx);
        return m_dialog.IsDlgButtonChecked(kCheck);
    }
    // Sets the box's state and saves with the exchange.
    template <class F> void Save(UINT state, F exchange)
    {
        // The state must be set before the exchange, which reads it from the box.
        m_dialog.CheckDlgButton(kCheck, state);
        CDataExchange dx(&m_dialog, TRUE);
        exchange(&dx);
    }

    CDialog m_dialog;
};

TEST_F(CheckExchange, InvertedIsTickedForZero)
{
    // 7 shows that a value other than 0 and 1 also leaves the box unticked.
    for (const int value : {0, 1, 7}) {
        int loaded = value;
        EXPECT_EQ(Load([&](CDataExchange* dx) { DdxCheckInverted(dx, kCheck, loaded); }),
                  UINT(value == 0 ? BST_CHECKED : BST_UNCHECKED))
            << value;
    }
    const struct
    {
        UINT state;
        int saved;
    } cases[] = {{BST_CHECKED, 0}, {BST_UNCHECKED, 1}, {BST_INDETERMINATE, 0}};
    // The variable starts at 7, which no case expects, so a save that wrote nothing would fail.
    // The indeterminate state saves 0, as a tick does.
    for (const auto& c : cases) {
        int value = 7;
        Save(c.state, [&](CDataExchange* dx) { DdxCheckInverted(dx, kCheck, value); });
        EXPECT_EQ(value, c.saved) << c.state;
    }
}

TEST_F(CheckExchange, BitsAreTickedByAnyMaskBitAndSavedAllTogether)
{
    // In the last case flags 0x2 hold just one of the two bits of mask 0x6, and that is enough for
    // a tick.
    const struct
    {
        DWORD flags, mask;
        UINT loaded;
    } loads[] = {{0x1, 0x4, BST_UNCHECKED}, {0x5, 0x4, BST_CHECKED}, {0x2, 0x6, BST_CHECKED}};
    for (const auto& c : loads) {
        DWORD flags = c.flags;
        EXPECT_EQ(Load([&](CDataExchange* dx) { DdxCheckBit(dx, kCheck, flags, c.mask); }), c.loaded)
            << c.flags;
        // Loading must not alter the variable.
        EXPECT_EQ(flags, c.flags);
    }
    // Ticked or indeterminate sets the whole mask: 0x80000001 | 0x6 is 0x80000007. Unticked clears
    // it: 0xFFFFFFFF without 0x6 is 0xFFFFFFF9. The high bits show that the rest of the 32-bit
    // value survives.
    const struct
    {
        UINT state;
        DWORD flags, mask, saved;
    } saves[] = {
        {BST_CHECKED, 0x80000001, 0x6, 0x80000007},
        {BST_INDETERMINATE, 0x1, 0x6, 0x7},
        {BST_UNCHECKED, 0xFFFFFFFF, 0x6, 0xFFFFFFF9},
    };
    for (const auto& c : saves) {
        DWORD flags = c.flags;
        Save(c.state, [&](CDataExchange* dx) { DdxCheckBit(dx, kCheck, flags, c.mask); });
        EXPECT_EQ(flags, c.saved) << c.state;
    }
}

// The steps share one variable, so their order counts: the saves start from the 0x7 left by the
// second load. A tick clears bit 0x4, giving 0x3, and removing the tick sets it again, giving 0x7.
TEST_F(CheckExchange, InvertedBitsAreTickedWhenClear)
{
    DWORD flags = 0x3;
    EXPECT_EQ(Load([&](CDataExchange* dx) { DdxCheckBitInverted(dx, kCheck, flags, 0x4); }),
              UINT(BST_CHECKED));
    flags = 0x7;
    EXPECT_EQ(Load([&](CDataExchange* dx) { DdxCheckBitInverted(dx, kCheck, flags, 0x4); }),
              UINT(BST_UNCHECKED));
    Save(BST_CHECKED, [&](CDataExchange* dx) { DdxCheckBitInverted(dx, kCheck, flags, 0x4); });
    EXPECT_EQ(flags, DWORD(0x3));
    Save(BST_UNCHECKED, [&](CDataExchange* dx) { DdxCheckBitInverted(dx, kCheck, flags, 0x4); });
    EXPECT_EQ(flags, DWORD(0x7));
}

TEST_F(CheckExchange, WordBitsLeaveTheOtherBitsOfTheWord)
{
    // The mask is the top bit of the 16-bit word, where a sign or width mistake would show, and
    // bit 0 is the neighbour that must survive both saves.
    WORD flags = 0x8001;
    EXPECT_EQ(Load([&](CDataExchange* dx) { DdxCheckBitWord(dx, kCheck, flags, 0x8000); }),
              UINT(BST_CHECKED));
    Save(BST_UNCHECKED, [&](CDataExchange* dx) { DdxCheckBitWord(dx, kCheck, flags, 0x8000); });
    EXPECT_EQ(flags, WORD(0x0001));
    Save(BST_CHECKED, [&](CDataExchange* dx) { DdxCheckBitWord(dx, kCheck, flags, 0x8000); });
    EXPECT_EQ(flags, WORD(0x8001));
}

} // namespace
