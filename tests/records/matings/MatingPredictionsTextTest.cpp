// The ready-made mating predictions texts: the parents' details, then the listings of each stock form;
// the form types of both pairings that make their forms from them.

#include "records/matings/MatingPredictionsText.h"

#include "forms/model/DocForm.h"
#include "forms/model/TextBoxes.h"
#include "forms/text/TextForm.h"
#include "records/matings/MatingPredictionsForms.h"
#include "records/matings/MatingSchema.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The listing modes of the text's expected-offspring listings (each on a line of its own), in order.
std::vector<int> FieldModes(const CString& text)
{
    // The searched text is 20 characters long, counting the line feed, so at + 20 is the character
    // after the comma. In "<ExpectedOffspring,5,1>" that is '5', and taking away '0' gives 5. This
    // reads one digit, so modes must stay below 10.
    std::vector<int> modes;
    // The line feed is part of the search, so a listing code in the middle of a line is not
    // counted.
    for (int at = text.Find("\n<ExpectedOffspring,"); at >= 0;
         at = text.Find("\n<ExpectedOffspring,", at + 1))
        modes.push_back(text[at + 20] - '0');
    return modes;
}

TEST(MatingPredictionsText, EachStockFormAsksForTheListingItNames)
{
    EXPECT_EQ(FieldModes(BuildMatingPredictionsText(kPredictGenotypes)), std::vector<int>{1});
    EXPECT_EQ(FieldModes(BuildMatingPredictionsText(kPredictPhenotypes)), std::vector<int>{2});
    EXPECT_EQ(FieldModes(BuildMatingPredictionsText(kPredictPhenotypesWithCarriedTraits)),
              std::vector<int>{3});
    EXPECT_EQ(FieldModes(BuildMatingPredictionsText(kPredictCarriedTraits)), std::vector<int>{5});
    EXPECT_EQ(FieldModes(BuildMatingPredictionsText(kPredictGenotypesWithPhenotypes)), std::vector<int>{4});
    // The order matters here, not just the set: the carried traits (5) come before the genotypes
    // with phenotypes (4).
    EXPECT_EQ(FieldModes(BuildMatingPredictionsText(kPredictAllInformation)),
              (std::vector<int>{1, 2, 3, 5, 4}));
    // A number that is no stock form, above or below the range, gives a text without listings.
    EXPECT_TRUE(FieldModes(BuildMatingPredictionsText(6)).empty());
    EXPECT_TRUE(FieldModes(BuildMatingPredictionsText(-1)).empty());
}

TEST(MatingPredictionsText, TheParentsDetailsComeFirstWithTheirTermsSubstituted)
{
    const CString text = BuildMatingPredictionsText(kPredictCarriedTraits);
    const CString heading = SubstitutedTerms("~MatingPredictions~\r\n\r\n");
    // The second argument leaves out the heading and nothing else, so putting the heading back
    // must give the full text exactly.
    EXPECT_EQ(text.Left(heading.GetLength()), heading);
    // A text form prints its title above the text: the text does not head itself again.
    EXPECT_EQ(heading + BuildMatingPredictionsText(kPredictCarriedTraits, false), text);
    // What shows when the pair can be predicted: the parents with their genetics, then the listing.
    const CString predicted = text.Mid(text.ReverseFind('|') + 1);
    const CString start =
        SubstitutedTerms("~Father~: <FatherFullTitledName>\r\n[e,[m~FullBreed~]: %\r\n,[m<FatherType>]]");
    EXPECT_EQ(predicted.Left(start.GetLength()), start);
    // Looking for the blank line as well makes sure that the mother starts a block of her own
    // after the father's.
    const int mother = predicted.Find(SubstitutedTerms("\r\n\r\n~Mother~: <MotherFullTitledName>\r\n"));
    ASSERT_GT(mother, 0);
    // Being found after the mother's position places this block within her details; a missing
    // block gives -1 and fails too.
    EXPECT_GT(predicted.Find("[m<MotherCarriedTraits>]]\r\n \r\n \r\n"), mother);
    // Taking the length from the literal keeps the two in step. The closing bracket ends the
    // conditional part, so nothing may follow it.
    EXPECT_EQ(predicted.Right(int(strlen("<ExpectedOffspring,5,1>\r\n\r\n]"))),
              "<ExpectedOffspring,5,1>\r\n\r\n]");
    // A tilde left over would be a term that was not replaced and would be printed as it stands.
    EXPECT_EQ(text.Find('~'), -1);
}

} // namespace

