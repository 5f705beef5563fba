/*
 * Checks how imported text becomes a text field value under an option string of three
 * comma-separated parts: case conversion, split character and lookup table path. The first test
 * parses and rebuilds such strings on their own. The fixture's tests then run whole imports
 * against a schema with one multi-line and one one-line field, since the split applies to the
 * former and the lookup to the latter. The last test checks the wording that describes the same
 * options.
 */
#include "store/schema/TextField.h"

#include "persist/LookupTableCache.h"
#include "persist/ObjectOwnerArray.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextImportOptions.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

constexpr int kAddressField = 5;
constexpr int kImportNameField = 15;

TEST(TextImportOptions, ReadEveryPartWhateverTheText)
{
    struct Case
    {
        const char* text;
        int caseKind;
        const char* split;
        const char* lookup;
    };
    // A case number that is out of range or unreadable becomes 0, as in "9,," and "two,;,". The
    // lookup is whatever follows the second comma, so a path may hold commas itself.
    const Case cases[] = {
        {"3", 3, "", ""},
        {"9,,", 0, "", ""},
        {"-1,x", 0, "x", ""},
        {" 4 ,|", 4, "|", ""},
        {"0,|,C:\\a,b.txt", 0, "|", "C:\\a,b.txt"},
        {"", 0, "", ""},
        {"two,;,", 0, ";", ""},
    };
    for (const auto& c : cases) {
        CTextImportOptions options;
        // Filling the lookup first shows that Parse clears a part the text leaves out, as "3"
        // does.
        options.m_strLookup = "left over";
        options.Parse(c.text);
        EXPECT_EQ(options.m_nCase, c.caseKind) << c.text;
        EXPECT_STREQ(options.m_strSplit, c.split) << c.text;
        EXPECT_STREQ(options.m_strLookup, c.lookup) << c.text;
    }
    CTextImportOptions options;
    options.Parse("0,|,C:\\a,b.txt");
    options.m_nCase = 4;
    EXPECT_STREQ(options.Build(), "4,|,C:\\a,b.txt");
    EXPECT_STREQ(CTextImportOptions().Build(), kDefaultTextImportOptions);
}

class TextFieldImport : public ::testing::Test
{
protected:
    TextFieldImport()
    {
        schema.AddTextField(kAddressField, kFieldMultiLine, "Address\nAddress\nAddress\nAddress\n4", "");
        schema.AddTextField(kImportNameField, 0, "Name\nName\nName\nName\n4", "");
        schema.Finish();
    }
    // Loaded lookup tables are kept outside the fixture, so they are dropped here to keep one
    // test's tables from the next.
    ~TextFieldImport() override { FreeLookupTables(); }

    // The array owns the parsed value, so the text is returned as a copy. "(empty)" tells an unset
    // value from a set one without characters.
    CString Import(int fieldId, const char* text, const char* options)
    {
        CTextFieldType prototype;
        prototype.m_nFieldId = fieldId;
        CObjectOwnerArray values;
        EXPECT_EQ(prototype.ParseText(schema, text, options, values), 1);
        const auto* value = static_cast<const CTextFieldType*>(values.GetAt(0));
        EXPECT_EQ(value->m_nFieldId, fieldId);
        return value->m_bEmpty ? CString("(empty)") : value->m_strText;
    }
    CString Describe(int fieldId, const char* options)
    {
        CTextFieldType prototype;
        prototype.m_nFieldId = fieldId;
        CString text;
        prototype.DescribeFormat(text, options, schema);
        return text;
    }

    CRecordSchema schema;
};

TEST_F(TextFieldImport, ConvertsCaseAndSplitsMultiLineFields)
{
    EXPECT_STREQ(Import(kImportNameField, "smith JONES", "4,,"), "Smith Jones");
    EXPECT_STREQ(Import(kImportNameField, "smith JONES", "5,,"), "SMITH jones");
    EXPECT_STREQ(Import(kImportNameField, "smith JONES", "0,,"), "smith JONES");
    EXPECT_STREQ(Import(kImportNameField, "", "1,,"), "(empty)");
    // The space before Town is trimmed after the split, and the lines are joined with CR LF.
    EXPECT_STREQ(Import(kAddressField, "1 High St| Town", "0,|,"), "1 High St\r\nTown");
    EXPECT_STREQ(Import(kAddressField, "a||b", "1,|,"), "A\r\n\r\nB") << "empty lines are kept";
    EXPECT_STREQ(Import(kImportNameField, "1 High St| Town", "0,|,"), "1 High St| Town")
        << "a one-line field does not split";
}

TEST_F(TextFieldImport, TranslatesThroughTheLookupTableOfOneLineFieldsOnly)
{
    CScratchFolder scratch;
    const CString table = scratch.Write("colours,uk.txt", "Grey,Gray\r\nBLACK,Noir\r\n");
    const CString options = "1,," + table;
    // Conversion 1 turns "black" into "BLACK", which is the table's key. The result keeps the
    // table's own spelling, because nothing is converted after the lookup.
    EXPECT_STREQ(Import(kImportNameField, "black", options), "Noir") << "looked up after the case conversion";
    EXPECT_STREQ(Import(kImportNameField, "white", options), "WHITE");
    EXPECT_STREQ(Import(kAddressField, "black", options), "BLACK") << "a multi-line field keeps no lookup";
    // A table that cannot be read leaves the text as it is, and the import still yields its value.
    EXPECT_STREQ(Import(kImportNameField, "grey", "0,,/no/such/table.txt"), "grey");
}

TEST_F(TextFieldImport, DescribesOnlyWhatTheFieldUses)
{
    EXPECT_STREQ(Describe(kImportNameField, "0,,"), "");
    EXPECT_STREQ(Describe(kImportNameField, "3"), "make Sentence case.");
    // The split character is given but not described, because a one-line field ignores it.
    EXPECT_STREQ(Describe(kImportNameField, "1,|,t.txt"), "make UPPER CASE, lookup via t.txt");
    EXPECT_STREQ(Describe(kImportNameField, "0,,t.txt"), "lookup via t.txt");
    EXPECT_STREQ(Describe(kAddressField, "5,|,t.txt"), "tOGGLE cASE, multiline split at |");
    EXPECT_STREQ(Describe(kAddressField, "0,,t.txt"), "");

    CTextFieldType prototype;
    CString format;
    prototype.GetDefaultFormat(format, schema);
    EXPECT_STREQ(format, "0,,");
}

} // namespace
