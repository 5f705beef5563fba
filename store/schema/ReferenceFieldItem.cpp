// The link family's sort items: by a field of the linked record, and by the linked record's number.

#include "store/schema/ReferenceField.h"

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"
#include "store/schema/FieldValueSource.h"
#include "store/schema/LinkedRecords.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/SortItemList.h"

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

// SerializeSortItem creates both classes from a stored class code through CreateObject, so they
// need the creatable form of the macro. The schema pointer of a CReferenceFieldItem is neither
// stored nor read in Serialize below; without it LoadLinkedKey reads no values.
IMPLEMENT_DYNCREATE(CReferenceFieldItem, CFieldItem)
IMPLEMENT_DYNCREATE(CDynamicReferenceFieldItem, CFieldItem)

namespace {

// Serialize writes this tag and version right after the base item's data and refuses other values
// on reading, so changing them makes items already stored unreadable.
constexpr BYTE kReferenceItemTag = 0x85;
constexpr BYTE kReferenceItemVersion = 0;
constexpr BYTE kDynamicReferenceItemTag = 0x9A;
constexpr BYTE kDynamicReferenceItemVersion = 0;
// Record numbers take 20 bits; one more bit leaves room for the empty link's order key.
constexpr int kRecordOrderKeyBits = 21;
constexpr ULONGLONG kLargestRecordKey = kNoLinkedRecord - 1;

// One value standing in for the linked record, so that the sub-key stores its key from it.
class CSingleValueSource : public CFieldValueSource
{
public:
    // Keeps a reference, so the value must outlive the source; LoadLinkedKey holds the owner of
    // the value until the sub-key has taken its key.
    explicit CSingleValueSource(CFieldType& value) : m_value(value) {}
    CFieldType* GetTypedFieldValue(int fieldId, int valueSet) override { return Pick(fieldId); }
    CFieldType* PeekFieldValue(int fieldId, int valueSet) const override { return Pick(fieldId); }
    CFieldType* GetFieldValueForEdit(int fieldId) override { return Pick(fieldId); }

private:
    // The sub-key finds the value only when it asks for the value's own field number. The value
    // set is ignored because the value was already read for the wanted set.
    CFieldType* Pick(int fieldId) const { return fieldId == m_value.m_nFieldId ? &m_value : nullptr; }
    CFieldType& m_value;
};

// Where an entry of a reference key stands before its sub-key is asked: as the values' Compare orders
// them, links whose record has no value in the sub-key's field after the others, empty links last.
enum LinkKeyRank : BYTE
{
    // CompareKeys compares these numbers directly, lower first, so renumbering them changes the
    // sort order.
    kLinkedValue = 0,
    kLinkedWithoutValue = 1,
    kEmptyLink = 2,
};

// The keys of a reference item, in one of two forms. Own keys: the sub-key's own buffer, filled from the
// linked records at the entries' positions, and the rank of each entry. Linked keys: each entry's linked
// record number, compared through a column of the linked records' keys that is shared by every entry
// linking to one record. Ranks are never reversed by a descending key.
class CReferenceKeyBuffer : public CSortKeyBuffer
{
public:
    // Takes ownership of `subKeys`, which may be null when the item has no sub-key. A position
    // that was never loaded ranks as an empty link.
    CReferenceKeyBuffer(int count, CSortKeyBuffer* subKeys)
        : CSortKeyBuffer(count), m_pSubKeys(subKeys), m_ranks(size_t(count), kEmptyLink)
    {
    }
    CReferenceKeyBuffer(int count, const CLinkedKeyColumn& linked)
        : CSortKeyBuffer(count), m_linked(linked), m_links(size_t(count), kNoLinkedRecord)
    {
    }

    // The states pointer tells the two forms apart: the constructor for own keys leaves the column
    // unset.
    BOOL HoldsLinks() const { return m_linked.m_pStates != nullptr; }
    // In the linked form the rank is worked out at each call from the shared state of the record,
    // so entries linking to one record always agree, whichever of them caused the record to be
    // read.
    BYTE GetRank(int i) const
    {
        if (!HoldsLinks()) return m_ranks[size_t(i)];
        const int record = m_links[size_t(i)];
        if (record == kNoLinkedRecord) return kEmptyLink;
        const std::vector<BYTE>& states = *m_linked.m_pStates;
        // A record number beyond the states, or one whose value was not read, counts as a link
        // without a value. A result of kLinkedValue therefore also proves that the number is a
        // valid index into the states.
        return size_t(record) < states.size() && states[size_t(record)] == kLinkedKeyValue
                   ? kLinkedValue
                   : kLinkedWithoutValue;
    }

