// The packed value block of a record: the framing and the sections of the value kinds, one after
// another in a fixed order. Nothing in the block names a field, so a block is read back with the
// field lists of the version it was written under.

#include "persist/BitReader.h"
#include "persist/BitWriter.h"
#include "persist/ByteBuffer.h"
#include "store/records/PackedPayloads.h"
#include "store/records/PackedSections.h"
#include "store/records/Record.h"
#include "store/schema/BoolField.h"
#include "store/schema/CurrencyField.h"
#include "store/schema/DateField.h"
#include "store/schema/IntField.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/TextField.h"
#include "store/schema/TextFieldStored.h"
#include "store/schema/TimeField.h"

#include <memory>
#include <vector>

using namespace packed_sections;

namespace {

// A missing value object and an empty one are packed alike, as absent.
BOOL IsPresent(const CFieldType* value)
{
    return value && !value->m_bEmpty;
}

// The casts need the value's class to fit the kind. That holds because the caller takes the field
// id from the list of the same kind.
void PackPayload(CBitWriter& writer, PayloadKind kind, const CFieldType& value)
{
    switch (kind) {
    case PayloadKind::kText:
        EncodeTextValue(static_cast<const CTextFieldType&>(value), writer);
        break;
    case PayloadKind::kDate:
        PackDatePayload(writer, static_cast<const CDateFieldType&>(value).m_date);
        break;
    case PayloadKind::kTime:
        PackTimePayload(writer, static_cast<const CTimeFieldType&>(value).m_nMinutes);
        break;
    case PayloadKind::kCurrency:
        PackCurrencyPayload(writer, static_cast<const CCurrencyFieldType&>(value).m_amount);
        break;
    case PayloadKind::kNumber:
        PackNumberPayload(writer, static_cast<const CIntFieldType&>(value).m_nNumber);
        break;
    }
}

// The non-empty value that a field with its presence bit set holds until its payload is read.
void SetPlaceholder(PayloadKind kind, CFieldType& value)
{
    // Each value set here must count as non-empty: UnpackBitmapSection decides by IsPresent which
    // payloads to read in its second pass.
    switch (kind) {
    case PayloadKind::kText:
        static_cast<CTextFieldType&>(value).SetText("x");
        break;
    case PayloadKind::kDate:
        static_cast<CDateFieldType&>(value).SetTriple(CPartialDate(1999, 1, 1));
        break;
    case PayloadKind::kTime:
        static_cast<CTimeFieldType&>(value).SetMinutes(0);
        break;
    case PayloadKind::kCurrency: {
        CCurrencyAmount zero;
        zero.m_bHasValue = TRUE;
        static_cast<CCurrencyFieldType&>(value).SetPair(zero);
        break;
    }
    case PayloadKind::kNumber:
        static_cast<CIntFieldType&>(value).SetNumber(0);
        break;
    }
}

// The single-field reader of a bitmap section: a new value for the field at `position`, or null when
// the section does not hold it whole.
CFieldType* DecodeBitmapField(const BYTE* pBytes, DWORD nBytesLeft, PayloadKind kind, INT_PTR position,
                              INT_PTR count, int fieldId)
{
    // The payloads begin right after the bitmap, so its size is also the offset of the first one.
    DWORD offset = BitmapBytes(count);
    if (offset > nBytesLeft) return nullptr;
    CBitReader bitmap(pBytes, offset);
    DWORD present = 0;
    // Payloads carry no index, so each present one before the wanted field has to be measured to
    // find where that field starts. For position 3 with the bits 1, 0, 1 ahead of it, two payloads
    // are skipped; the absent field has a bit but no payload.
    for (INT_PTR i = 0; i < position; ++i) {
        bitmap.ReadBits(1, present);
        if (!present) continue;
        const DWORD payload = SkipPayload(pBytes + offset, nBytesLeft - offset, kind);
        if (payload == 0) return nullptr;
        offset += payload;
    }
    bitmap.ReadBits(1, present);
    // The smart pointer frees the value if its payload cannot be read. A clear presence bit is no
    // failure: the value then goes back as it was made.
    std::unique_ptr<CFieldType> value = MakeValue(kind, fieldId);
    if (present && UnpackPayload(pBytes + offset, nBytesLeft - offset, kind, *value) == 0) return nullptr;
    return value.release();
}

// Reads the links of the section up to the one at `position` (count: past the last): the presence
// bit and record number of the link at `position` when it is in the section, and the bytes fetched so
// far, 0 when the section runs out first.
DWORD WalkLinkSection(const BYTE* pBytes, DWORD nBytesLeft, INT_PTR position, INT_PTR count, DWORD& present,
                      DWORD& record)
{
    // Each presence bit is directly followed by its number when set, so a link's place depends on
    // all the links before it and the stream must be read from the start.
    CBitReader reader(pBytes, nBytesLeft);
    present = 0;
    record = DWORD(kNoLinkedRecord);
    for (INT_PTR i = 0; i < count; ++i) {
        DWORD bit = 0, number = 0;
        if (!reader.ReadBits(1, bit)) return 0;
        if (bit && !ReadLinkNumber(reader, number)) return 0;
        if (i == position) {
            present = bit;
            record = number;
            break;
        }
    }
    // When position equals count the loop never breaks off early, and this is the length of the
    // whole section.
    return reader.GetBytesUsed();
}

} // namespace

