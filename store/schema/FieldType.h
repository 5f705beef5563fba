#pragma once
// The roles through which indexes, searches, imports, exports and dialogs handle a field of any kind:
// its value, one sort key of an index, one selection condition and one replacement rule. Each kind of
// field supplies a family of classes derived from these bases; the flag family is the model.
//
// Text operations receive the record type's schema (the register's schema; nothing else of the
// register is used).

#include "persist/ConfigObject.h"
#include "persist/IdArray.h"
#include "platform/base/Geometry.h"
#include "platform/base/String.h"

class CArchive;
class CDC;
class CFieldItem;
class CFieldCondition;
class CFieldReplace;
class CFieldItemDlg;
class CFieldMatchEditor;
class CFieldReplaceEditor;
class CFieldValueSource;
class CObjectOwnerArray;
class CDataExchange;
class CRecordSchema;
class CWnd;

// The value of one field: field id, empty flag and the kind's payload (in the derived class).
class CFieldType : public CConfigObject
{
    DECLARE_DYNAMIC(CFieldType)
public:
    // A value set selects which of a record's values an operation reads.
    enum ValueSet
    {
        kCurrentValues = 0,
        kPreEditCopies = 1,
        kSecondValueSet = 2,
    };

    int m_nFieldId = 0;
    // Nonzero: the field has no value and the payload is not looked at.
    int m_bEmpty = 1;

    // Whether indexes order the value as no value: it has none, or what it holds is nothing to order
    // by (an empty text). Every comparison of sort keys, whether of records or of key buffers, treats
    // such values alike, so that an index kept record by record and one rebuilt agree.
    virtual BOOL OrdersAsEmpty() const { return m_bEmpty != 0; }

    virtual void Assign(const CFieldType& other) = 0;
    // Negative, 0 or positive; the item gives the direction.
    virtual int Compare(const CFieldType& other, const CRecordSchema& schema, const CFieldItem& item,
                        int valueSet) const
    {
        return 0;
    }
    int CompareForSort(const CFieldType& other, const CRecordSchema& schema, const CFieldItem& item,
                       int valueSet) const
    {
        return Compare(other, schema, item, valueSet);
    }
    // This value against a search bound made by a condition's GetIndexRange under `item`. A bound is a
    // value of this family, except where the family orders by values it reads elsewhere.
    virtual int CompareKey(const CFieldType& bound, const CRecordSchema& schema, const CFieldItem& item,
                           int valueSet) const
    {
        return Compare(bound, schema, item, valueSet);
    }
    virtual BOOL Matches(const CRecordSchema& schema, const CFieldCondition& condition, int valueSet) const
    {
        return FALSE;
    }
    // New objects of the family, owned by the caller.
    virtual CFieldItem* CreateItem(int fieldId) const { return nullptr; }
    virtual CFieldCondition* CreateCondition(int fieldId) const = 0;
    // Appends a condition that selects values equal to this one.
    virtual void AppendEqualCondition(CObjectOwnerArray& conditions) const = 0;
    // TRUE when the value or its empty flag changed.
    virtual BOOL ApplyReplace(const CFieldReplace& rule) = 0;
    virtual CFieldReplace* CreateReplace(int fieldId) const = 0;
    virtual void GetText(CString& text, const CRecordSchema& schema) const { text.Empty(); }
    void GetDisplayText(CString& text, const CRecordSchema& schema) const { GetText(text, schema); }
    virtual void GetDefaultFormat(CString& format, const CRecordSchema& schema) const { format.Empty(); }
    // A new Import Field dialog for a column of this kind, owned by the caller; null before the dialogs
    // are installed.
    virtual CFieldItemDlg* CreateFormatDialog(CWnd* parent, const CRecordSchema& schema) const;
    virtual void DescribeFormat(CString& text, LPCTSTR format, const CRecordSchema& schema) const
    {
        text.Empty();
    }
    // The payload's text, made even when the value is empty.
    virtual void GetEntryText(CString& text, const CRecordSchema& schema) const { text.Empty(); }
    void GetFieldIds(CIdArray& ids) const;
    // Empties `values` (deleting its objects) and appends what the text means; the number of values, 0
    // when the text is not valid.
    virtual int ParseText(const CRecordSchema& schema, LPCTSTR text, LPCTSTR format,
                          CObjectOwnerArray& values) const;
    // Shows the kind's Edit Field dialog; TRUE when the user pressed OK.
    virtual BOOL EditInDialog(const CRecordSchema& schema, CWnd* parent) { return FALSE; }
    // Draws the value into one cell of a list window; the drawing arguments come from the list's cell
    // request. Kinds that show a text draw it with the list's cell text (DrawFieldCellText).
    virtual void Draw(const CRecordSchema& schema, CWnd* list, CDC* dc, const RECT& cell, BOOL selected,
                      COLORREF backColour, COLORREF textColour) const
    {
    }
    // Mode 1 makes export text, any other mode form text.
    virtual void GetOutputText(CString& text, const CRecordSchema& schema, int recordNumber,
                               const CStringArray& options, int mode) const
    {
        text.Empty();
    }
    // A fixed, locale-free form of the value.
    virtual void GetCanonicalText(CString& text) const = 0;
    virtual void GetInterchangeType(CString& type, CString& extra) const { type.Empty(); }
    virtual void GetInterchangeValue(CString& text, int unused, CString& extra) const { text.Empty(); }

protected:
    // Settles the empty flag after a replace rule ran: `makeEmpty` 1 empties the value, 0 sets it, -1
    // leaves it; TRUE when the flag or (as `payloadChanged` says) the payload changed.
    BOOL SettleEmptyAfterReplace(int makeEmpty, BOOL payloadChanged);
};

