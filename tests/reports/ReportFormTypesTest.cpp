// The ready-made report forms as a new database lists them: each made from its schema's built-in form
// through the forms list, under its title, on its variant's paper, with the report field of its variant
// and generations.

#include "reports/ReportFormTypes.h"

#include "forms/model/DocForm.h"
#include "forms/model/TextBoxes.h"
#include "forms/text/TextForm.h"
#include "reports/AncestorsFormType.h"
#include "reports/BreedingsFormType.h"
#include "reports/DescendantsFormType.h"
#include "store/registers/FormListType.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The three report families of one record type, and its forms lists of both kinds.
struct CReportForms
{
    // The order matters: the form types must be in the schema before a list is refreshed, since
    // refreshing is what fills the list from them.
    explicit CReportForms(BOOL forAnimals)
    {
        RegisterAncestorsFormTypes(schema, "<FullTitledName>");
        RegisterDescendantsFormTypes(schema, "<FullTitledName>");
        RegisterBreedingsFormTypes(schema, "<FullTitledName>", forAnimals);
        // The kind doubles as an index into both arrays, so kFormKindDocument has to be 0 and
        // kFormKindText 1, matching the order of the initializers below.
        for (int kind : {kFormKindDocument, kFormKindText}) {
            templates[kind].Connect(&schema, nullptr);
            templates[kind].Refresh();
            // The forms list draws on the templates list of the same kind, which is why that one
            // is connected and refreshed first.
            forms[kind].Connect(&schema, &templates[kind]);
            forms[kind].Refresh();
        }
    }

    // Returns the titles as a set because the map hands out its entries in no useful order, and a
    // set can be compared as a whole.
    std::set<CString> Titles(int kind) const
    {
        std::set<CString> titles;
        CString name, text;
        // GetNextAssoc moves pos forward and sets it to null after the last entry, which ends the
        // loop. An empty map gives a null start position and so an empty set.
        for (POSITION pos = forms[kind].m_items.GetStartPosition(); pos;) {
            forms[kind].m_items.GetNextAssoc(pos, name, text);
            titles.insert(name);
        }
        return titles;
    }

    // Declared before the lists because they are connected to its address: members are destroyed
    // in reverse order, so the schema outlives them. For the same reason an object of this type
    // should not be copied or moved.
    CRecordSchema schema;
    // The last flag is what separates the two arrays: FALSE for the templates, TRUE for the forms
    // made from them.
    CFormListType templates[2] = {{nullptr, kFormKindDocument, FALSE}, {nullptr, kFormKindText, FALSE}};
    CFormListType forms[2] = {{nullptr, kFormKindDocument, TRUE}, {nullptr, kFormKindText, TRUE}};
};

// Expected titles are written with term names between tildes and replaced here, so the tests hold
// whatever wording the term table gives.
std::set<CString> Substituted(std::initializer_list<LPCTSTR> titles)
{
    std::set<CString> set;
    for (LPCTSTR title : titles)
        set.insert(SubstitutedTerms(title));
    return set;
}

TEST(ReportStockForms, ANewDatabaseListsEachUnderItsTitle)
{
    const CReportForms animal(TRUE);
    // Comparing whole sets makes a missing title and an unexpected one fail alike. There are 15: 5
    // for ancestors, 8 for descendants and 2 for breedings, so adding a stock form means adding
    // its title here.
    EXPECT_EQ(
        animal.Titles(kFormKindDocument),
        Substituted({
            "Ancestors - Document Forms - 8 G Listing, By % Of Blood",
            "Ancestors - Document Forms - 8 G Listing, By Closest Ancestor",
            "Ancestors - Document Forms - 8 G Analysis, By % Of Blood",
            "Ancestors - Document Forms - 4 G Analysis, By Name",
            "Ancestors - Document Forms - 8 G Common Ancestors, By Name",
            "Descendants - Document Forms - 4 G Analysis, By Closest Descendant",
            "Descendants - Document Forms - 1 G Analysis, By Name (Direct Descendants)",
            "Descendants - Document Forms - 1 G Analysis, By ~DateOfBirth~ (Direct Descendants)",
            "Descendants - Document Forms - 4 G Analysis, By Name",
            "Descendants - Document Forms - Reverse Pedigrees - 1 G By ~DateOfBirth~ (Direct Descendants)",
            "Descendants - Document Forms - Reverse Pedigrees - 4 G By ~DateOfBirth~",
            "Descendants - Document Forms - Reverse Pedigrees - 1 G By Name (Compact) (Direct Descendants)",
            "Descendants - Document Forms - Reverse Pedigrees - 4 G By Name (Compact)",
            "Breedings - Document Forms - By Opposite Parent",
            "Breedings - Document Forms - By ~DOB~",
        }));
    const std::set<CString> text = animal.Titles(kFormKindText);
    // Ancestors, descendants and breedings in that order. The text list has 7 ancestors forms
    // against 5 for documents, and the other two families match in number.
    EXPECT_EQ(text.size(), 7u + 8u + 2u);
    for (const CString& title :
         Substituted({"Ancestors - 8 G Zavedudodi Info", "Ancestors - 4 G Zavedudodi Info",
                      "Descendants - 4 G Analysis, By Name", "Breedings - By ~DOB~"}))
        EXPECT_EQ(text.count(title), 1u) << LPCTSTR(title);
    // A pairing's breedings are titled by both parents.
    EXPECT_EQ(CReportForms(FALSE)
                  .Titles(kFormKindDocument)
                  .count(SubstitutedTerms("Breedings - Document Forms - By ~DOB~, ~Father~, ~Mother~")),
              1u);
}

