#pragma once
// CLookupDatabase: a small database of one record type in a file of its own (the breeds and the
// animal titles), whose records other records copy their values from. It is a registers document with
// one register, a header of its own (the default record, the stored values of its drop-down fields and
// the name of the standard set it was first filled from) and the lists of values in use that the
// drop-down lists of the entry pages offer.
//
// A loaded lookup database is never changed in place: a change is made to a fresh copy loaded from the
// file, which is saved and then takes the loaded one's place. Whoever uses a loaded database therefore
// reaches it through its accessor each time and never keeps a pointer across a command.

#include "lookupfiles/LookupFieldTable.h"
#include "platform/base/Array.h"
#include "platform/base/FileLock.h"
#include "store/document/RegistersDocument.h"
#include "store/registers/Register.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <unordered_set>
#include <vector>

class CColumnList;
class CIndexConditionList;
class CIndexItemList;
class CLookupRecord;
class CProgressDisplay;
class CStandardRecordSet;
class CRecord;
class CRecordSchema;

class CLookupDatabase : public CRegistersDocument
{
    DECLARE_DYNAMIC(CLookupDatabase)
public:
    static constexpr int kNoRecord = 1048576;
    static constexpr WORD kTag = 0xFD14;
    static constexpr WORD kFormat = 5;
    // The field every lookup record type has: set once the user added or changed the record.
    static constexpr int kUserDefinedField = 258;

    // The register is made for the schema; the file lives in the lookup data folder. The field table
    // (ended by a row of field id 0) is not copied and must outlive the database.
    CLookupDatabase(const CRecordSchema& schema, LPCTSTR fileName, const LookupFieldInfo* fieldTable,
                    int initialSortField);
    ~CLookupDatabase() override;

    CRegister& GetLookupRegister() { return m_register; }
    const CRegister& GetLookupRegister() const { return m_register; }
    const LookupFieldInfo* GetFieldTable() const { return m_pFieldTable; }
    int GetInitialSortField() const { return m_nInitialSortField; }
    const CString& GetFilePath() const { return m_strFilePath; }
    const CString& GetSingularName() const { return m_strSingularName; }
    const CString& GetPluralName() const { return m_strPluralName; }
    const CString& GetSingularTitle() const { return m_strSingularTitle; }
    const CString& GetPluralTitle() const { return m_strPluralTitle; }
    // The registered prompt the list editor's delete question is asked under ("PromptConfirmDeleteBreed"),
    // so that Configure Message Prompts governs it; empty: the question is always asked.
    const CString& GetDeletePromptName() const { return m_strDeletePromptName; }
    // "Breeds File".
    CString GetFileTypeName() const override;

    // Opens the file, or on first use sets up an empty database (filled from a standard set when one is
    // registered). Ends with the database unmodified.
    void Load();
    // Rebuilds the values in use from every record.
    void AfterLoad();
    // Called at the end of a first use; nothing in the base.
    virtual void AfterInitialise() {}
    // Called by the list editor for a record the user is about to add; nothing in the base.
    virtual void PrepareNewRecord(CRecord& /*record*/) {}

