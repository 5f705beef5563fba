#pragma once
// CRecord: one record of one record type while it is in memory. It holds the record's field values in
// three value sets (current values, copies kept from before an edit, a second value set) and changes
// them only through the change rule, so that an edit can be compared with what the record held before.
// Every record type derives from it; records are command targets, so that the record list and record
// windows can route their commands to the record in hand.

#include "persist/IdArray.h"
#include "persist/ObjectOwnerArray.h"
#include "platform/base/Array.h"
#include "platform/base/CmdTarget.h"
#include "store/schema/FieldType.h"
#include "store/schema/FieldValueSource.h"
#include "values/CurrencyAmount.h"
#include "values/PartialDate.h"

#include <memory>

class CByteBuffer;
class CCluster;
class CDC;
class CFieldConditionList;
class CIndexConditionList;
class CNamedStringMap;
class CSortItemList;
class CRecordCommandTable;
class CRecordIndex;
class CRecordMenu;
class CRecordSchema;
class CRegister;
class CTabContainer;
struct CCreateContext;
class CRegisterHook;
class CRecordEntryWindow;
class CWnd;

class CRecord : public CCmdTarget, public CFieldValueSource
{
    DECLARE_DYNAMIC(CRecord)
public:
    // The record number of an object that stands for no stored record.
    static constexpr int kNoRecordNumber = -1;

    CRecord();
    ~CRecord() override;
    CRecord(const CRecord&) = delete;
    CRecord& operator=(const CRecord&) = delete;

    // One value slot per field of the schema, every slot empty (null). Called for every new record object
    // before use.
    void SizeValueArrays();

    // Finding a value. `valueSet` 0 reads the current value; 1 the pre-edit copy of the field when there
    // is one, else the current value; 2 the second value set while it has slots, else the current value.
    // The expected class names the caller's value class; the lookup does not use it. A field the
    // record's type does not have reads as no value (null), whatever the build; the typed reads below
    // give their empty value or default for it and the setters leave it alone.
    CFieldType* GetFieldValue(int fieldId, const CRuntimeClass* expected, int valueSet);
    CFieldType* GetTypedFieldValue(int fieldId, int valueSet) override;
    CFieldType* PeekFieldValue(int fieldId, int valueSet) const override;
    CFieldType* GetFieldValueForEdit(int fieldId) override;
    BOOL IsFieldEmpty(int fieldId, int valueSet) const;

    // A copy of the text of the chosen value, created when needed.
    CString GetFieldText(int fieldId, int valueSet);
    // The two words of the chosen amount value, created when needed.
    CCurrencyAmount GetFieldPair(int fieldId, int valueSet);

    // Typed reads; an empty value gives the default. A null or empty default text gives an empty text;
    // a set value holding an empty text gives that empty text, not the default.
    CString GetFieldTextOrDefault(int fieldId, LPCTSTR defaultText, int valueSet);
    // The extra text the record type keeps for the field (a file name's kind); empty for none.
    CString GetFieldExtraText(int fieldId) const;
    // The first payload word of a flag, time or whole number.
    int GetFieldInt(int fieldId, int defaultValue, int valueSet);
    int GetFieldInt2(int fieldId, int defaultValue, int valueSet)
    {
        return GetFieldInt(fieldId, defaultValue, valueSet);
    }
    void GetFieldWordOrDefault(int& word, int fieldId, int defaultValue, int valueSet);
    void GetFieldPairOrDefault(CCurrencyAmount& pair, int fieldId, DWORD defaultAmount, BOOL defaultSet,
                               int valueSet);
    void GetFieldTripleOrDefault(CPartialDate& triple, int fieldId, const CPartialDate& defaults,
                                 int valueSet);

