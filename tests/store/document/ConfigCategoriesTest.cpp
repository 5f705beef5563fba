/*
 * Checks the numbered configuration categories: how a group code expands into leaf codes, what
 * each code is called, which collection of the document it reaches, and what a reset removes.
 * Expansion comes first, since a reset of a group works on the leaves it yields. The later tests
 * use a document with nine registers and compare the collections before and after scripted answers
 * to the reset's questions.
 */
#include "store/document/ConfigCategories.h"

#include "persist/PreferenceValues.h"
#include "persist/UserPrompts.h"
#include "store/document/ConfigReset.h"
#include "store/namedlists/DocumentNamedLists.h"
#include "store/namedlists/NamedItemType.h"
#include "tests/store/document/ConfigDocumentFixture.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Codes = std::vector<int>;

// Kept in the order the expansion yields, which is not numeric, because the tests compare whole
// sequences.
const Codes kTemplateLeaves = {33, 44, 55, 66,  77, 99,  88,  110, 121, 34, 45,
                               56, 67, 78, 100, 89, 111, 122, 57,  79,  112};

TEST(ConfigCategories, ExpandsEveryConfigurationDataIntoItsEightySixLeaves)
{
    BOOL hasTemplates = FALSE;
    const Codes leaves = ExpandConfigCategory(kAllConfigData, &hasTemplates);
    // The 86 leaves divide into 17 lists, 9 export layouts, 18 entries at positions 26 to 43, 21
    // templates at 44 to 64, and 21 more up to position 85.
    ASSERT_EQ(leaves.size(), 86u);
    EXPECT_TRUE(hasTemplates);
    // The document's lists first, then export, import and report layouts, templates, forms.
    EXPECT_EQ(Codes(leaves.begin(), leaves.begin() + 17),
              Codes({12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}));
    EXPECT_EQ(Codes(leaves.begin() + 17, leaves.begin() + 26), Codes({29, 40, 51, 62, 73, 95, 84, 106, 117}));
    EXPECT_EQ(Codes(leaves.begin() + 44, leaves.begin() + 65), kTemplateLeaves);
    EXPECT_EQ(std::count_if(leaves.begin(), leaves.end(), IsTemplateCategory), 21);
}

TEST(ConfigCategories, ExpandsGroupsAndDropsTheVoidHtmlCategories)
{
    struct Case
    {
        int code;
        Codes leaves;
        BOOL hasTemplates;
    };
    // A leaf such as 12 expands to itself, a group such as 43 to its members 44 and 45, and code
    // 35 to nothing.
    const Case cases[] = {
        {kAllFormTemplates, kTemplateLeaves, TRUE},
        {35, {}, FALSE},
        {57, {57}, TRUE},
        {61, {61}, FALSE},
        {43, {44, 45}, TRUE},
        {47, {48, 49}, FALSE},
        {12, {12}, FALSE},
        {8, {61, 83, 116}, FALSE},
    };
    for (const Case& c : cases) {
        // Starts at the opposite of the expected value, so a call that fails to write the flag is
        // caught.
        BOOL hasTemplates = !c.hasTemplates;
        EXPECT_EQ(ExpandConfigCategory(c.code, &hasTemplates), c.leaves) << c.code;
        EXPECT_EQ(hasTemplates, c.hasTemplates) << c.code;
        // A category can be reset or imported exactly when it expands to at least one leaf.
        EXPECT_EQ(CanResetConfigData(c.code), !c.leaves.empty()) << c.code;
        EXPECT_EQ(CanImportConfigData(c.code), !c.leaves.empty()) << c.code;
    }
}

TEST(ConfigCategories, NamesFollowTheTermsAndTheTaxPreference)
{
    const BOOL vat = TaxIsVAT;
    // The term table is shared, so the replacement for "Animal" added here is removed again at the
    // end of the test.
    AddTerm("Animal", "Cavy", 0);
    TaxIsVAT = FALSE;
    EXPECT_EQ(GetConfigCategoryName(19), "Tax Codes");
    TaxIsVAT = TRUE;
    EXPECT_EQ(GetConfigCategoryName(19), "VAT Codes");
    // Restored as soon as the two tax names are checked, since the remaining names do not depend
    // on it.
    TaxIsVAT = vat;
    EXPECT_EQ(GetConfigCategoryName(53), "Cavy Report Layouts");
    EXPECT_EQ(GetConfigCategoryName(51), "Cavy Record Text File Export Layouts");
    EXPECT_EQ(GetConfigCategoryName(84), "Vet Record Text File Export Layouts");
    EXPECT_EQ(GetConfigCategoryName(43), "Appointment/Task Form Templates (All types)");
    // A code that belongs to no category gives an empty name instead of failing.
    EXPECT_EQ(GetConfigCategoryName(128), "");
    EXPECT_EQ(GetConfigCategoryName(-1), "");
    GetTermTable().RemoveKey("Animal");
}

class ConfigData : public ::testing::Test
{
protected:
    // Must be declared before the document: members are constructed in order, and the document
    // gets its lists from the maker this one installs.
    CNamedListsInstalled m_lists;
    CConfigTestDocument m_doc;

    // Dereferences without a check, so it is meant for codes that have a collection; the null
    // cases call GetConfigCollection themselves.
    CNamedItemType& Collection(int code) { return *GetConfigCollection(m_doc, code); }
};

