#pragma once
// CAnimalRecord: one animal of the animal register, with its parents, breeders, owners and the other
// contacts it links to, and the field lists of every older stored version.

#include "store/records/Record.h"

#include <cstdint>
#include <initializer_list>
#include <unordered_map>
#include <vector>

class CImportValueList;
class CInterchangeWriter;
struct CXmlIncomingField;

class CAnimalRecord : public CRecord
{
    DECLARE_DYNCREATE(CAnimalRecord)
public:
    CAnimalRecord();
    CRecord* Clone() const override;

    // The preset values, then the sex the creating command asks for (flag bit 0 male, else bit 1
    // female) and the "DefaultRegistry" preference as the registering body.
    void InitNew(const CObArray& presets, DWORD flags) override;
    // The schema's defaulted fields, then Sex when `flags` ask for a sex and RegBody when the
    // "DefaultRegistry" preference is set. The inherited form knows no creation flags.
    void GetDefaultedFields(DWORD flags, CIdArray& ids) const;
    void GetDefaultedFields(CIdArray& ids) const override { GetDefaultedFields(0, ids); }
    // The 30 sample animals of a new database.
    void AddSampleData(CRegister& reg, const CNamedStringMap& terms) override;
    // The fourteen Record Details layouts (styles 0 to 13: General, Breed, Genetics, Health, Transfer,
    // Admin, All Details, Notes, User Defined Fields, Picture #1 to #4, All Pictures) as document (kind
    // 0) or text form (kind 1) markup, terms substituted; empty for any other style or kind.
    CString GetDetailsFormSpec(int kind, int styleId, LPARAM data) const override;

    // The link ids of the records that a count field counts: the offspring count counts the animals
    // whose father or mother is this one, the other counts the records of their own type. Any other
    // field counts nothing.
    void GetCountedLinks(int fieldId, CIdArray& linkIds) const override;
    // The output keys of the animal type: the titled names, the variety, the breeder and owner lists,
    // the sex marks, the gestation period and the counts. Keys of reports not in the program yet give
    // the empty text; other keys go to every record's own.
    CString GetComputedFieldValue(LPCTSTR name, LPCTSTR arguments, int options) override;
    // Short title, name and suffix joined by one blank; empty without a name.
    CString GetShortTitledName();
    // Full title, name and suffix joined by one blank; empty without a name.
    CString GetFullTitledName();
    // The full breed without the breed group it begins with.
    CString GetVarietyText();
    // The names of the linked contacts, joined by ", ".
    CString GetAdditionalBreeders();
    CString GetAllBreeders();
    CString GetAdditionalOwners();
    CString GetAllOwners();
    // "F" or "M" in the user's letters, "?" for a sex not known.
    CString GetSexLetter();
    // A female's gestation period in weeks and days; empty for any other animal.
    CString GetGestationPeriodDescription();
    // The father or mother word by the sex; empty without a sex.
    CString GetGenderAsAncestor();
    // "M", "MN", "F" or "FN", or the marks the comma-separated `arguments` give in that order.
    CString GetSexAndStatus(LPCTSTR arguments);
    // An item of the animal's inbreeding result over its register's committed parent links, by the
    // field's arguments (item, generations, optimisation); empty outside an animal register.
    CString GetInbreedingCoefficientText(LPCTSTR arguments);
    // SexAndStatus reads the Sex and Status fields, the titled names their title, name and suffix;
    // InbreedingCoefficient only the record's number and its register's parent links.
    BOOL GetComputedFieldInputs(const CString& name, CIdArray& fieldIds) const override;

    // The common fields' entries, then the animal's 50 own: XML id, field id and, for the parents,
    // the parent's field written (its name); both bit lists clear.
    void GetXmlFieldIds(CDWordArray& xmlIds, CIdArray& fieldIds, CDWordArray& linkedFields,
                        CDWordArray& bits1, CDWordArray& bits2, BOOL includeUserFields) const override;
    // The declarations of what an animal carries in the XML interchange file beyond its field list:
    // titles, wins, pictures, notes, registrations and the full breed. FALSE when a line could not be
    // written.
    static BOOL WriteXmlFieldList(CInterchangeWriter& writer);
    // The names a contact is written under in the XML interchange file (its full name, title, forenames
    // and surname), read once for each contact an export's animals name.
    class CXmlContactNames
    {
    public:
        struct CNames
        {
            CString full, title, forenames, surname;
        };
        // The contact's names; all empty for a number without a contact record.
        const CNames& Get(CRegister& contacts, int r);

    private:
        std::unordered_map<std::uint64_t, CNames> m_names;
    };
    // That content of an animal of `animals`, after its list fields, its fields read from `animal` (its
    // record, or a cursor on it): the titles, additional titles, pictures, wins, both registrations, the
    // breed, the linked contacts by name (a contact without a surname left out) and the notes. FALSE
    // when a line could not be written.
    static BOOL WriteXmlRecord(CFieldValueSource& animal, CRegister& animals, CXmlContactNames& contacts,
                               CInterchangeWriter& writer);
    // That content of an incoming animal read back into the value list: the titles and their styles
    // (the styles from a file of this program's own only), pictures, wins, two registrations, the breed,
    // the linked contacts' names (as link values of the contact's name fields) and the notes. Always
    // TRUE.
    static BOOL ReadXmlRecord(const std::vector<CXmlIncomingField>& fields, BOOL fromSelf,
                              CImportValueList& values);
    // The markup of an animal's summary: one line per detail, each indented by four blanks.
    static CString GetSummaryTemplate();

