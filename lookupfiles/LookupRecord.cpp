/*
 * Marks records as user-defined when their derived fields are updated, and later reads that mark
 * back, together with the database's default record, to colour list entries.
 */
#include "lookupfiles/LookupRecord.h"

#include "lookupfiles/LookupDatabase.h"
#include "store/registers/Register.h"

IMPLEMENT_DYNAMIC(CLookupRecord, CRecord)

void CLookupRecord::UpdateDerivedFields(int /*transactionMode*/)
{
    MarkUserDefined();
}

void CLookupRecord::MarkUserDefined()
{
    const CLookupDatabase* db = m_pRegister ? CLookupDatabase::OfRegister(*m_pRegister) : nullptr;
    // A record whose register belongs to no lookup database is still marked; only an initialising
    // database prevents it.
    if (db && db->IsInitialising()) return;
    SetFieldFlag(CLookupDatabase::kUserDefinedField, TRUE);
}

void CLookupRecord::GetEntryColours(CRegister& reg, int r, BOOL /*selected*/, COLORREF& textColour,
                                    COLORREF& /*backColour*/) const
{
    GetLookupEntryColour(reg, r, textColour);
}

BOOL GetLookupEntryColour(CRegister& reg, int r, COLORREF& colour)
{
    const CLookupDatabase* db = CLookupDatabase::OfRegister(reg);
    if (db && r == db->GetDefaultRecord()) {
        colour = CLookupRecord::kDefaultRecordColour;
        return TRUE;
    }
    CRecord* record = reg.GetRecord(r);
    // On FALSE the colour is left untouched, so the caller's own value stands.
    if (!record ||
        record->GetFieldInt(CLookupDatabase::kUserDefinedField, 0, CFieldType::kCurrentValues) == 0)
        return FALSE;
    colour = CLookupRecord::kUserDefinedColour;
    return TRUE;
}