    // The lock of the file, taken when the database is loaded and held for its life, so that another
    // copy of the program does not write the file meanwhile; a file locked elsewhere is read all the
    // same, but not written.
    const CFileLock& GetFileLock() const { return m_lock; }
    // The document. The file is written through a replacement file, never in place; a file whose lock
    // another copy of the program holds is not written, with a warning. A file that failed to load is
    // kept beside itself as "<name>.bad" before it is first written over; where it cannot be kept, it
    // is not written over either, with a warning.
    void Serialize(CArchive& ar) override;
    void DeleteContents() override;
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR path) override;
    BOOL OnSaveDocument(LPCTSTR path) override;
    // The contents, the stored values, the default record and the chosen set name emptied.
    void ClearLookupData();
    // Whether the last open of the file failed, so that the file is kept before it is written over.
    BOOL LoadFailed() const { return m_bLoadFailed; }

    // Values of the drop-down fields. A field without a value list has none of them.
    BOOL HasValueList(int fieldId) const { return ValueListSlot(fieldId) >= 0; }
    const CIdArray& GetValueListFields() const { return m_valueListFields; }
    // The values in use, and with includeStored the stored values too, sorted ignoring case; with the
    // stored values, neighbours equal ignoring case are reduced to the first.
    void GetValueList(int fieldId, CStringArray& list, BOOL includeStored) const;
    void NoteValueInUse(int fieldId, const CString& text);
    // After the user added or changed a record: marks it user-defined (unless initialising) and notes its
    // values in use.
    void NoteRecordValues(CRecord& record);
    // The field's stored list itself; an empty list for a field without one.
    const CStringArray& GetStoredValues(int fieldId) const;
    void CopyStoredValues(int fieldId, const CStringArray& list);
    // Appended, sorted case-sensitively, exact repeats dropped.
    void MergeStoredValues(int fieldId, const CStringArray& texts);

    // The default record when it names a record of the register, else kNoRecord.
    int GetDefaultRecord() const;
    void SetDefaultRecord(int r) { m_nDefaultRecord = r; }
    const CString& GetChosenSetName() const { return m_strChosenSetName; }
    void SetChosenSetName(const CString& name) { m_strChosenSetName = name; }

    // Set while standard records are added: records committed then are not marked user-defined.
    BOOL IsInitialising() const { return m_bInitialising; }
    void SetInitialising(BOOL initialising) { m_bInitialising = initialising; }
    // Set when indexes had to be made while the file was read: the file is written again after the open.
    void SetResaveAfterOpen() { m_bResaveAfterOpen = TRUE; }

    // Standard record sets (LookupFirstUse.cpp). The derived database registers its sets; a set takes
    // the name it is registered under.
    static constexpr int kInitProgressRows = 500;
    static constexpr int kInitProgressSetRows = 2000;
    static constexpr int kInitSmoothBarRows = 1000;
    void AddStandardSet(const CString& name, CStandardRecordSet& set);
    // The set of exactly that name (case-sensitive), or null.
    CStandardRecordSet* FindStandardSet(const CString& name) const;
    // The one set without asking; among several the one the user picks (null on Cancel).
    CStandardRecordSet* ChooseStandardSet();
    // The list editor's Additional Standard command: a set chosen, options picked and their rows added
    // in one document update while initialising (so they are not marked user-defined), under a
    // progress window as in the first use. When rows matched records of the user's own, which keep
    // their values, a message says how many. FALSE when the user chose nothing or the rows failed.
    BOOL AddMoreStandardRecords();
    // After every standard row added: the first use's progress window shows "added/total".
    void NoteStandardRecordAdded();
    // A standard row matched a record of the user's own, which kept its values.
    void NoteOwnRecordKept() { ++m_nOwnRecordsKept; }
    // The texts of the report field of the records serving default slots 1 to `slots`, from the
    // chosen set first, then the others; a slot without a record gets its first row's record added,
    // which is told in `added` ("Breed: 'Abyssinian'", one a line) and written to the file at once.
    void GetDefaultSlotValues(CStringArray& texts, int slots, int reportField, CString& added);
    // The single choice among several sets, installed by the dialogs: the names in order; the chosen
    // position, or -1 for Cancel. Until installed, the first set.
    using SetChooser = std::function<int(const CLookupDatabase& db, const CStringArray& names)>;
    static SetChooser SetStandardSetChooser(SetChooser chooser);

    // Finding a record by a key text and copying its values (LookupServices.cpp). The key is looked
    // up in the key field's "d-" index, exactly but ignoring case; none without that index.
    int FindRecordByKey(int keyField, const CString& keyText);
    // 1 when found: the key text becomes the text as stored, and every request gets the record's value
    // (a text field its text, empty when unset; another field its number, 0 when unset). 0 at once for
    // an empty key, and 0 with every request unchanged when nothing matches.
    int FindByKey(int keyField, CString& keyText, int count, LookupFieldRequest* requests);
    // As FindByKey with the results given one by one.
    int FindByKeyV(int keyField, CString& keyText, std::initializer_list<LookupFieldResult> results);
    // As FindByKey, the key text left as it is.
    int FetchByKey(int keyField, const CString& keyText, int count, LookupFieldRequest* requests);
    // One request for every table row whose field is not in `excluded`, in table order; their count.
    int BuildFieldRequests(LookupFieldRequest* requests, const CIdArray& excluded) const;
    static void InitFieldRequest(LookupFieldRequest& request, int fieldId, const LookupFieldInfo* row);
    static void FetchRequestsFromRecord(int count, LookupFieldRequest* requests, CRecord& record);
    // Each requested field of the record set from the request's text.
    static void ApplyRequests(int count, const LookupFieldRequest* requests, CRecord& record);
    // Changing the database (a copy that is then saved and swapped in): 1 when the key's record was
    // found and updated, respectively when a new record was added, each in a document update of its
    // own that a failure rolls back; else 0.
    int UpdateByKey(int keyField, const CString& keyText, int count, const LookupFieldRequest* requests);
    int AddRecord(int count, const LookupFieldRequest* requests);
    // Every non-empty text appended to its field's stored values; 0 at the first non-empty text of a
    // field without a value list (those before it stay added).
    int AddStoredValues(int count, const LookupFieldRequest* requests);
    // The fields a record can be recognised by, in table order.
    const CIdArray& GetIdentifyingFields();
    BOOL HasIdentifyingFields() const;
    // The fields of the rows a page's mask selects, added to the fields the page shows.
    void AddPageFields(DWORD mask, CIdArray& pageFields) const;

    // The lookup database that owns the register, or null for a register of another document.
    static CLookupDatabase* OfRegister(const CRegister& reg);

    // The indexes of a lookup record type's register, made by the type's CreateLookupIndexes: the main
    // index (no name, "<Plural> Index", sorted by the sort fields that are not 0, showing the main
    // columns), the uniqueness index "d-uniq" and a "d-" index for every visible sortable field. "d-"
    // indexes that exist only get their columns again, the main index only when it has none (its
    // columns are the user's choice); a missing "d-" index is made (after a warning, once, when the
    // register holds more than 500 records) and then the owning database is written again after its
    // open. TRUE when a "d-" index was made.
    static constexpr int kIndexWarningRecords = 500;
    static BOOL CreateLookupIndexes(const CLookupRecord& type, CRegister& reg, int sortField1, int sortField2,
                                    int sortField3, const CColumnList& mainColumns);

    // The selector list is the main index: the list a selector button drops. Its wizard's caption (a
    // string id) and its pages' dialogs, in the order the wizard shows them; a database without pages
    // has no wizard.
    struct SelectorListPages
    {
        UINT caption = 0;
        UINT criteria = 0;
        UINT sortOrder = 0;
        UINT columns = 0;
    };
    const SelectorListPages& GetSelectorListPages() const { return m_selectorListPages; }
    BOOL HasSelectorList() const { return m_selectorListPages.criteria != 0; }
    // What the wizard ended with: when the criteria with their matching mode, the sort keys or the
    // columns differ from the main index's, the database is marked modified, the index takes the
    // criteria and keys and is rebuilt, and its columns become copies of these; TRUE then. Equal, or
    // without a main index, nothing changes.
    BOOL SetSelectorListDefinition(const CIndexConditionList& criteria, const CIndexItemList& keys,
                                   const CColumnList& columns);

