/*
 * Checks the indexes that matings and trial matings start with: their names and order, their
 * columns and the order in which they list records. The registers come from the test database with
 * these indexes in place, and the helpers read them back as plain lists for comparison. Running
 * the creation functions again must add no index, though it does reset the description of the
 * search results.
 */
#include "records/matings/MatingFields.h"
#include "store/indexes/CustomColumn.h"
#include "store/indexes/RecordIndex.h"
#include "text/TermTable.h"

#include "tests/records/matings/MatingTestDatabase.h"

#include <gtest/gtest.h>

#include <vector>

using namespace mating_fields;

namespace {

using MatingIndexes = CMatingTestDatabase;

std::vector<CString> IndexNames(CRegister& reg)
{
    std::vector<CString> names;
    for (int i = 0; i < reg.GetIndexCount(); ++i)
        names.push_back(reg.GetIndex(i)->GetName());
    return names;
}

// The name has to be one the register already has, because the result is dereferenced directly.
CRecordIndex& IndexOf(CRegister& reg, LPCTSTR name)
{
    return *static_cast<CRecordIndex*>(reg.FindIndex(name));
}

TEST_F(MatingIndexes, TheStandardIndexesInTheirOrderAddedOnce)
{
    // Compared as whole lists, so a new index, a missing one or a change of place all fail.
    const std::vector<CString> matingNames = {"",
                                              "subset",
                                              "bymother",
                                              "byduedate",
                                              "s-m-all-byfather",
                                              "s-m-all-bymother",
                                              "bycreationdate",
                                              "byupdatedate",
                                              "bydateplusinbreeding"};
    const std::vector<CString> trialNames = {"",
                                             "mother",
                                             "subset",
                                             "s-tm-all-byfather",
                                             "s-tm-all-bymother",
                                             "bycreationdate",
                                             "byupdatedate",
                                             "byfatherandmotherwithinbreeding"};
    EXPECT_EQ(IndexNames(matings), matingNames);
    EXPECT_EQ(IndexNames(trialMatings), trialNames);

    // A second run adds nothing, but the search results are the search results again.
    IndexOf(matings, "subset").SetDescription("My finds");
    IndexOf(trialMatings, "subset").SetDescription("My finds");
    // The descriptions were changed just before, so finding Search Results again proves that the
    // second run wrote them, while the unchanged name lists prove that it added nothing.
    CreateMatingDefaultIndexes(matings);
    CreateTrialMatingDefaultIndexes(trialMatings);
    EXPECT_EQ(IndexNames(matings), matingNames);
    EXPECT_EQ(IndexNames(trialMatings), trialNames);
    EXPECT_EQ(IndexOf(matings, "subset").GetDescription(), "Search Results");
    EXPECT_EQ(IndexOf(trialMatings, "subset").GetDescription(), "Search Results");
    EXPECT_EQ(IndexOf(matings, "").GetDescription(), SubstitutedTerms("By ~father~"));
}

TEST_F(MatingIndexes, TheDueDateAndInbreedingColumns)
{
    const CColumnList& columns = IndexOf(matings, "").m_columns;
    ASSERT_EQ(columns.GetSize(), 4);
    EXPECT_EQ(columns.GetColumn(0)->m_nFieldId, kFather);
    // Field id 0 marks a column that shows no stored field; its text comes from the template
    // instead.
    EXPECT_EQ(columns.GetColumn(3)->m_nFieldId, 0);
    EXPECT_EQ(columns.GetColumn(3)->m_strLabel, SubstitutedTerms("~DueDate~"));
    EXPECT_EQ(columns.GetColumn(3)->m_strTemplate, "<ExpectedDateOfBirth>");

    const CColumnList& table = IndexOf(matings, "bydateplusinbreeding").m_columns;
    ASSERT_EQ(table.GetSize(), 11);
    // The labels are compared to the letter, including the trailing spaces in the first two.
    const LPCTSTR labels[] = {"F%     ",  "R%     ",   "#G Fnd",   "#G Full",
                              "#Anc Fnd", "#Anc Uniq", "#Anc Cmn", "CPU"};
    // The eight labels belong to columns 3 to 10, behind the three that make up the rest of the
    // eleven.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(table.GetColumn(3 + i)->m_strLabel, labels[i]) << i;
    EXPECT_EQ(table.GetColumn(3)->m_strTemplate, "<InbreedingCoefficient,0>");
    EXPECT_EQ(table.GetColumn(4)->m_strTemplate, "<RelationshipCoefficient,0>");
    EXPECT_EQ(table.GetColumn(10)->m_strTemplate, "<InbreedingCoefficient,8>");
    EXPECT_EQ(IndexOf(trialMatings, "byfatherandmotherwithinbreeding").m_columns.GetSize(), 10);
}

// Lists the record numbers in index order, so an order can be compared in one step.
std::vector<int> Entries(CRecordIndex& index)
{
    std::vector<int> out;
    for (int i = 0; i < index.GetCount(); ++i)
        out.push_back(index.GetAt(i));
    return out;
}

// By father, the later mating first; by date, the earlier first.
TEST_F(MatingIndexes, MatingsOrderByFatherNameThenStart)
{
    // Zed is added before Abe, so the order of entry cannot be mistaken for the order by name.
    const int zed = AddAnimal("Zed", 1), abe = AddAnimal("Abe", 1), dam = AddAnimal("Dam", 0);
    const int early = AddMating(zed, dam, CPartialDate(2023, 1, 5));
    const int late = AddMating(zed, dam, CPartialDate(2024, 3, 9));
    const int other = AddMating(abe, dam, CPartialDate(2023, 6, 1));
    // Abe's mating comes first by name; of Zed's two, 9 March 2024 stands before 5 January 2023.
    // By date the fathers play no part, and the June mating falls between the other two.
    EXPECT_EQ(Entries(IndexOf(matings, "")), (std::vector<int>{other, late, early}));
    EXPECT_EQ(Entries(IndexOf(matings, "byduedate")), (std::vector<int>{early, other, late}));
    // Storing a mating does not put it among the search results.
    EXPECT_TRUE(Entries(IndexOf(matings, "subset")).empty());
}

} // namespace
