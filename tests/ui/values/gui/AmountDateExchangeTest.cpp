// The amount and date edits' data exchange: what loading shows, what saving reads, the refusals and the
// flags that switch them off; and the date-format list.

#include "ui/values/gui/AmountExchange.h"
#include "ui/values/gui/DateExchange.h"

#include "persist/PreferenceValues.h"
#include "platform/base/Exception.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/MessageRecorder.h"
#include "values/Calendar.h"
#include "values/CurrencyAmount.h"
#include "values/PartialDate.h"

#include <gtest/gtest.h>

namespace {

constexpr int kValueEdit = 40301;
constexpr int kFormatCombo = 40302;

// Holds one dialog with an edit and a drop-down list, and runs single exchanges against it. A
// fatal failure in SetUp skips the test body, so the tests can use both controls without checking
// that they exist.
class ValueExchange : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.CreateIndirect(
            MakeTemplate(WS_POPUP | WS_CAPTION, 200, 60, "Values",
                         {TemplateItem(0x81, kValueEdit, WS_BORDER, 5, 5, 60, 14),
                          TemplateItem(0x85, kFormatCombo, CBS_DROPDOWNLIST | WS_VSCROLL, 5, 25, 180, 80)})));
    }
    void TearDown() override { m_dialog.DestroyWindow(); }

    // Runs one exchange of the edit; false when it failed.
    template <class F> bool Exchange(BOOL save, F exchange)
    {
        // Each call gets its own exchange object, so nothing carries over from a refused exchange
        // to the next one; only the dialog's controls and the caller's variable do.
        CDataExchange dx(&m_dialog, save);
        try {
            exchange(&dx);
        } catch (CUserException&) {
            // A refusal arrives here as a CUserException. Only that type is caught, so another
            // exception still fails the test instead of passing for a refusal.
            return false;
        }
        return true;
    }
    void Type(const char* text) { m_dialog.GetDlgItem(kValueEdit)->SetWindowText(text); }
    CString Shown() const
    {
        CString text;
        m_dialog.GetDlgItem(kValueEdit)->GetWindowText(text);
        return text;
    }

    CDialog m_dialog;
    // Collects the text of the messages the exchanges raise, so a test can count them. It keeps
    // them until Clear, which is why the tests clear it before each new refusal.
    CMessageRecorder m_messages;
};

// Builds an amount that counts as given. The flag is set by hand after the conversion, because the
// tests treat the number and whether there is one as separate things: an emptied edit clears the
// flag.
CCurrencyAmount SetAmount(double units)
{
    CCurrencyAmount amount;
    amount.FromDouble(units);
    amount.m_bHasValue = TRUE;
    return amount;
}

