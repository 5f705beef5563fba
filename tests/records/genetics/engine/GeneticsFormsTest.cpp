// The genetics forms as the record types offer them: the polygenic familial analysis forms' 35 built-in
// forms per form type, and a form made from a built-in gene probability or polygenic form carrying
// that form's text for the record type.

#include "forms/builtin/WizardFormTypes.h"
#include "forms/model/DocForm.h"
#include "forms/model/TextBoxes.h"
#include "forms/text/TextForm.h"
#include "records/genetics/engine/GeneInheritanceReport.h"
#include "records/genetics/engine/GeneticsFormsInstall.h"
#include "records/genetics/engine/PolygenicFamilyReport.h"
#include "records/genetics/engine/PolygenicForms.h"
#include "records/animals/AnimalSchema.h"
#include "records/matings/MatingSchema.h"
#include "store/registers/FormListType.h"
#include "store/schema/BuiltInItems.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

namespace {

// Puts the term substitution and the forms adder in place before each test, since gtest builds a
// new fixture every time. The destructor takes the adder out again, so that it does not stay set
// for tests elsewhere in the same program.
struct GeneticsFormsTest : ::testing::Test
{
    GeneticsFormsTest()
    {
        InstallTermSubstitution();
        InstallGeneticsForms();
    }
    ~GeneticsFormsTest() override { SetGeneticsFormsAdder(nullptr); }
};

TEST_F(GeneticsFormsTest, PolygenicFormsAreNamedByTheGroupAndTitledForAllPolygenes)
{
    // The last argument selects the set of family groups: true begins with Full Siblings, false
    // with Children of Father and Mother. Both sets hold 35 forms for each kind.
    CRecordSchema animal, mating;
    AddPolygenicForms(animal, "<FullTitledName>", true);
    AddPolygenicForms(mating, "~Mating~", false);
    for (const int kind : {kFormKindDocument, kFormKindText}) {
        SCOPED_TRACE(kind);
        ASSERT_EQ(animal.GetBuiltInFormCount(kind), 35);
        ASSERT_EQ(mating.GetBuiltInFormCount(kind), 35);
        const CBuiltInForm& first = animal.GetBuiltInForm(kind, 0);
        EXPECT_EQ(first.m_strName, "Polygenic Familial Analysis - Full Siblings - All Polygenes");
        // The template number is the form's position in the list, 0 for the first and 34 for the
        // last, so reordering the forms would change which template a name leads to.
        EXPECT_EQ(first.m_nTemplateNumber, 0);
        EXPECT_EQ(first.m_strExtra, "");
        EXPECT_EQ(mating.GetBuiltInForm(kind, 0).m_strName,
                  "Polygenic Familial Analysis - Children of Father and Mother - All Polygenes");
        const CBuiltInForm& last = animal.GetBuiltInForm(kind, 34);
        EXPECT_EQ(last.m_strName, "Polygenic Familial Analysis - Half Siblings - Other Polygenes");
        EXPECT_EQ(last.m_nTemplateNumber, 34);
    }
    // The title sits on a group's All Polygenes form; the Breed Polygenes form of the same group,
    // checked below, has none. Document titles carry an extra "Document Forms" part that text
    // titles lack.
    EXPECT_EQ(
        animal
            .FindBuiltInForm(kFormKindDocument, "Polygenic Familial Analysis - Half Siblings - All Polygenes")
            ->m_strTitle,
        "Genetics - Document Forms - Polygenic Analysis - Half Siblings");
    EXPECT_EQ(mating
                  .FindBuiltInForm(kFormKindText,
                                   "Polygenic Familial Analysis - Children of Mother - All Polygenes")
                  ->m_strTitle,
              "Genetics - Polygenic Analysis - Children of Mother");
    EXPECT_EQ(
        animal
            .FindBuiltInForm(kFormKindText, "Polygenic Familial Analysis - Half Siblings - Breed Polygenes")
            ->m_strTitle,
        "");
}

TEST_F(GeneticsFormsTest, AFormMadeFromABuiltInFormHoldsItsTextForTheRecordType)
{
    CRecordSchema schema;
    AddGeneticsForms(schema, kMatingTypeIndex);
    AddGeneticsForms(schema, 3); // a type without genetics forms gets none
    // Counted after both calls, so a single form added for type 3 would push the total past 294 +
    // 35.
    EXPECT_EQ(schema.GetBuiltInFormCount(kFormKindDocument), 294 + 35);
    CFormListType documents(nullptr, kFormKindDocument, FALSE), texts(nullptr, kFormKindText, FALSE);
    // The lists find built-in forms through the schema, so they must be connected before a form is
    // made by name.
    documents.Connect(&schema, nullptr);
    texts.Connect(&schema, nullptr);

    // Built-in forms are listed under names with their terms substituted, so the raw form name has
    // to go through SubstitutedTerms or the search by name would not match. The 10 and the "5"
    // here return as arguments of the expected report below.
    const CString geneForm =
        "Gene Probabilities - " + SubstitutedTerms(GeneInheritanceFormName(10)) + " - 5 G";
    int image = 0;
    CString stored;
    ASSERT_TRUE(documents.MakeStockFormByName(0, geneForm, image, stored));
    CDocForm document;
    // The made form arrives as stored text and has to be read into a document before its box can
    // be reached.
    ASSERT_TRUE(document.FromText(stored));
    // The cast gives null for another kind of text box, and the assertion then ends the test
    // before the pointer is used.
    auto* box = dynamic_cast<CContentsBox*>(document.FindTextBox());
    ASSERT_NE(box, nullptr);
    // The expected text is built with "~Mating~", the term of the record type whose forms were
    // added, so a form made for another type would differ.
    EXPECT_EQ(box->m_format.m_text, BuildGeneInheritanceReport("~Mating~", 10, "5"));

    const CString polygenicForm =
        "Polygenic Familial Analysis - " + SubstitutedTerms(PolygenicFormName(13, false));
    ASSERT_TRUE(texts.MakeStockFormByName(0, polygenicForm, image, stored));
    CTextForm text;
    ASSERT_TRUE(text.FromText(stored));
    EXPECT_EQ(text.m_strText, BuildPolygenicFamilialAnalysis("~Mating~", 13));
    // Pins the code itself, so the test does not rest only on comparing the builder's output with
    // itself. The code is stored as it stands, not yet worked out for a record.
    EXPECT_NE(text.m_strText.Find("<PolygenicFamilialAnalysis,4,3>"), -1);
}

} // namespace
