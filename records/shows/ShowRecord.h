#pragma once
// CShowRecord: one entry of one animal in one class of one show, with its results, the awards text
// computed from them and the field lists of every older stored version.

#include "store/records/Record.h"

class CShowRecord : public CRecord
{
    DECLARE_DYNCREATE(CShowRecord)
public:
    // The related-record selections of SearchRelatedRecords.
    enum ERelatedSelection
    {
        kSameAnimal = 0,
        kSameAnimalAndJudge = 1,
        kSameShow = 2,
        kSameShowAndClass = 3,
        kSameJudge = 4,
    };

    CShowRecord();
    CRecord* Clone() const override;
    // The Record Details layouts: 0 "Admin", 1 "All Details", 2 "Results", 3 "Notes", 4 "User Defined
    // Fields" (ShowDetailsLayouts.cpp).
    CString GetDetailsFormSpec(int kind, int styleId, LPARAM data) const override;
    // The show hook: the show and class names in use and the show records' database check.
    CRegisterHook* CreateRegisterHook(CRegister* pRegister) const override;

    // The show entry sheet, through the maker its windows install, in the form the flags or the
    // preference choose; null without a maker.
    CRecordEntryWindow* OpenEntryDialog(BOOL newRecord, int entryFlags, LPCTSTR caption,
                                        CWnd* pParent) override;

    // A copy of a show record has had none of its follow-ups added: its entry fee and prize money
    // accounting records and its appointment are offered again for it.
    void ClearTransient() override;

    // "Awards", in any letter case; other names as every record.
    CString GetComputedFieldValue(LPCTSTR name, LPCTSTR arguments, int options) override;
    // The names of the set award flags, from best in show down, as the register names them now, then
    // the other awards text; joined by ", ".
    CString GetAwards();

    // Selections 0 to 4: the records of the same animal, of the same animal and class judge, of the
    // same show, of the same show and class, of the same class judge. FALSE when a field the selection
    // needs is empty or the register lacks the selection's index.
    BOOL SearchRelatedRecords(int selection, CIndexConditionList& criteria, CRecordIndex*& index,
                              CString& name) override;

    // Menus: the Show Records Wizard in the context menu and the Record menu; the popups "Search For
    // Associated Records" and "Tag Associated Records" with the five selections each; the "Linked
    // Records" popup (the animal, its breeders and owners, then the class, BIS and BOB judges); with the
    // simplified show entry sheet the advanced data entry commands.
    void AddTypeMenuCommands(CRecordMenu& menu) override;
    void AddRelatedRecordCommands(CRecordMenu& menu, CRecordCommandTable& table) override;
    void AddMainMenuCommands(CRecordMenu& menu, CRecordMenu& advanced, CRecordCommandTable& table) override;
    void AddLinkMenuCommands(CRecordMenu& menu, CRecordMenu& dataEntry, CRecordMenu& advanced,
                             CRecordCommandTable& table) override;
    void AddTagMenuCommands(CRecordMenu& menu, CRecordMenu& advanced, CRecordCommandTable& table) override;
    // The lines a record's summary shows: show date, animal and judge.
    static CString GetSummaryTemplate();

    // The 9 sample show records of a new database: three shows of the sample animals.
    void AddSampleData(CRegister& reg, const CNamedStringMap& terms) override;

    // The field lists of the stored versions 0 to 9; each version extends the one before.
    void GetFlagFieldSet(int version, CIdArray& ids) const override;
    void GetTextFieldSet(int version, CIdArray& ids) const override;
    void GetDateFieldSet(int version, CIdArray& ids) const override;
    void GetCurrencyFieldSet(int version, CIdArray& ids) const override;
    void GetLinkFieldSet(int version, CIdArray& ids) const override;
    void GetCountFieldSet(int version, CIdArray& ids) const override;

private:
    BOOL AddSameAnimalCondition(CFieldConditionList& conditions);
    BOOL AddSameJudgeConditions(CFieldConditionList& conditions);
};
