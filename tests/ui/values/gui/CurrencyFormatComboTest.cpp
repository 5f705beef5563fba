/*
 * Runs load and save exchanges on a drop-down list of currency formats and checks its lines, its
 * selection and the format that comes back. Each exchange ties the fixture's combo to the dialog's
 * control and then hands it on with the same list of formats, so state carries from one exchange
 * to the next through the dialog and the combo. The shared format lists have to be initialised
 * before SetUp copies two entries from them.
 */
#include "ui/values/gui/CurrencyFormatCombo.h"

#include "platform/base/Exception.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/DialogTemplates.h"
#include "ui/controls/gui/ListExchange.h"
#include "ui/controls/gui/MyComboBox.h"
#include "values/CurrencyAmount.h"
#include "values/CurrencyFormats.h"

#include <gtest/gtest.h>

namespace {

constexpr int kCurrencyCombo = 40311;

class CurrencyFormatComboTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.CreateIndirect(MakeTemplate(
            WS_POPUP | WS_CAPTION, 200, 60, "Formats",
            {TemplateItem(0x85, kCurrencyCombo, CBS_DROPDOWNLIST | WS_VSCROLL, 5, 5, 180, 80)})));
        InitCurrencyFormatLists();
        m_formats.Add(GetPositiveCurrencyFormats()[0]);
        m_formats.Add(GetPositiveCurrencyFormats()[1]);
    }
    void TearDown() override { m_dialog.DestroyWindow(); }

    void Exchange(BOOL save, CString& format)
    {
        CDataExchange dx(&m_dialog, save);
        DDX_ComboCtrl(&dx, kCurrencyCombo, m_combo);
        DDX_CurrencyFormatCombo(&dx, kCurrencyCombo, m_combo, m_formats, FALSE, format);
    }

    CDialog m_dialog;
    CMyComboBox m_combo;
    CStringArray m_formats;
};

TEST_F(CurrencyFormatComboTest, LinesShowTheFormatAndAnExampleAndAnUnknownFormatSelectsTheFirst)
{
    CString format = m_formats[1];
    Exchange(FALSE, format);
    ASSERT_EQ(m_combo.GetCount(), 2);
    const CCurrencySettings settings = PreferredCurrencySettings();
    CCurrencyAmount example;
    example.FromDouble(1234567.89);
    example.m_bHasValue = TRUE;
    CString line;
    m_combo.GetLBText(1, line);
    // The expected line depends on the preferred settings, so it is built with the same formatting
    // functions.
    EXPECT_EQ(line, FormatDisplayText(m_formats[1], settings) + ", e.g. " +
                        example.Format(m_formats[1], m_formats[1], settings));
    // A check on literal digits, which would catch both sides of the comparison above being wrong
    // in the same way.
    EXPECT_NE(line.Find("1,234,567"), -1) << line.GetString();
    EXPECT_EQ(m_combo.GetCurSel(), 1);

    format = "unknown";
    Exchange(FALSE, format);
    EXPECT_EQ(m_combo.GetCount(), 2) << "filled once";
    EXPECT_EQ(m_combo.GetCurSel(), 0);
    // Saving reads the selected line, so the unknown format is replaced by the first one in the
    // list.
    Exchange(TRUE, format);
    EXPECT_EQ(format, m_formats[0]);
}

} // namespace
