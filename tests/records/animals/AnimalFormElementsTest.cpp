// The animal's form groups on the Display menu and its Custom Form wizard: fifteen elements, the
// parents' elements each other's counterparts, and the pedigree mixes the wizard refuses.

#include "records/animals/AnimalFormElements.h"

#include "forms/text/DocumentFormWizard.h"
#include "records/animals/AnimalSchema.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

namespace {

TEST(AnimalFormElements, CategoriesComeInOrderAndOnlyRegistrationsOpenWithTheirNote)
{
    const CRecordSchema& schema = AnimalSchema();
    ASSERT_EQ(schema.GetFormCategoryCount(), 3);
    const char* const singulars[] = {"Show Entry Form", "Registration Form", "Stud Card"};
    const char* const plurals[] = {"Show Entry Forms", "Registration Forms", "Stud Cards"};
    for (int n = 0; n < 3; ++n) {
        CString singular, plural, help;
        schema.GetFormCategory(n, &singular, &plural, &help);
        EXPECT_EQ(singular, singulars[n]);
        EXPECT_EQ(plural, plurals[n]);
        ASSERT_FALSE(help.IsEmpty()) << n;
        // Only the registration forms, category 1, may open with the note; elsewhere it must not
        // stand at the start.
        EXPECT_EQ(help.Find("NOTE:") == 0, n == 1) << n;
    }
    CString help;
    // Texts that are not wanted are left out by passing null.
    schema.GetFormCategory(1, nullptr, nullptr, &help);
    // The expected text goes through the same substitution as the help, so the comparison holds
    // whatever words the user has chosen for the terms.
    EXPECT_EQ(
        help.Find(SubstitutedTerms("NOTE: For ~Litter~ Registration Forms, please switch first to Mating "
                                   "Records. Registration Forms provided with ~Animal~ Records are for "
                                   "single registrations only.\n\n")),
        0);
    // The two guides differ: merge fields for the PDF forms, copying a sample for the stud cards.
    CString showEntry, studCard;
    schema.GetFormCategory(0, nullptr, nullptr, &showEntry);
    schema.GetFormCategory(2, nullptr, nullptr, &studCard);
    EXPECT_NE(showEntry, studCard);
    // The position must be above 0, so the phrase has to occur but may not be the very beginning
    // of the help.
    EXPECT_GT(showEntry.Find("show entry forms"), 0);
    EXPECT_GT(studCard.Find("stud card"), 0);
}

TEST(AnimalFormElements, TheWizardHoldsFifteenElementsWithTheParentsAsCounterparts)
{
    const auto* wizard = dynamic_cast<const CDocumentFormWizard*>(
        AnimalSchema().FindFormType(kFormKindDocument, "Custom Form"));
    ASSERT_NE(wizard, nullptr);
    ASSERT_EQ(wizard->m_elements.GetSize(), 15);
    EXPECT_EQ(wizard->m_nHighestElement, 14);
    // Each entry holds the index of that element's counterpart. The father's elements 7 to 10 pair
    // with the mother's 11 to 14, so 12, the mother's picture, gives 8, the father's. Elements 0
    // to 6 have no other parent's version and point to themselves.
    const std::vector<int> partners = {0, 1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 7, 8, 9, 10};
    EXPECT_EQ(wizard->m_partners, partners);
    EXPECT_EQ(wizard->m_partners[3], 3);
    EXPECT_EQ(wizard->m_partners[12], 8);
    // The elements' names, in order, with the user's words in place of the terms.
    const CString animal = SubstitutedTerms("~Animal~'s "), father = SubstitutedTerms("~Father~'s "),
                  mother = SubstitutedTerms("~Mother~'s ");
    // The order matters beyond the display, since an element's index is also its bit in the masks
    // checked below and in the conflict test.
    const CString names[] = {"Logo",
                             animal + "Details",
                             animal + "Picture",
                             "Text",
                             "Multipart Text",
                             animal + "Ancestors",
                             animal + "Ancestors (Circular)",
                             father + "Details",
                             father + "Picture",
                             father + "Ancestors",
                             father + "Ancestors (Circular)",
                             mother + "Details",
                             mother + "Picture",
                             mother + "Ancestors",
                             mother + "Ancestors (Circular)"};
    // The name may stand anywhere in the element's text, so further words around it are allowed.
    for (int i = 0; i < 15; ++i)
        EXPECT_GE(wizard->m_elements[i].Find(names[i]), 0) << i << " " << LPCTSTR(wizard->m_elements[i]);
    // By index, 0x7FF0 covers elements 4 to 14, 0x1B covers 0, 1, 3 and 4, and 0x1E covers 1 to 4.
    EXPECT_EQ(wizard->m_notInHead, 0x7FF0u);
    EXPECT_EQ(wizard->m_firstInHead, 0x1Bu);
    EXPECT_EQ(wizard->m_fourthInHead, 0x1Eu);
}

TEST(AnimalFormElements, PedigreesOfTheAnimalAndOfItsParentsNeverMeet)
{
    // The shifts are the element indexes of the Ancestors and Ancestors (Circular) entries, so
    // they must move with any change in the order of elements.
    constexpr UINT kFatherTree = 1u << 9, kFatherCircular = 1u << 10, kMotherTree = 1u << 13,
                   kMotherCircular = 1u << 14, kAnimalTree = 1u << 5, kAnimalCircular = 1u << 6;
    struct CCase
    {
        UINT elements;
        bool refused;
    };
    // Father and mother may both have a pedigree when the two are of the same sort. Tree with
    // circular is refused, and so is the animal's own pedigree beside a parent's. The mask 0x1FF
    // brings in both of the animal's pedigrees, bits 5 and 6, which makes the otherwise accepted
    // circular pair fail.
    const CCase cases[] = {
        {0, false},
        {0x7F & ~kAnimalCircular, false},
        {kFatherTree | kMotherTree, false},
        {kFatherTree | kMotherTree | kFatherCircular, true},
        {kAnimalTree | kMotherCircular, true},
        {kAnimalTree | kAnimalCircular, true},
        {kAnimalCircular | kFatherTree, true},
        {kFatherCircular | kMotherCircular | 0x1FF, true},
        {kFatherCircular | kMotherCircular, false},
    };
    // Any nonzero result counts as a refusal, and a failure prints the mask in hex so that its
    // bits can be read.
    for (const CCase& c : cases)
        EXPECT_EQ(AnimalElementsConflict(c.elements) != 0, c.refused) << std::hex << c.elements;
}

} // namespace