    // Setters, each by the change rule. A value outside the field's range makes the field empty.
    void SetFieldText(int fieldId, LPCTSTR text);
    void SetFieldText(int fieldId, const CString& text) { SetFieldText(fieldId, LPCTSTR(text)); }
    // The text with its term placeholders ("~Animal~") substituted; the value is set even when the
    // result is empty.
    void SetFieldTextWithTerms(int fieldId, LPCTSTR text);
    void SetFieldFlag(int fieldId, BOOL value);
    // `unsetValue` makes the field empty; any other value stores value != 0.
    void SetFieldFlagOrClear(int fieldId, int value, int unsetValue);
    // Year 0 makes the field empty.
    void SetFieldDate(int fieldId, const CPartialDate& date);
    // Outside 0 to 1,439 makes the field empty.
    void SetFieldTime(int fieldId, int minutes);
    // A set flag of 0 makes the field empty.
    void SetFieldCurrency(int fieldId, const CCurrencyAmount& amount);
    // Outside -999,999,999 to 999,999,999 makes the field empty.
    void SetFieldNumber(int fieldId, int number);
    // 1,048,576 (no record), or any number outside the register's, empties the link.
    void SetFieldLink(int fieldId, int record);
    // Today's local date and time of day into DateCreated and TimeCreated, respectively DateUpdated and
    // TimeUpdated; nothing for a record type without these fields.
    void StampCreated();
    void StampUpdated();
    // Nothing when the current value is absent or already empty; else the value is marked empty and its
    // payload stays.
    void ClearField(int fieldId);
    // Marks every field empty, whether it was empty already or not.
    void ClearAllFields();

    // The order of two records under an index's sort items, the first item that tells them apart
    // deciding: negative when this record comes first. An empty value (absent or marked empty) comes after
    // every set value whatever the item's direction; two empty values are equal.
    int CompareBySortItems(const CRecord& other, const CSortItemList& items, int valueSet) const;
    // Whether the record meets the conditions: any one of them when `matchAny`, else all. An empty list
    // answers `matchAny`. A field that never had a value object meets only a "no value" condition.
    BOOL MatchesConditions(const CFieldConditionList& conditions, BOOL matchAny, int valueSet) const;
    // The same two decisions over any source of a record's values (a record object, or a stored record
    // read field by field), so that a scan that does not unpack records orders and selects as the record
    // objects do. `schema` is the record type's.
    static int CompareBySortItems(const CFieldValueSource& mine, const CFieldValueSource& theirs,
                                  const CRecordSchema& schema, const CSortItemList& items, int valueSet);
    static BOOL MatchesConditions(const CFieldValueSource& source, const CRecordSchema& schema,
                                  const CFieldConditionList& conditions, BOOL matchAny, int valueSet);

    // The message naming the required fields that are still empty, or the empty text. `missing`, when
    // given, is emptied and receives their ids.
    CString CheckRequiredFields(CString& message, CIdArray* missing = nullptr);
    // The message naming the unique fields when another record of the register has the same values,
    // or the empty text; a type whose register has no "d-uniq" index has no such rule. `clash`, when
    // given, is set to 1,048,576 and receives the number of the other record.
    CString CheckUniqueFields(CString& message, int* clash = nullptr);

    // Turning tracking off forgets the pre-edit copies.
    void SetTracking(BOOL tracking);
    BOOL IsTracking() const { return m_bTracking; }
    INT_PTR GetPreEditCopyCount() const { return m_preEditCopies.GetSize(); }
    // The fields changed while tracking: those with a pre-edit copy.
    CIdArray GetEditedFields() const;