// The first value of `values` (an owning array of field values) on the field, scanning from *position
// (from 0 when position is null or negative); *position becomes its index, or -1 when there is none.
// Empty slots are passed over.
CFieldType* FindItemByFieldId(const CObjectOwnerArray& values, int fieldId, int* position = nullptr);

// What a key buffer of a sort item holds; each family's buffer derives from it.
class CSortKeyBuffer
{
public:
    explicit CSortKeyBuffer(int count) : m_nCount(count) {}
    virtual ~CSortKeyBuffer() = default;

    // Order keys let a sort compare plain numbers in one array instead of calling CompareKeys for each
    // pair. The width in bits of this buffer's order keys (1 to 63), 0 when its keys have no such
    // form (texts).
    virtual int GetOrderKeyBits() const { return 0; }
    // Shifts each of `orderKeys` left by that width and puts into the freed bits the order key of the
    // entry at the matching index of `positions`: a number whose order is the order of the family's
    // CompareKeys in that direction, equal for keys that compare equal. An empty value takes the
    // largest number of the width, after every set value both ways.
    virtual void AppendOrderKeys(const int* positions, int count, BOOL ascending, ULONGLONG* orderKeys) const
    {
    }

    // The largest order key of a width: an empty value's.
    static constexpr ULONGLONG EmptyOrderKey(int bits) { return (1ULL << bits) - 1; }
    // A set value's order key from its ascending key (0 to `largest`), turned round when descending.
    static ULONGLONG DirectedOrderKey(ULONGLONG key, ULONGLONG largest, BOOL ascending)
    {
        return ascending ? key : largest - key;
    }

    int m_nCount;
};

// One sort key of an index: a field and a direction.
class CFieldItem : public CConfigObject
{
    DECLARE_DYNAMIC(CFieldItem)
public:
    int m_nFieldId = 0;
    // Nonzero ascending, 0 descending.
    int m_bAscending = 1;

    virtual BOOL IsSame(const CFieldItem& other) const { return FALSE; }
    // A family whose order has parts sets their direction too.
    virtual void SetAscending(int ascending) { m_bAscending = ascending; }
    BOOL SameSortOrder(const CFieldItem& other) const
    {
        return (m_bAscending != 0) == (other.m_bAscending != 0);
    }
    void GetSortOrderName(CString& text) const;
    // How the item orders records of `schema`, as lists show it; the base gives the direction's name.
    virtual void DescribeOrder(CString& text, const CRecordSchema& schema) const { GetSortOrderName(text); }
    // The Field Comparison dialog on the item's field; TRUE on OK, with the chosen direction set. FALSE
    // before the dialogs are installed.
    BOOL EditOrder(const CRecordSchema& schema, CWnd* parent);
    // Whether entries sorted by this item are in the order of `other` as well, so that a search by
    // `other` may narrow by binary search: the same direction, and what the family adds.
    virtual BOOL IsSameOrder(const CFieldItem& other) const { return SameSortOrder(other); }

    // A kind with further sort settings shows them in an options pane of the dialogs that edit a sort
    // item: the pane's template (0: the kind has none), its set-up once its controls exist in `host`
    // (`schema`: that of the records the item sorts; FALSE when it set the focus itself), and the
    // exchange of its controls with the item's options, checked only when `validate` is set.
    virtual UINT GetOptionsTemplateId() const { return 0; }
    virtual BOOL InitOptionsPane(CWnd* host, const CRecordSchema& schema) { return TRUE; }
    virtual void ExchangeOptions(CDataExchange* pDX, BOOL validate) {}