namespace {

// The ready-made forms of both pairings, as a new database makes them.
TEST(MatingPredictionsForms, BothPairingsMakeTheSameSixFormsOfEachKind)
{
    // Each name is paired with its stock number because the list is not in the order of the
    // listing modes; the number is what links a listed form to its text.
    const struct
    {
        const char* name;
        int stock;
    } forms[] = {
        {"~Genotypes~", kPredictGenotypes},
        {"~GenotypesWithAssociatedPhenotypes~", kPredictGenotypesWithPhenotypes},
        {"~Phenotypes~", kPredictPhenotypes},
        {"~PhenotypesWithCarriedTraits~", kPredictPhenotypesWithCarriedTraits},
        {"~CarriedTraits~", kPredictCarriedTraits},
        {"All Information", kPredictAllInformation},
    };
    // The table is declared before the registers attached to it, so it is destroyed after them.
    CRegisterTable table;
    CRegister matings, trialMatings;
    matings.Attach(table, MatingSchema());
    trialMatings.Attach(table, TrialMatingSchema());
    for (CRegister* reg : {&matings, &trialMatings}) {
        const CRecordSchema& schema = *reg->GetSchema();
        SCOPED_TRACE(std::string(schema.m_strTypeName));
        const auto* document = dynamic_cast<CMatingPredictionsDocFormType*>(
            schema.FindFormType(kFormKindDocument, "Mating Predictions"));
        const auto* text = dynamic_cast<CMatingPredictionsTextFormType*>(
            schema.FindFormType(kFormKindText, "Mating Predictions"));
        ASSERT_NE(document, nullptr);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(document->m_nDefaultImageIndex, 100);
        for (const auto& form : forms) {
            // The terms are replaced after joining, as listed names hold the finished words. "All
            // Information" contains no term and stays as it is.
            const CString name = SubstitutedTerms(CString("Mating Predictions - ") + form.name);
            SCOPED_TRACE(std::string(name));
            const CBuiltInForm* listed = schema.FindBuiltInForm(kFormKindDocument, name);
            ASSERT_NE(listed, nullptr);
            // Document forms carry the extra words "Document Forms" in their titles, while text
            // forms with the same name do not.
            EXPECT_EQ(listed->m_strTitle,
                      SubstitutedTerms(CString("Mating Predictions - Document Forms - ") + form.name));
            // This number selects the text, so a wrong one would give a form whose contents do not
            // match its name.
            EXPECT_EQ(listed->m_nTemplateNumber, form.stock);
            const CBuiltInForm* listedText = schema.FindBuiltInForm(kFormKindText, name);
            ASSERT_NE(listedText, nullptr);
            EXPECT_EQ(listedText->m_strTitle, SubstitutedTerms(CString("Mating Predictions - ") + form.name));

            int image = -1;
            CString made;
            // Making the form by its listed name follows the whole way from list entry to template
            // number to text, as the parsed box shows.
            ASSERT_TRUE(static_cast<CFormListType&>(reg->GetFormListType(kFormKindDocument))
                            .MakeStockFormByName(0, name, image, made));
            CDocForm docForm;
            ASSERT_TRUE(docForm.FromText(made));
            const auto* box = dynamic_cast<const CContentsBox*>(docForm.FindTextBox());
            ASSERT_NE(box, nullptr);
            // The heading is included here, unlike in the text form below.
            EXPECT_EQ(box->m_format.m_text, BuildMatingPredictionsText(form.stock));

            // The name is the same for both kinds, so the form list type asked for decides which
            // one is made.
            ASSERT_TRUE(static_cast<CFormListType&>(reg->GetFormListType(kFormKindText))
                            .MakeStockFormByName(0, name, image, made));
            CTextForm textForm;
            ASSERT_TRUE(textForm.FromText(made));
            // The text form prints its own title: its text is not headed again.
            EXPECT_EQ(textForm.m_strText, BuildMatingPredictionsText(form.stock, false));
            // The title stays the same for all six forms; the listing shows in the form's name
            // only.
            EXPECT_EQ(textForm.m_options.m_strTitle, "Mating Predictions");
        }
    }
}

} // namespace
