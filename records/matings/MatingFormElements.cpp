/*
 * Loads a form wizard with thirteen elements in a fixed order, five for the pair and four for each
 * parent, then sets the masks, the partner table and the refusal callback. The masks and the table
 * know an element only by its place in that order, counted from 0, so adding, removing or moving
 * an Add call means renumbering them all.
 */
#include "records/matings/MatingFormElements.h"

#include "forms/text/DocumentFormWizard.h"
#include "forms/text/LayoutElements.h"
#include "records/matings/MatingStockItems.h"

namespace {

// The details kinds of a mating's and a trial mating's heading, and of one animal's details.
constexpr int kMatingDetails = 6;
constexpr int kTrialMatingDetails = 11;
constexpr int kAnimalDetails = 4;
constexpr int kNorthWest = 6;
constexpr int kGenerations = 3;

// Turns the yes/no test round for the wizard: 0 lets the chosen set stand, 1 refuses it.
int RefuseMixedPedigrees(UINT elements)
{
    return IsMatingFormElementSetAllowed(elements) ? 0 : 1;
}

// One parent's details, picture and two pedigrees, reached through `link`.
void AddParentElements(CDocumentFormWizard& wizard, LPCTSTR parent, LPCTSTR link)
{
    // A CString, because + cannot join two plain character pointers.
    const CString name = parent;
    wizard.m_elements.Add(
        BuildDetailsElement(name + "'s Details", name + "'s Details", TRUE, 1, 1, kAnimalDetails, link));
    wizard.m_elements.Add(BuildPictureElement(name + "'s Picture", name + "'s Picture", TRUE, 1, 1, link, 1));
    // All four link arguments name the same parent, so both halves show one animal's ancestors;
    // the pair's tree passes "Father" and "Mother" instead.
    wizard.m_elements.Add(BuildAncestorsElement(name + "'s Ancestors", name + "'s Ancestors", TRUE, 1, 1,
                                                kGenerations, link, link, link, link));
    wizard.m_elements.Add(BuildCircularAncestorsElement(name + "'s Ancestors",
                                                        name + "'s Ancestors (Circular)", TRUE, 1, 1,
                                                        kGenerations, link, link, link, link));
}

void AddPairElements(CDocumentFormWizard& wizard, LPCTSTR pair, int detailsKind)
{
    const CString name = pair;
    wizard.m_elements.Add(BuildLogoElement("Logo", "Logo", TRUE, 1, 1));
    wizard.m_elements.Add(
        BuildDetailsElement(name + " Details", name + " Details", TRUE, 1, 1, detailsKind, ""));
    wizard.m_elements.Add(BuildTextElement("Text", "Text", TRUE, 1, 1, "Normal", kNorthWest, ""));
    wizard.m_elements.Add(
        BuildMultipartTextElement("Multipart Text", "Multipart Text", TRUE, 1, 1, "Normal"));
    wizard.m_elements.Add(BuildAncestorsElement(name + " Ancestors", name + " Ancestors", TRUE, 1, 1,
                                                kGenerations, "", "Father", "", "Mother"));
    AddParentElements(wizard, "~Father~", "Father");
    AddParentElements(wizard, "~Mother~", "Mother");
    // Places 0 to 4 are the pair's, 5 to 8 the father's and 9 to 12 the mother's, so 12 is the
    // last. In the masks below bit n is place n: 0x1FFF is all thirteen, 0x1FFB all but the text
    // at 2, 0x0001 the logo alone, and 0x000E the first four without the logo.
    wizard.m_nHighestElement = 12;
    wizard.m_notRepeatedInHead = 0x1FFF;
    wizard.m_notRepeatedInBody = 0x1FFB;
    wizard.m_notInBoth = 0x1FFF;
    wizard.m_notInBody = 0x0001;
    wizard.m_notInHead = 0x1FF8;
    wizard.m_firstInHead = 0x000F;
    wizard.m_secondInHead = wizard.m_thirdInHead = wizard.m_fourthInHead = 0x000E;
    wizard.m_reject = RefuseMixedPedigrees;
    // Each parent's element goes with the other parent's of the same kind.
    wizard.m_partners = {0, 1, 2, 3, 4, 9, 10, 11, 12, 5, 6, 7, 8};
}

} // namespace

void AddMatingFormElements(CDocumentFormWizard& wizard)
{
    AddPairElements(wizard, "Mating", kMatingDetails);
}

void AddTrialMatingFormElements(CDocumentFormWizard& wizard)
{
    AddPairElements(wizard, "Trial Mating", kTrialMatingDetails);
}
