// The mating's and trial mating's items in the program's menus: the litter and the records of the
// same parents to search for or tag, the parents' link commands, and the analyses of the pair.

#include "persist/PreferenceValues.h"
#include "records/animals/AnimalFields.h"
#include "records/matings/MatingFields.h"
#include "records/matings/MatingRecord.h"
#include "records/matings/TrialMatingRecord.h"
#include "resources/matings.h"
#include "store/records/RecordCommandTable.h"
#include "store/records/RecordMenu.h"
#include "store/registers/RelatedRecordsMenu.h"
#include "text/TermTable.h"

namespace {

// The zeros divide the list into three groups: the children, the matings sharing a parent, and the
// trial matings sharing a parent. Both AddRelatedRecordCommands and AddLinkMenuCommands take the
// list from here, so a change shows in both menus.
void AddMatingSearchMenu(CRecordMenu& menu)
{
    AddSearchAssociatedMenu(menu, {ID_MATING_SEARCH_CHILDREN, 0, ID_MATING_SEARCH_SAME_FATHER,
                                   ID_MATING_SEARCH_SAME_MOTHER, ID_MATING_SEARCH_SAME_PARENTS, 0,
                                   ID_MATING_SEARCH_TRIALS_SAME_FATHER, ID_MATING_SEARCH_TRIALS_SAME_MOTHER});
}

// Runs parallel to the search list, group by group; a command added to one usually needs its
// counterpart in the other.
void AddMatingTagMenu(CRecordMenu& menu)
{
    AddTagAssociatedMenu(menu, {ID_MATING_TAG_CHILDREN, 0, ID_MATING_TAG_SAME_FATHER,
                                ID_MATING_TAG_SAME_MOTHER, ID_MATING_TAG_SAME_PARENTS, 0,
                                ID_MATING_TAG_TRIALS_SAME_FATHER, ID_MATING_TAG_TRIALS_SAME_MOTHER});
}

// A trial mating's list has no children entry, so it has two groups instead of the mating's three,
// and the entry for the same parents comes first.
void AddTrialSearchMenu(CRecordMenu& menu)
{
    AddSearchAssociatedMenu(menu, {ID_TRIAL_SEARCH_SAME_PARENTS, ID_TRIAL_SEARCH_SAME_FATHER,
                                   ID_TRIAL_SEARCH_SAME_MOTHER, 0, ID_TRIAL_SEARCH_TRIALS_SAME_FATHER,
                                   ID_TRIAL_SEARCH_TRIALS_SAME_MOTHER});
}

// The tagging counterpart of the trial's search list, in the same order and with the same
// division.
void AddTrialTagMenu(CRecordMenu& menu)
{
    AddTagAssociatedMenu(menu, {ID_TRIAL_TAG_SAME_PARENTS, ID_TRIAL_TAG_SAME_FATHER, ID_TRIAL_TAG_SAME_MOTHER,
                                0, ID_TRIAL_TAG_TRIALS_SAME_FATHER, ID_TRIAL_TAG_TRIALS_SAME_MOTHER});
}

// The parents and the people behind them; the additional breeders and owners only with the full
// animal entry sheet, which shows them.
void AddParentsLinkedRecords(CRecord& record, CRecordMenu& menu, CRecordCommandTable& table, int father,
                             int mother)
{
    using namespace animal_fields;
    // The popup is owned here while it is being filled and is handed to the menu only at the end.
    std::unique_ptr<CRecordMenu> linked = menu.CreatePopup();
    // Each pair names the record's field that links to a parent, then a field of that animal; a
    // second value of 0 stands for the parent itself. The pair of zeros parts the father's entries
    // from the mother's. The parent fields are parameters because matings and trial matings have
    // field numbers of their own.
    if (UseSimplifiedAnimalEntSheet) {
        BuildRelatedRecordsMenu(record, *linked, table,
                                {{father, 0},
                                 {father, kBreeder},
                                 {father, kOwner},
                                 {0, 0},
                                 {mother, 0},
                                 {mother, kBreeder},
                                 {mother, kOwner}});
    } else {
        // The same order as the short list, with the additional people after the breeder and the
        // owner: seven entries for each parent instead of three. An entry meant for both sheets
        // has to be added to both lists.
        BuildRelatedRecordsMenu(record, *linked, table,
                                {{father, 0},
                                 {father, kBreeder},
                                 {father, kAdditionalBreeder2},
                                 {father, kAdditionalBreeder3},
                                 {father, kOwner},
                                 {father, kAdditionalOwner2},
                                 {father, kAdditionalOwner3},
                                 {0, 0},
                                 {mother, 0},
                                 {mother, kBreeder},
                                 {mother, kAdditionalBreeder2},
                                 {mother, kAdditionalBreeder3},
                                 {mother, kOwner},
                                 {mother, kAdditionalOwner2},
                                 {mother, kAdditionalOwner3}});
    }
    // The move gives the popup away, so everything must be in it before this call.
    AddLinkedRecordsMenu(menu, std::move(linked));
}

// The popups of the father's and mother's link commands, each with its parent's image.
void AddParentLinkPopups(CRecordMenu& menu)
{
    menu.AppendSeparator();
    // One row for each parent, so that both popups are built by the same loop and cannot differ in
    // shape.
    const struct
    {
        LPCTSTR caption;
        int image;
        // The loop below appends all three; a row with fewer would append command 0.
        UINT commands[3];
    } parents[] = {{"~Father~", ID_FATHER_IMAGE, {ID_FATHER_SET, ID_FATHER_DETAILS, ID_FATHER_GOTO}},
                   {"~Mother~", ID_MOTHER_IMAGE, {ID_MOTHER_SET, ID_MOTHER_DETAILS, ID_MOTHER_GOTO}}};
    for (const auto& parent : parents) {
        // A new popup is needed on each pass, because the previous one has been moved into the
        // menu.
        std::unique_ptr<CRecordMenu> popup = menu.CreatePopup();
        for (UINT command : parent.commands)
            popup->AppendCommand(command);
        // The caption is a term between tildes and is substituted each time the menu is built, not
        // once in the table.
        menu.AppendPopup(std::move(popup), SubstitutedTerms(parent.caption), parent.image);
    }
}

// Adds a command tied to this one record. The table is given the command, the register's index and
// the record number, and the number it returns becomes the menu item's own; AddMainMenuCommands
// appends the plain command instead.
void AddRecordCommand(CRecord& record, CRecordMenu& menu, CRecordCommandTable& table, UINT command)
{
    // The separator is added only after existing items, so that an empty menu does not begin with
    // one.
    if (menu.GetItemCount() > 0) menu.AppendSeparator();
    menu.AppendCommand(UINT(table.Add(command, record.GetIdentity().registerIndex, record.m_nRecordNumber)),
                       command);
}

// Shared by both record types. The commands themselves go into the advanced menu; the other menu
// gets just a separator, closing the tag entries its caller has already added.
void AddAncestryTagCommands(CRecordMenu& menu, CRecordMenu& advanced)
{
    menu.AppendSeparator();
    advanced.AppendSeparator();
    advanced.AppendCommand(ID_MATING_TAG_ANCESTORS);
    advanced.AppendCommand(ID_MATING_TAG_DESCENDANTS);
}

} // namespace

