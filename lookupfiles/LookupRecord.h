#pragma once
// CLookupRecord: the base of the lookup databases' record types (breeds, animal titles). A record added
// or changed while its database is not being filled with standard records is marked user-defined, so
// that the records the user made stand apart from the standard ones; the list editor shows that, and
// the default record, in colour.

#include "store/records/Record.h"

class CColumnList;

class CLookupRecord : public CRecord
{
    DECLARE_DYNAMIC(CLookupRecord)
public:
    static constexpr COLORREF kDefaultRecordColour = RGB(255, 0, 0);
    static constexpr COLORREF kUserDefinedColour = RGB(0, 0, 255);

    // Marks the record user-defined unless its database is initialising.
    void UpdateDerivedFields(int transactionMode) override;
    void MarkUserDefined();

    // The lookup database's indexes, made through CLookupDatabase::CreateLookupIndexes; TRUE when a
    // "d-" index had to be made.
    virtual BOOL CreateLookupIndexes(CRegister& reg) = 0;
    // The columns every "d-" index shows after its own field's; a missing one is added.
    virtual void AddDefaultColumns(CColumnList& /*columns*/) const {}

    // The default record red, whether user-defined or not; other user-defined records blue; the list's
    // own colour for the rest.
    void GetEntryColours(CRegister& reg, int r, BOOL selected, COLORREF& textColour,
                         COLORREF& backColour) const override;
};

// The colour of record r's entry in its lookup database's record list; FALSE when the list keeps its own.
BOOL GetLookupEntryColour(CRegister& reg, int r, COLORREF& colour);
