#pragma once
// CAppointmentRecord: one appointment or task of the breeder's diary, with its derived taken-place
// flag, its descriptive repeat period, its list colour, its menus, the related selections and the
// scan that reminds, repeats and deletes in idle time.

#include "store/records/Record.h"

class CAppointmentRecord : public CRecord
{
    DECLARE_DYNCREATE(CAppointmentRecord)
public:
    CAppointmentRecord();
    CRecord* Clone() const override;
    // The Record Details layouts: 0 "Admin", 1 "All Details", 2 "Notes", 3 "User Defined Fields"
    // (AppointmentDetailsLayouts.cpp).
    CString GetDetailsFormSpec(int kind, int styleId, LPARAM data) const override;

    // Both recompute TakenPlace (UpdateTakenPlace).
    void UpdateDerivedFields(int transactionMode) override;
    void RefreshDerivedFields() override;
    // TakenPlace is Yes when Date and Time lie at or before the current minute, else No; unchanged
    // while either is unset.
    void UpdateTakenPlace();

    // "PrettyRepeatPeriod", in any letter case: the repeat period in days, hours or minutes, "not set"
    // without one; other names as every record.
    CString GetComputedFieldValue(LPCTSTR name, LPCTSTR arguments, int options) override;

    // A record not done takes the colour of "NotDoneApptEntColour" unless that is 0xFF000000 (no colour
    // of its own); a done record keeps the list's own.
    void GetEntryColours(CRegister& reg, int r, BOOL selected, COLORREF& textColour,
                         COLORREF& backColour) const override;

    // Selection 0: the appointments concerning the same animal; 1: the same contact. FALSE when the
    // link is empty or the register lacks the selection's index.
    BOOL SearchRelatedRecords(int selection, CIndexConditionList& criteria, CRecordIndex*& index,
                              CString& name) override;

    // "Mark Appointment/Task As Complete" on the record; the search and tag popups of the related
    // selections and the records the links reach.
    void AddRecordCommands(CRecordMenu& menu, CRecordCommandTable& table) override;
    void AddRelatedRecordCommands(CRecordMenu& menu, CRecordCommandTable& table) override;
    void AddMainMenuCommands(CRecordMenu& menu, CRecordMenu& advanced, CRecordCommandTable& table) override;
    void AddLinkMenuCommands(CRecordMenu& menu, CRecordMenu& dataEntry, CRecordMenu& advanced,
                             CRecordCommandTable& table) override;
    void AddTagMenuCommands(CRecordMenu& menu, CRecordMenu& advanced, CRecordCommandTable& table) override;

    // The appointment/task entry sheet, as the user interface makes it (SetEntryWindowMaker); null
    // without it. Bits 0x1, 0x2 and 0x4 of `entryFlags` fix the animal, the contact and the date.
    CRecordEntryWindow* OpenEntryDialog(BOOL newRecord, int entryFlags, LPCTSTR caption,
                                        CWnd* pParent) override;
    using CEntryWindowMaker = CRecordEntryWindow* (*)(CAppointmentRecord& appointment, BOOL newRecord,
                                                      int entryFlags, LPCTSTR caption, CWnd* pParent);
    static void SetEntryWindowMaker(CEntryWindowMaker maker);

    // The reminder, taken-place and automatic-deletion scan (AppointmentScan.h); always 0.
    int RunScheduledChecks(CRegister* pRegister, int argument) override;

    // The 8 sample appointments of a new database.
    void AddSampleData(CRegister& reg, const CNamedStringMap& terms) override;

    // The field lists of the stored versions 0 and 1.
    void GetFlagFieldSet(int version, CIdArray& ids) const override;
    void GetTextFieldSet(int version, CIdArray& ids) const override;
    void GetDateFieldSet(int version, CIdArray& ids) const override;
    void GetTimeFieldSet(int version, CIdArray& ids) const override;
    void GetCurrencyFieldSet(int version, CIdArray& ids) const override;
    void GetLinkFieldSet(int version, CIdArray& ids) const override;
    void GetCountFieldSet(int version, CIdArray& ids) const override;

protected:
    // "Mark Appointment/Task As Complete" on this record: enabled for a stored record not done yet;
    // a record open in a window is refused with a message.
    void OnMarkComplete();
    void OnUpdateMarkComplete(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};
