/*
 * Builds the text of a show record's stock details forms. One builder gathers the title line, a
 * head shared by the styles and the judge's block; the style number then picks what is added, and
 * the text is taken from the builder at the end. The requested kind plays no part until that last
 * step, so a change to the layout reaches whatever kinds are asked for.
 */
#include "forms/text/DefaultLayoutBuilder.h"
#include "records/shows/ShowRecord.h"

namespace {

// Opens a group before the block, so that a contact's lines do not join the fields added before
// them.
void AddContactGroup(CDefaultLayoutBuilder& layout, LPCTSTR label, LPCTSTR prefix)
{
    layout.NewGroup();
    layout.AddContactBlock(label, prefix);
}

} // namespace

CString CShowRecord::GetDetailsFormSpec(int kind, int styleId, LPARAM) const
{
    // The animal, the show, the class, the result and the judge head every style.
    CDefaultLayoutBuilder layout;
    layout.AddTitleLine("~Animal~", "Ravo");
    const LPCTSTR head[][2] = {
        {"~FullBreed~", "RavoType"},
        {"~Show~ ~Date~", "ShowDate"},
        {"~Show~ ~Name~", "ShowName"},
        {"~ShowKind~", "Kind"},
        {"~ShowStatus~", "Status"},
        {"~Class~ ~Name~", "ClassName"},
        {"~Sex~", "Sex"},
        {"~Class~ ~Type~", "Type"},
        {"~Placing~", "Placing"},
        {"~Awards~", "Awards"},
        {"~Points~", "Points"},
    };
    for (const auto& field : head)
        layout.AddField(field[0], field[1]);
    AddContactGroup(layout, "~Judge~", "Judge");
    // The style numbers are those of kShowDetailsForms in ShowFormTypes.cpp, such as 1 for "All
    // Details" and 2 for "Results". The two must be kept in step.
    switch (styleId) {
    case 0:
        layout.AddRecordInfo();
        break;
    case 1: {
        layout.NewGroup();
        layout.AddField("~DateOfBirth~", "RavoDateOfBirth");
        layout.AddField("~ShortRegistrationNo~", "RavoRegNo");
        layout.NewGroup();
        const LPCTSTR entry[][2] = {
            {"~Class~ ~ShortNumber~", "ClassNumber"},
            {"~Catalogue~ ~ShortNumber~", "CtlogNumber"},
            {"~Sponsor~", "Sponsor"},
            {"~Date~ ~Entered~", "EnteredDate"},
            {"~EntryFee~", "EntryFee"},
            {"#~Entered~", "NumberEntered"},
            {"#~Shown~", "NumberShown"},
            {"~PrizeMoney~", "PrizeMoney"},
        };
        for (const auto& field : entry)
            layout.AddField(field[0], field[1]);
        layout.AddSection("~JudgesComments~", "Comments");
        layout.AddSection("~Show~ ~Location~", "ShowLocation");
        layout.AddField("~ClosingDate~", "ClosingDate");
        AddContactGroup(layout, "~ShowManager~", "ShowManager");
        AddContactGroup(layout, "~Organising~ ~Body~", "OrganisingBody");
        AddContactGroup(layout, "~BIS~ ~Judge~", "BISJudge");
        AddContactGroup(layout, "~BOB~ ~Judge~", "BOBJudge");
        layout.AddUserFields();
        layout.AddNotes();
        layout.AddRecordInfo();
        break;
    }
    // Repeats four parts of style 1 in a list of its own, so a change to one of them there must be
    // made here too.
    case 2:
        layout.AddField("~PrizeMoney~", "PrizeMoney");
        layout.AddSection("~JudgesComments~", "Comments");
        AddContactGroup(layout, "~BIS~ ~Judge~", "BISJudge");
        AddContactGroup(layout, "~BOB~ ~Judge~", "BOBJudge");
        break;
    case 3:
        layout.AddNotes();
        break;
    case 4:
        layout.AddUserFields();
        break;
    default:
        // An unknown style gives empty text: the head already gathered is dropped with the
        // builder.
        return CString();
    }
    return layout.GetText(kind);
}
