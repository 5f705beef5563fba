/*
 * Checks the report layouts that the animal type registers in its schema: their names and order,
 * and their texts as ReportLayoutLines writes them out. Most cases read the shared AnimalSchema;
 * the last fills a schema of its own, because it alters a layout.
 */
#include "records/animals/AnimalReportLayouts.h"
#include "records/animals/AnimalSchema.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include "tests/support/ReportLayoutLines.h"

#include <gtest/gtest.h>

namespace {

// The name of a layout grouped by a label with terms.
CString GroupedName(LPCTSTR set, LPCTSTR label)
{
    // Lower case is applied to the label alone, so the set keeps its capitals, as in "Notes,
    // grouped by cause of death".
    CString group = SubstitutedTerms(label);
    group.MakeLower();
    return CString(set) + ", grouped by " + group;
}

CString LayoutText(LPCTSTR name)
{
    // A missing layout becomes "(none)", so a wrong name shows up as a failed comparison instead
    // of a null dereference.
    const CString* text = AnimalSchema().m_reportLayouts.m_items.PLookup(name);
    return text ? ReportLayoutLines(*text) : CString("(none)");
}

TEST(AnimalReportLayouts, ThirtyLayoutsInTheSecondListOnlyGroupingByGrouping)
{
    const CRecordSchema& schema = AnimalSchema();
    const CStringArray& names = schema.m_reportLayouts.m_secondNames;
    // Five sets of columns stand in six blocks, 5 x 6 = 30. Index 13 is block 2, place 3 (2 x 5 +
    // 3); the ungrouped block comes last, at 25 to 29.
    ASSERT_EQ(names.GetSize(), 30);
    EXPECT_STREQ(names[0], GroupedName("Main Details", "~AnimalTitle~"));
    EXPECT_STREQ(names[13], "Notes, grouped by cause of death");
    EXPECT_STREQ(names[24], "User Fields, grouped by country imported from");
    EXPECT_STREQ(names[25], "Main Details");
    EXPECT_STREQ(names[29], "User Fields");
    EXPECT_EQ(schema.m_reportLayouts.m_firstNames.GetSize(), 0);
}

TEST(AnimalReportLayouts, CountsAreLandscapeAndUserFieldsPortraitInEveryGrouping)
{
    for (LPCTSTR grouping : {"", ", grouped by cause of death", ", grouped by country exported to"}) {
        // Find must return 0, so the orientation has to be the very first line; a missing layout
        // gives -1 and fails.
        EXPECT_EQ(LayoutText(CString("Counts") + grouping).Find("Default-Landscape\n"), 0) << grouping;
        EXPECT_EQ(LayoutText(CString("User Fields") + grouping).Find("Default-Portrait\n"), 0) << grouping;
    }
}

TEST(AnimalReportLayouts, IdentifyingSetsEndWithBreedAndRegistrationAlsoWhenGroupedByBreed)
{
    // Grouping by breed adds a group line but does not remove the Type column near the end.
    EXPECT_STREQ(LayoutText(GroupedName("Main Details", "~Breed~")),
                 "Default-Landscape\ngroup:Type=1\nShortTitledName=2\nSex=0.5\nDateOfBirth=0.75\n"
                 "FatherShortTitledName=1.5\nMotherShortTitledName=1.5\nType=1.5\nRegNo=0.75");
    EXPECT_STREQ(LayoutText("Breeder & Owner"),
                 "Default-Landscape\nShortTitledName=2\nSex=0.5\nBreederFullName=2\n"
                 "OwnerFullName=2\nType=1.5\nRegNo=0.75");
    EXPECT_STREQ(LayoutText("Notes, grouped by cause of death"),
                 "Default-Landscape\ngroup:CauseOfDeath=1\nShortTitledName=1.5\nNotes=7.5");
}

TEST(AnimalReportLayouts, RegisteringAgainReplacesTextsAndAddsNoName)
{
    CRecordSchema schema;
    AddAnimalReportLayouts(schema);
    // The changed text must be overwritten by the second call, while the list of names stays at 30
    // instead of growing to 60.
    schema.m_reportLayouts.m_items["Notes"] = "changed";
    AddAnimalReportLayouts(schema);
    EXPECT_EQ(schema.m_reportLayouts.m_secondNames.GetSize(), 30);
    EXPECT_STREQ(ReportLayoutLines(schema.m_reportLayouts.m_items["Notes"]),
                 "Default-Landscape\nShortTitledName=1.5\nNotes=7.5");
}

} // namespace