// The numbers 0 to 6 pick each kind's own slot in the array for older versions. That array must be
// declared ahead of the lists in the class, because Choose fills it while they are being
// initialised.
CRecord::CFieldLists::CFieldLists(const CRecord& record, int version)
    : flags(Choose(record, version, record.m_pSchema->m_flagFields, 0, &CRecord::GetFlagFieldSet)),
      texts(Choose(record, version, record.m_pSchema->m_textFields, 1, &CRecord::GetTextFieldSet)),
      dates(Choose(record, version, record.m_pSchema->m_dateFields, 2, &CRecord::GetDateFieldSet)),
      times(Choose(record, version, record.m_pSchema->m_timeFields, 3, &CRecord::GetTimeFieldSet)),
      currencies(
          Choose(record, version, record.m_pSchema->m_currencyFields, 4, &CRecord::GetCurrencyFieldSet)),
      links(Choose(record, version, record.m_pSchema->m_linkFields, 5, &CRecord::GetLinkFieldSet)),
      numbers(Choose(record, version, record.m_pSchema->m_wholeNumberFields, 6, &CRecord::GetCountFieldSet))
{
}

// Returns a reference, either to the schema's own list or to a slot filled by the record's reader
// for that version. The schema and this object must therefore outlive every use of the lists.
const CIdArray& CRecord::CFieldLists::Choose(const CRecord& record, int version, const CIdArray& current,
                                             int kind, COlderList read)
{
    if (version == record.m_pSchema->m_nRecordVersion) return current;
    // Allocated once, at the first older list; a second allocation would leave the references
    // already handed out dangling.
    if (!older) older = std::make_unique<CIdArray[]>(7);
    (record.*read)(version, older[kind]);
    return older[kind];
}

// Serves the kinds packed as a bitmap with payloads. Flags and links have their own section forms
// and are taken from their members directly.
const CIdArray& CRecord::CFieldLists::ForKind(int kind) const
{
    switch (PayloadKind(kind)) {
    case PayloadKind::kText:
        return texts;
    case PayloadKind::kDate:
        return dates;
    case PayloadKind::kTime:
        return times;
    case PayloadKind::kCurrency:
        return currencies;
    default:
        return numbers;
    }
}

void CRecord::GetPackedFieldLists(int version, CIdArray (&lists)[kPackedSectionCount]) const
{
    // The lists are copied out below because those of an older version belong to this local object
    // and go away with it. The array after it follows the order of the sections in the block, with
    // the links between currencies and numbers.
    const CFieldLists kinds(*this, version);
    const CIdArray* inOrder[kPackedSectionCount] = {&kinds.flags,  &kinds.texts,      &kinds.dates,
                                                    &kinds.times,  &kinds.currencies, &kinds.links,
                                                    &kinds.numbers};
    for (int k = 0; k < kPackedSectionCount; ++k)
        lists[k] = *inOrder[k];
}

// A field outside the schema's stored fields gives null even if the record holds a value for it,
// so PackValues writes it as absent.
CFieldType* CRecord::FindStoredValue(int fieldId) const
{
    if (m_pSchema->m_storedFields.IndexOf(fieldId) < 0) return nullptr;
    return PeekFieldValue(fieldId, CFieldType::kCurrentValues);
}

