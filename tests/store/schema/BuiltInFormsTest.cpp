/*
 * Checks how CRecordSchema turns short definition texts into built-in forms and how it hands these
 * out afterwards. A text holds parts split by semicolons, each with up to six fields split by
 * colons, and DefineFromText makes one form of each part. The forms can then be found by kind and
 * name, given titles and offered to a form list. FillFormList passes over forms without a title,
 * so titles must be set before it runs. Further tests cover the name lists of layouts, the help
 * texts of form categories and the lookup of form types.
 */
#include "store/schema/RecordSchema.h"

#include "store/schema/FormList.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CDocumentFormType : public CFormType
{
    DECLARE_DYNAMIC(CDocumentFormType)
public:
    explicit CDocumentFormType(LPCTSTR name, LPCTSTR titlePrefix = "")
    {
        m_strName = name;
        // Goes before a form's title with a dash between; left blank, the title stands alone.
        m_strTitlePrefix = titlePrefix;
    }
    int GetKind() const override { return kFormKindDocument; }
    CConfigItem* CreateForm() const override { return nullptr; } // these tests make no form
    void SettleDefaultTemplate() override
    {
        // Counted even when the name is already set, so a test can see how often the schema asked
        // for the default.
        ++m_nSettled;
        if (m_strDefaultTemplateName.IsEmpty()) m_strDefaultTemplateName = "Standard";
    }
    int m_nSettled = 0;
};
IMPLEMENT_DYNAMIC(CDocumentFormType, CFormType)

class CTextFormType : public CDocumentFormType
{
    // Without a runtime class of its own this type would report that of CDocumentFormType, and
    // code that compares classes could not tell the two apart.
    DECLARE_DYNAMIC(CTextFormType)
public:
    using CDocumentFormType::CDocumentFormType;
    int GetKind() const override { return kFormKindText; }
};
IMPLEMENT_DYNAMIC(CTextFormType, CDocumentFormType)

std::vector<std::string> Names(const CStringArray& names)
{
    std::vector<std::string> out;
    for (const CString& name : names)
        out.push_back(name.GetString());
    return out;
}

using Strings = std::vector<std::string>;

TEST(BuiltInForms, EntryTextsDescribeTheForms)
{
    CRecordSchema schema;
    CDocumentFormType certificate("Pedigree"), details("Record Details");
    // Set beforehand to show that a default already chosen is kept: template 9, defined below,
    // does not replace the 3.
    details.m_nDefaultTemplateNumber = 3;

    // The last argument decides how many forms come out. A blank text gives one, a null gives none
    // but still records the template, and the text with two semicolons outside parentheses gives
    // three.
    schema.DefineFromText(certificate, 7, "Certificate", "");
    schema.DefineFromText(certificate, 8, "Unlisted", nullptr);
    schema.DefineFromText(details, 9, "", "Admin;Long: - Long:(a;b):5:extra:Title;");

    // One from "Certificate", none from "Unlisted" and three from the template of Record Details.
    ASSERT_EQ(schema.GetBuiltInFormCount(kFormKindDocument), 4);
    // An empty entry text: one form, named by the type and the template, in the second list only.
    const CBuiltInForm& first = schema.GetBuiltInForm(kFormKindDocument, 0);
    EXPECT_EQ(first.m_strName, "Pedigree - Certificate");
    EXPECT_EQ(first.m_strFormTypeName, "Pedigree");
    EXPECT_EQ(first.m_strTemplateName, "Standard") << "the type's default template";
    EXPECT_EQ(first.m_nTemplateNumber, 7);
    EXPECT_EQ(certificate.m_nSettled, 1);
    EXPECT_EQ(certificate.m_nDefaultTemplateNumber, 7) << "the first template becomes the default";
    EXPECT_EQ(details.m_nDefaultTemplateNumber, 3);
    EXPECT_TRUE(schema.m_builtInFirstNames[kFormKindDocument].IsEmpty());

    // A part of one field is template and label; separators inside parentheses stay in the field.
    const CBuiltInForm& admin = schema.GetBuiltInForm(kFormKindDocument, 1);
    EXPECT_EQ(admin.m_strName, "Record Details - Admin");
    EXPECT_EQ(admin.m_strTemplateName, "Admin");
    const CBuiltInForm& full = schema.GetBuiltInForm(kFormKindDocument, 2);
    // A name is the type, " - ", the template name passed to DefineFromText and the label of the
    // part. Here the template name is blank and the label is " - Long", hence the two spaces in a
    // row. The fields after the label are the option, the flags, the extra text and the title.
    EXPECT_EQ(full.m_strName, "Record Details -  - Long");
    EXPECT_EQ(full.m_strTemplateName, "Long");
    EXPECT_EQ(full.m_strOption, "(a;b)");
    EXPECT_EQ(full.m_dwAvailability, 5u);
    EXPECT_EQ(full.m_strExtra, "extra");
    EXPECT_EQ(full.m_strTitle, "Title");
    // The empty last part is a form too.
    EXPECT_EQ(schema.GetBuiltInForm(kFormKindDocument, 3).m_strName, "Record Details - ");
    EXPECT_EQ(Names(schema.m_builtInSecondNames[kFormKindDocument]),
              (Strings{"Pedigree - Certificate", "Record Details - Admin", "Record Details -  - Long",
                       "Record Details - "}));

    CDWordArray numbers;
    CStringArray names;
    // A leftover that GetTemplatesOfType must clear: the size below is 3, not 4.
    numbers.Add(99);
    schema.GetTemplatesOfType(certificate, numbers, names);
    EXPECT_EQ(numbers.GetSize(), 3) << "both types are of one class";
    // "Unlisted" made no form, yet it is found as a template.
    EXPECT_EQ(Names(names), (Strings{"Certificate", "Unlisted", ""}));
    // No template was defined with this class, so the three numbers from the call before must go
    // as well.
    CTextFormType text("Text");
    schema.GetTemplatesOfType(text, numbers, names);
    EXPECT_TRUE(numbers.IsEmpty());

    EXPECT_NE(schema.FindBuiltInForm(kFormKindDocument, "Record Details - Admin"), nullptr);
    // Names are compared with case, and a form is found only under its own kind.
    EXPECT_EQ(schema.FindBuiltInForm(kFormKindDocument, "record details - admin"), nullptr);
    EXPECT_EQ(schema.FindBuiltInForm(kFormKindText, "Record Details - Admin"), nullptr);
}

