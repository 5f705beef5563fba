/*
 * Routes the commands of a show record list. InstallShowCommands registers RouteShowCommand for
 * the show record type; the router answers the wizard's id with a command object of its own and
 * passes other ids, with the table of search and tag pairs, to the shared related-record routing.
 */
#include "records/shows/gui/ShowCommands.h"

#include "records/shows/ShowRecord.h"
#include "records/shows/ShowSchema.h"
#include "records/shows/gui/ShowRecordsWizardDlg.h"
#include "resources/shows.h"
#include "ui/controls/gui/MenuCommandRegistry.h"
#include "ui/dialogs/Command.h"
#include "ui/recordview/CommandRouting.h"
#include "ui/recordview/RecordTypeCommands.h"

#include <iterator>

namespace {

// By the selection numbers of CShowRecord::SearchRelatedRecords.
constexpr CRelatedCommandIds kShowRelatedCommands[] = {
    {ID_SHOW_SEARCH_SAME_ANIMAL, ID_SHOW_TAG_SAME_ANIMAL},
    {ID_SHOW_SEARCH_SAME_ANIMAL_AND_JUDGE, ID_SHOW_TAG_SAME_ANIMAL_AND_JUDGE},
    {ID_SHOW_SEARCH_SAME_SHOW, ID_SHOW_TAG_SAME_SHOW},
    {ID_SHOW_SEARCH_SAME_CLASS, ID_SHOW_TAG_SAME_CLASS},
    {ID_SHOW_SEARCH_SAME_JUDGE, ID_SHOW_TAG_SAME_JUDGE},
};
// A row's position is its selection number: row 3 holds the same-class ids because
// kSameShowAndClass is 3. The assertion catches renumbered constants but can't see swapped rows,
// so keep the table in this order.
static_assert(CShowRecord::kSameAnimal == 0 && CShowRecord::kSameAnimalAndJudge == 1 &&
              CShowRecord::kSameShow == 2 && CShowRecord::kSameShowAndClass == 3 &&
              CShowRecord::kSameJudge == 4);

// "Show Records Wizard...": the show records are the list's records when the command reaches it.
class CShowRecordsWizardCommand : public CCommand
{
public:
    explicit CShowRecordsWizardCommand(const CRecordCommandContext& context)
        : CCommand(&context.reg, ID_SHOW_RECORDS_WIZARD), m_context(context)
    {
    }
    void Execute() override { RunShowRecordsWizard(m_context.reg, m_context.parent); }

private:
    // Held by reference, so the command must not outlive the routing call; RouteShowCommand makes
    // it on the stack for that reason.
    const CRecordCommandContext& m_context;
};

BOOL RouteShowCommand(const CRecordCommandContext& context, UINT nId, int nCode, void* pExtra)
{
    if (nId == ID_SHOW_RECORDS_WIZARD) {
        CShowRecordsWizardCommand command(context);
        return RouteCommandObject(command, nCode, pExtra);
    }
    return RouteRelatedRecordCommand(context, kShowRelatedCommands, int(std::size(kShowRelatedCommands)), nId,
                                     nCode, pExtra);
}

} // namespace

void InstallShowCommands()
{
    SetRecordTypeCommandRouter(kShowTypeIndex, RouteShowCommand);
    RegisterMenuTexts(IDR_SHOW_MENU);
}