// Writes the header and then the sections in the order in which UnpackValues and DecodeStoredField
// walk them. A change to the order or to the form of a section has to be made in all three.
void CRecord::PackValues(CRegister* pRegister, CByteBuffer& out) const
{
    const CRecordSchema& schema = *m_pSchema;
    const CFieldLists lists(*this, schema.m_nRecordVersion);
    out.AppendByte(schema.m_nRecordTag);
    out.AppendByte(schema.m_nRecordVersion);
    // UnpackValues insists that this byte is 1 before it reads a number section.
    if (schema.m_nRecordVersion > schema.m_nLastPlainVersion) out.AppendByte(1);

    CBitWriter writer;
    if (lists.flags.GetSize() > 0) {
        for (INT_PTR i = 0; i < lists.flags.GetSize(); ++i) {
            const auto* value = static_cast<const CBoolFieldType*>(FindStoredValue(int(lists.flags[i])));
            // Absent, no and yes are three states, so a flag takes two bits.
            writer.WriteBits(2, !IsPresent(value) ? kFlagAbsent : value->m_nValue ? kFlagYes : kFlagNo);
        }
        writer.EndSection(out);
    }
    auto packBitmapSection = [&](PayloadKind kind) {
        const CIdArray& list = lists.ForKind(int(kind));
        // A kind without fields leaves no trace in the block, so the readers skip its section by
        // the same test.
        if (list.GetSize() == 0) return;
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            writer.WriteBits(1, IsPresent(FindStoredValue(int(list[i]))));
        // Ending the section here makes the payloads start on a byte of their own, where the
        // readers expect them after the bitmap.
        writer.EndSection(out);
        // Same order as the bitmap, since the set bits are all that tells a reader whose payload
        // comes next.
        for (INT_PTR i = 0; i < list.GetSize(); ++i) {
            const CFieldType* value = FindStoredValue(int(list[i]));
            if (IsPresent(value)) PackPayload(writer, kind, *value);
        }
        writer.EndSection(out);
    };
    for (PayloadKind kind : kBitmapKindsBeforeLinks)
        packBitmapSection(kind);
    if (lists.links.GetSize() > 0) {
        for (INT_PTR i = 0; i < lists.links.GetSize(); ++i) {
            const auto* link = static_cast<const CReferenceFieldType*>(FindStoredValue(int(lists.links[i])));
            writer.WriteBits(1, IsPresent(link));
            if (!IsPresent(link)) continue;
            // The record number is split, high part first. With 16 low bits, record 70000 goes out
            // as 1 and then 4464.
            writer.WriteBits(kLinkHighBits, DWORD(link->m_nRecord) >> kLinkLowBits);
            writer.WriteBits16(kLinkLowBits, DWORD(link->m_nRecord) & 0xFFFF);
        }
        writer.EndSection(out);
    }
    packBitmapSection(PayloadKind::kNumber);
}

// Returns the bytes used, or 0 when the section ends before the last flag.
DWORD CRecord::UnpackFlagSection(const BYTE* pBytes, DWORD nBytesLeft, const CIdArray& list)
{
    CBitReader reader(pBytes, nBytesLeft);
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        DWORD code = 0;
        if (!reader.ReadBits(2, code)) return 0;
        const int fieldId = int(list[i]);
        // Tested after the read: the code of a field no longer stored must still be consumed, or
        // the flags behind it would get the wrong bits.
        if (m_pSchema->m_storedFields.IndexOf(fieldId) < 0) continue;
        if (code == kFlagAbsent) {
            // An absent flag empties a value that exists but does not create one.
            if (CFieldType* value = FindStoredValue(fieldId)) value->m_bEmpty = 1;
        } else if (code == kFlagNo || code == kFlagYes) {
            static_cast<CBoolFieldType*>(GetTypedFieldValue(fieldId, CFieldType::kCurrentValues))
                ->SetFlag(code == kFlagYes);
        }
    }
    return reader.GetBytesUsed();
}

