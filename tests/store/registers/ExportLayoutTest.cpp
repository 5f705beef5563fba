/*
 * Checks the stored text of an export layout and the register's list of such layouts. The text is
 * a comma list led by a version letter from "a" to "d": later versions add items at the end,
 * reading fills what is lacking with defaults, and writing uses "d". Named items of the schema
 * become stock layouts in the list when the register sets up its defaults, without replacing a
 * layout the user has under the same name.
 */
#include "CommaTextLists.h"
#include "RegisterFixtures.h"

#include "persist/CommaText.h"
#include "store/registers/ExportLayout.h"
#include "store/registers/ExportLayoutListType.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/BuiltInItems.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Its values between double quotation marks, as spreadsheets read them back.
TEST(ExportLayout, DefaultLayoutOfOneFieldIsTheTenTextsOfTheNewestVersion)
{
    const LPCTSTR names[] = {"Name"};
    const std::vector<std::string> texts = CommaTexts(MakeExportLayoutFromFields(names, 1));
    ASSERT_EQ(10u, texts.size());
    // The order is version, other delimiter, other quote, field list, delimiter letter, quote
    // letter, headings, use of the export string, the string itself and removal of diacritics. The
    // field list is compared with itself here, because it is taken apart below.
    EXPECT_EQ((std::vector<std::string>{"d", ";", "", texts[3], "c", "d", "t", "f", "", "f"}), texts);
    const std::vector<std::string> fields = CommaTexts(texts[3].c_str());
    ASSERT_EQ(1u, fields.size());
    // Each entry of the field list is itself the text of a custom field item; "a0," is its encoded
    // empty argument list.
    EXPECT_EQ((std::vector<std::string>{"b", "Name", "a0,", "", ""}), CommaTexts(fields[0].c_str()));

    CExportLayout layout;
    ASSERT_TRUE(layout.FromText(MakeExportLayoutFromString("<Name>,<Born>")));
    EXPECT_TRUE(layout.m_bUseExportString);
    EXPECT_EQ("<Name>,<Born>", layout.m_strExportString);
    EXPECT_EQ(CExportLayout::kItemId, layout.m_nPictureKind);
}

TEST(ExportLayout, OlderVersionsKeepTheDefaultsOfWhatTheyLack)
{
    // A bare "x" is enough as a field, since reading a layout does not check the texts inside its
    // field list.
    const CString fields = CommaList({"x"});
    // Version "a" has six items and ends with the quote letter. "b" adds the headings flag, "c"
    // the flag for the export string and the string itself, and "d" the diacritics flag. The
    // values after the texts are what reading should give, so the TRUE headings of "a" are a
    // default.
    struct Case
    {
        std::vector<std::string> texts;
        // Flags are read from several letters: "N", "0" and "f" are off, "Y" and "T" are on.
        // useString has a third value, as "u" reads as 2, so it must not be treated as a plain yes
        // or no.
        BOOL headings, useString, removeDiacritics;
        const char* exportString;
    } cases[] = {
        {{"a", "|", "'", fields.GetString(), "o", "o"}, TRUE, FALSE, FALSE, ""},
        {{"b", "|", "'", fields.GetString(), "t", "s", "N"}, FALSE, FALSE, FALSE, ""},
        {{"c", "|", "'", fields.GetString(), "t", "d", "0", "Y", "<Name>"}, FALSE, TRUE, FALSE, "<Name>"},
        {{"d", "|", "'", fields.GetString(), "t", "d", "f", "u", "<Name>", "T"}, FALSE, 2, TRUE, "<Name>"},
    };
    for (const Case& c : cases) {
        CExportLayout layout;
        ASSERT_TRUE(layout.FromText(CommaList(c.texts))) << c.texts[0];
        // The other delimiter and quote are kept even when the letters choose something else, as
        // "t" and "s" do in the "b" row.
        EXPECT_EQ("|", layout.m_strOtherDelimiter);
        EXPECT_EQ("'", layout.m_strOtherQuote);
        ASSERT_EQ(1, layout.m_fields.GetSize());
        EXPECT_EQ(c.headings, layout.m_bHeadings) << c.texts[0];
        EXPECT_EQ(c.useString, layout.m_bUseExportString) << c.texts[0];
        EXPECT_EQ(c.removeDiacritics, layout.m_bRemoveDiacritics) << c.texts[0];
        EXPECT_EQ(c.exportString, layout.m_strExportString) << c.texts[0];

        // Written back always as the newest version, which reads back equal.
        CExportLayout again;
        ASSERT_TRUE(again.FromText(layout.ToText()));
        EXPECT_TRUE(again.IsEqual(&layout));
        EXPECT_EQ("d", CommaTexts(layout.ToText())[0]);
    }
}

