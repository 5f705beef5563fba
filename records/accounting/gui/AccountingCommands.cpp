/*
 * Connects the accounting record type to the shared routing of related-record commands. A table
 * pairs each search command with its tag command, and the router passes that table on with
 * whatever command arrives.
 */
#include "records/accounting/gui/AccountingCommands.h"

#include "records/accounting/AccountingRecord.h"
#include "records/accounting/AccountingSchema.h"
#include "resources/accounting.h"
#include "ui/controls/gui/MenuCommandRegistry.h"
#include "ui/recordview/RecordTypeCommands.h"

#include <iterator>

namespace {

// By the selection numbers of CAccountingRecord::SearchRelatedRecords.
constexpr CRelatedCommandIds kAccountingRelatedCommands[] = {
    {ID_ACCOUNTING_SEARCH_SAME_ANIMAL, ID_ACCOUNTING_TAG_SAME_ANIMAL},
    {ID_ACCOUNTING_SEARCH_SAME_CONTACT, ID_ACCOUNTING_TAG_SAME_CONTACT},
};
// A row's position in the table is its selection number, so reordering either side without the
// other would run the wrong search; this stops the build instead.
static_assert(CAccountingRecord::kSameAnimal == 0 && CAccountingRecord::kSameContact == 1);

BOOL RouteAccountingCommand(const CRecordCommandContext& context, UINT nId, int nCode, void* pExtra)
{
    return RouteRelatedRecordCommand(context, kAccountingRelatedCommands,
                                     int(std::size(kAccountingRelatedCommands)), nId, nCode, pExtra);
}

} // namespace

void InstallAccountingCommands()
{
    SetRecordTypeCommandRouter(kAccountingTypeIndex, RouteAccountingCommand);
    RegisterMenuTexts(IDR_ACCOUNTING_MENU);
}
