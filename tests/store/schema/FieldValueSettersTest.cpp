/*
 * Drives the setters of the time, text, date and currency values and checks when each marks its
 * value empty, then compares values through Clone and IsEqual. A time outside 0 to 1439 stores -1,
 * while an emptied date or amount keeps the words it was given.
 */
#include "store/schema/CurrencyField.h"
#include "store/schema/DateField.h"
#include "store/schema/TextField.h"
#include "store/schema/TimeField.h"

#include <gtest/gtest.h>

#include <memory>

TEST(FieldValueSetters, MinutesOutsideTheDayEmptyTheValue)
{
    const struct
    {
        int minutes;
        int empty;
        int held;
    } cases[] = {{0, 0, 0}, {1439, 0, 1439}, {1440, 1, -1}, {-1, 1, -1}, {-5, 1, -1}, {100000, 1, -1}};
    for (const auto& c : cases) {
        CTimeFieldType value;
        value.SetMinutes(c.minutes);
        EXPECT_EQ(value.m_bEmpty, c.empty) << c.minutes;
        EXPECT_EQ(value.m_nMinutes, c.held) << c.minutes;
    }
}

TEST(FieldValueSetters, EmptyPayloadsOfTheOtherKinds)
{
    CTextFieldType text;
    text.SetText("");
    EXPECT_FALSE(text.m_bEmpty) << "an empty text is still a value";

    CDateFieldType date;
    date.SetTriple(CPartialDate(2001, 0, 0));
    EXPECT_FALSE(date.m_bEmpty) << "a year alone is a date";
    date.SetTriple(CPartialDate(0, 5, 3));
    EXPECT_TRUE(date.m_bEmpty);
    EXPECT_EQ(date.m_date.m_nMonth, 5) << "the words are kept";
    // The argument is the member being written. If the setter takes it by reference, clearing
    // m_date before reading it would lose month 5 and day 3.
    date.SetTriple(date.m_date);
    EXPECT_EQ(date.m_date.m_nDay, 3) << "set from itself";

    CCurrencyFieldType money;
    CCurrencyAmount amount;
    amount.m_nValue = 1234;
    amount.m_bHasValue = TRUE;
    money.SetPair(amount);
    EXPECT_FALSE(money.m_bEmpty);
    amount.m_bHasValue = FALSE;
    money.SetPair(amount);
    EXPECT_TRUE(money.m_bEmpty);
    EXPECT_EQ(money.m_amount.m_nValue, 1234u);
}

TEST(FieldValueSetters, ClonesCompareByPayloadAndEmptiness)
{
    CTimeFieldType a;
    a.m_nFieldId = 437;
    a.SetMinutes(90);
    // Clone returns the base type and leaves ownership with the caller, hence the unique_ptr here
    // and the cast below.
    std::unique_ptr<CConfigObject> copy(a.Clone());
    EXPECT_TRUE(a.IsEqual(copy.get()));
    EXPECT_EQ(static_cast<CTimeFieldType*>(copy.get())->m_nFieldId, 437);
    CTimeFieldType b;
    EXPECT_FALSE(a.IsEqual(&b));
    CTimeFieldType c;
    // 2000 lies past 1439, so c is emptied by the setter, while b was never set; both must compare
    // alike.
    c.SetMinutes(2000);
    EXPECT_TRUE(b.IsEqual(&c)) << "two empty values are equal";
    CTextFieldType text;
    EXPECT_FALSE(b.IsEqual(&text)) << "another kind";

    CDateFieldType date;
    date.SetTriple(CPartialDate(2001, 2, 3));
    CString canonical;
    date.GetCanonicalText(canonical);
    EXPECT_STREQ(canonical, "2001/02/03");
}