TEST_F(ValueExchange, AmountsShowInTheEntryFormatAndTypingErrorsAreRefused)
{
    CCurrencyAmount amount = SetAmount(-12.5);
    ASSERT_TRUE(Exchange(FALSE, [&](CDataExchange* dx) { DDX_CurrencyAmount(dx, kValueEdit, amount); }));
    // The literal is split after the pound sign because a hex escape takes in every hex digit that
    // follows; joined up, the 1 and 2 of 12.50 would become part of the escape. Negative amounts
    // show in brackets, without a minus sign.
    EXPECT_STREQ(Shown(), "(\xA3"
                          "12.50)");

    Type("7.1");
    ASSERT_TRUE(Exchange(TRUE, [&](CDataExchange* dx) { DDX_CurrencyAmount(dx, kValueEdit, amount); }));
    EXPECT_TRUE(amount.m_bHasValue);
    EXPECT_EQ(amount.Compare(SetAmount(7.1)), 0);
    EXPECT_STREQ(Shown(), "\xA3"
                          "7.10")
        << "a saved amount is written back in the entry format";

    // An empty text is accepted when no flag asks for an amount: the amount loses its has-value
    // flag and no message appears.
    Type("");
    ASSERT_TRUE(Exchange(TRUE, [&](CDataExchange* dx) { DDX_CurrencyAmount(dx, kValueEdit, amount); }));
    EXPECT_FALSE(amount.m_bHasValue);
    EXPECT_TRUE(m_messages.Texts().empty());

    // Each row is a text, the flags it is read with and how its message must begin. The row with 0
    // shows that zero counts as positive: DDX_AMOUNT_NO_POSITIVE turns it away.
    const struct
    {
        const char* typed;
        int flags;
        // Only the beginning of the message, since the comparison below is a prefix test and the
        // real text may go on.
        const char* message;
    } refusals[] = {
        {"", DDX_AMOUNT_REQUIRED, "A currency value is required here"},
        {"12x", 0,
         "Invalid amount. The format for currency entry is currently \xA3X.Y (or (\xA3X.Y) for negative "
         "amounts). "
         "E.g. \xA3"
         "10.25"},
        {"0", DDX_AMOUNT_NO_POSITIVE, "A positive amount is not allowed here"},
        {"(1.00)", DDX_AMOUNT_NO_NEGATIVE, "A negative amount is not allowed here"},
    };
    for (const auto& r : refusals) {
        m_messages.Clear();
        // The amount starts from 3 in every round, so the last check of the round can tell that a
        // refusal left it alone. The quiet checks after the loop also rely on this 3.
        amount = SetAmount(3);
        Type(r.typed);
        EXPECT_FALSE(Exchange(TRUE, [&](CDataExchange* dx) {
            DDX_CurrencyAmount(dx, kValueEdit, amount, r.flags);
        })) << r.typed;
        ASSERT_EQ(m_messages.Texts().size(), 1u) << r.typed;
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for a prefix.
        EXPECT_EQ(m_messages.Texts()[0].rfind(r.message, 0), 0u) << m_messages.Texts()[0];
        EXPECT_EQ(amount.Compare(SetAmount(3)), 0) << "a refused text changes nothing";
    }

    // Without checks an unreadable text keeps the amount, silently; an empty one gives none.
    m_messages.Clear();
    Type("12x");
    // The required flag is combined with the one that switches checks off to show that the second
    // wins: the empty text further down is accepted.
    const int quiet = DDX_AMOUNT_REQUIRED | DDX_AMOUNT_NO_CHECKS;
    EXPECT_TRUE(
        Exchange(TRUE, [&](CDataExchange* dx) { DDX_CurrencyAmount(dx, kValueEdit, amount, quiet); }));
    EXPECT_EQ(amount.Compare(SetAmount(3)), 0);
    EXPECT_STREQ(Shown(), "\xA3"
                          "3.00")
        << "the edit shows the amount kept";
    Type("");
    EXPECT_TRUE(
        Exchange(TRUE, [&](CDataExchange* dx) { DDX_CurrencyAmount(dx, kValueEdit, amount, quiet); }));
    EXPECT_FALSE(amount.m_bHasValue);
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(ValueExchange, DatesKeepTheirTypedTextAndRefuseWhatTheFlagsForbid)
{
    // The constructor takes year, month, day, while the edit shows day, month, year, so 2001, 3, 5
    // appears as 05/03/2001.
    CPartialDate date(2001, 3, 5);
    ASSERT_TRUE(Exchange(FALSE, [&](CDataExchange* dx) { DDX_PartialDate(dx, kValueEdit, date); }));
    EXPECT_STREQ(Shown(), "05/03/2001");

    // Day and month may lack their leading zeros and the year may have two digits: 5/3/01 is read
    // as 5 March 2001. Unlike an amount, the text isn't rewritten after saving.
    Type("5/3/01");
    ASSERT_TRUE(Exchange(TRUE, [&](CDataExchange* dx) { DDX_PartialDate(dx, kValueEdit, date); }));
    EXPECT_EQ(date, CPartialDate(2001, 3, 5));
    EXPECT_STREQ(Shown(), "5/3/01") << "a typed date stays as typed";

    // A question mark stands for an unknown day, which the date holds as 0. DDX_DATE_PARTIAL is
    // what lets this text through.
    Type("?/06/2004");
    ASSERT_TRUE(
        Exchange(TRUE, [&](CDataExchange* dx) { DDX_PartialDate(dx, kValueEdit, date, DDX_DATE_PARTIAL); }));
    EXPECT_EQ(date, CPartialDate(2004, 6, 0));
    EXPECT_TRUE(m_messages.Texts().empty());

    // A partial date where a whole one is wanted, and a missing one where one is required.
    EXPECT_FALSE(Exchange(TRUE, [&](CDataExchange* dx) { DDX_PartialDate(dx, kValueEdit, date); }));
    // The edit still holds ?/06/2004 from the step before, so the same text that was just accepted
    // is refused once the partial flag is gone.
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(m_messages.Texts()[0].rfind("The day in the month must be given", 0), 0u)
        << m_messages.Texts()[0];
    EXPECT_EQ(date, CPartialDate(2004, 6, 0));
    m_messages.Clear();
    Type("");
    EXPECT_FALSE(
        Exchange(TRUE, [&](CDataExchange* dx) { DDX_PartialDate(dx, kValueEdit, date, DDX_DATE_REQUIRED); }));
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(m_messages.Texts()[0].rfind("A date is required here", 0), 0u);

    // Quiet: no messages and no required check; an unreadable text keeps the date.
    m_messages.Clear();
    const int quiet = DDX_DATE_REQUIRED | DDX_DATE_QUIET;
    // There is no month 31, so the text can't be read. The date is still June 2004 from the
    // earlier steps, which shows that neither the refusals nor this text changed it.
    Type("31/31/2001");
    EXPECT_TRUE(Exchange(TRUE, [&](CDataExchange* dx) { DDX_PartialDate(dx, kValueEdit, date, quiet); }));
    EXPECT_EQ(date, CPartialDate(2004, 6, 0));
    Type("");
    EXPECT_TRUE(Exchange(TRUE, [&](CDataExchange* dx) { DDX_PartialDate(dx, kValueEdit, date, quiet); }));
    EXPECT_TRUE(date.IsEmpty());
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(ValueExchange, DateFormatListShowsExamplesAndFallsBackToItsFirstLine)
{
    // The example in each line is made from today's date, so the day is fixed to make the expected
    // text constant.
    SetTodayForTests(2026, 12, 14);
    CStringArray formats, labels;
    formats.Add("dd/mm/yyyy");
    labels.Add("dd/mm/yyyy");
    // The format and its label differ here on purpose: the selection is matched on the format,
    // mmm, while the line shows the label, mon.
    formats.Add("dd-mmm-yyyy");
    labels.Add("dd-mon-yyyy");
    auto* combo = dynamic_cast<CComboBox*>(m_dialog.GetDlgItem(kFormatCombo));
    ASSERT_NE(combo, nullptr);

    CString format = "dd-mmm-yyyy";
    ASSERT_TRUE(Exchange(
        FALSE, [&](CDataExchange* dx) { DDX_DateFormatCombo(dx, kFormatCombo, format, formats, labels); }));
    ASSERT_EQ(combo->GetCount(), 2);
    CString line;
    combo->GetLBText(1, line);
    EXPECT_STREQ(line, "dd-mon-yyyy, e.g. 14-Dec-2026");
    EXPECT_EQ(combo->GetCurSel(), 1);

    format = "yyyy~mm";
    ASSERT_TRUE(Exchange(
        FALSE, [&](CDataExchange* dx) { DDX_DateFormatCombo(dx, kFormatCombo, format, formats, labels); }));
    EXPECT_EQ(combo->GetCount(), 2) << "filled once";
    EXPECT_EQ(combo->GetCurSel(), 0);
    ASSERT_TRUE(Exchange(
        TRUE, [&](CDataExchange* dx) { DDX_DateFormatCombo(dx, kFormatCombo, format, formats, labels); }));
    EXPECT_STREQ(format, "dd/mm/yyyy");
    // TearDown only destroys the dialog, so the test has to end the fixed day itself.
    SetTodayForTests(0, 0, 0);
}

} // namespace
