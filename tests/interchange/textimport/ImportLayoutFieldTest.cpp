// Import layout fields: their stored text, the check of their ids against the record types, their
// positions, display texts and the duplicate check of a list.

#include "interchange/textimport/ImportLayoutField.h"

#include "persist/IdArray.h"
#include "records/animals/AnimalFields.h"
#include "records/contacts/ContactFields.h"
#include "store/registers/Register.h"
#include "tests/interchange/import/ImportFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace animal_fields;

class ImportLayoutFieldTest : public ::testing::Test
{
protected:
    std::unique_ptr<CImportLayoutField> Parse(LPCTSTR text)
    {
        CIdArray ids;
        GetImportableFieldIds(ids, m_db.Animals());
        return ParseImportLayoutField(text, m_db.Animals(), ids);
    }
    CImportLayoutFields ParseAll(std::initializer_list<LPCTSTR> texts)
    {
        CImportLayoutFields fields;
        for (LPCTSTR text : texts) {
            fields.push_back(Parse(text));
            EXPECT_TRUE(fields.back()) << text;
        }
        return fields;
    }

    CImportDatabase m_db;
};

TEST(ImportLayoutField, StoredTextKeepsOptionsWithTheirSemicolons)
{
    CImportLayoutField field;
    field.Reset();
    EXPECT_EQ("+;0;0;1;1;", field.ToText());
    field.m_nFieldId = 7;
    field.m_nWidth = 4;
    field.m_nColumn = 10;
    field.m_strOptions = "x;y";
    EXPECT_EQ("+;7;0;4;10;x;y", field.ToText());
    field.m_strTag = "NAME";
    EXPECT_EQ("+NAME;7;0;4;10;x;y", field.ToText());
}

TEST(ImportLayoutField, PositionsEndByColumn2047)
{
    struct Case
    {
        int column, width;
        BOOL valid;
    } cases[] = {{2047, 1, TRUE},  {1, 1024, TRUE},    {0, 1, FALSE},      {1, 0, FALSE},
                 {1, 1025, FALSE}, {1500, 600, FALSE}, {1024, 1024, TRUE}, {-5, 3, FALSE}};
    for (const Case& c : cases) {
        CImportLayoutField field;
        field.m_nColumn = c.column;
        field.m_nWidth = c.width;
        EXPECT_EQ(c.valid, field.IsPositionValid()) << c.column << "/" << c.width;
    }
}

TEST_F(ImportLayoutFieldTest, TextsReadBackAndAreCheckedAgainstTheRecordTypes)
{
    auto name = Parse("+;15;0;20;3;0,,");
    ASSERT_TRUE(name);
    EXPECT_EQ(kName, name->m_nFieldId);
    EXPECT_EQ(20, name->m_nWidth);
    EXPECT_EQ(3, name->m_nColumn);
    EXPECT_EQ("0,,", name->m_strOptions);
    ASSERT_TRUE(name->m_pType);
    EXPECT_EQ(kName, name->m_pType->m_nFieldId);

    auto old = Parse("15;0;1;1;");
    ASSERT_TRUE(old);
    EXPECT_EQ("", old->m_strTag);
    auto tagged = Parse("+NAME;15;0;1;1;");
    ASSERT_TRUE(tagged);
    EXPECT_EQ("NAME", tagged->m_strTag);

    auto ignore = Parse("+;1;0;1;1;");
    ASSERT_TRUE(ignore);
    EXPECT_TRUE(ignore->m_pType->IsKindOf(RUNTIME_CLASS(CIgnoreFieldType)));

    // The breeder's surname through the breeder link.
    auto breeder = Parse("+;25;96;1;1;");
    ASSERT_TRUE(breeder);
    EXPECT_EQ(contact_fields::kSurname, breeder->m_pType->m_nFieldId);

    const LPCTSTR refused[] = {
        "",              // nothing
        "+15;0;1;1;",    // the tag never ends... the numbers are short
        "+;15;0;1;",     // a number missing
        "+;15;x;1;1;",   // not a number
        "+;1;5;1;1;",    // a subfield for the ignored field
        "+;15;96;1;1;",  // a subfield for a field that is no link
        "+;0;0;1;1;",    // no field
        "+;481;0;1;1;",  // beyond the field table
        "+;25;0;1;1;",   // a link without its linked field
        "+;25;999;1;1;", // a linked field beyond the table
        "+;27;27;1;1;",  // the father's own father: a link of the linked type
        "+;+;15;0;1;1;", // a tag holding the plus sign of another
    };
    for (LPCTSTR text : refused)
        EXPECT_FALSE(Parse(text)) << text;
}

