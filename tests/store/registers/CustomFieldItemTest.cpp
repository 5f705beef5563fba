/*
 * Checks an output field that is either a named field with arguments or a free markup text,
 * together with its heading. Its stored text is a comma list that starts with a version letter,
 * and the arguments are a comma list nested inside it. The tests pack such lists by hand to
 * compare them with what the item writes and to feed it older and damaged ones.
 */
#include "store/registers/CustomFieldItem.h"

#include "RegisterFixtures.h"
#include "persist/CommaText.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

CString Packed(std::initializer_list<const char*> items)
{
    CStringArray list;
    for (const char* item : items)
        list.Add(item);
    return EncodeStringList(list);
}

TEST(CustomFieldItem, FieldWithHeadingRoundTripsItemByItem)
{
    CRegisterTable table;
    CRegister reg;
    reg.Attach(table, TestRegisterSchema());
    CCustomFieldItem item;
    item.m_strName = "DateOfBirth";
    item.m_strLabel = "Born";
    // An item without arguments stores the encoded form of an empty list, not an empty text. The
    // last item is the free markup, unused here.
    EXPECT_EQ(item.ToText(),
              Packed({"b", "DateOfBirth", LPCTSTR(EncodeStringList(CStringArray())), "Born", ""}));
    CCustomFieldItem read;
    ASSERT_TRUE(read.FromText(item.ToText()));
    EXPECT_TRUE(read.IsEqual(&item));
    EXPECT_EQ(read.ToText(), item.ToText());
    EXPECT_EQ(read.GetOutputMarkup(), "<DateOfBirth>");
    EXPECT_EQ(read.GetHeading(reg), "Born");
    EXPECT_EQ(read.GetChosenText(reg), "Custom ('Born')");
    EXPECT_EQ(read.GetChosenText2(reg), read.GetChosenText(reg));

    // The clone belongs to the caller, so the unique_ptr deletes it.
    std::unique_ptr<CConfigObject> copy(item.Clone());
    EXPECT_TRUE(copy->IsEqual(&item));
    // Only the options differ now, which shows that they count in the comparison.
    read.m_options.Add("6");
    EXPECT_FALSE(read.IsEqual(&item));
}

TEST(CustomFieldItem, ArgumentsFollowTheNameInTheSpecAndTheMarkup)
{
    CCustomFieldItem item;
    item.m_strName = "InbreedingCoefficient";
    item.m_options.Add("6");
    item.m_options.Add("8");
    EXPECT_EQ(item.GetFieldSpec(), "InbreedingCoefficient,6,8");
    EXPECT_EQ(item.GetOutputMarkup(), "<InbreedingCoefficient,6,8>");
    CCustomFieldItem text;
    // With a free markup text set, that text is returned as it stands, and no name is put between
    // angle brackets.
    text.m_strOutput = "<Name> (<Sex>)";
    EXPECT_EQ(text.GetOutputMarkup(), "<Name> (<Sex>)");
}

TEST(CustomFieldItem, OlderAndDamagedTexts)
{
    CCustomFieldItem item;
    // Version "a" ends after the arguments, so the heading reads as empty.
    ASSERT_TRUE(item.FromText(Packed({"a", "Cnt", Packed({"x"})})));
    EXPECT_EQ(item.m_strName, "Cnt");
    EXPECT_EQ(item.m_options.GetSize(), 1);
    EXPECT_EQ(item.m_strLabel, "");
    for (const CString& bad : {Packed({"b", "Cnt", "", "Born"}), Packed({"a", "Cnt", "", ""}),
                               Packed({"c", "Cnt", "", "Born", ""}), CString()}) {
        EXPECT_FALSE(item.FromText(bad)) << bad;
        // The item still held "Cnt" when the first of these was tried, so a refused text clears
        // the name instead of leaving the earlier one.
        EXPECT_EQ(item.m_strName, "");
    }
}

TEST(CustomFieldItem, DefaultHeadingsFromTheFieldElseCustom)
{
    CRegisterTable table;
    CRegister reg;
    reg.Attach(table, TestRegisterSchema());
    EXPECT_EQ(GetDefaultFieldLabel("Cnt", reg), reg.GetFieldColumnLabel(kTestNumber));
    // A name in other case still gets some heading; which one is left open here.
    EXPECT_FALSE(GetDefaultFieldLabel("cnt", reg).IsEmpty());
    EXPECT_EQ(GetDefaultFieldLabel("NoSuchField", reg), "Custom");
    CCustomFieldItem text;
    text.m_strOutput = "<Name>";
    EXPECT_EQ(text.GetAvailableText(reg), "Custom");
    EXPECT_EQ(text.GetHeading(reg), "Custom");
    // No dialog is installed without the window half.
    EXPECT_FALSE(text.Edit(reg, nullptr));
}

} // namespace