    std::unique_ptr<CSortKeyBuffer> m_pSubKeys;
    std::vector<BYTE> m_ranks;
    CLinkedKeyColumn m_linked;
    std::vector<int> m_links;
};

// Linked record numbers, kNoLinkedRecord for an empty link, which comes after all others both ways.
class CRecordNumberKeyBuffer : public CSortKeyBuffer
{
public:
    explicit CRecordNumberKeyBuffer(int count)
        : CSortKeyBuffer(count), m_records(size_t(count), kNoLinkedRecord)
    {
    }
    int Compare(int i, int j, BOOL ascending) const
    {
        const int a = m_records[size_t(i)], b = m_records[size_t(j)];
        // This returns before the direction is applied, which keeps empty links last. Records 5,
        // none and 9 sort descending as 9, 5, none.
        if (a == kNoLinkedRecord || b == kNoLinkedRecord) return a == b ? 0 : a == kNoLinkedRecord ? 1 : -1;
        const int result = a < b ? -1 : a > b ? 1 : 0;
        return ascending ? result : -result;
    }
    int GetOrderKeyBits() const override { return kRecordOrderKeyBits; }
    void AppendOrderKeys(const int* positions, int count, BOOL ascending, ULONGLONG* orderKeys) const override
    {
        for (int n = 0; n < count; ++n) {
            const int record = m_records[size_t(positions[n])];
            const ULONGLONG orderKey =
                record == kNoLinkedRecord ? EmptyOrderKey(kRecordOrderKeyBits)
                                          : DirectedOrderKey(ULONGLONG(record), kLargestRecordKey, ascending);
            // Earlier keys move up and this one fills the low bits, so the key appended first
            // decides first. The caller must keep the sum of the widths within 64 bits: three keys
            // of 21 bits take 63.
            orderKeys[n] = orderKeys[n] << kRecordOrderKeyBits | orderKey;
        }
    }
    std::vector<int> m_records;
};

// Linked keys as plain numbers: each record linked to with a value takes its place in the sub-key's
// order (its direction included), records whose keys compare equal sharing one; links to a record
// without a value, then empty links, come after every place both ways, as CompareKeys has them.
class CPlacedLinkKeys : public CSortKeyBuffer
{
public:
    // The width must hold placeCount + 2 different values: the places from 0 up, one for links
    // without a value and one for empty links. Two places give bit_width(3) = 2 bits, or four
    // values; three places give bit_width(4) = 3 bits.
    CPlacedLinkKeys(const CReferenceKeyBuffer& links, std::vector<UINT> places, UINT placeCount)
        : CSortKeyBuffer(links.m_nCount), m_links(links), m_places(std::move(places)),
          m_nBits(std::bit_width(ULONGLONG(placeCount) + 1))
    {
    }
    int GetOrderKeyBits() const override { return m_nBits; }
    // The places hold the sub-key's direction already: `ascending` turns nothing round.
    void AppendOrderKeys(const int* positions, int count, BOOL ascending, ULONGLONG* orderKeys) const override
    {
        const ULONGLONG emptyLink = EmptyOrderKey(m_nBits);
        const ULONGLONG withoutValue = emptyLink - 1;
        for (int n = 0; n < count; ++n) {
            const int position = positions[n];
            const BYTE rank = m_links.GetRank(position);
            // The place is looked up only for kLinkedValue, whose record number is known to lie
            // within the states; PlaceLinked gives the places the same size.
            const ULONGLONG orderKey = rank == kEmptyLink ? emptyLink
                                       : rank == kLinkedWithoutValue
                                           ? withoutValue
                                           : m_places[size_t(m_links.m_links[size_t(position)])];
            orderKeys[n] = orderKeys[n] << m_nBits | orderKey;
        }
    }
    int Compare(int i, int j) const
    {
        // Both keys start from zero and go through AppendOrderKeys, so a single comparison cannot
        // disagree with the packed order keys.
        ULONGLONG a = 0, b = 0;
        AppendOrderKeys(&i, 1, TRUE, &a);
        AppendOrderKeys(&j, 1, TRUE, &b);
        return a < b ? -1 : a > b ? 1 : 0;
    }

private:
    // Ranks and record numbers are still read from the original buffer, which must stay alive and
    // unchanged as long as these keys are used.
    const CReferenceKeyBuffer& m_links;
    // By linked record number.
    std::vector<UINT> m_places;
    int m_nBits;
};

// Gives null for a value of another class; both LoadKey methods treat null as an empty link.
const CReferenceFieldType* LinkOf(CFieldValueSource& record, int fieldId, int valueSet)
{
    return DynamicDowncast<CReferenceFieldType>(record.GetTypedFieldValue(fieldId, valueSet));
}

} // namespace