TEST_F(ImportLayoutFieldTest, DisplayTextsNameTheFieldAndWhatTheLayoutSays)
{
    CRegister& animals = m_db.Animals();
    auto name = Parse("+;15;0;20;3;0,,");
    ASSERT_TRUE(name);
    const CString label = animals.GetFieldColumnLabel(kName);
    EXPECT_EQ(label, name->GetDisplayText(CImportLayoutField::kFixedWidth, animals, TRUE));
    EXPECT_EQ(label + ", Column 3, Width 20",
              name->GetDisplayText(CImportLayoutField::kFixedWidth, animals, FALSE));
    name->m_nColumn = 0;
    EXPECT_EQ(label + "*** Column/Width not set ***",
              name->GetDisplayText(CImportLayoutField::kFixedWidth, animals, FALSE));
    name->m_strTag = "NAME";
    EXPECT_EQ(label + ", tag=NAME", name->GetDisplayText(CImportLayoutField::kTagMode, animals, FALSE));

    auto ignore = Parse("+;1;0;1;1;");
    EXPECT_EQ("Ignore Field", ignore->GetDisplayText(0, animals, FALSE));

    // The sire's name: a link into the animals' own record type.
    auto sire = Parse("+;27;15;1;1;");
    ASSERT_TRUE(sire);
    EXPECT_EQ(animals.GetFieldColumnLabel(kFather) + ", " + label, sire->GetDisplayText(0, animals, TRUE));

    auto breeder = Parse("+;25;96;1;1;");
    CRegister& contacts = m_db.Contacts();
    EXPECT_EQ(animals.GetFieldColumnLabel(kBreeder) + ", " +
                  contacts.GetFieldColumnLabel(contact_fields::kSurname),
              breeder->GetDisplayText(0, animals, TRUE));
}

TEST_F(ImportLayoutFieldTest, ListCheckFindsFieldsFilledTwice)
{
    CRegister& animals = m_db.Animals();
    EXPECT_EQ("No import fields were specified.", CheckImportFieldList({}, animals));
    EXPECT_EQ("", CheckImportFieldList(ParseAll({"+;1;0;1;1;", "+;1;0;1;1;"}), animals));
    EXPECT_EQ("", CheckImportFieldList(
                      ParseAll({"+;15;0;1;1;", "+;25;96;1;1;", "+;25;95;1;1;", "+;24;96;1;1;"}), animals));

    CString twice;
    twice.Format("Duplicate field detected - %s.", LPCTSTR(animals.GetFieldColumnLabel(kName)));
    EXPECT_EQ(twice, CheckImportFieldList(ParseAll({"+;15;0;1;1;", "+;1;0;1;1;", "+;15;0;5;1;"}), animals));
    CString linked;
    linked.Format("Duplicate field detected - %s:%s.", LPCTSTR(animals.GetFieldColumnLabel(kBreeder)),
                  LPCTSTR(m_db.Contacts().GetFieldColumnLabel(contact_fields::kSurname)));
    EXPECT_EQ(linked, CheckImportFieldList(ParseAll({"+;25;96;1;1;", "+;25;96;3;1;"}), animals));
    // A titled name fills the name, which another column fills too.
    CString titled;
    titled.Format("Duplicate field detected - %s.", LPCTSTR(animals.GetFieldColumnLabel(kName)));
    EXPECT_EQ(titled, CheckImportFieldList(ParseAll({"+;15;0;1;1;", "+;331;0;1;1;"}), animals));
}

TEST_F(ImportLayoutFieldTest, CopiesCarryTheirOwnType)
{
    auto name = Parse("+T;15;0;20;3;1,,");
    ASSERT_TRUE(name);
    std::unique_ptr<CImportLayoutField> copy(static_cast<CImportLayoutField*>(name->Clone()));
    EXPECT_TRUE(copy->IsEqual(name.get()));
    ASSERT_TRUE(copy->m_pType);
    EXPECT_NE(copy->m_pType.get(), name->m_pType.get());
    copy->m_strOptions = "2,,";
    EXPECT_FALSE(copy->IsEqual(name.get()));
}

} // namespace