    // A new object of the same record class with this record's contents; every record class supplies it.
    virtual CRecord* Clone() const = 0;
    // Copies every set preset (CFieldType objects; null entries allowed) into the value of the same
    // field by the change rule; a preset of another value class than the field's, or of a field the
    // type does not have, is skipped. A number preset of 1,000,000,000 stands for no number and gives an
    // empty value. `flags` are for the record types.
    virtual void InitNew(const CObArray& presets, DWORD flags);
    // Copies number, back-references, the three value sets (deeply), tracking, register and attribute
    // word; cluster and schema stay.
    virtual void CopyFrom(const CRecord& other);
    // The packed value block: the type's tag byte, the format version, the number-section flag when the
    // version has one, then the sections of the kinds the type has, each listing every field of its
    // kind, empty ones included.
    void PackValues(CRegister* pRegister, CByteBuffer& out) const;
    // FALSE when the `length` bytes at `start` are not a complete block of a known version of this
    // record type; values read before the fault keep what was read.
    BOOL UnpackValues(CRegister* pRegister, const BYTE* pBuffer, DWORD start, DWORD length);
    // One field's value straight from a stored block, without touching this record's values: a new
    // value owned by the caller, empty for a field added to the type after the block was written;
    // null for a field the block's version does not have or a block that does not hold it whole.
    CFieldType* DecodeStoredField(CRegister* pRegister, const BYTE* pBuffer, DWORD start, DWORD length,
                                  int fieldId) const;
    // The field ids of each kind in a block of an older format `version`, in their stored order; a
    // record type that changed its fields supplies one list per older version. The base has none.
    virtual void GetFlagFieldSet(int version, CIdArray& ids) const {}
    virtual void GetTextFieldSet(int version, CIdArray& ids) const {}
    virtual void GetDateFieldSet(int version, CIdArray& ids) const {}
    virtual void GetTimeFieldSet(int version, CIdArray& ids) const {}
    virtual void GetCurrencyFieldSet(int version, CIdArray& ids) const {}
    virtual void GetLinkFieldSet(int version, CIdArray& ids) const {}
    virtual void GetCountFieldSet(int version, CIdArray& ids) const {}

    // The record type's entry window for this record (a sheet or a dialog of the user interface), owned
    // by the caller, who runs it and deletes it; null for a type without one. The record is already
    // opened for update, or just created when `newRecord`.
    virtual CRecordEntryWindow* OpenEntryDialog(BOOL newRecord, int entryFlags, LPCTSTR caption,
                                                CWnd* pParent)
    {
        return nullptr;
    }

    // The five texts of two yes/no fields shown as one group of radio buttons (first no and second no,
    // no and yes, yes and no, yes and yes, unknown), for the pair that starts with `fieldId`; none
    // leaves the window's own texts.
    virtual void GetFlagPairChoices(int fieldId, CStringArray& texts) const {}

    // Fills a new database's register of this type with the type's sample records (through
    // AddSampleRecords, with the database's terms). The base has none.
    virtual void AddSampleData(CRegister& reg, const CNamedStringMap& terms) {}
    // Appends to `conditions` the type's condition for records whose name matches `name`; 0 when the
    // type searches no name (the base), else the number of conditions appended.
    virtual int AddNameSearchCriterion(CFieldConditionList& conditions, LPCTSTR name) const { return 0; }
    // Resets what a copy of the record keeps for its own use only (an entry window's working state);
    // the base keeps nothing.
    virtual void ClearTransient() {}
    // The records related to this one by the type's related selection `selection` (numbered by the type
    // from 0): the criteria they meet, the index to find them through and the selection's name. FALSE
    // for a selection the type does not have; the base has none.
    virtual BOOL SearchRelatedRecords(int selection, CIndexConditionList& criteria, CRecordIndex*& index,
                                      CString& name)
    {
        return FALSE;
    }

    // The Record Details layout of one style (numbered by the type from 0) as form markup of the kind
    // (0 document form, 1 text form); empty for a style or kind the type does not have, as in the base.
    virtual CString GetDetailsFormSpec(int kind, int styleId, LPARAM data) const { return CString(); }

