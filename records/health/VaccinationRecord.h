#pragma once
// CVaccinationRecord: up to eight vaccinations of one animal by one vet on one date, each a set of
// type, vaccine brand and batch numbers, and the summary of their types.

#include "records/health/HealthRecord.h"

class CVaccinationRecord : public CHealthRecord
{
    DECLARE_DYNCREATE(CVaccinationRecord)
public:
    CVaccinationRecord();
    CRecord* Clone() const override;
    // The Record Details layouts: 0 "Admin", 1 "All Details", 2 "Notes", 3 "User Defined Fields"
    // (HealthDetailsLayouts.cpp).
    CString GetDetailsFormSpec(int kind, int styleId, LPARAM data) const override;
    // The register's follow-ups (CVaccinationHook).
    CRegisterHook* CreateRegisterHook(CRegister* pRegister) const override;

    // "Summary", in any letter case; other names as every record.
    CString GetComputedFieldValue(LPCTSTR name, LPCTSTR arguments, int options) override;
    // The types of the eight sets that hold one, sorted and with duplicates removed, both without
    // regard to accents or case, joined by ", "; empty without types. Brands and batch numbers take
    // no part.
    CString GetSummary();

    // The 3 sample vaccination records of a new database.
    void AddSampleData(CRegister& reg, const CNamedStringMap& terms) override;

    // The lines a record's summary shows: date, animal and summary of the types.
    static CString GetSummaryTemplate();

    // The vaccination entry sheet, through the maker its windows install; null without one.
    CRecordEntryWindow* OpenEntryDialog(BOOL newRecord, int entryFlags, LPCTSTR caption,
                                        CWnd* pParent) override;

protected:
    const CHealthTypeRules& Rules() const override;
};