void CMatingRecord::AddRecordCommands(CRecordMenu& menu, CRecordCommandTable& table)
{
    AddRecordCommand(*this, menu, table, ID_MATING_LITTER_MATES);
}

// Search, tag and linked records follow one another in the same menu, set off from whatever it
// already holds.
void CMatingRecord::AddRelatedRecordCommands(CRecordMenu& menu, CRecordCommandTable& table)
{
    if (menu.GetItemCount() > 0) menu.AppendSeparator();
    AddMatingSearchMenu(menu);
    AddMatingTagMenu(menu);
    AddParentsLinkedRecords(*this, menu, table, mating_fields::kFather, mating_fields::kMother);
}

void CMatingRecord::AddMainMenuCommands(CRecordMenu& menu, CRecordMenu& advanced, CRecordCommandTable& table)
{
    menu.AppendCommand(ID_MATING_LITTER_MATES);
    menu.AppendSeparator();
    advanced.AppendSeparator();
    advanced.AppendCommand(ID_MATING_GENE_PROBABILITIES);
}

// The parents' link popups go to the advanced menu, while the search entries and linked records go
// to the menu itself.
void CMatingRecord::AddLinkMenuCommands(CRecordMenu& menu, CRecordMenu& dataEntry, CRecordMenu& advanced,
                                        CRecordCommandTable& table)
{
    AddParentLinkPopups(advanced);
    AddMatingSearchMenu(menu);
    AddParentsLinkedRecords(*this, menu, table, mating_fields::kFather, mating_fields::kMother);
    menu.AppendSeparator();
}

