#pragma once
// The command objects of the record views' menus: each holds the record list view it acts on, and a
// small ladder of enable rules says when it may run (an active index, a current row, not the search
// results). The Record menu's entry commands (add, duplicate, update and delete, in the usual, quick
// and advanced entry styles, and the Notes and User Fields shortcuts) are one table of this kind.

#include "ui/dialogs/Command.h"

class CRecordListView;

// Entry flags: which entry window a record's entry opens (0 the record type's usual one).
enum : DWORD
{
    ENTRY_ADVANCED = 0x1000000,
    ENTRY_QUICK = 0x4000000,
    ENTRY_NOTES = 0x8000000,
    ENTRY_USER_FIELDS = 0x10000000,
};

class CRecordViewCommand : public CCommand
{
public:
    CRecordViewCommand(CRecordListView& view, UINT nId, int nKind = KindPlain) : CCommand(&view, nId, nKind)
    {
    }
    CRecordListView& View() const { return *static_cast<CRecordListView*>(m_pOwner); }
};

// The filters allow it, the list window exists and the view has an active index.
class CActiveIndexCommand : public CRecordViewCommand
{
public:
    using CRecordViewCommand::CRecordViewCommand;
    BOOL IsEnabled() override;
};

// That, and the list has a current row.
class CSelectedRecordCommand : public CActiveIndexCommand
{
public:
    using CActiveIndexCommand::CActiveIndexCommand;
    BOOL IsEnabled() override;
};

// Without the search results ("subset") as the active index.
class CSelectedRecordNotResultsCommand : public CSelectedRecordCommand
{
public:
    using CSelectedRecordCommand::CSelectedRecordCommand;
    BOOL IsEnabled() override;
};

class CActiveIndexNotResultsCommand : public CActiveIndexCommand
{
public:
    using CActiveIndexCommand::CActiveIndexCommand;
    BOOL IsEnabled() override;
};

// The Record menu's entry commands.
enum ERecordEntryAction
{
    kEntryAdd,
    kEntryDuplicate,
    kEntryUpdate,
    kEntryDelete,
    kEntryDeleteMany,
};

struct SRecordEntryCommand
{
    UINT m_nId;
    ERecordEntryAction m_action;
    DWORD m_nFlags;
};

// The entry command of that id, or null.
const SRecordEntryCommand* FindRecordEntryCommand(UINT nId);

// Add needs an active index only; the others need a current record.
class CRecordEntryCommand : public CSelectedRecordCommand
{
public:
    CRecordEntryCommand(CRecordListView& view, const SRecordEntryCommand& entry)
        : CSelectedRecordCommand(view, entry.m_nId), m_entry(entry)
    {
    }
    BOOL IsEnabled() override;
    void Execute() override;

private:
    const SRecordEntryCommand& m_entry;
};
