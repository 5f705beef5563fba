// Collecting the values of one import record: a field given twice for the same link keeps the later
// value in the earlier one's place, the same field for two links is two values, and accents go only
// when asked.

#include "interchange/import/ImportValues.h"

#include "store/schema/TextField.h"

#include <gtest/gtest.h>

namespace {

CFieldType* TextValue(int fieldId, const char* text)
{
    auto* value = new CTextFieldType;
    value->m_nFieldId = fieldId;
    value->SetText(text);
    return value;
}

CString TextOf(const CFieldType* value)
{
    return value ? static_cast<const CTextFieldType*>(value)->m_strText : CString("(none)");
}

TEST(ImportValues, ALaterValueOfTheSameFieldAndLinkTakesTheEarliersPlace)
{
    constexpr int kName = 15;
    constexpr int kFather = 27;
    constexpr int kMother = 28;
    CImportValues values;
    values.Add(TextValue(kName, "Pip"), 0, FALSE);
    values.Add(TextValue(kName, "Rex"), kFather, FALSE);
    values.Add(TextValue(kName, "Bella"), kMother, FALSE);
    values.Add(TextValue(kName, "Max"), kFather, FALSE);
    ASSERT_EQ(values.GetCount(), 3);
    EXPECT_EQ(TextOf(values.GetValue(1)), "Max");
    EXPECT_EQ(values.GetLink(1), kFather);
    EXPECT_EQ(TextOf(values.Find(kName, kMother)), "Bella");
    EXPECT_EQ(values.GetLinkIds(), (std::vector<int>{kFather, kMother}));
}

TEST(ImportValues, AccentsAreRemovedOnlyWhenAsked)
{
    CImportValues values;
    values.Add(TextValue(15, "Ren\xE9"), 0, FALSE);
    values.Add(TextValue(16, "C\xE6sar"), 0, TRUE);
    EXPECT_EQ(TextOf(values.Find(15, 0)), "Ren\xE9");
    EXPECT_EQ(TextOf(values.Find(16, 0)), "Caesar");
}

} // namespace
