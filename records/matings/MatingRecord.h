#pragma once
// CMatingRecord: one mating of a father and a mother, with its dates, stud fee and litter; the values
// computed from them (due date, ready date, total charge, litter counts, the prospective offspring's
// coefficients), the litter as a temporary index and the field lists of every older stored version.

#include "store/records/Record.h"

#include <memory>

class CMatingRecord : public CRecord
{
    DECLARE_DYNCREATE(CMatingRecord)
public:
    CMatingRecord();
    CRecord* Clone() const override;
    // The register's stud fee follow-ups (CMatingHook).
    CRegisterHook* CreateRegisterHook(CRegister* pRegister) const override;

    // The entry sheet of the user interface, made through the maker it installs; null before.
    CRecordEntryWindow* OpenEntryDialog(BOOL newRecord, int entryFlags, LPCTSTR caption,
                                        CWnd* pParent) override;
    using CEntrySheetMaker = CRecordEntryWindow* (*)(CMatingRecord& record, BOOL newRecord, int entryFlags,
                                                     LPCTSTR caption, CWnd* pParent);
    static void SetEntrySheetMaker(CEntrySheetMaker maker);

    // A copy of a mating has not had its stud fee accounting record added: it is offered again.
    void ClearTransient() override;
    // The three sample matings of a new database.
    void AddSampleData(CRegister& reg, const CNamedStringMap& terms) override;

    // The litter counts, report fields, coefficients, dates and total charge, keys in any letter
    // case; other keys as every record. `options` 1 writes dates in the export format.
    CString GetComputedFieldValue(LPCTSTR name, LPCTSTR arguments, int options) override;
    // The Record Details layouts: 0 "Admin", 1 "All Details", 2 "Notes", 3 "User Defined Fields"
    // (MatingDetailsLayouts.cpp).
    CString GetDetailsFormSpec(int kind, int styleId, LPARAM data) const override;
    // The start date, and " to " the end date when it is set and differs.
    CString FormatMatingDates(int options);
    // The start date plus the gestation days; empty without a start or with no gestation.
    CString FormatExpectedDateOfBirth(int options);
    // The date of birth (or else the due date) plus the days the young stay with the mother.
    CString FormatReadyWhenDate(int options);
    // Fee plus costs in the output currency format, summed in whole hundredths; empty with neither.
    CString FormatTotalCharge();
    // The mother's gestation period when it is a whole number of 0 or more, else the preference.
    int GetGestationDays();
    // The ReadyIn text as a whole number of days; -1 when it is no number.
    int GetReadyInDays();

    // The related selections 0 to 6: the litter, the registration litter, the matings of the same
    // father, mother and parents, the trial matings of the same father and mother. FALSE, with no
    // index, when the mating lacks what the selection needs or the register lacks its index.
    BOOL SearchRelatedRecords(int selection, CIndexConditionList& criteria, CRecordIndex*& index,
                              CString& name) override;
    // A new index of mating r's litter (registration-only: the animals to include in registration
    // documents) sorted by name, the caller's; null when the mating has no litter or the database is
    // inside an update.
    CRecordIndex* BuildLitterMateIndex(BOOL registrationOnly, int r);
    // Animals of this mating's litter of the sex (2 every animal, 1 males, 0 females).
    int CountLitterMates(BOOL registrationOnly, int sex);
    // "LitterMate<n>" and "RegLitterMate<n>": the n-th animal of the litter by name (0 and 1 both the
    // first). Digits are read only while n stays a record number; an n past the litter names none.
    BOOL ResolveIndexedLink(int r, CString& text, int& linkedRecord, CRegister*& pLinkedRegister) override;
    // The litter-mate selection of the animal register for this mating's parents and date of birth,
    // which the Litter Mates dialog lists; `searchIndex` receives the index to narrow it with.
    CRecordIndex* SelectLitter(CRecordIndex*& searchIndex);

    // Menus; the items' texts are those of the mating menu resource.
    void AddRecordCommands(CRecordMenu& menu, CRecordCommandTable& table) override;
    void AddRelatedRecordCommands(CRecordMenu& menu, CRecordCommandTable& table) override;
    void AddMainMenuCommands(CRecordMenu& menu, CRecordMenu& advanced, CRecordCommandTable& table) override;
    void AddLinkMenuCommands(CRecordMenu& menu, CRecordMenu& dataEntry, CRecordMenu& advanced,
                             CRecordCommandTable& table) override;
    void AddTagMenuCommands(CRecordMenu& menu, CRecordMenu& advanced, CRecordCommandTable& table) override;
    // The markup of a mating's summary: parents, start and due date, one indented line each.
    static CString GetSummaryTemplate();

    // The field lists of the stored versions 0 to 3; each version extends the one before.
    void GetFlagFieldSet(int version, CIdArray& ids) const override;
    void GetTextFieldSet(int version, CIdArray& ids) const override;
    void GetDateFieldSet(int version, CIdArray& ids) const override;
    void GetCurrencyFieldSet(int version, CIdArray& ids) const override;
    void GetLinkFieldSet(int version, CIdArray& ids) const override;
    void GetCountFieldSet(int version, CIdArray& ids) const override;

private:
    // Mating r's litter: the one the open litter-mate pass keeps, else one made for the caller, who
    // then holds it in `made`; null when the mating has none or the database is inside an update.
    const CRecordIndex* GetLitter(BOOL registrationOnly, int r, std::unique_ptr<CRecordIndex>& made);
    // Whether the database is between the start and the end of an update.
    BOOL IsInsideUpdate() const;
    CPartialDate GetDate(int fieldId);
    // The animal register of the mating's database; null for a mating outside one.
    CRegister* GetAnimalRegister() const;
};
