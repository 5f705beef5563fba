/*
 * Decodes chosen fields from a packed block by following a plan worked out once per block version.
 * Read checks the header, takes the plan from PlanFor, resets the current values and walks the
 * sections in stored order; the bytes one section reader reports give the start of the next
 * section. The values live in m_values as long as the reader does, and the plans and m_current
 * hold bare pointers to them, so a later Read overwrites what GetValue handed out before.
 */
#include "store/records/PackedFieldReader.h"

#include "persist/BitReader.h"
#include "store/records/PackedSections.h"
#include "store/records/Record.h"
#include "store/schema/BoolField.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"

#include <algorithm>

using namespace packed_sections;

namespace {

// The sections by their place in a block.
constexpr int kFlagSection = 0;
constexpr int kFirstBitmapSection = 1;
constexpr int kLinkSection = 5;
constexpr int kNumberSection = 6;

// Valid for the bitmap sections alone, 1 to 4 and 6: section 3 takes entry 2 of the kinds table,
// while the number section lies beyond the links and has its own case. Callers must take out the
// flag and link sections first.
PayloadKind BitmapKindOf(int section)
{
    return section == kNumberSection ? PayloadKind::kNumber
                                     : kBitmapKindsBeforeLinks[section - kFirstBitmapSection];
}

const CIdArray& CurrentListOf(const CRecordSchema& schema, int section)
{
    if (section == kFlagSection) return schema.m_flagFields;
    if (section == kLinkSection) return schema.m_linkFields;
    return CurrentList(schema, BitmapKindOf(section));
}

// The concrete type chosen here is the one the section readers later static_cast to, so the two
// must stay in step.
std::unique_ptr<CFieldType> MakeSectionValue(int section, int fieldId)
{
    std::unique_ptr<CFieldType> value;
    if (section == kFlagSection) {
        value = std::make_unique<CBoolFieldType>();
    } else if (section == kLinkSection) {
        value = std::make_unique<CReferenceFieldType>();
    } else {
        return MakeValue(BitmapKindOf(section), fieldId);
    }
    value->m_nFieldId = fieldId;
    return value;
}

// The bit at `bit` of a bitmap, most significant first.
inline DWORD BitAt(const BYTE* pBytes, INT_PTR bit)
{
    return DWORD(pBytes[bit / 8] >> (7 - bit % 8)) & 1;
}

} // namespace

// Keeps references to the prototype and its schema, so both must outlive the reader. m_plans gets
// one slot for each version from 0 to the schema's current one.
CPackedFieldReader::CPackedFieldReader(const CRecord& prototype, const CIdArray& fieldIds)
    : m_prototype(prototype), m_schema(*prototype.m_pSchema)
{
    for (INT_PTR i = 0; i < fieldIds.GetSize(); ++i)
        m_fieldIds.push_back(int(fieldIds[i]));
    m_values.resize(m_fieldIds.size());
    m_fresh.resize(m_fieldIds.size());
    m_current.resize(m_fieldIds.size(), nullptr);
    m_plans.resize(size_t(m_schema.m_nRecordVersion) + 1);
}

// Defined here because the header only forward-declares CFieldType, and unique_ptr needs the
// complete type to delete it.
CPackedFieldReader::~CPackedFieldReader() = default;

// Makes the value together with a twin that is never decoded into, so that Read can reset the one
// from the other. Plans of different versions share the pair when they place the field in the same
// section.
CFieldType* CPackedFieldReader::ValueOf(size_t index, int section)
{
    std::unique_ptr<CFieldType>& value = m_values[index][size_t(section)];
    if (!value) {
        value = MakeSectionValue(section, m_fieldIds[index]);
        m_fresh[index][size_t(section)] = MakeSectionValue(section, m_fieldIds[index]);
    }
    return value.get();
}

const CPackedFieldReader::CPlan& CPackedFieldReader::PlanFor(int version)
{
    // The index is in range because ReadBlockHeader has refused versions above the schema's own.
    std::unique_ptr<CPlan>& plan = m_plans[size_t(version)];
    if (plan) return *plan;
    plan = std::make_unique<CPlan>();
    CIdArray lists[CRecord::kPackedSectionCount];
    m_prototype.GetPackedFieldLists(version, lists);
    for (int s = 0; s < kSections; ++s)
        plan->sections[s].count = lists[s].GetSize();
    plan->values.resize(m_fieldIds.size(), nullptr);
    plan->fresh.resize(m_fieldIds.size(), nullptr);
    for (size_t i = 0; i < m_fieldIds.size(); ++i) {
        const int fieldId = m_fieldIds[i];
        if (m_schema.m_storedFields.IndexOf(fieldId) < 0) continue;
        // The first section that gives the field a value ends the search. A field found only in
        // the current list gets a value but no chosen entry, so nothing is decoded into it and
        // plan->last does not grow for its sake.
        for (int s = 0; s < kSections && !plan->values[i]; ++s) {
            const INT_PTR position = lists[s].IndexOf(fieldId);
            if (position >= 0) {
                plan->sections[s].chosen.push_back({position, int(i)});
                plan->last = std::max(plan->last, s);
            } else if (CurrentListOf(m_schema, s).IndexOf(fieldId) < 0) {
                continue;
            }
            // A field gained after the version was written keeps its fresh empty value.
            plan->values[i] = ValueOf(i, s);
            plan->fresh[i] = m_fresh[i][size_t(s)].get();
        }
    }
    // The section readers pass through a section once with a single iterator, so the chosen fields
    // must be in stored order: fields asked for at positions 9 and 4 are met as 4, then 9. The
    // index in each entry leads back to the caller's order.
    for (CSection& section : plan->sections)
        std::sort(section.chosen.begin(), section.chosen.end(),
                  [](const CChosen& a, const CChosen& b) { return a.position < b.position; });
    return *plan;
}

