#pragma once
// The link family: the value (the number of the linked record in the register of the field's target
// type), its two sort items and two conditions (by a field of the linked record, or by the linked record
// itself) and its replace rule. Linked records are read through the installed CLinkedRecords.

#include "store/schema/FieldType.h"

#include <memory>
#include <vector>

// Record numbers of a register are below 2^20; this one names no record.
constexpr int kNoLinkedRecord = 1048576;
// The line of a linked field's definition text that names it in lists, where link keys and conditions
// name the field they read.
constexpr int kLinkedLabelLine = 1;

class CReferenceFieldType : public CFieldType
{
    DECLARE_DYNAMIC(CReferenceFieldType)
public:
    int m_nRecord = kNoLinkedRecord;

    // The record number; outside 0 to 1,048,575 the value is empty and names no record.
    void SetRecordNumber(int record);

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void Assign(const CFieldType& other) override;
    // Empty links come after set ones in both directions; two links to one record are equal without the
    // record being read. A reference item orders by the linked records' values of its sub-key's field, any
    // other item by record number.
    int Compare(const CFieldType& other, const CRecordSchema& schema, const CFieldItem& item,
                int valueSet) const override;
    // This link against a search bound: under a reference item the bound is a value of the sub-key's
    // field, compared with the linked record's value; otherwise another link.
    int CompareKey(const CFieldType& bound, const CRecordSchema& schema, const CFieldItem& item,
                   int valueSet) const override;
    BOOL Matches(const CRecordSchema& schema, const CFieldCondition& condition, int valueSet) const override;
    // By the linked record's number; CreateReferenceItem orders by a field of the linked record.
    CFieldItem* CreateItem(int fieldId) const override;
    // To one record (none chosen yet); CreateReferenceCondition tests a field of the linked record.
    CFieldCondition* CreateCondition(int fieldId) const override;
    void AppendEqualCondition(CObjectOwnerArray& conditions) const override;
    BOOL ApplyReplace(const CFieldReplace& rule) override;
    CFieldReplace* CreateReplace(int fieldId) const override;
    // The linked record's name.
    void GetText(CString& text, const CRecordSchema& schema) const override;
    void Draw(const CRecordSchema& schema, CWnd* list, CDC* dc, const RECT& cell, BOOL selected,
              COLORREF backColour, COLORREF textColour) const override;
    void GetOutputText(CString& text, const CRecordSchema& schema, int recordNumber,
                       const CStringArray& options, int mode) const override;
    // A link has no text of its own; it is shown by the linked record's name.
    void GetCanonicalText(CString& text) const override { text.Empty(); }

    // The linked record's value of `fieldId`; a holder of no value for an empty link or when no linked
    // records are installed.
    std::unique_ptr<class CLinkedFieldValue> ReadLinked(const CRecordSchema& schema, int fieldId,
                                                        int valueSet) const;
};

// A reference item or condition on `fieldId` of `schema` whose sub-key or sub-condition is the one the
// linked type's value of `subFieldId` makes; null when the linked type or the field is unknown.
CFieldItem* CreateReferenceItem(const CRecordSchema& schema, int fieldId, int subFieldId);
CFieldCondition* CreateReferenceCondition(const CRecordSchema& schema, int fieldId, int subFieldId);

// The field of a linked type that links order and test by when no other is chosen: the first it lists
// for sort keys and conditions that is no link; 0 when there is none.
int GetDefaultLinkSubField(const CRecordSchema& linkedSchema);
// A new condition on `fieldId` of `schema` as Find starts it: for a link field a reference condition on
// the linked type's default field, else the one the field's value makes. Null when none can be made.
CFieldCondition* CreateFindCondition(const CRecordSchema& schema, int fieldId);

// Whether a linked key column holds a linked record's key.
enum LinkedKeyState : BYTE
{
    kLinkedKeyUnread = 0,
    kLinkedKeyValue = 1,
    kLinkedKeyNoValue = 2,
};

// The sub-key's keys of linked records, by linked record number, so that each linked record is read once
// for all the links to it and sorting by a link key reads no record. The owner of the column keeps both
// parts alive while keys made on it are used.
struct CLinkedKeyColumn
{
    // Filled for a linked record at its own number.
    CSortKeyBuffer* m_pKeys = nullptr;
    // One LinkedKeyState per record number of the linked register; a link beyond counts as no value. An
    // unread record is read when the first link to it is loaded; whoever fills the column beforehand
    // starts every state at no value.
    std::vector<BYTE>* m_pStates = nullptr;
};