// The tag entries must come first, since the ancestry step ends this menu's part with a separator.
void CMatingRecord::AddTagMenuCommands(CRecordMenu& menu, CRecordMenu& advanced, CRecordCommandTable& table)
{
    AddMatingTagMenu(menu);
    AddAncestryTagCommands(menu, advanced);
}

// The text is returned unresolved, with terms between tildes and fields in angle brackets. Each
// line is indented by four spaces and ends with a line break.
CString CMatingRecord::GetSummaryTemplate()
{
    return "    ~Father~: <FatherFullTitledName>\n    ~Mother~: <MotherFullTitledName>\n    ~StartDate~: "
           "<StartDate>\n    ~DueDate~: <ExpectedDateOfBirth>\n";
}

void CTrialMatingRecord::AddRecordCommands(CRecordMenu& menu, CRecordCommandTable& table)
{
    AddRecordCommand(*this, menu, table, ID_TRIAL_ADD_MATING);
}

void CTrialMatingRecord::AddRelatedRecordCommands(CRecordMenu& menu, CRecordCommandTable& table)
{
    if (menu.GetItemCount() > 0) menu.AppendSeparator();
    AddTrialSearchMenu(menu);
    AddTrialTagMenu(menu);
    AddParentsLinkedRecords(*this, menu, table, trial_mating_fields::kFather, trial_mating_fields::kMother);
}

// A trial mating gets no litter command here, just the gene probabilities, under the same command
// number as a mating's.
void CTrialMatingRecord::AddMainMenuCommands(CRecordMenu& menu, CRecordMenu& advanced,
                                             CRecordCommandTable& table)
{
    advanced.AppendSeparator();
    advanced.AppendCommand(ID_MATING_GENE_PROBABILITIES);
}

void CTrialMatingRecord::AddLinkMenuCommands(CRecordMenu& menu, CRecordMenu& dataEntry, CRecordMenu& advanced,
                                             CRecordCommandTable& table)
{
    AddParentLinkPopups(advanced);
    AddTrialSearchMenu(menu);
    AddParentsLinkedRecords(*this, menu, table, trial_mating_fields::kFather, trial_mating_fields::kMother);
    menu.AppendSeparator();
}

void CTrialMatingRecord::AddTagMenuCommands(CRecordMenu& menu, CRecordMenu& advanced,
                                            CRecordCommandTable& table)
{
    AddTrialTagMenu(menu);
    AddAncestryTagCommands(menu, advanced);
}

// In place of the mating's start and due dates, this shows the father's date of birth, its label
// joined from two terms.
CString CTrialMatingRecord::GetSummaryTemplate()
{
    return "    ~Father~: <FatherFullTitledName>\n    ~Mother~: <MotherFullTitledName>\n    ~OfTheFather~ "
           "~DateOfBirth~: <FatherDateOfBirth>\n";
}
