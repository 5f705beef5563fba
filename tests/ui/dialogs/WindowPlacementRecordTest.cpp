// The remembered window position: its stored texts, reading them back and falling back.

#include "persist/RegistryKey.h"
#include "ui/dialogs/WindowPlacementRecord.h"

#include <gtest/gtest.h>

namespace {

// Opens one key for each test and deletes every value the tests write, so no test reads what the
// one before it stored.
class WindowPlacementRecord : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CRegistryKey::Open("\\Test\\Placement", m_key, FALSE, KEY_READ | KEY_SET_VALUE));
    }
    void TearDown() override
    {
        m_key.DeleteValue("TopLeft");
        m_key.DeleteValue("Rect");
        m_key.DeleteValue("Iconized");
        m_key.DeleteValue("Maximized");
    }
    CRegistryKey m_key;
};

} // namespace

TEST_F(WindowPlacementRecord, CornerAndRectangleAreStoredAsNumbersSeparatedByBlanks)
{
    CWindowPlacementRecord record;
    record.m_rect = CRect(-12, 40, 620, 480);
    record.m_bMaximized = TRUE;
    // The second argument picks the form: 1 goes with the corner in "TopLeft", 2 with the whole
    // rectangle in "Rect". Both are written so that each can be read back below.
    ASSERT_TRUE(record.Write(m_key, 1));
    ASSERT_TRUE(record.Write(m_key, 2));
    CString text;
    ASSERT_TRUE(m_key.ReadText("TopLeft", text));
    EXPECT_STREQ(text, "-12 40");
    ASSERT_TRUE(m_key.ReadText("Rect", text));
    EXPECT_STREQ(text, "-12 40 620 480");
    // Starts at a number that is neither of the two expected flags, so a flag left unread cannot
    // pass for a stored one.
    DWORD flag = 7;
    ASSERT_TRUE(m_key.ReadDword("Iconized", flag));
    EXPECT_EQ(flag, 0u);
    ASSERT_TRUE(m_key.ReadDword("Maximized", flag));
    EXPECT_EQ(flag, 1u);

    CWindowPlacementRecord read;
    read.Read(m_key, 2);
    EXPECT_EQ(read.m_rect, CRect(-12, 40, 620, 480));
    EXPECT_TRUE(read.m_bMaximized);
    EXPECT_FALSE(read.m_bIconized);
    CWindowPlacementRecord corner;
    corner.Read(m_key, 1);
    EXPECT_EQ(corner.m_rect.TopLeft(), CPoint(-12, 40));
}

TEST_F(WindowPlacementRecord, UnreadableTextsFallBack)
{
    const struct
    {
        // The texts fail in different ways: too few numbers, a word in place of a number, and a
        // last number beyond 32 bits.
        const char* stored; // null: no value at all
    } cases[] = {{nullptr}, {"10 20 30"}, {"ten 20 30 40"}, {"1 2 3 99999999999"}, {""}};
    for (const auto& c : cases) {
        m_key.DeleteValue("Rect");
        m_key.DeleteValue("TopLeft");
        if (c.stored) {
            m_key.WriteText("Rect", c.stored);
            // The corner gets "12", one number where two are needed, so reading with 1 falls back
            // to (-1, -1) while reading with 2 falls back to (10, 10, 500, 400).
            m_key.WriteText("TopLeft", c.stored[0] ? "12" : "");
        }
        CWindowPlacementRecord record;
        record.Read(m_key, 2);
        EXPECT_EQ(record.m_rect, CRect(10, 10, 500, 400)) << (c.stored ? c.stored : "none");
        CWindowPlacementRecord corner;
        corner.Read(m_key, 1);
        EXPECT_EQ(corner.m_rect.TopLeft(), CPoint(-1, -1)) << (c.stored ? c.stored : "none");
    }
}
