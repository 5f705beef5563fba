// The built-in gene probability forms each record type offers: 42 variants by 7 generation counts for
// the document and the text form type alike.

#include "records/genetics/engine/GeneProbabilityForms.h"

#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

namespace {

// Variants form the outer order and generation counts, 2 to 8, the inner one, so form i has
// variant i / 7 and i % 7 + 2 generations. Index 7 is thus variant 1 at 2 generations, and index
// 293 = 41 * 7 + 6 is variant 41 at 8.
TEST(GeneProbabilityForms, EachFormTypeGetsEveryVariantAtEachGenerationCount)
{
    InstallTermSubstitution();
    CRecordSchema schema;
    AddGeneProbabilityForms(schema, "<FullTitledName>");
    for (const int kind : {kFormKindDocument, kFormKindText}) {
        SCOPED_TRACE(kind);
        // 42 variants times 7 counts make 294 forms; this check guards the fixed indexes used
        // below.
        ASSERT_EQ(schema.GetBuiltInFormCount(kind), 294);
        const CBuiltInForm& first = schema.GetBuiltInForm(kind, 0);
        EXPECT_EQ(first.m_strName, "Gene Probabilities - All Genes - Alleles Present - 2 G");
        EXPECT_EQ(first.m_nTemplateNumber, 0);
        // The generation count travels as text, while the template number carries the variant.
        EXPECT_EQ(first.m_strExtra, "2");
        EXPECT_EQ(first.m_strFormTypeName, "Gene Probabilities");
        const CBuiltInForm& eighth = schema.GetBuiltInForm(kind, 7);
        EXPECT_EQ(eighth.m_strName, "Gene Probabilities - All Genes - Homozygous Alleles - 2 G");
        EXPECT_EQ(eighth.m_nTemplateNumber, 1);
        const CBuiltInForm& last = schema.GetBuiltInForm(kind, 293);
        EXPECT_EQ(last.m_strName,
                  "Gene Probabilities - Other Genes - All Allele Permutations and Polygenes - 8 G");
        EXPECT_EQ(last.m_nTemplateNumber, 41);
        EXPECT_EQ(last.m_strExtra, "8");
        ASSERT_NE(schema.FindFormType(kind, "Gene Probabilities"), nullptr);
    }
    // A form's title is separate from its name. The forms looked up at 4 generations have one,
    // with an extra "Document Forms" part for the document type, whereas the one at 3 generations
    // has an empty title.
    const CBuiltInForm* document =
        schema.FindBuiltInForm(kFormKindDocument, "Gene Probabilities - All Genes - Polygenes - 4 G");
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->m_strTitle, "Genetics - Document Forms - Gene Probabilities, Polygenes");
    const CBuiltInForm* text =
        schema.FindBuiltInForm(kFormKindText, "Gene Probabilities - All Genes - Alleles Present - 4 G");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_strTitle, "Genetics - Gene Probabilities, Alleles Present");
    EXPECT_EQ(
        schema.FindBuiltInForm(kFormKindText, "Gene Probabilities - All Genes - Polygenes - 3 G")->m_strTitle,
        "");
}

} // namespace
