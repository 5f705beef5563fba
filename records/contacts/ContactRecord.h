#pragma once
// CContactRecord: one contact (a breeder, owner, buyer, judge, vet, club or supplier) of the contact
// register, with the contact's computed fields, the roles a new contact starts with and the field
// lists of every older stored version.

#include "store/records/Record.h"

class CContactRecord : public CRecord
{
    DECLARE_DYNCREATE(CContactRecord)
public:
    CContactRecord();
    CRecord* Clone() const override;

    // The preset values, then Yes in each role flag whose bit `flags` holds (the role word of the link
    // or command that creates the contact), then the "DefaultCountry" preference as the country.
    void InitNew(const CObArray& presets, DWORD flags) override;
    // Whether any role flag (breeder, judge, vet and the rest, not the enquiries) is set.
    BOOL HasRole();
    // Whether any enquiry or dealing flag (bought from you and the rest) is set.
    BOOL HasDealing();
    // The field that holds the input format of a phone number or the address; 0 for any other field.
    int GetFormatField(int fieldId) const override;

    // "FullName", "Attributes", the counts and the animal lists ("SoldTo", "BoughtFrom", "OwnedBy" and
    // "BredBy" with a sort argument, ContactAnimalList.h), in any letter case; other names as every
    // record.
    CString GetComputedFieldValue(LPCTSTR name, LPCTSTR arguments, int options) override;
    // The Record Details layouts: 0 "Admin", 1 "All Details", 2 "Notes", 3 "User Defined Fields"
    // (ContactDetailsLayout.cpp).
    CString GetDetailsFormSpec(int kind, int styleId, LPARAM data) const override;
    CString GetFullName();
    // The column labels of the set role and enquiry flags, each without its final "?", joined by ", ".
    CString GetAttributes();
    void GetCountedLinks(int fieldId, CIdArray& linkIds) const override;
    // Whether the contact has an e-mail address and a web site, kept in the hidden flags for the
    // indexes that select by them; recomputed at every commit and by check and repair.
    void UpdateDerivedFields(int transactionMode) override;
    void RefreshDerivedFields() override;

    BOOL BuildContactNameCriteria(CFieldConditionList& conditions, LPCTSTR title, LPCTSTR forenames,
                                  LPCTSTR surname) const override;
    // The conditions on link field `linkFieldId` of another record type that find the records linking
    // to a contact of this contact's name; nothing, and FALSE, when this contact has no surname.
    using CRecord::AddNameSearchCriterion;
    BOOL AddNameSearchCriterion(CFieldConditionList& conditions, int linkFieldId);

    // The common fields' entries, then the contact's own (ContactInterchange.h).
    void GetXmlFieldIds(CDWordArray& xmlIds, CIdArray& fieldIds, CDWordArray& list3, CDWordArray& list4,
                        CDWordArray& list5, BOOL includeUserFields) const override;

    // Menus: Send Mail Message and Visit Web Site, and the records that point at the contact to add,
    // search for or tag. Their texts are those of the contact menu resource.
    void AddMainMenuCommands(CRecordMenu& menu, CRecordMenu& advanced, CRecordCommandTable& table) override;
    void AddRecordCommands(CRecordMenu& menu, CRecordCommandTable& table) override;
    void AddRelatedRecordCommands(CRecordMenu& menu, CRecordCommandTable& table) override;
    void AddLinkMenuCommands(CRecordMenu& menu, CRecordMenu& dataEntry, CRecordMenu& advanced,
                             CRecordCommandTable& table) override;
    void AddTagMenuCommands(CRecordMenu& menu, CRecordMenu& advanced, CRecordCommandTable& table) override;

    // The records of selection 0 to 8 that point at this contact by its name: the animals it owns,
    // bred, sold and bought, the show records it judged, its vet, vaccination, appointment and
    // accounting records. FALSE without a surname or when the selection's index is missing.
    BOOL SearchRelatedRecords(int selection, CIndexConditionList& criteria, CRecordIndex*& index,
                              CString& caption) override;

    // Opens the web site (an address without "://" as http) or a new mail message to the address, only
    // as web and mail addresses, and notes the contact first in the database's recent web sites or
    // mail addresses.
    void VisitWebSite();
    void SendMail();

    // The contact entry window, as the user interface makes it (SetEntryWindowMaker); null without it.
    // `entryFlags` is the window's options word.
    CRecordEntryWindow* OpenEntryDialog(BOOL newRecord, int entryFlags, LPCTSTR caption,
                                        CWnd* pParent) override;
    using CEntryWindowMaker = CRecordEntryWindow* (*)(CContactRecord& contact, BOOL newRecord, int options,
                                                      LPCTSTR caption, CWnd* pParent);
    static void SetEntryWindowMaker(CEntryWindowMaker maker);

    // A CContactHook: the cattery-name questions, the cattery index and the duplicate cattery check.
    CRegisterHook* CreateRegisterHook(CRegister* pRegister) const override;

    // The 17 sample contacts of a new database.
    void AddSampleData(CRegister& reg, const CNamedStringMap& terms) override;

    // The field lists of the stored versions 0 to 8; each version extends the one before.
    void GetFlagFieldSet(int version, CIdArray& ids) const override;
    void GetTextFieldSet(int version, CIdArray& ids) const override;
    void GetDateFieldSet(int version, CIdArray& ids) const override;
    void GetCurrencyFieldSet(int version, CIdArray& ids) const override;
    void GetCountFieldSet(int version, CIdArray& ids) const override;

private:
    // The hidden flags that follow other fields: an e-mail address, a web site, one of the user's own
    // names.
    void UpdateDerivedFlags();
};

// The current text of a field; empty for a field without a value (a cleared value keeps its old text).
CString ContactText(CRecord& record, int fieldId);
