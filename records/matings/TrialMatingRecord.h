#pragma once
// CTrialMatingRecord: a pairing the breeder is only considering, a father and a mother with notes, so
// that the prospective offspring's coefficients and pedigree can be looked at before mating them.

#include "store/records/Record.h"

class CTrialMatingRecord : public CRecord
{
    DECLARE_DYNCREATE(CTrialMatingRecord)
public:
    CTrialMatingRecord();
    CRecord* Clone() const override;

    // The entry sheet of the user interface, made through the maker it installs; null before.
    CRecordEntryWindow* OpenEntryDialog(BOOL newRecord, int entryFlags, LPCTSTR caption,
                                        CWnd* pParent) override;
    using CEntrySheetMaker = CRecordEntryWindow* (*)(CTrialMatingRecord& record, BOOL newRecord,
                                                     int entryFlags, LPCTSTR caption, CWnd* pParent);
    static void SetEntrySheetMaker(CEntrySheetMaker maker);

    // The register's hook, which gives changes to trial matings no follow-ups.
    CRegisterHook* CreateRegisterHook(CRegister* pRegister) const override;

    // The five sample trial matings of a new database, two of them the same pair.
    void AddSampleData(CRegister& reg, const CNamedStringMap& terms) override;
    // The report fields and the coefficients of the pair; other keys as every record.
    CString GetComputedFieldValue(LPCTSTR name, LPCTSTR arguments, int options) override;
    // The Record Details layouts: 0 "Admin", 1 "All Details", 2 "Notes", 3 "User Defined Fields"
    // (MatingDetailsLayouts.cpp).
    CString GetDetailsFormSpec(int kind, int styleId, LPARAM data) const override;

    // The related selections 0 to 4: the matings of the same parents, of the same father and of the
    // same mother, the trial matings of the same father and of the same mother.
    BOOL SearchRelatedRecords(int selection, CIndexConditionList& criteria, CRecordIndex*& index,
                              CString& name) override;

    // Menus; the items' texts are those of the trial-mating menu resource.
    void AddRecordCommands(CRecordMenu& menu, CRecordCommandTable& table) override;
    void AddRelatedRecordCommands(CRecordMenu& menu, CRecordCommandTable& table) override;
    void AddMainMenuCommands(CRecordMenu& menu, CRecordMenu& advanced, CRecordCommandTable& table) override;
    void AddLinkMenuCommands(CRecordMenu& menu, CRecordMenu& dataEntry, CRecordMenu& advanced,
                             CRecordCommandTable& table) override;
    void AddTagMenuCommands(CRecordMenu& menu, CRecordMenu& advanced, CRecordCommandTable& table) override;
    static CString GetSummaryTemplate();

    // The field lists of the stored versions 0 and 1.
    void GetFlagFieldSet(int version, CIdArray& ids) const override;
    void GetTextFieldSet(int version, CIdArray& ids) const override;
    void GetDateFieldSet(int version, CIdArray& ids) const override;
    void GetCurrencyFieldSet(int version, CIdArray& ids) const override;
    void GetLinkFieldSet(int version, CIdArray& ids) const override;
    void GetCountFieldSet(int version, CIdArray& ids) const override;
};