TEST(BuiltInForms, FlagsOfAnEntryThatAreNoNumberAreZero)
{
    CRecordSchema schema;
    CDocumentFormType type("T");
    // The flags are the fourth field. Both "x7" and "-1" are refused as a whole and become 0, so
    // the digit in "x7" is not picked out; 256 is read as it stands.
    schema.DefineFromText(type, 1, "N", "a:b:c:x7;a:b:c:-1;a:b:c:256");
    EXPECT_EQ(schema.GetBuiltInForm(kFormKindDocument, 0).m_dwAvailability, 0u);
    EXPECT_EQ(schema.GetBuiltInForm(kFormKindDocument, 1).m_dwAvailability, 0u);
    EXPECT_EQ(schema.GetBuiltInForm(kFormKindDocument, 2).m_dwAvailability, 256u);
}

TEST(BuiltInForms, TitlesSetByNameOnly)
{
    CRecordSchema schema;
    CDocumentFormType invoice("Invoice", "Invoice");
    schema.AddBuiltInForm(kFormKindDocument, "Invoice - Sample", "Invoice", "Sample", 1, "", 0, FALSE, FALSE,
                          "", "");
    // A known name set in advance, so that the checks below can tell an untouched default from a
    // changed one.
    schema.SetDefaultFormName(kFormKindDocument, "Before");

    // No form has this name, so the TRUE has no effect either: the default form name stays as it
    // was.
    schema.SetBuiltInFormTitle(invoice, "Invoice - Missing", "Sample Invoice", TRUE);
    EXPECT_EQ(schema.GetBuiltInForm(kFormKindDocument, 0).m_strTitle, "");
    EXPECT_EQ(schema.GetDefaultFormName(kFormKindDocument), "Before");

    // The type has the title prefix "Invoice", so "Sample Invoice" becomes "Invoice - Sample
    // Invoice". FALSE leaves the default form name alone.
    schema.SetBuiltInFormTitle(invoice, "Invoice - Sample", "Sample Invoice", FALSE);
    EXPECT_EQ(schema.GetBuiltInForm(kFormKindDocument, 0).m_strTitle, "Invoice - Sample Invoice");
    EXPECT_EQ(schema.GetDefaultFormName(kFormKindDocument), "Before");

    CDocumentFormType details("Record Details");
    schema.AddBuiltInForm(kFormKindDocument, "All", "Record Details", "All", 2, "", 0, TRUE, TRUE, "", "");
    // With TRUE the default becomes the new title, "All Details", and not the form's name, "All".
    schema.SetBuiltInFormTitle(details, "All", "All Details", TRUE);
    EXPECT_EQ(schema.GetBuiltInForm(kFormKindDocument, 1).m_strTitle, "All Details") << "no prefix, no dash";
    EXPECT_EQ(schema.GetDefaultFormName(kFormKindDocument), "All Details");
    EXPECT_EQ(Names(schema.m_builtInFirstNames[kFormKindDocument]), (Strings{"Invoice - Sample"}));
}

