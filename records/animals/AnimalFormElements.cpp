/*
 * Registers the animal's form categories with the schema and fills the custom form wizard with
 * elements and the masks that limit their use. An element's number is its position in the wizard's
 * list, so the order of the Add calls decides what each mask bit and partner index means. The
 * wizard also gets AnimalElementsConflict as its reject callback, which reads the same numbering;
 * a new element in the middle shifts every number after it.
 */
#include "records/animals/AnimalFormElements.h"

#include "forms/text/DocumentFormWizard.h"
#include "forms/text/LayoutElements.h"
#include "store/schema/RecordSchema.h"

#include <numeric>
#include <utility>

namespace {

// The guides of AddFormCategory: filling in a PDF form through merge fields, or copying a sample.
constexpr int kMergeGuide = 0;
constexpr int kCopyGuide = 1;

constexpr int kAnimalDetails = 4;
constexpr int kNorthWest = 6;
constexpr int kGenerations = 3;

// The element numbers the rules below name.
constexpr int kFirstFatherElement = 7;
constexpr int kFirstMotherElement = 11;
constexpr int kElementsPerParent = 4;
// The logo is element 0 and the animal takes 1 to 6, so its tree is bit 5 (0x20) and its circular
// chart bit 6 (0x40). The parents' trees are 9 and 13, 0x200 + 0x2000, and their circular charts
// 10 and 14, 0x400 + 0x4000.
constexpr UINT kAnimalTree = 0x20;
constexpr UINT kAnimalCircular = 0x40;
constexpr UINT kParentTrees = 0x2200;
constexpr UINT kParentCirculars = 0x4400;

// The details, picture and two pedigrees of an animal reached through `link` ("" for the animal itself).
void AddOneAnimal(CDocumentFormWizard& wizard, const CString& name, LPCTSTR link)
{
    wizard.m_elements.Add(
        BuildDetailsElement(name + "'s Details", name + "'s Details", TRUE, 1, 1, kAnimalDetails, link));
    wizard.m_elements.Add(BuildPictureElement(name + "'s Picture", name + "'s Picture", TRUE, 1, 1, link, 1));
    if (!*link) {
        // The animal's own texts come between its picture and its pedigrees.
        wizard.m_elements.Add(BuildTextElement("Text", "Text", TRUE, 1, 1, "Normal", kNorthWest, ""));
        wizard.m_elements.Add(
            BuildMultipartTextElement("Multipart Text", "Multipart Text", TRUE, 1, 1, "Normal"));
    }
    wizard.m_elements.Add(BuildAncestorsElement(name + "'s Ancestors", name + "'s Ancestors", TRUE, 1, 1,
                                                kGenerations, link, link, link, link));
    wizard.m_elements.Add(BuildCircularAncestorsElement(name + "'s Ancestors",
                                                        name + "'s Ancestors (Circular)", TRUE, 1, 1,
                                                        kGenerations, link, link, link, link));
}

} // namespace

void DefineAnimalFormCategories(CRecordSchema& schema)
{
    schema.AddFormCategory("Show Entry Form", "Show Entry Forms", nullptr, kMergeGuide);
    schema.AddFormCategory("Registration Form", "Registration Forms",
                           "NOTE: For ~Litter~ Registration Forms, please switch first to Mating Records. "
                           "Registration Forms provided with ~Animal~ Records are for single registrations "
                           "only.",
                           kMergeGuide);
    schema.AddFormCategory("Stud Card", "Stud Cards", nullptr, kCopyGuide);
}

void DefineAnimalWizardElements(CDocumentFormWizard& wizard)
{
    wizard.m_elements.Add(BuildLogoElement("Logo", "Logo", TRUE, 1, 1));
    AddOneAnimal(wizard, "~Animal~", "");
    AddOneAnimal(wizard, "~Father~", "Father");
    AddOneAnimal(wizard, "~Mother~", "Mother");
    wizard.m_nHighestElement = 14;
    // Elements 0 to 14 fill 0x7FFF; 0x7FF7 leaves out bit 3, the plain text.
    wizard.m_notRepeatedInHead = 0x7FFF;
    wizard.m_notRepeatedInBody = 0x7FF7;
    wizard.m_notInBoth = 0x7FFF;
    wizard.m_notInBody = 0x0001;
    wizard.m_notInHead = 0x7FF0;
    wizard.m_firstInHead = 0x1B;
    wizard.m_secondInHead = wizard.m_thirdInHead = wizard.m_fourthInHead = 0x1E;
    wizard.m_reject = AnimalElementsConflict;
    // Each parent's element goes with the other parent's of the same kind, the rest with themselves.
    wizard.m_partners.resize(size_t(kFirstMotherElement + kElementsPerParent));
    // Starting from the identity leaves 0 to 6 as their own partners; the swaps then pair 7 with
    // 11, 8 with 12, 9 with 13 and 10 with 14.
    std::iota(wizard.m_partners.begin(), wizard.m_partners.end(), 0);
    for (int i = 0; i < kElementsPerParent; ++i)
        std::swap(wizard.m_partners[size_t(kFirstFatherElement + i)],
                  wizard.m_partners[size_t(kFirstMotherElement + i)]);
}

int AnimalElementsConflict(UINT elements)
{
    // Two parents' trees together (0x2200) give 0, as do two circular charts. The father's tree
    // with the mother's circular chart (0x0200 | 0x4000) gives 1, and so does the animal's tree
    // with the father's (0x20 | 0x0200).
    const UINT animalPedigrees = kAnimalTree | kAnimalCircular;
    const UINT parentPedigrees = kParentTrees | kParentCirculars;
    if ((elements & animalPedigrees) == animalPedigrees) return 1;
    if ((elements & animalPedigrees) && (elements & parentPedigrees)) return 1;
    return (elements & kParentTrees) && (elements & kParentCirculars) ? 1 : 0;
}