    // Record Purchase, Record Sale and Add Litter, for the animal's popup in another record's menu.
    void AddRecordCommands(CRecordMenu& menu, CRecordCommandTable& table) override;
    // The popups to search for, tag and add associated records, and "Linked Records".
    void AddRelatedRecordCommands(CRecordMenu& menu, CRecordCommandTable& table) override;
    // The Tag menu's "Tag Associated Records" popup; Tag Ancestors and Tag Descendants at the end of its
    // "Advanced" popup.
    void AddTagMenuCommands(CRecordMenu& menu, CRecordMenu& advanced, CRecordCommandTable& table) override;
    // Purchase and sale, Add Litter and the Show Records Wizard in the Tools menu; the four genetics
    // analyses at the end of its "Advanced" popup.
    void AddMainMenuCommands(CRecordMenu& menu, CRecordMenu& advanced, CRecordCommandTable& table) override;
    // The quick (and, with the simplified sheet, the advanced) data-entry commands and the four links'
    // commands in "More Data Entry Options"; the popups to search for and add associated records and
    // "Linked Records" in the Record menu.
    void AddLinkMenuCommands(CRecordMenu& menu, CRecordMenu& dataEntry, CRecordMenu& advanced,
                             CRecordCommandTable& table) override;

    // The related-record selections of the record menu, numbered 0 to 11: direct descendants, the
    // siblings by father, by mother, full and of the litter, then the show, vaccination and vet records,
    // matings, trial matings, appointments and accounting records naming the animal. FALSE, with no
    // index, when the selection needs a name, sex, parent or date of birth the animal lacks, or its
    // index is missing.
    BOOL SearchRelatedRecords(int selection, CIndexConditionList& criteria, CRecordIndex*& index,
                              CString& caption) override;
    // The condition that link field `linkFieldId` of another record type names this animal, by its
    // Name; nothing, and FALSE, when the animal has no name.
    using CRecord::AddNameSearchCriterion;
    BOOL AddNameSearchCriterion(CIndexConditionList& criteria, int linkFieldId);
    // A new index "s-a-littermates", the caller's, of the animals of this father and mother born on the
    // date, showing what a litter list shows; null unless both parents are records with names and the
    // date is complete. `searchIndex` receives the index to narrow the search with.
    CRecordIndex* SelectLitterMates(CRecordIndex*& searchIndex, int father, int mother,
                                    const CPartialDate& dateOfBirth);
    // A new "s-a-littermates" index, the caller's, of the animals that meet the criteria (none: every
    // animal), with the columns and sort of a litter list.
    CRecordIndex* NewLitterMatesIndex(const CIndexConditionList& criteria);

    // Refuses, as a parent, a record of the other sex and the animal itself or one of its
    // descendants (which would make it its own ancestor); other links take any record.
    CString CheckLinkTarget(int fieldId, int linked) override;

    // Record Purchase is offered for an animal whose owner is not one of the user's own contacts,
    // Record Sale for one that one of them owns; neither without an owner or outside a register.
    BOOL CanRecordPurchase();
    BOOL CanRecordSale();

    // The animal entry window, as the user interface makes it (SetEntryWindowMaker); null without it.
    // The maker receives the entry flags with the sheet's mode chosen (ChooseAnimalEntryMode).
    CRecordEntryWindow* OpenEntryDialog(BOOL newRecord, int entryFlags, LPCTSTR caption,
                                        CWnd* pParent) override;
    using CEntryWindowMaker = CRecordEntryWindow* (*)(CAnimalRecord& animal, BOOL newRecord, int entryFlags,
                                                      LPCTSTR caption, CWnd* pParent);
    static void SetEntryWindowMaker(CEntryWindowMaker maker);

    // The animal register keeps its table of parent links up to date through this hook.
    CRegisterHook* CreateRegisterHook(CRegister* pRegister) const override;

    // The field lists of the stored versions 0 to 12; each version extends the one before.
    void GetFlagFieldSet(int version, CIdArray& ids) const override;
    void GetTextFieldSet(int version, CIdArray& ids) const override;
    void GetDateFieldSet(int version, CIdArray& ids) const override;
    void GetTimeFieldSet(int version, CIdArray& ids) const override;
    void GetCurrencyFieldSet(int version, CIdArray& ids) const override;
    void GetLinkFieldSet(int version, CIdArray& ids) const override;
    void GetCountFieldSet(int version, CIdArray& ids) const override;

private:
    // -1 without an owner or contacts, else whether the owner is one of the user's own contacts.
    int OwnedByUser();
    // The "Linked Records" popup: the animal's breeders, owners and vet, its parents and theirs; the
    // additional breeders and owners only with the full entry sheet.
    void AddLinkedRecords(CRecordMenu& menu, CRecordCommandTable& table);
    CString JoinLinkedNames(std::initializer_list<int> linkFields);
};

// The current text of a field; empty for a field without a value.
CString AnimalText(CRecord& record, int fieldId);
// Days as "9 weeks, 5 days", "1 week", "3 days"; empty for none.
CString FormatWeeksAndDays(int days);