TEST(ExportLayout, TextsThatDoNotReadAreRefused)
{
    const CString fields = CommaList({"x"});
    const std::vector<std::vector<std::string>> refused = {
        {"a", "|", "'", fields.GetString(), "o"},                         // too few for "a"
        {"b", "|", "'", fields.GetString(), "t", "s"},                    // "b" needs its heading flag
        {"e", "|", "'", fields.GetString(), "t", "s"},                    // no such version
        {"a", "|", "'", "zz", "t", "s"},                                  // the field list does not decode
        {"a", "|", "'", fields.GetString(), "x", "s"},                    // delimiter letter
        {"a", "|", "'", fields.GetString(), "t", "q"},                    // quote letter
        {"b", "|", "'", fields.GetString(), "t", "s", "maybe"},           // a flag of more than one letter
        {"d", "|", "'", fields.GetString(), "t", "s", "t", "t", "", "x"}, // a flag of another letter
    };
    for (const auto& texts : refused) {
        CExportLayout layout;
        EXPECT_FALSE(layout.FromText(CommaList(texts))) << texts.size() << texts[0];
    }
    CExportLayout layout;
    EXPECT_FALSE(layout.FromText("not a list"));
    // A refused text leaves the layout with the comma as its delimiter, as in a default layout.
    EXPECT_EQ(CExportLayout::kComma, layout.m_nDelimiter);
}

struct CLayoutType
{
    CLayoutType()
    {
        schema.AddTextField(kTestText, 0, "Name\nName\nName\nName\n20", "");
        const LPCTSTR names[] = {"Name"};
        // Only "Names" has FALSE as its last flag, and it is the one internal name found below.
        // Only "Scratch" has TRUE for the flag before it, and two of the three names are fixed.
        schema.AddNamedItem("Names", MakeExportLayoutFromFields(names, 1), FALSE, FALSE);
        schema.AddNamedItem("Everything", MakeExportLayoutFromString("<Name>"), FALSE, TRUE);
        schema.AddNamedItem("Scratch", "", TRUE, TRUE);
        schema.Finish();
        schema.m_nRecordTag = 0x9F;
        schema.m_nRecordVersion = 1;
        schema.m_pRecordClass = RUNTIME_CLASS(CTestRegisterRecord);
    }
    CRecordSchema schema;
};

const CRecordSchema& LayoutSchema()
{
    // Built on first use and kept until the program ends, so it outlives each register attached to
    // it.
    static CLayoutType type;
    return type.schema;
}

TEST(ExportLayoutList, StockLayoutsComeInWithTheLayoutItemId)
{
    CRegisterTable table;
    CRegister reg;
    reg.Attach(table, LayoutSchema());
    CConfigListType& list = reg.GetConfigList(CRegister::kExportLayouts);
    ASSERT_NE(nullptr, dynamic_cast<CExportLayoutListType*>(&list));
    EXPECT_EQ(RUNTIME_CLASS(CExportLayout), list.GetItemClass());
    EXPECT_EQ("Export Layouts", list.GetPluralName());

    // Set before the defaults, so that "Names" is already taken when the stock layouts come in.
    // Picture 3 tells the user's item from a stock one, which would carry kItemId.
    list.SetItem("Names", "my own", 3);
    reg.SetUpDefaults();
    EXPECT_EQ(3, list.GetCount());
    EXPECT_EQ(3, list.GetPicture("Names")); // the user's layout is kept
    EXPECT_EQ(CExportLayout::kItemId, list.GetPicture("Everything"));
    CExportLayout layout;
    EXPECT_TRUE(layout.LoadByName(list, "Everything"));
    EXPECT_TRUE(layout.m_bUseExportString);
    // Layout names are matched with their case.
    EXPECT_FALSE(layout.LoadByName(list, "everything"));

    CStringArray fixed, internal;
    list.GetFixedNames(fixed);
    list.GetInternalNames(internal);
    ASSERT_EQ(2, fixed.GetSize());
    ASSERT_EQ(1, internal.GetSize());
    EXPECT_EQ("Names", internal[0]);
}

} // namespace
