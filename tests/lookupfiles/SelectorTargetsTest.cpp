/*
 * Checks how the fields of a chosen breed are carried into another record or into dialog controls,
 * and how a selector's text lines and list size are worked out. Targets are gathered in a
 * CSelectorTargets, then Apply reads the chosen record from the register, writes to the target
 * records and returns the texts meant for controls. The fixture supplies the chosen breed and an
 * empty target record.
 */
#include "lookupfiles/SelectorTargets.h"

#include "store/records/Record.h"
#include "store/schema/FieldType.h"
#include "tests/lookupfiles/LookupFixtures.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class SelectorTargets : public LookupFixture
{
protected:
    SelectorTargets()
    {
        InstallLookupTestServices();
        // Variety is left out on purpose: the tests need one field that is empty in the chosen
        // breed.
        m_chosen = AddBreed(m_db, {{kBreedFull, "Self Black"}, {kBreedShort, "SB"}, {kBreedEyes, "Dark"}});
        m_target.reset(m_db.GetLookupRegister().CreateRecordObject());
    }

    CString TargetText(int fieldId) { return m_target->GetFieldText(fieldId, CFieldType::kCurrentValues); }

    CTestBreedDatabase m_db;
    int m_chosen = 0;
    // The targets are given only a raw pointer to this record, so the fixture keeps ownership.
    // Declared after m_db, it is destroyed before the database.
    std::unique_ptr<CRecord> m_target;
};

TEST_F(SelectorTargets, EmptyTextsAndHeldValuesAreKeptUnlessTheEntrySaysOtherwise)
{
    m_target->SetFieldText(kBreedVariety, "Red");
    m_target->SetFieldText(kBreedShort, "Old");
    m_target->SetFieldText(kBreedEyes, "Pink");
    CSelectorTargets targets;
    // Variety is empty in the chosen breed: kept, then cleared by an entry that fills when empty.
    targets.Add({kBreedVariety, 0, FALSE, TRUE, m_target.get()});
    // Short breed is held: kept without overwrite; Eyes held too, but overwritten.
    targets.Add({kBreedShort, 0, FALSE, FALSE, m_target.get()});
    targets.Add({kBreedEyes, 0, FALSE, TRUE, m_target.get()});
    targets.Apply(m_db.GetLookupRegister(), m_chosen);
    EXPECT_EQ(TargetText(kBreedVariety), "Red");
    EXPECT_EQ(TargetText(kBreedShort), "Old");
    EXPECT_EQ(TargetText(kBreedEyes), "Dark");

    CSelectorTargets filling;
    // The third value is now TRUE, so the chosen breed's empty variety replaces "Red" instead of
    // being passed over.
    filling.Add({kBreedVariety, 0, TRUE, TRUE, m_target.get()});
    filling.Apply(m_db.GetLookupRegister(), m_chosen);
    EXPECT_EQ(TargetText(kBreedVariety), "");
}

TEST_F(SelectorTargets, ControlsGetTheTextsAndASecondTargetOnAControlReplacesTheFirst)
{
    CSelectorTargets targets;
    targets.Add({kBreedFull, 100, FALSE, FALSE, nullptr});
    targets.Add({kBreedVariety, 101, FALSE, FALSE, nullptr});
    targets.Add({kBreedEyes, 102, TRUE, FALSE, nullptr});
    // Control 100 already has the full breed, so that entry goes and this one joins the end: 101,
    // 102, 100, still three.
    targets.Add({kBreedShort, 100, FALSE, FALSE, nullptr});
    ASSERT_EQ(targets.Get().size(), 3u);
    const auto texts = targets.Apply(m_db.GetLookupRegister(), m_chosen);
    // The empty Variety gives its control nothing; the replaced target moved to the end.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].controlId, 102u);
    EXPECT_EQ(texts[0].text, "Dark");
    EXPECT_EQ(texts[1].controlId, 100u);
    EXPECT_EQ(texts[1].text, "SB");
    // With no record chosen there are no texts at all, even for control 102, whose entry fills
    // when empty.
    EXPECT_TRUE(targets.Apply(m_db.GetLookupRegister(), CLookupDatabase::kNoRecord).empty());
}

TEST(SelectorLines, ChoosingTwiceIntoANotesEditAppendsTwoLines)
{
    const CString once = AppendSelectorLine("", "Self Black");
    EXPECT_EQ(once, "Self Black");
    EXPECT_EQ(AppendSelectorLine(once, "Self Black"), "Self Black\r\nSelf Black");
    // Trailing spaces and line breaks go before the new line is joined on, so no blank line
    // appears; the break inside the text stays.
    EXPECT_EQ(AppendSelectorLine("Note\r\nmore  \r\n", "SB"), "Note\r\nmore\r\nSB");
}

TEST(SelectorListSize, WidthFollowsTheFontAndHeightTheScreen)
{
    EXPECT_EQ(SelectorListWidth(100, 16), 115);
    EXPECT_EQ(SelectorListWidth(100, 14), 100);
    // A font below 14 does not narrow the list.
    EXPECT_EQ(SelectorListWidth(100, 13), 100);
    // Half the screen, or the work area below the anchor when that is less.
    EXPECT_EQ(SelectorListHeight(768, 100, 740), 384);
    // Below the anchor 740 - 600 = 140 remains, less than half the screen, 384; in the case above
    // 640 remained, so the half won.
    EXPECT_EQ(SelectorListHeight(768, 600, 740), 140);
}

} // namespace
