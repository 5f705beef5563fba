#pragma once
// The title record type of the animal titles database: one record per title an animal can carry, its
// full and short form and the name of the highlight style its holders' names are shown in (empty: no
// highlight).

#include "lookupfiles/LookupRecord.h"

enum ETitleField : int
{
    kTitleFullField = 82,
    kTitleShortField = 83,
    kTitleHighlightStyleField = 84,
};

const CRecordSchema& TitleSchema();
// Defines the schema at start-up, with the other record types.
void DefineTitleRecordType();

class CTitleRecord : public CLookupRecord
{
    DECLARE_DYNCREATE(CTitleRecord)
public:
    CTitleRecord();
    CRecord* Clone() const override;
    // The entry dialog of the user interface, made through the maker it installs; null before.
    CRecordEntryWindow* OpenEntryDialog(BOOL newRecord, int entryFlags, LPCTSTR caption,
                                        CWnd* pParent) override;
    using CEntryDialogMaker = CRecordEntryWindow* (*)(CTitleRecord& record, BOOL newRecord, int entryFlags,
                                                      LPCTSTR caption, CWnd* pParent);
    static void SetEntryDialogMaker(CEntryDialogMaker maker);
    // Sorted by the full title; the main index shows the full and short title.
    BOOL CreateLookupIndexes(CRegister& reg) override;
};