TEST_F(ConfigData, CollectionsAreTheDocumentsListsAndTheRegistersLists)
{
    // Comparing addresses proves that the category reaches the document's own list and not a copy,
    // so a change made through it lands in the document.
    EXPECT_EQ(&Collection(12),
              &static_cast<CNamedListCollection*>(m_doc.GetItemType(kLabelSheetTypesList))->GetList());
    EXPECT_EQ(&Collection(25),
              &static_cast<CNamedListCollection*>(m_doc.GetItemType(kClassTypesList))->GetList());
    // The animals' block reaches register 1, the contacts' register 0.
    EXPECT_EQ(&Collection(53), &m_doc.m_registers[1].GetConfigList(CRegister::kReportLayouts));
    EXPECT_EQ(&Collection(62), &m_doc.m_registers[0].GetConfigList(CRegister::kExportLayouts));
    EXPECT_EQ(&Collection(56), &m_doc.m_registers[1].GetTemplateListType(1));
    EXPECT_EQ(&Collection(61), &m_doc.m_registers[1].GetFormListType(2));
    EXPECT_EQ(&Collection(52), &m_doc.m_registers[1].GetConfigList(CRegister::kImportLayouts));
    EXPECT_EQ(GetConfigCollection(m_doc, 0), nullptr);
    EXPECT_EQ(GetConfigCollection(m_doc, 35), nullptr);
}

TEST_F(ConfigData, ContactFieldsFindTheirFormats)
{
    // Field 371 has a format list of its own, the next three share another, and 375 and 0 have
    // none.
    EXPECT_EQ(m_doc.FindFieldFormats(371), &Collection(27));
    for (int field : {372, 373, 374})
        EXPECT_EQ(m_doc.GetFieldFormats(field), &Collection(26)) << field;
    EXPECT_EQ(m_doc.GetFieldFormats(375), nullptr);
    EXPECT_EQ(m_doc.FindFieldFormats(0), nullptr);
}

TEST_F(ConfigData, ResettingTemplatesKeepsTheUsersOwnUnlessAskedToo)
{
    // Puts two entries in each template collection before every case, then clears the modified
    // flag so that it reflects the reset alone.
    const auto fill = [this] {
        for (int code : kTemplateLeaves) {
            Collection(code).SetItem("Mine", "text", 3);
            Collection(code).SetItem("Stock", "", 4);
        }
        m_doc.SetModifiedFlag(FALSE);
    };
    struct Case
    {
        std::deque<int> answers;
        INT_PTR left; // entries left in every template collection
        size_t questions;
        BOOL modified;
    };
    // Yes then No removes the stock entry and keeps the user's; Yes twice removes both. Cancel at
    // the second question leaves both entries and the document unmodified, so nothing may be
    // removed until both answers are in. No at the first question means that the second is not
    // asked.
    const Case cases[] = {
        {{kAnswerYes, kAnswerNo}, 1, 2, TRUE},
        {{kAnswerYes, kAnswerYes}, 0, 2, TRUE},
        {{kAnswerYes, kAnswerCancel}, 2, 2, FALSE},
        {{kAnswerNo}, 2, 1, FALSE},
    };
    for (const Case& c : cases) {
        fill();
        CScriptedQuestions questions(c.answers);
        ResetConfigData(m_doc, kAllFormTemplates);
        EXPECT_EQ(questions.m_questions.size(), c.questions);
        EXPECT_EQ(m_doc.IsModified(), c.modified);
        for (int code : kTemplateLeaves) {
            EXPECT_EQ(Collection(code).GetCount(), c.left) << code;
            // Pictures are held apart from the items, so both counts must fall together or a
            // picture would outlive its entry.
            EXPECT_EQ(Collection(code).m_pictures.GetCount(), c.left) << code;
        }
        if (c.left == 1) {
            // Picture 3 belongs to "Mine", which shows that the user's entry is the one that
            // stayed.
            EXPECT_EQ(Collection(33).GetPicture("Mine"), 3);
        }
    }
}

TEST_F(ConfigData, ResettingAListAsksOnceAndEmptiesIt)
{
    Collection(12).SetItem("Avery", "text", 1);
    Collection(59).SetItem("Card", "text", 1); // ~Animal~ Document Forms
    Collection(13).SetItem("Kept", "text", 1);
    m_doc.SetModifiedFlag(FALSE);
    {
        // One answer for each of the two resets; a further question would raise the count checked
        // below.
        CScriptedQuestions questions({kAnswerYes, kAnswerYes});
        ResetConfigData(m_doc, 12);
        ResetConfigData(m_doc, 59);
        ASSERT_EQ(questions.m_questions.size(), 2u);
        EXPECT_NE(questions.m_questions[0].find("   Label Sheet Types\n"), std::string::npos);
    }
    // The user's sheet goes; the 41 stock sheets every database holds come back.
    EXPECT_EQ(Collection(12).GetCount(), 41);
    EXPECT_EQ(Collection(12).m_items.PLookup("Avery"), nullptr);
    // This collection has no stock entries to come back, so it ends up empty.
    EXPECT_EQ(Collection(59).GetCount(), 0);
    // The kept configuration, and the four standard ones every database holds.
    EXPECT_EQ(Collection(13).GetCount(), 5);
    EXPECT_NE(Collection(13).m_items.PLookup("Kept"), nullptr);
    EXPECT_TRUE(m_doc.IsModified());
}

} // namespace