    // The value of a computed field by name. The base knows "UserAttributes" (in any letter case): the
    // names of the set user flags; a type handles its own names first and falls back to it. No name gives
    // the empty text, a name nobody knows "!" and the name.
    virtual CString GetComputedFieldValue(LPCTSTR name, LPCTSTR arguments, int options);
    // The names of the flag fields set to Yes, each without a final "?", joined by ", ".
    CString GetSetFlagNames(const CIdArray& flagIds);
    // How a field is named to the user: the register's own name when the register library has installed
    // the lookup (every register does as it is attached), else the schema's.
    using CFieldNamer = CString (*)(const CRegister& reg, int fieldId);
    static void SetFieldNamer(CFieldNamer namer);

    // Menus. The record's items of the record list's context menu: the type's record commands and
    // related-record commands, then the commands every record has (AddCommonRecordCommands).
    virtual void BuildRecordMenu(CRecordMenu& menu, CRecordCommandTable& table);
    // What BuildRecordPopupMenu puts into the popup of this record.
    enum ERecordPopupFlags
    {
        kPopupTitled = 1,
        kPopupGoTo = 2,
        kPopupCommon = 4,
        kPopupTag = 8,
        kPopupRecordCommands = 16,
        kPopupRelatedCommands = 32,
    };
    // The popup of this record in another record's menu: after a separator when the menu has items,
    // Go To and Tag as the flags ask and always Update, each an entry of the table on this record, with
    // the record's title in their texts under kPopupTitled (else the commands' own texts); then the
    // type's record commands, its related-record commands and the common commands as the flags ask.
    virtual void BuildRecordPopupMenu(CRecordMenu& menu, CRecordCommandTable& table, int flags);
    // The type's items on this record, and those leading to its related records; the base has none.
    virtual void AddRecordCommands(CRecordMenu& menu, CRecordCommandTable& table) {}
    virtual void AddRelatedRecordCommands(CRecordMenu& menu, CRecordCommandTable& table) {}
    // The type's items of the context menu whatever the record, asked of the prototype; none in the base.
    virtual void AddTypeMenuCommands(CRecordMenu& menu) {}
    // The type's items of the main window's menus as each opens, asked of the current record or, without
    // one, of the prototype: the Tools menu and its "Advanced" popup; the Record menu, its "More Data
    // Entry Options" popup and its "Advanced" popup; the Tag menu and its "Advanced" popup. Items on other
    // records are entries of the table. The base adds none.
    virtual void AddMainMenuCommands(CRecordMenu& menu, CRecordMenu& advanced, CRecordCommandTable& table) {}
    virtual void AddLinkMenuCommands(CRecordMenu& menu, CRecordMenu& dataEntry, CRecordMenu& advanced,
                                     CRecordCommandTable& table)
    {
    }
    virtual void AddTagMenuCommands(CRecordMenu& menu, CRecordMenu& advanced, CRecordCommandTable& table) {}
    // The pages of the record type's view in the record window's page container. The base appends the
    // form page with an empty title, through the page maker the views library installs (none: no page).
    virtual void AddViewPages(CTabContainer& container, CCreateContext* context);
    using CFormPageAdder = void (*)(CTabContainer& container, LPCTSTR title, CCreateContext* context);
    static void SetFormPageAdder(CFormPageAdder adder);

    // Where a record's register stands in the database's register table (-1: nowhere) and the record's
    // title in menus, as the register library tells them; installed as registers attach.
    struct CRecordIdentity
    {
        int registerIndex = -1;
        CString title;
    };
    using CRecordIdentifier = CRecordIdentity (*)(CRecord& record);
    static void SetRecordIdentifier(CRecordIdentifier identifier);
    CRecordIdentity GetIdentity();

    // The conditions that select a contact of the given title, forenames and surname, an empty part
    // selecting an empty field; FALSE for a type that is no contact. Asked of the contact register's
    // prototype when sample records name a contact.
    virtual BOOL BuildContactNameCriteria(CFieldConditionList& conditions, LPCTSTR title, LPCTSTR forenames,
                                          LPCTSTR surname) const
    {
        return FALSE;
    }