BOOL CPackedFieldReader::Read(const BYTE* pBlock, DWORD length)
{
    packed_sections::CBlockHeader header;
    if (!packed_sections::ReadBlockHeader(m_schema, pBlock, length, header)) return FALSE;
    const int version = header.version;
    DWORD position = header.sectionsStart;
    const DWORD numberFlag = header.numberFlag;
    const CPlan& plan = PlanFor(version);
    for (size_t i = 0; i < m_current.size(); ++i) {
        // Each value starts fresh, its text keeping its room.
        m_current[i] = plan.values[i];
        if (m_current[i]) m_current[i]->Assign(*plan.fresh[i]);
    }
    for (int s = 0; s <= plan.last; ++s) {
        const CSection& section = plan.sections[s];
        // An empty section takes no bytes; passing it here keeps that apart from the 0 with which
        // a section reader reports failure.
        if (section.count == 0) continue;
        // A section before the last must be measured to its end, or the next one could not be
        // found.
        const bool whole = s < plan.last;
        const BYTE* pBytes = pBlock + position;
        const DWORD left = length - position;
        DWORD used = 0;
        if (s == kFlagSection) {
            used = ReadFlags(section, pBytes, left, whole);
        } else if (s == kLinkSection) {
            used = ReadLinks(section, pBytes, left, whole);
        } else if (s == kNumberSection && numberFlag == 0) {
            // The number section comes last, so it is reached only when a chosen field lies in it.
            // A flag of 0 then fails the block, while a read that stops earlier never looks at the
            // flag.
            return FALSE;
        } else {
            used = ReadBitmap(s, section, pBytes, left, whole);
        }
        if (used == 0) return FALSE;
        position += used;
    }
    return TRUE;
}

DWORD CPackedFieldReader::ReadFlags(const CSection& section, const BYTE* pBytes, DWORD nBytesLeft, bool whole)
{
    DWORD used = whole ? FlagSectionBytes(section.count) : 0;
    if (used > nBytesLeft) return 0;
    for (const CChosen& chosen : section.chosen) {
        // Two bits per flag, from the top of the byte down: position 5 is bit 10, so byte 1
        // shifted right by 4.
        const DWORD bit = DWORD(chosen.position) * 2;
        if (bit / 8 >= nBytesLeft) return 0;
        used = std::max(used, bit / 8 + 1);
        const DWORD code = DWORD(pBytes[bit / 8] >> (6 - bit % 8)) & 3;
        // Any other code leaves the value as the reset made it.
        if (code == kFlagNo || code == kFlagYes)
            static_cast<CBoolFieldType*>(m_current[size_t(chosen.index)])->SetFlag(code == kFlagYes);
    }
    return used;
}

DWORD CPackedFieldReader::ReadBitmap(int kind, const CSection& section, const BYTE* pBytes, DWORD nBytesLeft,
                                     bool whole)
{
    const PayloadKind payloadKind = BitmapKindOf(kind);
    // The payloads follow the bitmap back to back, so `used` starts just past it and is also the
    // offset of the next payload. The whole bitmap must fit even when only its first bits are
    // looked at.
    DWORD used = BitmapBytes(section.count);
    if (used > nBytesLeft) return 0;
    const INT_PTR end = whole || section.chosen.empty() ? section.count : section.chosen.back().position + 1;
    auto next = section.chosen.begin();
    for (INT_PTR i = 0; i < end; ++i) {
        if (i % 8 == 0 && pBytes[i / 8] == 0) {
            // None of these eight fields is present: no payload to read or pass.
            i += 7;
            // Chosen fields among these eight keep their fresh values, but the iterator must still
            // pass them or no later position would match it.
            while (next != section.chosen.end() && next->position <= i)
                ++next;
            continue;
        }
        const bool chosen = next != section.chosen.end() && next->position == i;
        const DWORD present = BitAt(pBytes, i);
        if (chosen) {
            CFieldType* value = m_current[size_t(next->index)];
            ++next;
            if (!present) continue;
            const DWORD payload = UnpackPayload(pBytes + used, nBytesLeft - used, payloadKind, *value);
            if (payload == 0) return 0;
            used += payload;
        } else if (present) {
            // A payload nobody chose still has to be measured, since the next one starts where it
            // ends.
            const DWORD payload = SkipPayload(pBytes + used, nBytesLeft - used, payloadKind);
            if (payload == 0) return 0;
            used += payload;
        }
    }
    return used;
}

// Links have no separate bitmap: each entry is a presence bit, followed by a 20-bit record number
// when the bit is set. An entry thus takes 1 or 21 bits, and those before a chosen link must be
// read to reach it.
DWORD CPackedFieldReader::ReadLinks(const CSection& section, const BYTE* pBytes, DWORD nBytesLeft, bool whole)
{
    CBitReader reader(pBytes, nBytesLeft);
    const INT_PTR end = whole || section.chosen.empty() ? section.count : section.chosen.back().position + 1;
    auto next = section.chosen.begin();
    for (INT_PTR i = 0; i < end; ++i) {
        DWORD present = 0, record = 0;
        if (!reader.ReadBits(1, present)) return 0;
        if (present && !ReadLinkNumber(reader, record)) return 0;
        if (next == section.chosen.end() || next->position != i) continue;
        if (present)
            static_cast<CReferenceFieldType*>(m_current[size_t(next->index)])->SetRecordNumber(int(record));
        ++next;
    }
    return reader.GetBytesUsed();
}