// Returns a new item that the caller owns, or null when the field has no linked schema or no
// sub-key can be made. The item keeps the address of `schema`, which must outlive it and its
// clones.
CFieldItem* CreateReferenceItem(const CRecordSchema& schema, int fieldId, int subFieldId)
{
    CLinkedRecords* links = GetLinkedRecords();
    const CRecordSchema* linkedSchema = links ? links->GetLinkedSchema(schema, fieldId) : nullptr;
    // A link field of the linked record is refused as the sub-key, matching Serialize, which reads
    // the sub-key with links disallowed.
    if (!linkedSchema || linkedSchema->m_linkFields.IndexOf(subFieldId) >= 0) return nullptr;
    std::unique_ptr<CFieldType> prototype(linkedSchema->CreateFieldItem(subFieldId));
    std::unique_ptr<CFieldItem> subKey(prototype ? prototype->CreateItem(subFieldId) : nullptr);
    if (!subKey) return nullptr;
    auto* item = new CReferenceFieldItem;
    item->m_nFieldId = fieldId;
    item->m_pSubKey = std::move(subKey);
    item->m_pSchema = &schema;
    return item;
}

CConfigObject* CReferenceFieldItem::Clone() const
{
    auto* copy = new CReferenceFieldItem;
    copy->m_nFieldId = m_nFieldId;
    copy->m_bAscending = m_bAscending;
    copy->m_pSchema = m_pSchema;
    // The sub-key is copied deeply, so changing the direction of one item leaves the other alone;
    // the schema is shared.
    if (m_pSubKey) copy->m_pSubKey.reset(static_cast<CFieldItem*>(m_pSubKey->Clone()));
    return copy;
}

BOOL CReferenceFieldItem::IsEqual(const CConfigObject* other) const
{
    const auto* item = DynamicDowncast<CReferenceFieldItem>(other);
    if (!item || item->m_nFieldId != m_nFieldId || !SameSortOrder(*item)) return FALSE;
    // Two items without a sub-key are equal, and one without is unequal to one with. IsSame and
    // IsSameOrder answer FALSE in both cases.
    if (!m_pSubKey || !item->m_pSubKey) return !m_pSubKey && !item->m_pSubKey;
    return m_pSubKey->m_nFieldId == item->m_pSubKey->m_nFieldId && m_pSubKey->IsEqual(item->m_pSubKey.get());
}

// Unlike IsEqual, this leaves the link field's own number out, so items on two different link
// fields can be the same if their sub-keys are.
BOOL CReferenceFieldItem::IsSame(const CFieldItem& other) const
{
    const auto* item = DynamicDowncast<CReferenceFieldItem>(&other);
    if (!item || !SameSortOrder(*item) || !m_pSubKey || !item->m_pSubKey) return FALSE;
    return m_pSubKey->m_nFieldId == item->m_pSubKey->m_nFieldId && m_pSubKey->IsSame(*item->m_pSubKey);
}

BOOL CReferenceFieldItem::IsSameOrder(const CFieldItem& other) const
{
    const auto* item = DynamicDowncast<CReferenceFieldItem>(&other);
    if (!item || !SameSortOrder(*item) || !m_pSubKey || !item->m_pSubKey) return FALSE;
    return m_pSubKey->m_nFieldId == item->m_pSubKey->m_nFieldId && m_pSubKey->IsSameOrder(*item->m_pSubKey);
}