    // The record type's listener on its register, owned by the caller; null when the type keeps the
    // register's plain hook. Called on the register's prototype record each time the register is cleared.
    virtual CRegisterHook* CreateRegisterHook(CRegister* pRegister) const { return nullptr; }

    // Whether a field reference `text` of record r begins with a prefix of the type's own that names a
    // linked record (a numbered litter mate, say). When it does, the prefix is taken off `text` and the
    // linked record's number (1,048,576 for none) and its register are given. The base knows none.
    // Asked of the register's prototype record.
    virtual BOOL ResolveIndexedLink(int r, CString& text, int& linkedRecord, CRegister*& pLinkedRegister)
    {
        return FALSE;
    }
    // The text of field `fieldId` of the record the link field names, read through the database's
    // linked records; empty without a link, a database or a text value there.
    CString GetLinkedFieldText(int linkFieldId, int fieldId);
    // The name of the record the link field names; empty without a link or a database.
    CString GetLinkedRecordName(int linkFieldId);

    // Whether record `linked` (1,048,576: none) may be put in link field `fieldId` of this record: the
    // empty text when it may, else the reason, in the words the type's entry window uses to refuse
    // it. The base refuses nothing; a record type with rules on its links (parents) supplies its own.
    virtual CString CheckLinkTarget(int fieldId, int linked) { return CString(); }

    // The link ids whose back-references a link-count field counts (into `linkIds`, emptied first by
    // the caller). The base counts none.
    virtual void GetCountedLinks(int fieldId, CIdArray& linkIds) const {}

    // Running balances, which the accounting record types keep along an index: how many balance
    // columns the type has (the base -1: none), the bytes of one balance, the first record's balance and
    // the balance after this record given the one before it.
    virtual int GetBalanceColumnCount() const { return -1; }
    virtual int GetBalanceValueSize() const { return 0; }
    virtual void GetBalanceValue(int column, BYTE* balance) const {}
    virtual void AccumulateBalance(int column, const BYTE* previous, BYTE* balance) const {}
    // How the record list shows the balance of a kind: its column's width in characters, heading and
    // the name its stored width is kept under, and the balance drawn in a cell. The base shows none.
    virtual int GetBalanceColumnWidth(int kind) const { return 0; }
    virtual CString GetBalanceColumnHeading(int kind) const { return CString(); }
    virtual CString GetBalanceColumnKey(int kind) const { return CString(); }
    // A stored balance of a kind as printed text; the base has no balances to show.
    virtual CString GetBalanceEmptyText(int kind, const BYTE* balance) const { return CString(); }
    virtual void DrawBalance(int kind, const BYTE* balance, CRegister& reg, CWnd* list, CDC* dc,
                             const RECT& cell, BOOL selected, COLORREF textColour, COLORREF backColour) const
    {
    }
    // The colours the record list gives the row of record r (of this type's register); the base keeps
    // the list's own.
    virtual void GetEntryColours(CRegister& reg, int r, BOOL selected, COLORREF& textColour,
                                 COLORREF& backColour) const
    {
    }

    // The field ids the schema gives defaults.
    virtual void GetDefaultedFields(CIdArray& ids) const;
    // The field that names the data format in which `fieldId` is written (an address or a telephone
    // number); 0 when the field has none.
    virtual int GetFormatField(int /*fieldId*/) const { return 0; }
    // The common fields' XML ids (into `xmlIds`) and field ids (into `fieldIds`), with 0 in the three
    // other lists; the user fields only when `includeUserFields`.
    virtual void GetXmlFieldIds(CDWordArray& xmlIds, CIdArray& fieldIds, CDWordArray& list3,
                                CDWordArray& list4, CDWordArray& list5, BOOL includeUserFields) const;
    // The interchange type and value of a field's current value.
    virtual void GetXmlFieldInfo(CString& text, int fieldId, int unused);
    virtual void GetXmlFieldInfo2(CString& text, int fieldId, int unused);
    // The type's timed checks, run from idle time on the prototype; the base has none.
    virtual int RunScheduledChecks(CRegister* pRegister, int argument) { return 0; }
    // Gives every empty stored field its schema default; TRUE when at least one was set.
    virtual BOOL ApplySchemaDefaults();
    // Called by the register as a new or changed record is committed, before the indexes take it, with
    // the register's transaction mode: a type sets the fields it keeps from its other fields and those
    // that follow from the commit itself. The base sets none.
    virtual void UpdateDerivedFields(int /*transactionMode*/) {}
    // Recomputes the fields a type keeps from its other fields on a record check and repair reads
    // back; marks of the commit itself are not set here. The base keeps none.
    virtual void RefreshDerivedFields() {}

