/*
 * Decides when the record commands may run and carries out the entry commands on the record list
 * view. Each enable rule first asks the rule of its base class and then adds one condition, so a
 * later test can rely on the earlier ones. The entry commands share one class, and a table row
 * gives each its id, action and entry flags.
 */
#include "ui/recordview/RecordViewCommands.h"

#include "resources/record_list.h"
#include "resources/records.h"
#include "store/indexes/RecordIndex.h"
#include "store/indexes/RecordListIndex.h"
#include "store/registers/RecordPtr.h"
#include "ui/recordview/RecordListView.h"

#include <iterator>

namespace {

// The menu texts and keys of these ids come with the command-text menu; the Record menu shows the
// usual ones and record types add the quick and advanced ones to "More Data Entry Options".
const SRecordEntryCommand kRecordEntryCommands[] = {
    {ID_RECORD_ADD, kEntryAdd, 0},
    {ID_RECORD_DUPLICATE, kEntryDuplicate, 0},
    {ID_RECORD_UPDATE, kEntryUpdate, 0},
    {ID_RECORD_QUICK_ADD, kEntryAdd, ENTRY_QUICK},
    {ID_RECORD_QUICK_DUPLICATE, kEntryDuplicate, ENTRY_QUICK},
    {ID_RECORD_QUICK_UPDATE, kEntryUpdate, ENTRY_QUICK},
    {ID_RECORD_ADVANCED_ADD, kEntryAdd, ENTRY_ADVANCED},
    {ID_RECORD_ADVANCED_DUPLICATE, kEntryDuplicate, ENTRY_ADVANCED},
    {ID_RECORD_ADVANCED_UPDATE, kEntryUpdate, ENTRY_ADVANCED},
    {ID_RECORD_UPDATE_NOTES, kEntryUpdate, ENTRY_NOTES},
    {ID_RECORD_UPDATE_USER_FIELDS, kEntryUpdate, ENTRY_USER_FIELDS},
    {ID_RECORD_DELETE, kEntryDelete, 0},
    {ID_RECORD_DELETE_MANY, kEntryDeleteMany, 0},
};

// The name is compared without regard to case; a null index does not count as the results.
BOOL IsResults(const CRecordIndex* index)
{
    return index && index->GetName().CompareNoCase(kSubsetIndexName) == 0;
}

} // namespace

BOOL CActiveIndexCommand::IsEnabled()
{
    // The window test comes before the rules built on this one, which ask the list for its current
    // row.
    return CRecordViewCommand::IsEnabled() && View().m_list.m_hWnd && View().GetActiveIndex();
}

BOOL CSelectedRecordCommand::IsEnabled()
{
    return CActiveIndexCommand::IsEnabled() && View().m_list.GetCurrentRow() >= 0;
}

BOOL CSelectedRecordNotResultsCommand::IsEnabled()
{
    return CSelectedRecordCommand::IsEnabled() && !IsResults(View().GetActiveIndex());
}

BOOL CActiveIndexNotResultsCommand::IsEnabled()
{
    return CActiveIndexCommand::IsEnabled() && !IsResults(View().GetActiveIndex());
}

// The pointer leads into a static table, so a command may keep a reference to the row. For
// example, ID_RECORD_QUICK_UPDATE yields kEntryUpdate with ENTRY_QUICK.
const SRecordEntryCommand* FindRecordEntryCommand(UINT nId)
{
    for (const SRecordEntryCommand& entry : kRecordEntryCommands)
        if (entry.m_nId == nId) return &entry;
    return nullptr;
}

BOOL CRecordEntryCommand::IsEnabled()
{
    // Add steps over the rule of its own base class, so that it also works in an empty list, where
    // no row is current.
    return m_entry.m_action == kEntryAdd ? CActiveIndexCommand::IsEnabled()
                                         : CSelectedRecordCommand::IsEnabled();
}

void CRecordEntryCommand::Execute()
{
    CRecordListView& view = View();
    switch (m_entry.m_action) {
    case kEntryAdd:
        view.AddRecord(nullptr, m_entry.m_nFlags);
        break;
    case kEntryDuplicate: {
        // Held through the register's pin: the entry road trims the cache while the template is read.
        const CRecordPtr source(view.GetRegister(), view.GetCurrentRecordNumber());
        // Nothing is added when the record to copy cannot be had.
        if (source.Get()) view.AddRecord(source.Get(), m_entry.m_nFlags);
        break;
    }
    case kEntryUpdate:
        view.UpdateRecord(m_entry.m_nFlags);
        break;
    case kEntryDelete:
        // The two delete actions take no entry flags; their table rows hold 0.
        view.DeleteCurrentRecord();
        break;
    case kEntryDeleteMany:
        view.DeleteRecords();
        break;
    }
}