protected:
    SelectorListPages m_selectorListPages;
    CString m_strDeletePromptName;

private:
    // The first use: a standard set chosen, its options picked and their rows added in one document
    // update, then the file written; or after the cancel question nothing at all.
    void InitialiseFromStandardSet();
    // FALSE when the user confirms the cancel of the first use's set-up.
    BOOL AskToGoOnWithSetUp();
    // Adds the selected rows, above 500 of them (or from a set of more than 2,000 rows) under a
    // progress window that first shows `message`; whether they were added.
    BOOL AddStandardRecords(CStandardRecordSet& set, const CStringArray& selected, const CString& message);
    // Fills the empty texts from the set's slot rows that match existing records.
    void FillSlotsFromDatabase(CStandardRecordSet& set, CStringArray& texts, int reportField);
    BOOL IsTextField(int fieldId) const;
    // Sets a field that is not a text field from a number.
    void SetFieldFromNumber(CRecord& record, int fieldId, int number) const;
    // The register's indexes through its record type, which CreateLookupIndexes serves.
    void CreateLookupIndexesOfType();
    int ValueListSlot(int fieldId) const;
    void StoreHeader(CArchive& ar);
    void LoadHeader(CArchive& ar);
    // An empty database as a new document has it, without the framework's new-document step.
    void SetUpEmpty();
    // The file that failed to load, kept before the first write over it as "<name>.bad", or under the
    // next free "<name>.bad-2", "<name>.bad-3"... when an earlier copy is still kept. FALSE, the user
    // told why, when it could not be kept.
    BOOL KeepUnreadableFile(LPCTSTR path);

    const LookupFieldInfo* m_pFieldTable;
    CRegister m_register;
    CString m_strSingularName;
    CString m_strPluralName;
    CString m_strSingularTitle;
    CString m_strPluralTitle;
    CString m_strFilePath;
    BOOL m_bResaveAfterOpen = FALSE;
    int m_nInitialSortField;
    CIdArray m_valueListFields;
    std::vector<std::unordered_set<CString>> m_inUseValues;
    std::vector<CStringArray> m_storedValues;
    BOOL m_bInitialising = FALSE;
    int m_nDefaultRecord = kNoRecord;
    CString m_strChosenSetName;
    BOOL m_bLoadFailed = FALSE;
    CFileLock m_lock;
    CIdArray m_identifyingFields;
    BOOL m_bIdentifyingFieldsBuilt = FALSE;
    std::vector<CStandardRecordSet*> m_standardSets;
    std::unique_ptr<CProgressDisplay> m_pProgress;
    int m_nAddedSoFar = 0;
    int m_nTotalToAdd = 0;
    int m_nOwnRecordsKept = 0;
};
