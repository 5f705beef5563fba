// The Custom Form wizard of matings and trial matings: its thirteen elements and the layouts their
// rules allow.

#include "records/matings/MatingFormElements.h"

#include "forms/model/FormBox.h"
#include "forms/text/DocumentFormWizard.h"
#include "records/matings/MatingSchema.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Rather than list every layout, the test checks the rules on each generated name: a logo stays in
// the header, the parents' own elements stay in the body, and the pair's tree is never combined
// with a parent's tree.
TEST(MatingFormElements, TheLogoHeadsAndPedigreesNeverMeetTheirRivals)
{
    // The registered mating wizard is used only for the element count; the layouts below come from
    // a separate wizard filled with the trial mating elements.
    const auto* registered = dynamic_cast<const CDocumentFormWizard*>(
        MatingSchema().FindFormType(kFormKindDocument, "Custom Form"));
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(registered->m_elements.GetSize(), 13);

    CDocumentFormWizard wizard("Custom Form", CDocumentFormWizard::kKindNumber);
    AddTrialMatingFormElements(wizard);
    wizard.EnsureLoaded();
    // Without entries the loop would pass without checking anything.
    ASSERT_GT(wizard.GetEntryCount(), 0);
    const CString father = SubstitutedTerms("~Father~'s "), mother = SubstitutedTerms("~Mother~'s ");
    for (POSITION pos = wizard.m_entryTexts.GetStartPosition(); pos;) {
        CString name, text;
        wizard.m_entryTexts.GetNextAssoc(pos, name, text);
        const int split = name.Find(" - Body-");
        ASSERT_GE(split, 0) << LPCTSTR(name);
        // The head ends where the separator starts, and the body keeps the separator, so together
        // they make up the whole name.
        const CString head = name.Left(split), body = name.Mid(split);
        EXPECT_EQ(body.Find("Logo"), -1) << LPCTSTR(name);
        EXPECT_EQ(head.Find(father), -1) << LPCTSTR(name);
        EXPECT_EQ(head.Find(mother), -1) << LPCTSTR(name);
        const bool pairTree = name.Find("Trial Mating Ancestors") >= 0;
        const bool parentTree = name.Find(father + "Ancestors") >= 0 || name.Find(mother + "Ancestors") >= 0;
        EXPECT_FALSE(pairTree && parentTree) << LPCTSTR(name);
    }
    EXPECT_TRUE(wizard.HasEntry("Header-Logo+Trial Mating Details - Body-2 Boxes Horizontally - " + father +
                                "Details+" + mother + "Details"));
}

} // namespace