    CCluster* m_pCluster = nullptr;
    CRegister* m_pRegister = nullptr;
    // 32-bit back-reference entries of the records that link here; a zero entry is a free slot.
    CDWordArray m_backReferences;
    DWORD m_nBackReferenceCount = 0;
    int m_nRecordNumber = kNoRecordNumber;
    const CRecordSchema* m_pSchema = nullptr;
    // Slots by the position of the field in the schema's stored list; a second value set with slots is
    // read by value set 2.
    CObjectOwnerArray m_values;
    CObjectOwnerArray m_secondValues;
    // The attribute word of the record's cluster entry, carried unchanged.
    WORD m_wAttributes = 0;

private:
    // The field lists of each kind for one format version: the schema's own for the current version (a
    // field read from a stored block copies nothing), the record type's older lists for another.
    struct CFieldLists
    {
        using COlderList = void (CRecord::*)(int, CIdArray&) const;
        CFieldLists(const CRecord& record, int version);
        const CIdArray& ForKind(int kind) const;
        // Where an older version's lists are kept, made only for one; declared before the references
        // bound to them.
        std::unique_ptr<CIdArray[]> older;
        const CIdArray &flags, &texts, &dates, &times, &currencies, &links, &numbers;

    private:
        const CIdArray& Choose(const CRecord& record, int version, const CIdArray& current, int kind,
                               COlderList read);
    };

    // The current value of a stored field without creating it; null for a field the type does not store.
    CFieldType* FindStoredValue(int fieldId) const;
    // Section readers: the bytes used, 0 for a section that does not fit or decode.
    DWORD UnpackFlagSection(const BYTE* pBytes, DWORD nBytesLeft, const CIdArray& list);
    DWORD UnpackBitmapSection(const BYTE* pBytes, DWORD nBytesLeft, int kind, const CIdArray& list);
    DWORD UnpackLinkSection(const BYTE* pBytes, DWORD nBytesLeft, const CIdArray& list);

    int PositionOf(int fieldId) const;
    // The slots that a value set reads when no pre-edit copy answers.
    CObjectOwnerArray& SlotsFor(int valueSet);
    CFieldType* FindPreEditCopy(int fieldId) const;
    CFieldType* GetOrCreate(CObjectOwnerArray& slots, int fieldId);
    // The change rule: the current value, made when missing, with a copy of it kept first while tracking.
    // Null for a field whose kind has no value class in the program yet.
    CFieldType* BeginChange(int fieldId);
    // The typed reads and writes go through these: a field of another kind than the caller names (a
    // slip in a record type or an importer) reads as no value and is left alone, never read or
    // written through the wrong value class.
    template <class T> T* GetValueOfKind(int fieldId, int valueSet)
    {
        return DynamicDowncast<T>(GetTypedFieldValue(fieldId, valueSet));
    }
    template <class T> T* BeginChangeOfKind(int fieldId)
    {
        return GetValueOfKind<T>(fieldId, CFieldType::kCurrentValues) ? static_cast<T*>(BeginChange(fieldId))
                                                                      : nullptr;
    }
    void Stamp(int dateFieldId, int timeFieldId);

    BOOL m_bTracking = FALSE;
    CObjectOwnerArray m_preEditCopies;
};
