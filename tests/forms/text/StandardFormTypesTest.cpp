/*
 * Checks what RegisterStandardFormTypes puts into an empty record schema and what the form lists
 * then make of it. The fixture registers into a fresh schema for each test. One test asks the
 * schema directly, by kind, name and runtime class; the other goes through two connected
 * CFormListType objects and the schema's own lookups. Two helpers flatten arrays and maps into one
 * string, so a failed comparison shows the whole content at once.
 */
#include "forms/text/StandardFormTypes.h"

#include "forms/text/CustomFormType.h"
#include "forms/text/RecordDetailsFormTypes.h"
#include "store/registers/FormListType.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Joins the parallel arrays, where ids[i] belongs to names[i], in the order the schema returns
// them, so the expected strings pin the order of the styles as well.
CString Styles(const CRecordSchema& schema, const CRuntimeClass* formTypeClass)
{
    CDWordArray ids;
    CStringArray names;
    schema.GetFormStyles(formTypeClass, ids, names);
    CString text;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        text.AppendFormat("%d %s;", int(ids[i]), LPCTSTR(names[i]));
    return text;
}

CString Items(const CFormListType& list)
{
    CStringArray names;
    for (POSITION pos = list.m_items.GetStartPosition(); pos;) {
        CString name, text;
        list.m_items.GetNextAssoc(pos, name, text);
        names.Add(name);
    }
    // A map hands out its entries in no promised order, so the names are sorted to make the text
    // comparable.
    std::sort(names.GetData(), names.GetData() + names.GetSize());
    CString text;
    for (const CString& name : names)
        text += name + ";";
    return text;
}

class StandardFormTypesTest : public ::testing::Test
{
protected:
    StandardFormTypesTest()
    {
        // The two kinds get different styles, ids 0 to 3 for documents and 4 and 5 for text, so a
        // style filed under the wrong kind shows up in the results.
        RegisterStandardFormTypes(m_schema, {"<FullName>",
                                             "    <Title>\n",
                                             CommonDetailsStyles(),
                                             {{4, "Only"}, {5, "Other"}},
                                             CommonDetailsSampleForms()});
    }
    CRecordSchema m_schema;
};

TEST_F(StandardFormTypesTest, TheTypesAreFiledByKindWithTheirStyles)
{
    CFormType* document = m_schema.FindFormType(kFormKindDocument, "Record Details");
    CFormType* text = m_schema.FindFormType(kFormKindText, "Record Details");
    // The cast gives null both when no such type is registered and when it has another class, so
    // the assertion below covers both before anything is dereferenced.
    auto* custom = dynamic_cast<CCustomFormType*>(m_schema.FindFormType(kFormKindText, "Custom Form"));
    ASSERT_TRUE(document && text && custom);
    EXPECT_TRUE(document->IsKindOf(RUNTIME_CLASS(CRecordDetailsDocFormType)));
    EXPECT_TRUE(text->IsKindOf(RUNTIME_CLASS(CRecordDetailsTextFormType)));
    EXPECT_EQ(custom->m_strSummaryTemplate, "    <Title>\n");

    EXPECT_EQ(Styles(m_schema, RUNTIME_CLASS(CRecordDetailsDocFormType)),
              "0 Admin;1 All Details;2 Notes;3 User Defined Fields;");
    EXPECT_EQ(Styles(m_schema, RUNTIME_CLASS(CRecordDetailsTextFormType)), "4 Only;5 Other;");
    EXPECT_EQ(Styles(m_schema, RUNTIME_CLASS(CCustomFormType)), "");
    // The first style is the default a wizard starts from.
    EXPECT_EQ(document->m_defaultChoice.m_nStyleId, 0);
    EXPECT_EQ(text->m_defaultChoice.m_nStyleId, 4);
}

TEST_F(StandardFormTypesTest, EveryStyleIsAStockTemplateAndTheSamplesAreForms)
{
    // The templates are declared first because the other list is given a pointer to them, and
    // locals are destroyed in reverse order.
    CFormListType templates(nullptr, kFormKindDocument, FALSE);
    CFormListType forms(nullptr, kFormKindDocument, TRUE);
    templates.Connect(&m_schema, nullptr);
    forms.Connect(&m_schema, &templates);
    templates.Refresh();
    forms.Refresh();
    EXPECT_EQ(Items(templates), "Record Details - Admin;Record Details - All Details;Record Details - Notes;"
                                "Record Details - User Defined Fields;");
    EXPECT_EQ(templates.GetPicture("Record Details - Notes"), kRecordDetailsFormNumber);
    // The samples are named under the type's title, as the text kind's are under its own.
    EXPECT_EQ(Items(forms), "Record Details - Admin;Record Details - All Details;Record Details - Notes;");
    EXPECT_EQ(m_schema.GetDefaultFormName(kFormKindDocument), "Record Details - All Details");
    // A sample of a style the kind does not offer is no form.
    EXPECT_EQ(m_schema.GetDefaultFormName(kFormKindText), "");

    // The style id becomes the row's template number: style 5, "Other", is found under the type's
    // name joined to the style's, and is based on the entry "Fixed".
    const CBuiltInForm* row = m_schema.FindBuiltInForm(kFormKindText, "Record Details - Other");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->m_nTemplateNumber, 5);
    EXPECT_EQ(row->m_strTemplateName, "Fixed");
}

} // namespace