void CReferenceFieldItem::DescribeOrder(CString& text, const CRecordSchema& schema) const
{
    text.Empty();
    CLinkedRecords* links = GetLinkedRecords();
    const CRecordSchema* linkedSchema = links ? links->GetLinkedSchema(schema, m_nFieldId) : nullptr;
    // The text has been emptied already, so a missing sub-key or linked schema leaves an empty
    // description.
    if (!m_pSubKey || !linkedSchema) return;
    CString subText;
    m_pSubKey->DescribeOrder(subText, *linkedSchema);
    text = linkedSchema->GetDefinitionLine(m_pSubKey->m_nFieldId, kLinkedLabelLine) + ", " + subText;
}

void CReferenceFieldItem::SetAscending(int ascending)
{
    CFieldItem::SetAscending(ascending);
    // The sub-key must carry the direction too, because CompareKeys returns its result as it
    // stands and never looks at this item's m_bAscending.
    if (m_pSubKey) m_pSubKey->SetAscending(ascending);
}

CSortKeyBuffer* CReferenceFieldItem::AllocKeys(int count) const
{
    // The sub-key's buffer has as many positions as there are entries, since own keys are stored
    // at entry positions and not at record numbers.
    return new CReferenceKeyBuffer(count, m_pSubKey ? m_pSubKey->AllocKeys(count) : nullptr);
}

CSortKeyBuffer* CReferenceFieldItem::AllocLinkedKeys(int count, const CLinkedKeyColumn& linked) const
{
    return new CReferenceKeyBuffer(count, linked);
}

void CReferenceFieldItem::LoadKey(CSortKeyBuffer& keys, int position, CFieldValueSource& record,
                                  int valueSet) const
{
    // The cast holds for buffers from AllocKeys and AllocLinkedKeys. Placed keys are a different
    // class and must not be loaded into.
    auto& buffer = static_cast<CReferenceKeyBuffer&>(keys);
    const CReferenceFieldType* link = LinkOf(record, m_nFieldId, valueSet);
    const BOOL empty = !link || link->m_bEmpty;
    if (buffer.HoldsLinks()) {
        buffer.m_links[size_t(position)] = empty ? kNoLinkedRecord : link->m_nRecord;
        if (empty) return;
        std::vector<BYTE>& states = *buffer.m_linked.m_pStates;
        const size_t linked = size_t(link->m_nRecord);
        // The first entry that links to a record reads its key; later entries find the state
        // changed and stop here. Three entries linking to record 7 cause one read.
        if (linked >= states.size() || states[linked] != kLinkedKeyUnread) return;
        // Set before the read, so a record that yields no value, or whose read throws, is not
        // tried again and ranks as a link without a value.
        states[linked] = kLinkedKeyNoValue;
        if (LoadLinkedKey(*link, *buffer.m_linked.m_pKeys, int(linked), valueSet))
            states[linked] = kLinkedKeyValue;
        return;
    }
    BYTE& rank = buffer.m_ranks[size_t(position)];
    // The lower standing is stored first and raised to kLinkedValue only once the sub-key has
    // really stored a key, since CompareKeys asks the sub-key for that rank alone.
    rank = empty ? kEmptyLink : kLinkedWithoutValue;
    if (empty || !buffer.m_pSubKeys) return;
    if (LoadLinkedKey(*link, *buffer.m_pSubKeys, position, valueSet)) rank = kLinkedValue;
}

// `position` is a place in `subKeys`: the entry's position for own keys, the linked record's
// number for the shared column. FALSE means that no key was stored there.
BOOL CReferenceFieldItem::LoadLinkedKey(const CReferenceFieldType& link, CSortKeyBuffer& subKeys,
                                        int position, int valueSet) const
{
    if (!m_pSubKey || !m_pSchema) return FALSE;
    const std::unique_ptr<CLinkedFieldValue> linked =
        link.ReadLinked(*m_pSchema, m_pSubKey->m_nFieldId, valueSet);
    CFieldType* value = linked ? linked->Get() : nullptr;
    if (!value || value->OrdersAsEmpty()) return FALSE;
    CSingleValueSource source(*value);
    m_pSubKey->LoadKey(subKeys, position, source, valueSet);
    return TRUE;
}