// Orders links by a field of the linked record: the sub-key, never on a link field.
class CReferenceFieldItem : public CFieldItem
{
    DECLARE_DYNCREATE(CReferenceFieldItem)
public:
    std::unique_ptr<CFieldItem> m_pSubKey;
    // The schema of the records whose link this item reads; the key buffer needs it to find the linked
    // records. Set by whoever builds the keys (SetSchema), not stored.
    const CRecordSchema* m_pSchema = nullptr;

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    BOOL IsSame(const CFieldItem& other) const override;
    // Same direction and sub-keys on one field in the same order; never without sub-keys.
    BOOL IsSameOrder(const CFieldItem& other) const override;
    // The direction of the key and of its sub-key.
    void SetAscending(int ascending) override;
    // The list label of the sub-key's field in the linked type, ", " and the sub-key's own description;
    // empty without sub-key. `schema` is that of the records whose link the key reads.
    void DescribeOrder(CString& text, const CRecordSchema& schema) const override;
    // Keys that hold the sub-key's key of each entry's linked record.
    CSortKeyBuffer* AllocKeys(int count) const override;
    // Keys that hold each entry's linked record number only and compare through `linked`, filled with
    // the sub-key's keys by whoever made it or, for a record still unread, when a link to it is loaded.
    CSortKeyBuffer* AllocLinkedKeys(int count, const CLinkedKeyColumn& linked) const;
    void LoadKey(CSortKeyBuffer& keys, int position, CFieldValueSource& record, int valueSet) const override;
    int CompareKeys(const CSortKeyBuffer& keys, int i, int j) const override;
    // Linked keys sort each linked record once, through the sub-key's own sort.
    void SortPositions(const CSortKeyBuffer& keys, int* positions, size_t count) const override;
    // For a rebuild that sorts several large indexes by the same link: keys over `keys` (linked keys,
    // their column filled) that order entries as plain numbers. The records linked to are put in this
    // item's order once, for every entry and every index, instead of once for each sort. Null for keys
    // that hold no links. The result reads `keys` and its column while it lives.
    CSortKeyBuffer* PlaceLinkedKeys(const CSortKeyBuffer& keys) const;
    void Serialize(CArchive& ar) override;

private:
    // Stores the sub-key's key of the record `link` points to at `position` of `subKeys`; FALSE, and
    // nothing stored, when that record has no value in the sub-key's field.
    BOOL LoadLinkedKey(const CReferenceFieldType& link, CSortKeyBuffer& subKeys, int position,
                       int valueSet) const;
    // Puts `linked` (records of the linked keys `keys` whose key has a value) in the sub-key's order
    // and gives each its place in `places`, by record number: records whose keys compare equal share
    // one. The number of places.
    UINT PlaceLinked(const CSortKeyBuffer& keys, std::vector<int>& linked, std::vector<UINT>& places) const;
};

// Orders links by the linked record's number.
class CDynamicReferenceFieldItem : public CFieldItem
{
    DECLARE_DYNCREATE(CDynamicReferenceFieldItem)
public:
    CConfigObject* Clone() const override;
    BOOL IsSame(const CFieldItem& other) const override { return IsSameFieldAndOrder(other); }
    CSortKeyBuffer* AllocKeys(int count) const override;
    void LoadKey(CSortKeyBuffer& keys, int position, CFieldValueSource& record, int valueSet) const override;
    int CompareKeys(const CSortKeyBuffer& keys, int i, int j) const override;
    void Serialize(CArchive& ar) override;
};

// Tests a field of the linked record: the sub-condition, never on a link field.
class CReferenceFieldCondition : public CFieldCondition
{
    DECLARE_DYNCREATE(CReferenceFieldCondition)
public:
    std::unique_ptr<CFieldCondition> m_pSubCondition;

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void InitFromValue(const CFieldType& value) override {}
    // A copy of `condition` in mode specific becomes the sub-condition; the link's own mode decides
    // any value and no value.
    void SetSubCondition(const CFieldCondition& condition);
    // Only a reference item whose sub-key is on the sub-condition's field orders by what this fixes.
    BOOL IsSpecificOn(const CFieldItem& item) const override;
    // The sub-condition's bounds under a reference item whose sub-key is the sub-condition's item.
    BOOL GetIndexRange(CFieldItem*& item, CFieldType*& low, CFieldType*& high) const override;
    // The list label of the sub-condition's field in the linked type, ", " and the sub-condition's own
    // description.
    void Describe(CString& text, const CRecordSchema& schema) const override;
    void Serialize(CArchive& ar) override;
};

// Holds when the link points to one given record.
class CDynamicReferenceFieldCondition : public CFieldCondition
{
    DECLARE_DYNCREATE(CDynamicReferenceFieldCondition)
public:
    int m_nRecord = kNoLinkedRecord;

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void InitFromValue(const CFieldType& value) override;
    BOOL GetIndexRange(CFieldItem*& item, CFieldType*& low, CFieldType*& high) const override;
    void Serialize(CArchive& ar) override;
};

class CReferenceFieldReplace : public CFieldReplace
{
    DECLARE_DYNAMIC(CReferenceFieldReplace)
public:
    int m_nMatchRecord = kNoLinkedRecord;
    int m_nReplacementRecord = kNoLinkedRecord;

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void InitFromValue(const CFieldType& value) override;
};