TEST(ReportStockForms, EachIsMadeOnItsVariantsPaperWithItsReportField)
{
    const CReportForms animal(TRUE);
    struct Case
    {
        LPCTSTR title;
        // Only the end of the form's text is compared with this, so a case may leave out the table
        // prefix, as the common ancestors one does.
        LPCTSTR field;
        LPCTSTR paper;
    };
    // Titles and fields name the sorts differently: "Closest Descendant" becomes Distance and "%
    // Of Blood" becomes Blood, while a breedings sort becomes a number, such as 5 for the order by
    // birth date. The analyses lie on landscape paper and the other cases on portrait.
    for (const Case& c : {
             Case{"Ancestors - Document Forms - 8 G Analysis, By % Of Blood",
                  "{fDocument Table}<AncestorAnalysis,Blood,8>", "Default-Landscape"},
             Case{"Ancestors - Document Forms - 8 G Common Ancestors, By Name", "<CommonAncestors,Name,8>",
                  "Default-Portrait"},
             Case{"Descendants - Document Forms - Reverse Pedigrees - 1 G By ~DateOfBirth~ (Direct "
                  "Descendants)",
                  "{fDocument Table}<ReversePedigree,DateOfBirth,1>", "Default-Portrait"},
             Case{"Descendants - Document Forms - 4 G Analysis, By Closest Descendant",
                  "{fDocument Table}<DescendantsAnalysis,Distance,4>", "Default-Landscape"},
             Case{"Breedings - Document Forms - By ~DOB~", "{fDocument Table}<Breedings,5>",
                  "Default-Portrait"},
         }) {
        // The list is keyed by the substituted title, so the raw one with its tildes would not be
        // found.
        const CString title = SubstitutedTerms(c.title);
        CDocForm form;
        // The list stores each form as text, and reading it back also proves that the stored form
        // can be parsed. The assertion ends the test, as the later checks need the form's box.
        ASSERT_TRUE(form.FromText(animal.forms[kFormKindDocument].GetItemText(title))) << LPCTSTR(title);
        const auto* box = dynamic_cast<const CContentsBox*>(form.FindTextBox());
        ASSERT_TRUE(box) << LPCTSTR(title);
        const CString& text = box->m_format.m_text;
        EXPECT_EQ(text.Find("<FullTitledName> - "), 0) << LPCTSTR(text);
        EXPECT_EQ(text.Right(CString(c.field).GetLength()), c.field) << LPCTSTR(text);
        EXPECT_EQ(form.m_settings.m_printerPaperName, c.paper) << LPCTSTR(title);
    }
    // These titles contain no terms, so they are looked up as they stand. The opposite parent
    // order is number 1 in the breedings field.
    for (const auto& [title, field] :
         {std::pair{"Ancestors - 4 G Zavedudodi Info", "<ZavedudodiInfo,Name,4>"},
          std::pair{"Breedings - By Opposite Parent", "<Breedings,1>"}}) {
        CTextForm form;
        ASSERT_TRUE(form.FromText(animal.forms[kFormKindText].GetItemText(title))) << title;
        EXPECT_EQ(form.m_strText.Right(CString(field).GetLength()), field) << LPCTSTR(form.m_strText);
        EXPECT_EQ(form.m_options.m_nMaxLineLength, 0) << "a report is a table, never wrapped";
    }
}

} // namespace