int CReferenceFieldItem::CompareKeys(const CSortKeyBuffer& keys, int i, int j) const
{
    // Only placed keys have order keys.
    if (keys.GetOrderKeyBits() != 0) return static_cast<const CPlacedLinkKeys&>(keys).Compare(i, j);
    const auto& buffer = static_cast<const CReferenceKeyBuffer&>(keys);
    const BYTE a = buffer.GetRank(i), b = buffer.GetRank(j);
    // Ranks decide before the sub-key is asked and ignore the direction. Equal ranks other than
    // kLinkedValue are ties, as there are no keys to compare.
    if (a != b) return a < b ? -1 : 1;
    if (a != kLinkedValue) return 0;
    if (!buffer.HoldsLinks()) return m_pSubKey->CompareKeys(*buffer.m_pSubKeys, i, j);
    const int x = buffer.m_links[size_t(i)], y = buffer.m_links[size_t(j)];
    // The shared column is indexed by record number, so x and y are passed in place of i and j.
    // Two links to one record are equal without asking the sub-key.
    return x == y ? 0 : m_pSubKey->CompareKeys(*buffer.m_linked.m_pKeys, x, y);
}

void CReferenceFieldItem::SortPositions(const CSortKeyBuffer& keys, int* positions, size_t count) const
{
    // The order key test has to come first: placed keys are not a CReferenceKeyBuffer, and the
    // cast after it would be wrong for them.
    if (keys.GetOrderKeyBits() != 0 || !m_pSubKey ||
        !static_cast<const CReferenceKeyBuffer&>(keys).HoldsLinks()) {
        CFieldItem::SortPositions(keys, positions, count);
        return;
    }
    const auto& buffer = static_cast<const CReferenceKeyBuffer&>(keys);
    // The linked records are put in order once each, however many entries link to them; each entry
    // then takes its linked record's place, and the entries are sorted as plain numbers.
    std::vector<int> linked;
    for (size_t n = 0; n < count; ++n)
        if (buffer.GetRank(positions[n]) == kLinkedValue)
            linked.push_back(buffer.m_links[size_t(positions[n])]);
    std::sort(linked.begin(), linked.end());
    linked.erase(std::unique(linked.begin(), linked.end()), linked.end());
    std::vector<UINT> places;
    // The place count is one past the last place, so it serves as the number for links without a
    // value, and the next one for empty links.
    const ULONGLONG withoutValue = PlaceLinked(buffer, linked, places), emptyLink = withoutValue + 1;
    std::vector<ULONGLONG> packed(count);
    for (size_t n = 0; n < count; ++n) {
        const int position = positions[n];
        const BYTE rank = buffer.GetRank(position);
        const ULONGLONG at = rank == kEmptyLink            ? emptyLink
                             : rank == kLinkedWithoutValue ? withoutValue
                                                           : places[size_t(buffer.m_links[size_t(position)])];
        // The place sits in the upper half and the position in the lower, so equal places fall
        // back to rising position. If positions 0 to 3 link to records 9, 4, 9 and none, and
        // record 4 sorts first, the numbers are 1, 0, 1 and 3, giving the order 1, 0, 2, 3.
        packed[n] = at << 32 | ULONGLONG(unsigned(position));
    }
    std::sort(packed.begin(), packed.end());
    for (size_t n = 0; n < count; ++n)
        positions[n] = int(packed[n] & 0xFFFFFFFFULL);
}

// Expects each record once in `linked`, all with a stored key, and reorders that list into the
// sub-key's order. Returns the number of different places.
UINT CReferenceFieldItem::PlaceLinked(const CSortKeyBuffer& keys, std::vector<int>& linked,
                                      std::vector<UINT>& places) const
{
    const auto& buffer = static_cast<const CReferenceKeyBuffer&>(keys);
    m_pSubKey->SortPositions(*buffer.m_linked.m_pKeys, linked.data(), linked.size());
    // Records not in `linked` also get 0, which means nothing for them; callers check the rank
    // before using a place.
    places.assign(buffer.m_linked.m_pStates->size(), 0);
    UINT place = 0;
    for (size_t k = 0; k < linked.size(); ++k) {
        // The place rises only where neighbours differ, so keys A, A, B get places 0, 0, 1 and the
        // result is 2.
        if (k > 0 && m_pSubKey->CompareKeys(*buffer.m_linked.m_pKeys, linked[k - 1], linked[k]) != 0) ++place;
        places[size_t(linked[k])] = place;
    }
    return linked.empty() ? 0 : place + 1;
}

