#pragma once
// CAccountingRecord: one money transaction of the breeder (an income or an expense) of the accounting
// register, with its derived expense and paid flags, its entry stamp and the field lists of every
// older stored version.

#include "store/records/Record.h"

class CAccountingRecord : public CRecord
{
    DECLARE_DYNCREATE(CAccountingRecord)
public:
    CAccountingRecord();
    CRecord* Clone() const override;
    // The Record Details layouts: 0 "Admin", 1 "All Details (VAT)", 2 "All Details (Non-VAT)", 3 "Notes",
    // 4 "User Defined Fields" (AccountingDetailsLayouts.cpp).
    CString GetDetailsFormSpec(int kind, int styleId, LPARAM data) const override;

    // The preset values, then an unpaid expense stamped with the moment of entry, over any presets of
    // these four fields.
    void InitNew(const CObArray& presets, DWORD flags) override;
    // Both recompute the expense and paid flags and fill an empty entry stamp (UpdatePaidAndExpenseFlags).
    void UpdateDerivedFields(int transactionMode) override;
    void RefreshDerivedFields() override;
    // Twenty sample records: sales and a purchase of the sample animals, a stud fee, vet and show fees,
    // supplies and prize money.
    void AddSampleData(CRegister& reg, const CNamedStringMap& terms) override;
    // The lines a summary form shows for each record: date, contact and description.
    static CString GetSummaryTemplate();
    // An expense unless the net income holds a non-zero amount; paid when a payment date is set; the
    // entry date and time filled where empty, so that they keep the moment of first entry.
    void UpdatePaidAndExpenseFlags();

    // The accounting entry sheet, as the user interface makes it (SetEntryWindowMaker); null without it,
    // and the roads that would open one count the entry as cancelled.
    CRecordEntryWindow* OpenEntryDialog(BOOL newRecord, int entryFlags, LPCTSTR caption,
                                        CWnd* pParent) override;
    using CEntryWindowMaker = CRecordEntryWindow* (*)(CAccountingRecord& record, BOOL newRecord,
                                                      int entryFlags, LPCTSTR caption, CWnd* pParent);
    static void SetEntryWindowMaker(CEntryWindowMaker maker);

    // The gross, net and VAT running balances (AccountingBalances.h): a record adds its income minus its
    // expense of the kind, an empty amount counting as zero.
    int GetBalanceColumnCount() const override;
    int GetBalanceValueSize() const override;
    void GetBalanceValue(int column, BYTE* balance) const override;
    void AccumulateBalance(int column, const BYTE* previous, BYTE* balance) const override;
    int GetBalanceColumnWidth(int kind) const override;
    CString GetBalanceColumnHeading(int kind) const override;
    CString GetBalanceColumnKey(int kind) const override;
    CString GetBalanceEmptyText(int kind, const BYTE* balance) const override;
    // In the list currency formats, coloured as the format of the balance's sign asks, as amount cells
    // are drawn.
    void DrawBalance(int kind, const BYTE* balance, CRegister& reg, CWnd* list, CDC* dc, const RECT& cell,
                     BOOL selected, COLORREF textColour, COLORREF backColour) const override;

    // The related-record selections.
    enum ERelatedSelection
    {
        kSameAnimal = 0,
        kSameContact = 1,
    };
    // The records of the same animal or of the same contact, found by the linked record's name through
    // the type's hidden index. FALSE for an empty link, a linked record without a name, another
    // selection, or a register that lacks the index.
    BOOL SearchRelatedRecords(int selection, CIndexConditionList& criteria, CRecordIndex*& index,
                              CString& name) override;
    // The "Search For Associated Records" and "Tag Associated Records" popups with the two commands
    // each, and the "Linked Records" popup: the animal, its breeders and owners (only the first of each
    // with the simplified animal entry sheet), a separator and the contact.
    void AddRelatedRecordCommands(CRecordMenu& menu, CRecordCommandTable& table) override;
    void AddLinkMenuCommands(CRecordMenu& menu, CRecordMenu& dataEntry, CRecordMenu& advanced,
                             CRecordCommandTable& table) override;
    void AddTagMenuCommands(CRecordMenu& menu, CRecordMenu& advanced, CRecordCommandTable& table) override;

    // The field lists of the stored versions 0 to 2; each version extends the one before.
    void GetFlagFieldSet(int version, CIdArray& ids) const override;
    void GetTextFieldSet(int version, CIdArray& ids) const override;
    void GetDateFieldSet(int version, CIdArray& ids) const override;
    void GetTimeFieldSet(int version, CIdArray& ids) const override;
    void GetCurrencyFieldSet(int version, CIdArray& ids) const override;
    void GetLinkFieldSet(int version, CIdArray& ids) const override;
    void GetCountFieldSet(int version, CIdArray& ids) const override;

private:
    static void AddSearchPopup(CRecordMenu& menu);
    static void AddTagPopup(CRecordMenu& menu);
    void AddLinkedRecordsPopup(CRecordMenu& menu, CRecordCommandTable& table);
};