TEST(BuiltInForms, AvailabilityFollowsTheWindowsLevel)
{
    // Pairs on either side of each limit fix it exactly: 0x100 needs level 2, 0x200 level 5 and
    // 0x400 level 7. The flags 0x4 and 0x20000 hide an item even at level 7, while 0x1 does not
    // restrict it. With 0x700 all three limits apply, and level 7 meets them.
    const struct
    {
        DWORD flags;
        int level;
        bool available;
    } cases[] = {
        {0, 0, true},      {0x100, 0, false},   {0x100, 1, false}, {0x100, 2, true},
        {0x200, 4, false}, {0x200, 5, true},    {0x400, 6, false}, {0x400, 7, true},
        {0x4, 7, false},   {0x20000, 7, false}, {0x1, 0, true},    {0x700, 7, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bool(IsBuiltInItemAvailable(c.flags, c.level)), c.available)
            << std::hex << c.flags << " " << c.level;
    // On Linux the level is that of the newest Windows: only the hiding flags hide an item.
    EXPECT_TRUE(IsBuiltInItemAvailable(0x700));
    EXPECT_FALSE(IsBuiltInItemAvailable(0x4));
    EXPECT_FALSE(IsBuiltInItemAvailable(0x20000));
}

TEST(BuiltInForms, CataloguesListNames)
{
    CRecordSchema schema;
    // A null and a blank grouping both give the plain name, so the third call meets the entry of
    // the first and replaces its text. In "~Breed~" the marks are dropped and the term is put in
    // lower case.
    schema.AddGroupedByText("Main Details", nullptr, "v1", TRUE, FALSE);
    schema.AddGroupedByText("Main Details", "~Breed~", "v2", TRUE, FALSE);
    schema.AddGroupedByText("Main Details", "", "v3", TRUE, FALSE);
    EXPECT_EQ(Names(schema.m_reportLayouts.m_secondNames),
              (Strings{"Main Details", "Main Details, grouped by breed"}));
    EXPECT_TRUE(schema.m_reportLayouts.m_firstNames.IsEmpty());
    EXPECT_EQ(*schema.m_reportLayouts.m_items.PLookup("Main Details"), "v3") << "replaced, not listed again";

    // The first flag picks the list: TRUE the second names, FALSE the first names. With the last
    // flag TRUE, "CustomSample" is listed as "Sample" but keeps its full name as key. The third
    // call overwrites the text of "Sample" and adds the name to the other list, so three listings
    // stand for two items.
    schema.AddNamedItem("Sample", "a", TRUE, FALSE);
    schema.AddNamedItem("CustomSample", "b", TRUE, TRUE);
    schema.AddNamedItem("Sample", "c", FALSE, FALSE);
    EXPECT_EQ(Names(schema.m_exportLayouts.m_secondNames), (Strings{"Sample", "Sample"}));
    EXPECT_EQ(Names(schema.m_exportLayouts.m_firstNames), (Strings{"Sample"}));
    EXPECT_EQ(*schema.m_exportLayouts.m_items.PLookup("Sample"), "c");
    EXPECT_EQ(schema.m_exportLayouts.m_items.GetCount(), 2);
    EXPECT_TRUE(schema.m_decodingFormats.m_items.IsEmpty());
}

TEST(BuiltInForms, CategoryHelpTextsKeepTheOrderOfTheirNames)
{
    CRecordSchema schema;
    // The last argument picks the standard help: 1 advises copying a sample, 0 tells of the sample
    // forms on the menus and 2 adds nothing. A help text given here comes first, with a blank line
    // before the standard one; null and "" both mean there is none.
    schema.AddFormCategory("Stud Card", "Stud Cards", nullptr, 1);
    schema.AddFormCategory("Show Entry Form", "Show Entry Forms", "", 0);
    schema.AddFormCategory("Registration Form", "Registration Forms", "Made from ~mating~ records.", 0);
    schema.AddFormCategory("Other", "Others", "Just this.", 2);
    ASSERT_EQ(schema.GetFormCategoryCount(), 4);

    // The names in the order they appear in a text.
    auto order = [](const CString& text, std::vector<std::string> names) {
        std::vector<std::string> found;
        for (int at = 0; at < text.GetLength(); ++at) {
            // The first name that fits wins, so callers must put a plural before its singular.
            // Otherwise "stud cards" would be counted as "stud card".
            for (const std::string& name : names) {
                if (std::string(text.GetString() + at).rfind(name, 0) == 0) {
                    found.push_back(name);
                    // Moves to the last character of the match, and the loop then steps past it,
                    // so no part of a match is searched again.
                    at += int(name.size()) - 1;
                    break;
                }
            }
        }
        return found;
    };
    CString singular, plural, help;
    schema.GetFormCategory(0, &singular, &plural, &help);
    EXPECT_EQ(singular, "Stud Card");
    EXPECT_EQ(
        help.Find("The recommended way to add a new stud card is to make a copy of one of the sample stud "
                  "cards, and then "),
        0);
    // Upper and lower case are listed as separate names, so this checks the capitals as well as
    // the choice of singular or plural at each place.
    EXPECT_EQ(order(help, {"Stud Cards", "stud cards", "Stud Card", "stud card"}),
              (Strings{"stud card", "stud cards", "stud card", "Stud Card", "stud cards", "stud card",
                       "stud card"}));

    // Null is accepted for the texts the caller does not want.
    schema.GetFormCategory(1, nullptr, nullptr, &help);
    EXPECT_EQ(
        help.Find("What you initially see on these menus are sample show entry forms. However, you can add "
                  "your own forms"),
        0);
    EXPECT_EQ(order(help, {"Show Entry Forms", "show entry forms"}),
              (Strings{"show entry forms", "show entry forms", "Show Entry Forms", "Show Entry Forms",
                       "show entry forms"}));
    EXPECT_EQ(help.Find('~'), -1) << "terms are substituted";

    schema.GetFormCategory(2, nullptr, nullptr, &help);
    EXPECT_EQ(help.Find("Made from mating records.\n\nWhat you initially see"), 0);
    schema.GetFormCategory(3, nullptr, nullptr, &help);
    EXPECT_EQ(help, "Just this.");
}

// A form list that makes a text of its own for each built-in form.
class CTestFormList : public CFormList
{
public:
    explicit CTestFormList(int kind) : m_nKind(kind) {}
    int GetKind() const override { return m_nKind; }
    void SupplyBuiltInForm(const CBuiltInForm& form, CObject*& object, CString& text) override
    {
        // Points at a member of this list, so whoever receives it must not delete it. The test
        // knows the object by its address.
        object = &m_object;
        text = "made from " + form.m_strName;
    }
    int m_nKind;
    CDWordArray m_object;
};

TEST(BuiltInForms, FormListsTakeAvailableFormsOnce)
{
    CRecordSchema schema;
    // Only A gets into the document list. B has no title, C is hidden by its flag, D repeats a
    // title already taken and E is of another kind.
    schema.AddBuiltInForm(kFormKindDocument, "A", "T", "t", 1, "", 0, FALSE, FALSE, "", "Title A");
    schema.AddBuiltInForm(kFormKindDocument, "B", "T", "t", 1, "", 0, FALSE, FALSE, "", "");
    schema.AddBuiltInForm(kFormKindDocument, "C", "T", "t", 1, "", 0x4, FALSE, FALSE, "", "Title C");
    schema.AddBuiltInForm(kFormKindDocument, "D", "T", "t", 1, "", 0, FALSE, FALSE, "", "Title A");
    schema.AddBuiltInForm(kFormKindText, "E", "T", "t", 1, "", 0, FALSE, FALSE, "", "Title E");
    CDWordArray templateObject;
    // Of these only "Template 1" is added. The others are of the wrong kind, named like a form
    // already in the list, hidden by 0x20000 or without a name.
    const CTemplateTableEntry table[] = {
        {"Shown", "text 1", &templateObject, kFormKindDocument, "Template 1", 0},
        {"Shown", "text 2", nullptr, kFormKindText, "Template 2", 0},
        {"Shown", "text 3", nullptr, kFormKindDocument, "Title A", 0},
        {"Shown", "text 4", nullptr, kFormKindDocument, "Template 4", 0x20000},
        {"Shown", "text 5", nullptr, kFormKindDocument, "", 0},
    };
    // The schema keeps a pointer to the array and does not copy it, as the address check below
    // shows, so the array must last as long as the schema uses it.
    schema.SetTemplateTable(table, 5);

    CTestFormList list(kFormKindDocument);
    schema.FillFormList(list);
    EXPECT_EQ(list.m_texts.GetCount(), 2);
    EXPECT_EQ(*list.m_texts.PLookup("Title A"), "made from A");
    EXPECT_EQ(*list.m_objects.PLookup("Title A"), &list.m_object);
    // The entry brings an object, and its "text 1" is not passed on.
    EXPECT_EQ(*list.m_texts.PLookup("Template 1"), "");
    EXPECT_EQ(*list.m_objects.PLookup("Template 1"), &templateObject);

    // Counting and indexing go by kind alone, so hidden and nameless entries are included. The
    // document entries are table rows 0, 2, 3 and 4; index 1 is therefore row 2, and "Template 4"
    // has index 2, not 3.
    EXPECT_EQ(schema.CountTemplateTableEntries(kFormKindDocument), 4);
    EXPECT_EQ(schema.CountTemplateTableEntries(kFormKindHtml), 0);
    EXPECT_EQ(schema.GetTemplateTableEntry(kFormKindDocument, 1), &table[2]);
    EXPECT_EQ(schema.GetTemplateTableEntry(kFormKindDocument, 4), nullptr);
    EXPECT_EQ(schema.FindTemplateTableEntry(kFormKindDocument, "Template 4"), 2);
    EXPECT_EQ(schema.FindTemplateTableEntry(kFormKindText, "Template 1"), -1);
    EXPECT_EQ(schema.GetBuiltInTemplateText(kFormKindText, "Template 2"), "text 2");
    EXPECT_EQ(schema.GetBuiltInTemplateText(kFormKindText, "Nothing"), "");

    CRecordSchema none;
    EXPECT_EQ(none.CountTemplateTableEntries(kFormKindDocument), 0);
}

TEST(BuiltInForms, FormTypesAreFoundByKindAndName)
{
    CRecordSchema schema;
    // Two types share one name and differ in kind, so the name alone would not settle which is
    // meant.
    auto* pedigree = new CDocumentFormType("Pedigree");
    auto* text = new CTextFormType("Pedigree");
    schema.RegisterItemByKind(pedigree);
    schema.RegisterItemByKind(text);
    EXPECT_EQ(schema.FindFormType(kFormKindDocument, "Pedigree"), pedigree);
    EXPECT_EQ(schema.FindFormType(kFormKindText, "Pedigree"), text);
    // Asking again must give the same type as the first lookup did.
    EXPECT_EQ(schema.FindFormType(kFormKindText, "Pedigree"), text);
    EXPECT_EQ(schema.FindFormType(kFormKindHtml, "Pedigree"), nullptr);
    EXPECT_EQ(schema.FindFormType(kFormKindDocument, "pedigree"), nullptr);
    // A kind with no types registered gives null, like an unknown name.
    EXPECT_EQ(schema.FindFormType(7, "Pedigree"), nullptr);
}

TEST(BuiltInForms, EntryTextBuilders)
{
    EXPECT_EQ(BuildDefinitionText("Admin", nullptr, "", 256, "x", "Title"), "Admin:::256:x:Title");
    // Nulls become blank fields, but the five colons and the number are still written, so each
    // field keeps its position for the reader.
    EXPECT_EQ(BuildDefinitionText(nullptr, nullptr, nullptr, 0, nullptr, nullptr), ":::0::");
    // Blank parts are kept, which matters because DefineFromText makes a form of a blank part too.
    EXPECT_EQ(JoinWithSemicolons({"a:b", "", "c"}), "a:b;;c");
    EXPECT_EQ(JoinWithSemicolons({}), "");

    // What the builders write, the entry text reader reads back.
    CRecordSchema schema;
    CDocumentFormType type("T");
    schema.DefineFromText(
        type, 1, "N",
        JoinWithSemicolons({BuildDefinitionText("Admin", "L", "o", 256, "x", "Title"),
                            BuildDefinitionText("Two", nullptr, nullptr, 0, nullptr, nullptr)}));
    ASSERT_EQ(schema.GetBuiltInFormCount(kFormKindDocument), 2);
    const CBuiltInForm& form = schema.GetBuiltInForm(kFormKindDocument, 0);
    // "N" comes from the call and "L" from the label field. The part's first field, "Admin", is
    // the template name and does not enter the form's name once a label is given.
    EXPECT_EQ(form.m_strName, "T - NL");
    EXPECT_EQ(form.m_dwAvailability, 256u);
    EXPECT_EQ(form.m_strTitle, "Title");
    EXPECT_EQ(schema.GetBuiltInForm(kFormKindDocument, 1).m_strTemplateName, "Two");
}

} // namespace
