/*
 * Builds the layout text that shows the details of a mating or a trial mating. Each
 * GetDetailsFormSpec prepares the part common to its styles and passes it to DetailsLayout,
 * together with a function that adds the groups special to its record type. DetailsLayout copies
 * the common part, appends what the style number calls for and returns the text for the requested
 * kind. Lines and groups appear in the order of the calls, so moving a call moves its place in the
 * layout.
 */
#include "forms/text/DefaultLayoutBuilder.h"
#include "records/matings/MatingRecord.h"
#include "records/matings/TrialMatingRecord.h"

namespace {

// Children and registration children listed under a mating.
constexpr int kListedLitterMates = 15;

void AddParentTitles(CDefaultLayoutBuilder& layout)
{
    layout.AddTitleLine("~Father~", "Father");
    layout.AddTitleLine("~Mother~", "Mother");
}

// A parent's birth date, breed and registration number and the block of its owner, under the parent's
// link prefix ("Father", "Mother") and its words ("~OfTheFather~").
void AddParentDetails(CDefaultLayoutBuilder& layout, LPCTSTR prefix, LPCTSTR words)
{
    // CString copies, because plain character pointers cannot be joined with +. With the prefix
    // "Father" the names become "FatherDateOfBirth", "FatherType" and "FatherRegNo", and the
    // owner's block gets the prefix "FatherOwner".
    const CString of(words);
    const CString link(prefix);
    layout.NewGroup();
    layout.AddField(of + " ~DateOfBirth~", link + "DateOfBirth");
    layout.AddField(of + " ~FullBreed~", link + "Type");
    layout.AddField(of + " ~ShortRegistrationNo~", link + "RegNo");
    layout.AddContactBlock(of + " ~Owner~", link + "Owner");
}

void AddBothParentsDetails(CDefaultLayoutBuilder& layout)
{
    AddParentDetails(layout, "Father", "~OfTheFather~");
    AddParentDetails(layout, "Mother", "~OfTheMother~");
}

CDefaultLayoutBuilder MatingCommonPart()
{
    CDefaultLayoutBuilder common;
    AddParentTitles(common);
    common.NewGroup();
    common.AddField("~StartDate~", "StartDate");
    common.AddField("~EndDate~", "EndDate");
    common.AddField("~GestationPeriod~", "MotherGestationPeriodDescription");
    common.AddField("~DueDate~", "ExpectedDateOfBirth");
    common.AddField("~Actual~ ~DateOfBirth~", "DateOfBirth");
    // Each row pairs a label stem with a field prefix, and the loop numbers both from 1 to 15:
    // "~Child~ #1" goes with "LitterMate1". The registration children follow in a group of their
    // own.
    const LPCTSTR children[][2] = {{"~Child~ #", "LitterMate"},
                                   {"~Child~ ~For~ ~Registration~ #", "RegLitterMate"}};
    for (const auto& child : children) {
        common.NewGroup();
        for (int n = 1; n <= kListedLitterMates; ++n) {
            CString label, prefix;
            label.Format("%s%d", child[0], n);
            prefix.Format("%s%d", child[1], n);
            common.AddTitleLine(label, prefix);
        }
    }
    return common;
}

// The common part and the style's own groups; "All Details" adds `allDetails` before the user fields,
// notes and record information.
CString DetailsLayout(const CDefaultLayoutBuilder& common, void (*allDetails)(CDefaultLayoutBuilder&),
                      int kind, int styleId)
{
    CDefaultLayoutBuilder layout;
    // Works on a copy, so the style's additions stay out of the caller's common part.
    layout.CopyFrom(common);
    switch (styleId) {
    case 0:
        layout.AddRecordInfo();
        break;
    case 1:
        allDetails(layout);
        layout.AddUserFields();
        layout.AddNotes();
        layout.AddRecordInfo();
        break;
    case 2:
        layout.AddNotes();
        break;
    case 3:
        layout.AddUserFields();
        break;
    default:
        // An unknown style gives an empty text, without even the common part.
        return CString();
    }
    return layout.GetText(kind);
}

// Handed to DetailsLayout as a function pointer, so its signature has to match; it runs for style
// 1 only.
void AddMatingDetails(CDefaultLayoutBuilder& layout)
{
    AddBothParentsDetails(layout);
    layout.NewGroup();
    layout.AddField("~NestingPeriod~", "ReadyWhenPeriod");
    layout.AddField("~ReadyBy~ ~Date~", "ReadyWhenDate");
    layout.NewGroup();
    layout.AddField("~Tag~", "Tag");
    layout.AddField("~Fee~", "Fee");
    layout.AddField("~Costs~", "Costs");
    layout.AddField("~ReasonForCosts~", "ReasonForCosts");
    layout.AddField("~Total~", "TotalCharge");
    layout.AddField("#~NumberLive~", "NumberLive");
    layout.AddField("#~NumberStillborn~", "NumberStillborn");
    layout.AddField("#~NumberDiedInNesting~", "NumberDiedInNesting");
    layout.AddField("#~SurvivingMales~", "SurvivingMales");
    layout.AddField("#~SurvivingFemales~", "SurvivingFemales");
    layout.AddTextBlock("~Diet~", "Diet");
}

} // namespace

CString CMatingRecord::GetDetailsFormSpec(int kind, int styleId, LPARAM) const
{
    return DetailsLayout(MatingCommonPart(), AddMatingDetails, kind, styleId);
}

CString CTrialMatingRecord::GetDetailsFormSpec(int kind, int styleId, LPARAM) const
{
    // The common part of a trial mating is just the two parents' titles, without the dates and
    // litter lines of MatingCommonPart. The parents' details serve directly as its addition for
    // style 1.
    CDefaultLayoutBuilder common;
    AddParentTitles(common);
    return DetailsLayout(common, AddBothParentsDetails, kind, styleId);
}