// Returns a new buffer for the caller to own, or null when the keys are placed already, are own
// keys, or there is no sub-key. The result refers to `keys`, so it must be dropped first.
CSortKeyBuffer* CReferenceFieldItem::PlaceLinkedKeys(const CSortKeyBuffer& keys) const
{
    if (keys.GetOrderKeyBits() != 0 || !m_pSubKey) return nullptr;
    const auto& buffer = static_cast<const CReferenceKeyBuffer&>(keys);
    if (!buffer.HoldsLinks()) return nullptr;
    // The records some entry links to with a value, each once, in number order.
    std::vector<BYTE> seen(buffer.m_linked.m_pStates->size());
    std::vector<int> linked;
    for (size_t position = 0; position < buffer.m_links.size(); ++position) {
        const int record = buffer.m_links[position];
        // The rank is tested before `seen` is indexed, because an empty link or a number beyond
        // the states would fall outside it.
        if (buffer.GetRank(int(position)) != kLinkedValue || seen[size_t(record)]) continue;
        seen[size_t(record)] = 1;
        linked.push_back(record);
    }
    // SortPositions also starts PlaceLinked from number order, so both paths hand the sub-key its
    // records in the same way.
    std::sort(linked.begin(), linked.end());
    std::vector<UINT> places;
    const UINT placeCount = PlaceLinked(buffer, linked, places);
    return new CPlacedLinkKeys(buffer, std::move(places), placeCount);
}

void CReferenceFieldItem::Serialize(CArchive& ar)
{
    CFieldItem::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kReferenceItemTag << kReferenceItemVersion;
        CFieldItem* subKey = m_pSubKey.get();
        SerializeSortItem(ar, subKey, FALSE, FALSE);
        return;
    }
    // The old sub-key goes before anything is read, so an item that fails on its tag or version is
    // left without one.
    m_pSubKey.reset();
    BYTE tag, version;
    ar >> tag;
    if (tag != kReferenceItemTag) ThrowFileFormatError(IDS_FILE_REFERENCE_FIELD_COMPARISON_DATA_EXPECTED, 1);
    ar >> version;
    if (version != kReferenceItemVersion)
        ThrowFileFormatError(IDS_FILE_UNSUPPORTED_REFERENCE_FIELD_COMPARISON_DATA_FORMAT, 2);
    CFieldItem* subKey = nullptr;
    // SerializeSortItem sets the pointer only after the sub-key has been read completely;
    // ownership passes to the item on the next line.
    SerializeSortItem(ar, subKey, FALSE, FALSE);
    m_pSubKey.reset(subKey);
}

CConfigObject* CDynamicReferenceFieldItem::Clone() const
{
    auto* copy = new CDynamicReferenceFieldItem;
    copy->m_nFieldId = m_nFieldId;
    copy->m_bAscending = m_bAscending;
    return copy;
}

CSortKeyBuffer* CDynamicReferenceFieldItem::AllocKeys(int count) const
{
    return new CRecordNumberKeyBuffer(count);
}

void CDynamicReferenceFieldItem::LoadKey(CSortKeyBuffer& keys, int position, CFieldValueSource& record,
                                         int valueSet) const
{
    const CReferenceFieldType* link = LinkOf(record, m_nFieldId, valueSet);
    static_cast<CRecordNumberKeyBuffer&>(keys).m_records[size_t(position)] =
        link && !link->m_bEmpty ? link->m_nRecord : kNoLinkedRecord;
}

int CDynamicReferenceFieldItem::CompareKeys(const CSortKeyBuffer& keys, int i, int j) const
{
    // The direction is applied inside Compare, which needs it to keep empty links out of the
    // reversal.
    return static_cast<const CRecordNumberKeyBuffer&>(keys).Compare(i, j, m_bAscending);
}

void CDynamicReferenceFieldItem::Serialize(CArchive& ar)
{
    // The tag and version follow the base data and nothing comes after them, as this item has no
    // settings of its own to store.
    CFieldItem::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kDynamicReferenceItemTag << kDynamicReferenceItemVersion;
        return;
    }
    BYTE tag, version;
    ar >> tag;
    if (tag != kDynamicReferenceItemTag)
        ThrowFileFormatError(IDS_FILE_DYNAMIC_REFERENCE_FIELD_COMPARISON_DATA_EXPECTED, 1);
    ar >> version;
    if (version != kDynamicReferenceItemVersion)
        ThrowFileFormatError(IDS_FILE_UNSUPPORTED_DYNAMIC_REFERENCE_FIELD_COMPARISON_DATA_FORMAT, 2);
}
