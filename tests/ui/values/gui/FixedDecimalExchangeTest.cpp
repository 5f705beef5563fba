// Percentage and measurement edits: what they show, what they read back, and what they refuse.

#include "ui/values/gui/FixedDecimalExchange.h"

#include "persist/PreferenceValues.h"
#include "platform/base/Exception.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

namespace {

constexpr int kEdit = 100;

CFixedDecimal Value(double x)
{
    CFixedDecimal value;
    value.FromDouble(x);
    return value;
}

class FixedDecimalExchange : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.CreateIndirect(MakeTemplate(
            WS_POPUP | WS_CAPTION, 120, 40, "Values", {TemplateItem(0x81, kEdit, WS_BORDER, 5, 5, 60, 14)})));
    }
    void TearDown() override
    {
        m_dialog.DestroyWindow();
        // The tests change this global, so it goes back to 0 for whichever test runs next.
        MeasurementUnits = 0;
    }

    // Runs one exchange in the given direction; false when it failed.
    template <class Exchange> bool Run(BOOL save, Exchange exchange)
    {
        CDataExchange dx(&m_dialog, save);
        try {
            exchange(&dx);
        } catch (CUserException&) {
            return false;
        }
        return true;
    }
    void Type(const char* text) { m_dialog.GetDlgItem(kEdit)->SetWindowText(text); }
    CString Shown()
    {
        CString text;
        m_dialog.GetDlgItem(kEdit)->GetWindowText(text);
        return text;
    }

    CDialog m_dialog;
    CMessageRecorder m_messages;
};

TEST_F(FixedDecimalExchange, PercentagesShowTheirSignAndAreRewrittenWhenRead)
{
    CFixedDecimal value = Value(17.5);
    EXPECT_TRUE(Run(FALSE, [&](CDataExchange* dx) { DDX_Percentage(dx, kEdit, value); }));
    EXPECT_STREQ(Shown(), "17.5%");
    // The per cent sign is optional on input. The save writes the parsed value back to the edit,
    // which turns "12.50" into "12.5%".
    Type("12.50");
    EXPECT_TRUE(Run(TRUE, [&](CDataExchange* dx) { DDX_Percentage(dx, kEdit, value); }));
    EXPECT_EQ(value.Compare(Value(12.5)), 0);
    EXPECT_STREQ(Shown(), "12.5%");

    // A text that is no number shows the old value again, or is refused when the caller asks.
    Type("-");
    EXPECT_TRUE(Run(TRUE, [&](CDataExchange* dx) { DDX_Percentage(dx, kEdit, value); }));
    EXPECT_STREQ(Shown(), "12.5%");
    // The text has to be typed again, because the exchange before replaced it with "12.5%".
    Type("-");
    // DDX_FIXED_REPORT_INVALID turns the silent restore into a message and a failed exchange.
    EXPECT_FALSE(
        Run(TRUE, [&](CDataExchange* dx) { DDX_Percentage(dx, kEdit, value, DDX_FIXED_REPORT_INVALID); }));
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Invalid percentage. "});
}

TEST_F(FixedDecimalExchange, RangeChecksNameBothLimitsInTheUsersUnits)
{
    // Range checks take the value itself, so the edit needs no text here. The limits are
    // inclusive: 101 fails against 1 to 100, and 100 passes.
    EXPECT_FALSE(
        Run(TRUE, [](CDataExchange* dx) { DDV_PercentageRange(dx, Value(101), Value(1), Value(100)); }));
    EXPECT_TRUE(
        Run(TRUE, [](CDataExchange* dx) { DDV_PercentageRange(dx, Value(100), Value(1), Value(100)); }));
    // Loading checks nothing.
    EXPECT_TRUE(
        Run(FALSE, [](CDataExchange* dx) { DDV_PercentageRange(dx, Value(0), Value(1), Value(100)); }));
    // Values are held in inches whatever the display unit is: with millimetres chosen, the limits
    // -10 and 10 appear in the message as -254 mm and 254 mm.
    MeasurementUnits = 1;
    EXPECT_FALSE(
        Run(TRUE, [](CDataExchange* dx) { DDV_MeasurementRange(dx, Value(-11), Value(-10), Value(10)); }));
    // Only the two refused values left a message; the passing check and the load added none.
    EXPECT_EQ(m_messages.Texts(),
              (std::vector<std::string>{"A percentage between 1% and 100% is expected. ",
                                        "A measurement between -254 mm and 254 mm is expected. "}));
}

TEST_F(FixedDecimalExchange, MeasurementsReadTheirUnitAndRefuseSignsWhenAsked)
{
    MeasurementUnits = 1;
    CFixedDecimal value;
    // A unit typed in the text overrides the chosen one: 2.54 cm is read as 1 inch, then shown
    // again in millimetres as 25.4 mm.
    Type("2.54 cm");
    EXPECT_TRUE(Run(TRUE, [&](CDataExchange* dx) { DDX_Measurement(dx, kEdit, value); }));
    EXPECT_EQ(value.Compare(Value(1)), 0);
    EXPECT_STREQ(Shown(), "25.4 mm");

    Type("0");
    // Zero separates the two flags: DDX_FIXED_POSITIVE refuses it and DDX_FIXED_NON_NEGATIVE
    // accepts it.
    EXPECT_FALSE(
        Run(TRUE, [&](CDataExchange* dx) { DDX_Measurement(dx, kEdit, value, DDX_FIXED_POSITIVE); }));
    EXPECT_TRUE(
        Run(TRUE, [&](CDataExchange* dx) { DDX_Measurement(dx, kEdit, value, DDX_FIXED_NON_NEGATIVE); }));
    Type("-1");
    EXPECT_FALSE(
        Run(TRUE, [&](CDataExchange* dx) { DDX_Measurement(dx, kEdit, value, DDX_FIXED_NON_NEGATIVE); }));
    Type("-");
    EXPECT_FALSE(
        Run(TRUE, [&](CDataExchange* dx) { DDX_Measurement(dx, kEdit, value, DDX_FIXED_REPORT_INVALID); }));
    EXPECT_EQ(m_messages.Texts(), (std::vector<std::string>{"A positive measurement is expected here.",
                                                            "A non-negative measurement is expected here.",
                                                            "Invalid measurement. "}));
    // The accepted "0" was the last text stored; the refused "-1" and "-" left the value as it
    // was.
    EXPECT_EQ(value.Compare(CFixedDecimal()), 0);
}

} // namespace
