/*
 * Checks how a record's fields are compared with what the rules imply for its genotype. A test
 * puts the record's texts into CFieldValues, and Check parses a small configuration, runs the
 * comparison and keeps two lists: messages for what disagrees and matching for the labels of
 * fields that agree. CBreedsTable supplies labels and breed data, so the expected texts can be
 * built from field numbers. Messages begin with the letter E.
 */
#include "ConfigTestHelpers.h"
#include "records/genetics/engine/GeneticsFieldIds.h"
#include "records/genetics/engine/GeneticsRecordCheck.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A field missing from the map returns false and leaves the text alone, while a field stored as ""
// returns true. The difference matters because an empty field gets a message of its own.
struct CFieldValues : CGeneticsFieldSource
{
    std::map<UINT, CString> values;
    bool GetFieldText(UINT fieldId, CString& text) const override
    {
        const auto found = values.find(fieldId);
        if (found == values.end()) return false;
        text = found->second;
        return true;
    }
};

const UINT kColour = GetGeneticsFieldId("Colour");
const UINT kBreed = GetGeneticsFieldId("Breed");
const UINT kVariety = GetGeneticsFieldId("Variety");

// Labels are the field numbers; one breed, "Dutch", whose variety is "Self" and whose colour is left
// empty.
struct CBreedsTable : CGeneticsCheckFields
{
    CString GetFieldLabel(UINT fieldId) const override
    {
        CString label;
        label.Format("F%u", fieldId);
        return label;
    }
    bool IsBreedIdentifyingField(UINT fieldId) const override { return fieldId == kBreed; }
    bool FindBreedFields(UINT, const CString& value,
                         std::vector<std::pair<UINT, CString>>& fields) const override
    {
        // Ignores case, as the field comparison does. For another breed it returns false and
        // leaves the list untouched.
        if (value.CompareNoCase("Dutch") != 0) return false;
        fields = {{kVariety, "Self"}, {kColour, ""}};
        return true;
    }
};

struct Check
{
    CStringArray messages, matching;

    // The rules are appended straight after "baseon G", so they must be plain rule lines, which
    // can use the alleles of E and B. The record is checked as female.
    Check(const char* rules, const char* genotype, const CFieldValues& record)
    {
        CUserGenetics config;
        // An EXPECT, because gtest's ASSERT macros cannot be used in a constructor.
        EXPECT_EQ(ParseConfig(config,
                              CString("[genes G]\ngene E E, e\ngene B B, b\n[rules R]\nbaseon G\n") + rules),
                  "");
        CheckRecordAgainstGenetics(*config.FindSection("R"), genotype, record, kSexFemale, CBreedsTable(),
                                   messages, &matching);
    }
};

CString Label(UINT fieldId)
{
    return CBreedsTable().GetFieldLabel(fieldId);
}

} // namespace

TEST(GeneticsRecordCheck, ImpliedFieldsAgreeIgnoringCase)
{
    CFieldValues record;
    record.values[kColour] = "black";
    Check agrees("E- implies Colour Black", "Ee", record);
    EXPECT_EQ(agrees.messages.GetSize(), 0);
    ASSERT_EQ(agrees.matching.GetSize(), 1);
    EXPECT_EQ(agrees.matching[0], Label(kColour));

    // The condition fails: nothing is expected.
    EXPECT_EQ(Check("E- implies Colour Red", "ee", record).matching.GetSize(), 0);

    // An empty field counts as a disagreement, not as nothing to check, and is worded differently
    // from a wrong value.
    record.values[kColour] = "";
    Check empty("E- implies Colour Black", "Ee", record);
    ASSERT_EQ(empty.messages.GetSize(), 1);
    EXPECT_EQ(empty.messages[0],
              "E" + Label(kColour) +
                  " field is empty, but the genetics configuration suggests it should be 'Black'");

    // Of two true rules for one field the later wins.
    record.values[kColour] = "Cream";
    // EE satisfies both rules, so Black is replaced by Red before the comparison. Cream then gives
    // one message about Red and none about Black.
    Check later("always implies Colour Black\nE- implies Colour Red", "EE", record);
    ASSERT_EQ(later.messages.GetSize(), 1);
    EXPECT_EQ(later.messages[0],
              "E" + Label(kColour) +
                  " field is 'Cream', but the genetics configuration suggests it should be 'Red'");
}

TEST(GeneticsRecordCheck, UnreadableGenotypeGivesOneLine)
{
    CFieldValues record;
    // No allele is called q, so the genotype cannot be read. Even the "always" rule is then not
    // tried, and the one message says nothing of Colour.
    Check check("always implies Colour Black", "Eq", record);
    ASSERT_EQ(check.messages.GetSize(), 1);
    EXPECT_EQ(check.messages[0].Left(1), "E");
    EXPECT_EQ(check.messages[0].Find("Colour"), -1);
    EXPECT_EQ(check.matching.GetSize(), 0);
}

TEST(GeneticsRecordCheck, ImpliedBreedBringsItsOtherFields)
{
    CFieldValues record;
    record.values[kBreed] = "dutch";
    record.values[kVariety] = "Rex";
    record.values[kColour] = "Black";
    // The implied breed is compared first-hand, and "dutch" agrees with "Dutch". Its table entry
    // then adds Variety, where Rex disagrees with Self.
    Check dutch("always implies Breed Dutch", "EE", record);
    ASSERT_EQ(dutch.messages.GetSize(), 1); // the breed leaves colour empty: not checked
    EXPECT_EQ(dutch.messages[0],
              "E" + Label(kVariety) +
                  " field is 'Rex', but the genetics configuration suggests it should be 'Self'");
    ASSERT_EQ(dutch.matching.GetSize(), 1);
    EXPECT_EQ(dutch.matching[0], Label(kBreed));
    // A breed the database does not hold expects nothing.
    Check unknown("always implies Breed Lop", "EE", record);
    // Neither count can be negative, so a sum of 0 proves both lists empty. The record's own
    // breed, "dutch", is not reported against Lop either.
    EXPECT_EQ(unknown.messages.GetSize() + unknown.matching.GetSize(), 0);
}
