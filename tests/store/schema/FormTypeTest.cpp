/*
 * Exercises a form type's catalogue of named entries through a subclass that only records calls.
 * AddNamedEntry files an entry's text, image, listing flag and option value in maps keyed by its
 * name, and the first entry becomes the default choice. MakeForm takes the wizard's choice, or the
 * default without a wizard, looks up text and image under that name, and then calls AdjustForm
 * unless bit 0 of its first argument is set.
 */
#include "store/schema/FormType.h"

#include "tests/persist/TextConfigItem.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

namespace {

class CTestFormType : public CFormType
{
public:
    CTestFormType() { Reset(); }
    CConfigItem* CreateForm() const override { return new CTextConfigItem; }
    int GetKind() const override { return kFormKindDocument; }
    // Keeps the style instead of changing the form, so a test can tell both that MakeForm came
    // this far and which style it passed.
    void AdjustForm(CRegister*, CConfigItem&, int styleId, LPARAM) override
    {
        m_adjustedStyles.Add(DWORD(styleId));
    }
    // Adds no entries, so the table is still empty after a load and only the counter shows that it
    // ran.
    void LoadEntries() override { ++m_nLoads; }
    CDWordArray m_adjustedStyles;
    int m_nLoads = 0;
};

class CFixedWizard : public CFormTypeWizard
{
public:
    explicit CFixedWizard(CFormChoice choice) : m_choice(choice) {}
    CFormChoice GetFormChoice() const override { return m_choice; }
    CFormChoice m_choice;
};

TEST(FormTypeTest, FirstEntryIsTheDefaultLayoutAndMinusOneTakesTheDefaultImage)
{
    CTestFormType type;
    type.m_nDefaultImageIndex = 45;
    type.AddNamedEntry("Certificate", "cert", -1, TRUE, 3);
    type.AddNamedEntry("Card", "card", 7, TRUE, 4);
    EXPECT_EQ(type.m_defaultChoice.m_strLayoutName, "Certificate");
    EXPECT_EQ(type.m_defaultChoice.m_nStyleId, -1);
    EXPECT_EQ(type.m_entryImageIndexes["Certificate"], 45);
    EXPECT_EQ(type.m_entryImageIndexes["Card"], 7);
}

TEST(FormTypeTest, AnEntryAddedTwiceUnderOneNameKeepsTheLastValues)
{
    // The term makes "~Animal~ Card" read "Cavy Card", so both calls below meet on one key. Filing
    // by the raw name would give two entries.
    AddTerm("Animal", "Cavy", 0);
    CTestFormType type;
    type.AddNamedEntry("~Animal~ Card", "first", 1, TRUE, 1);
    type.AddNamedEntry("Cavy Card", "second", 2, FALSE, 2);
    ASSERT_EQ(type.GetEntryCount(), 1);
    EXPECT_EQ(type.m_entryTexts["Cavy Card"], "second");
    EXPECT_EQ(type.m_entryImageIndexes["Cavy Card"], 2);
    EXPECT_EQ(type.m_entryListed["Cavy Card"], 0);
    EXPECT_EQ(type.m_entryOptionValues["Cavy Card"], 2);
}

TEST(FormTypeTest, ListLayoutsLeavesOutUnlistedEntriesAndLoadsAnEmptyTable)
{
    CTestFormType type;
    CStringArray names;
    CDWordArray values;
    // Old contents prove that ListLayouts clears both arrays even when it has nothing to put in
    // them.
    names.Add("stale");
    values.Add(9);
    type.ListLayouts(names, values);
    EXPECT_EQ(names.GetSize(), 0);
    EXPECT_EQ(values.GetSize(), 0);
    EXPECT_EQ(type.m_nLoads, 1);

    type.AddNamedEntry("Shown", "a", 0, TRUE, 11);
    type.AddNamedEntry("Hidden", "b", 0, FALSE, 12);
    type.ListLayouts(names, values);
    ASSERT_EQ(names.GetSize(), 1);
    EXPECT_EQ(names[0], "Shown");
    EXPECT_EQ(values[0], 11u);
    EXPECT_EQ(type.m_nLoads, 1); // a filled table is not loaded again
}

TEST(FormTypeTest, MakeFormGivesTheEntryTextOrWithBitZeroOnlyTheImageIndex)
{
    CTestFormType type;
    type.AddNamedEntry("Certificate", "cert text", 12, TRUE, 0);
    CString text;
    int image = -1;
    type.MakeForm(0, nullptr, nullptr, text, image, 0);
    EXPECT_EQ(text, "cert text");
    EXPECT_EQ(image, 12);

    // The text still holds "cert text" from the first call, so the empty result shows that
    // MakeForm clears it rather than leaving it alone.
    type.MakeForm(1, nullptr, nullptr, text, image, 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(image, 12);
    EXPECT_EQ(type.m_adjustedStyles.GetSize(), 1); // bit 0 stops before the adjustment
}

TEST(FormTypeTest, TheWizardsChoiceIsMadeAndAnUnknownLayoutLoadsNothing)
{
    CTestFormType type;
    type.AddNamedEntry("Certificate", "cert", 12, TRUE, 0);
    type.AddNamedEntry("Card", "card", 13, TRUE, 0);
    CString text;
    int image = -1;
    // Style 5 comes from the wizard's choice, not from the entry, and must reach AdjustForm
    // unchanged.
    const CFixedWizard card({"Card", 5});
    type.MakeForm(0, nullptr, &card, text, image, 0);
    EXPECT_EQ(text, "card");
    EXPECT_EQ(image, 13);
    EXPECT_EQ(type.m_adjustedStyles[type.m_adjustedStyles.GetUpperBound()], 5u);

    const CFixedWizard unknown({"Nothing", -1});
    // The image still holds 13 from the call above, so -1 must be written by MakeForm and is not a
    // leftover.
    type.MakeForm(0, nullptr, &unknown, text, image, 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(image, -1); // a new item's own picture kind
}

TEST(FormTypeTest, WizardTitles)
{
    CTestFormType type;
    // The starting caption is "%sWizard": the marker becomes "Form " or "Template " here, but in a
    // caption with a name of its own the form title gets nothing in its place.
    EXPECT_EQ(type.GetWizardTitle(TRUE), "Form Wizard");
    EXPECT_EQ(type.GetWizardTitle(FALSE), "Template Wizard");

    struct Case
    {
        LPCTSTR format;
        LPCTSTR form;
        LPCTSTR templ;
    };
    const Case cases[] = {
        {"Pedigree %sWizard", "Pedigree Wizard", "Pedigree Template Wizard"},
        // A name holding format characters is taken as it stands.
        {"100%% %d Cards %sWizard", "100%% %d Cards Wizard", "100%% %d Cards Template Wizard"},
    };
    for (const Case& c : cases) {
        // Only the "%s" is replaced. Handing the whole caption to a printf-style formatter would
        // turn "%%" into "%" and read a missing argument for "%d".
        type.m_strWizardCaption = c.format;
        EXPECT_EQ(type.GetWizardTitle(TRUE), c.form) << c.format;
        EXPECT_EQ(type.GetWizardTitle(FALSE), c.templ) << c.format;
    }
}

TEST(FormTypeTest, ResetEmptiesTheCatalogueButKeepsTheTitle)
{
    CTestFormType type;
    type.m_strName = "Cards";
    type.m_strTitle = "Cards";
    type.m_nDefaultImageIndex = 3;
    type.m_strWizardCaption = "Cards %sWizard";
    type.AddNamedEntry("Card", "card", 1, TRUE, 0);
    type.Reset();
    EXPECT_EQ(type.GetEntryCount(), 0);
    EXPECT_EQ(type.m_defaultChoice.m_strLayoutName, "");
    EXPECT_EQ(type.m_strName, "");
    EXPECT_EQ(type.m_strTitle, "Cards");
    EXPECT_EQ(type.m_nDefaultImageIndex, -1);
    EXPECT_EQ(type.m_strWizardCaption, "%sWizard");
    EXPECT_EQ(type.m_strSingularName, "Form");
    EXPECT_EQ(type.m_strPluralName, "Forms");
}

} // namespace