// Works in two passes over the list: the bitmap first marks each value as filled or empty, then
// the filled ones get their payloads. Returns the bytes used, or 0 on failure.
DWORD CRecord::UnpackBitmapSection(const BYTE* pBytes, DWORD nBytesLeft, int kind, const CIdArray& list)
{
    const PayloadKind payloadKind = PayloadKind(kind);
    const DWORD bitmapBytes = BitmapBytes(list.GetSize());
    if (bitmapBytes > nBytesLeft) return 0;
    // Fields that the record type no longer stores are read into a value that is then dropped.
    std::vector<std::unique_ptr<CFieldType>> dropped(size_t(list.GetSize()));
    // Without create this gives only what is already there, which may be null.
    auto valueAt = [&](INT_PTR i, BOOL create) -> CFieldType* {
        const int fieldId = int(list[i]);
        if (m_pSchema->m_storedFields.IndexOf(fieldId) >= 0)
            return create ? GetTypedFieldValue(fieldId, CFieldType::kCurrentValues)
                          : FindStoredValue(fieldId);
        // The dropped value has to last into the second pass, where its payload is read so that
        // the offset moves past it.
        if (create && !dropped[size_t(i)]) dropped[size_t(i)] = MakeValue(payloadKind, fieldId);
        return dropped[size_t(i)].get();
    };
    CBitReader reader(pBytes, bitmapBytes);
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        DWORD present = 0;
        // The size check above covers the whole bitmap, so this read is not tested.
        reader.ReadBits(1, present);
        if (present) {
            SetPlaceholder(payloadKind, *valueAt(i, TRUE));
        } else if (CFieldType* value = valueAt(i, FALSE)) {
            // Emptying matters for the second pass too: a value left filled from before would
            // count as present and swallow the payload of a later field.
            value->m_bEmpty = 1;
        }
    }
    DWORD used = bitmapBytes;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        CFieldType* value = valueAt(i, FALSE);
        if (!IsPresent(value)) continue;
        const DWORD payload = UnpackPayload(pBytes + used, nBytesLeft - used, payloadKind, *value);
        if (payload == 0) return 0;
        used += payload;
    }
    return used;
}

// Links have no separate bitmap; bit and number alternate, so one pass does both. Returns the
// bytes used, or 0 when a link is cut short.
DWORD CRecord::UnpackLinkSection(const BYTE* pBytes, DWORD nBytesLeft, const CIdArray& list)
{
    CBitReader reader(pBytes, nBytesLeft);
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        DWORD present = 0, record = 0;
        if (!reader.ReadBits(1, present)) return 0;
        if (present && !ReadLinkNumber(reader, record)) return 0;
        // A link the record type no longer stores is read past and dropped.
        const int fieldId = int(list[i]);
        if (m_pSchema->m_storedFields.IndexOf(fieldId) < 0) continue;
        if (present)
            static_cast<CReferenceFieldType*>(GetTypedFieldValue(fieldId, CFieldType::kCurrentValues))
                ->SetRecordNumber(int(record));
        else if (CFieldType* value = FindStoredValue(fieldId))
            value->m_bEmpty = 1;
    }
    return reader.GetBytesUsed();
}

// Replaces the current values with those of the block at start. On FALSE the record may already
// hold values from the sections read before the failure, so a caller cannot take it as unchanged.
BOOL CRecord::UnpackValues(CRegister* pRegister, const BYTE* pBuffer, DWORD start, DWORD length)
{
    const CRecordSchema& schema = *m_pSchema;
    const BYTE* pBlock = pBuffer + start;
    packed_sections::CBlockHeader header;
    if (!packed_sections::ReadBlockHeader(schema, pBlock, length, header)) return FALSE;
    const int version = header.version;
    DWORD position = header.sectionsStart;
    const DWORD numberFlag = header.numberFlag;
    // The lists must be those of the version in the header, since the block itself names no
    // fields.
    const CFieldLists lists(*this, version);
    // Section readers answer 0 for failure. A section with an empty list would also come to 0
    // bytes, which is why each list's size is tested before its reader is called.
    auto advance = [&](DWORD used) {
        position += used;
        return used != 0;
    };
    if (lists.flags.GetSize() > 0 &&
        !advance(UnpackFlagSection(pBlock + position, length - position, lists.flags)))
        return FALSE;
    for (PayloadKind kind : kBitmapKindsBeforeLinks) {
        const CIdArray& list = lists.ForKind(int(kind));
        if (list.GetSize() > 0 &&
            !advance(UnpackBitmapSection(pBlock + position, length - position, int(kind), list)))
            return FALSE;
    }
    if (lists.links.GetSize() > 0 &&
        !advance(UnpackLinkSection(pBlock + position, length - position, lists.links)))
        return FALSE;
    // Without number fields the block has to end exactly here; bytes left over make it invalid.
    if (lists.numbers.GetSize() == 0) return position == length;
    if (numberFlag != 1) return FALSE;
    // The number section must use every byte left, and a present section is never 0 bytes long.
    const DWORD used =
        UnpackBitmapSection(pBlock + position, length - position, int(PayloadKind::kNumber), lists.numbers);
    return used != 0 && used == length - position;
}