    // Sorting many records without keeping them loaded: AllocKeys once for n records, LoadKey for
    // each position, CompareKeys by positions, FreeKeys at the end.
    virtual CSortKeyBuffer* AllocKeys(int count) const { return nullptr; }
    virtual void LoadKey(CSortKeyBuffer& keys, int position, CFieldValueSource& record, int valueSet) const {}
    virtual int CompareKeys(const CSortKeyBuffer& keys, int i, int j) const { return 0; }
    // Puts `positions` in the order of CompareKeys, positions with equal keys in increasing order (the
    // order an index keeps for complete ties). A family may sort faster through what its buffer holds,
    // never in another order.
    virtual void SortPositions(const CSortKeyBuffer& keys, int* positions, size_t count) const;
    // Deletes the buffer and clears the caller's pointer.
    static void FreeKeys(CSortKeyBuffer*& keys);

    // The base part of the stored form; every family calls it first, then stores its own part.
    void Serialize(CArchive& ar) override;

protected:
    // Same field and same direction: what the flag, currency, date and number families call the same.
    BOOL IsSameFieldAndOrder(const CFieldItem& other) const
    {
        return m_nFieldId == other.m_nFieldId && SameSortOrder(other);
    }
};

// One selection condition on a field.
class CFieldCondition : public CConfigObject
{
    DECLARE_DYNAMIC(CFieldCondition)
public:
    enum Mode
    {
        kSpecific = 0,
        kAnyValue = 1,
        kNoValue = 2,
    };

    int m_nFieldId = 0;
    int m_nMode = kNoValue;

    virtual void InitFromValue(const CFieldType& value) = 0;
    // Whether the condition fixes values of the item's order, so that a search may narrow by it.
    virtual BOOL IsSpecificOn(const CFieldItem& item) const
    {
        return item.m_nFieldId == m_nFieldId && m_nMode == kSpecific;
    }
    // The values an index search may narrow to: a new ascending item on the field and new low and
    // high values (either may stay null for an open end). FALSE when the condition gives no range.
    virtual BOOL GetIndexRange(CFieldItem*& item, CFieldType*& low, CFieldType*& high) const { return FALSE; }
    // The base description is the mode's: "No Value", "Any Value" or, for a specific condition, an
    // empty text, which each family then fills with its own description of the value.
    virtual void Describe(CString& text, const CRecordSchema& schema) const { GetModeText(text); }
    // A new match editor of the family for one run of the Field Match dialog, owned by the caller.
    virtual CFieldMatchEditor* CreateMatchEditor(const CRecordSchema& schema) const;
    // The fields whose values the condition reads, appended to `ids`: its own field; a kind that
    // reads more adds them.
    virtual void GetDependentFields(CIdArray& ids) const;

    // The base part of the stored form; every family calls it first, then stores its own part. A
    // stored field id outside the field table is refused as damage (8045, sub-code 3).
    void Serialize(CArchive& ar) override;

protected:
    // What the base Describe gives.
    void GetModeText(CString& text) const;
};

// One field-replacement rule: which current values it applies to and what it puts in their place.
class CFieldReplace : public CConfigObject
{
    DECLARE_DYNAMIC(CFieldReplace)
public:
    enum MatchMode
    {
        kMatchSpecific = 0,
        kMatchAnySet = 1,
        kMatchNotSet = 2,
    };
    enum ReplaceMode
    {
        kReplaceWithValue = 0,
        kReplaceWithEmpty = 1,
    };

    int m_nFieldId = 0;
    int m_nMatchMode = kMatchNotSet;
    int m_nReplaceMode = kReplaceWithValue;

    virtual void InitFromValue(const CFieldType& value) = 0;
    // A new replace editor of the family for the field, owned by the caller; null before the dialogs
    // are installed. A field may be left without a value unless it is required.
    virtual CFieldReplaceEditor* CreateReplaceEditor(const CRecordSchema& schema, int fieldId) const;

    // Whether the match mode takes a value whose empty flag is `empty`: "is empty" only empty values,
    // "is anything" only set ones, a specific condition only a set value whose test holds.
    template <class SpecificTest> bool MatchModeTakes(int empty, SpecificTest holds) const
    {
        if (m_nMatchMode == kMatchNotSet) return empty != 0;
        if (m_nMatchMode == kMatchAnySet) return empty == 0;
        return !empty && holds();
    }

protected:
    // The same field, match mode and kind of replacement (with a value or empty).
    bool HasSameModes(const CFieldReplace& other) const
    {
        return other.m_nFieldId == m_nFieldId && other.m_nMatchMode == m_nMatchMode &&
               (other.m_nReplaceMode != 0) == (m_nReplaceMode != 0);
    }
};