// Reads one field out of a packed block without changing the record. It skips whole sections until
// it reaches the list that holds the field. The caller owns the result; null means that the block
// does not fit the schema, is cut short or has no such field.
CFieldType* CRecord::DecodeStoredField(CRegister* pRegister, const BYTE* pBuffer, DWORD start, DWORD length,
                                       int fieldId) const
{
    const CRecordSchema& schema = *m_pSchema;
    const BYTE* pBlock = pBuffer + start;
    // A version above the schema's own is refused, for the schema has no field lists for it.
    if (length < 2 || pBlock[0] != schema.m_nRecordTag || pBlock[1] > schema.m_nRecordVersion) return nullptr;
    const int version = pBlock[1];
    const BOOL current = version == schema.m_nRecordVersion;
    DWORD position = 2;
    DWORD numberFlag = 0;
    if (version > schema.m_nLastPlainVersion) {
        if (length < 3 || pBlock[2] > 1) return nullptr;
        numberFlag = pBlock[2];
        position = 3;
    }
    const CFieldLists lists(*this, version);
    // A field that the record type gained after the block was written reads as an empty value.
    auto addedSince = [&](const CIdArray& currentList) {
        return !current && currentList.IndexOf(fieldId) >= 0;
    };

    INT_PTR index = lists.flags.IndexOf(fieldId);
    if (index >= 0) {
        // Fields have a fixed width here, so the flag is reached directly. For index 5 the bit
        // offset is 10: byte 1 of the section, shifted right by 4, as the first flag sits in the
        // top two bits of a byte.
        const DWORD bit = DWORD(index) * 2;
        if (bit / 8 >= length - position) return nullptr;
        auto value = std::make_unique<CBoolFieldType>();
        value->m_nFieldId = fieldId;
        const DWORD code = pBlock[position + bit / 8] >> (6 - bit % 8) & 3;
        if (code == kFlagNo || code == kFlagYes) value->SetFlag(code == kFlagYes);
        return value.release();
    }
    if (addedSince(schema.m_flagFields)) {
        auto value = std::make_unique<CBoolFieldType>();
        value->m_nFieldId = fieldId;
        return value.release();
    }
    if (lists.flags.GetSize() > 0) {
        // Rounded up to whole bytes: five flags are 10 bits and take 2 bytes.
        const DWORD used = DWORD((lists.flags.GetSize() * 2 + 7) / 8);
        if (used > length - position) return nullptr;
        position += used;
    }

    for (PayloadKind kind : kBitmapKindsBeforeLinks) {
        const CIdArray& list = lists.ForKind(int(kind));
        index = list.IndexOf(fieldId);
        if (index >= 0)
            return DecodeBitmapField(pBlock + position, length - position, kind, index, list.GetSize(),
                                     fieldId);
        // No section has to be read for such a field, so the search ends at its kind.
        if (addedSince(CurrentList(schema, kind))) return MakeValue(kind, fieldId).release();
        if (list.GetSize() > 0) {
            const DWORD used = SkipBitmapSection(pBlock + position, length - position, kind, list.GetSize());
            if (used == 0) return nullptr;
            position += used;
        }
    }

    index = lists.links.IndexOf(fieldId);
    // A link gained since then skips the walk and keeps present at 0, so it comes back without a
    // record number.
    if (index >= 0 || addedSince(schema.m_linkFields)) {
        auto link = std::make_unique<CReferenceFieldType>();
        link->m_nFieldId = fieldId;
        DWORD present = 0, record = 0;
        if (index >= 0 && WalkLinkSection(pBlock + position, length - position, index, lists.links.GetSize(),
                                          present, record) == 0)
            return nullptr;
        if (present) link->SetRecordNumber(int(record));
        return link.release();
    }
    if (lists.links.GetSize() > 0) {
        DWORD present = 0, record = 0;
        // Passing the count as the position walks past the last link, for the section's length
        // alone.
        const DWORD used = WalkLinkSection(pBlock + position, length - position, lists.links.GetSize(),
                                           lists.links.GetSize(), present, record);
        if (used == 0) return nullptr;
        position += used;
    }

    if (lists.numbers.GetSize() == 0)
        return addedSince(schema.m_wholeNumberFields) ? MakeValue(PayloadKind::kNumber, fieldId).release()
                                                      : nullptr;
    // The flag is also 0 for a version up to m_nLastPlainVersion, whose header has no such byte.
    if (numberFlag == 0) return nullptr;
    index = lists.numbers.IndexOf(fieldId);
    if (index >= 0)
        return DecodeBitmapField(pBlock + position, length - position, PayloadKind::kNumber, index,
                                 lists.numbers.GetSize(), fieldId);
    return addedSince(schema.m_wholeNumberFields) ? MakeValue(PayloadKind::kNumber, fieldId).release()
                                                  : nullptr;
}
