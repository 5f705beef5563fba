// The tag bits of an index: one per entry, set where the entry's record is tagged in the register, with
// the count of set bits and the cached first and last tagged positions that stepping through tagged
// entries starts from.

#include "store/indexes/RecordIndex.h"

#include "store/registers/Register.h"
#include "store/schema/FieldType.h"

#include <algorithm>

namespace {

// Position 37 lies in word 1, bit 5. Nothing is checked here, so the vector must already reach
// beyond the position.
void WriteTagBit(CBitVector& bits, int position, BOOL on)
{
    DWORD& word = bits.GetWords()[position / 32];
    const DWORD mask = DWORD(1) << (position % 32);
    word = on ? word | mask : word & ~mask;
}

BOOL ReadTagBit(const CBitVector& bits, int position)
{
    return (bits.GetWords()[position / 32] >> (position % 32)) & 1;
}

} // namespace

// Call this once the entry itself is inserted, because the bits are sized to GetCount. Valid
// cached ends are adjusted rather than dropped: with the first tagged at 5, a tagged entry
// inserted at 3 makes it 3, an untagged one makes it 6.
void CRecordIndex::InsertTagBit(int position, BOOL tagged)
{
    if (m_bFirstTaggedValid) {
        if (tagged && (m_nFirstTagged == -1 || m_nFirstTagged >= position))
            m_nFirstTagged = position;
        else if (m_nFirstTagged >= position)
            ++m_nFirstTagged;
    }
    if (m_bLastTaggedValid) {
        // A tagged entry inserted exactly at the last tagged position pushes the older one up, so
        // that one stays last, one position further on.
        if (tagged && (m_nLastTagged == -1 || m_nLastTagged < position))
            m_nLastTagged = position;
        else if (m_nLastTagged >= position)
            ++m_nLastTagged;
    }
    if (tagged) ++m_nTaggedCount;
    m_tagBits.SetSize(DWORD(GetCount()));
    m_tagBits.InsertBits(DWORD(position), 1);
    WriteTagBit(m_tagBits, position, tagged);
}

// Call this once the entry is gone, as the final size comes from GetCount. The caller passes
// whether the entry was tagged, which keeps the count right. A cached end before the position
// stays valid; one at or after it is dropped and found again when next needed.
void CRecordIndex::RemoveTagBit(int position, BOOL tagged)
{
    if (m_bFirstTaggedValid && m_nFirstTagged >= position) m_bFirstTaggedValid = FALSE;
    if (m_bLastTaggedValid && m_nLastTagged >= position) m_bLastTaggedValid = FALSE;
    if (tagged) --m_nTaggedCount;
    m_tagBits.DeleteBits(DWORD(position), 1);
    m_tagBits.SetSize(DWORD(GetCount()));
}

// A valid -1 means that no entry is tagged, which is different from a position not yet known.
void CRecordIndex::RecomputeFirstTagged()
{
    DWORD first, last;
    m_nFirstTagged = GetCount() > 0 && m_tagBits.FindRunForward(0, first, last) ? int(first) : -1;
    m_bFirstTaggedValid = TRUE;
}

void CRecordIndex::RecomputeLastTagged()
{
    DWORD first, last;
    const int count = GetCount();
    m_nLastTagged = count > 0 && m_tagBits.FindRunBackward(DWORD(count - 1), first, last) ? int(last) : -1;
    m_bLastTaggedValid = TRUE;
}

// The search includes the position itself, and a negative one starts at 0. The cached last tagged
// position ends it early when nothing tagged can follow.
int CRecordIndex::NextTagged(int position)
{
    if (!m_bTrackTags || position >= GetCount()) return -1;
    position = std::max(position, 0);
    if (!m_bLastTaggedValid) RecomputeLastTagged();
    if (m_nLastTagged < 0 || m_nLastTagged < position) return -1;
    DWORD first, last;
    if (!m_tagBits.FindRunForward(DWORD(position), first, last)) return -1;
    // A run that began before the position must not take the result backwards: for a run 3 to 6
    // and position 5 the answer is 5.
    return std::max(int(first), position);
}

// Mirrors NextTagged: the position itself counts, one past the end starts at the last entry, and
// the cached first tagged position rules out a useless search.
int CRecordIndex::PrevTagged(int position)
{
    if (!m_bTrackTags || position < 0 || GetCount() == 0) return -1;
    position = std::min(position, GetCount() - 1);
    if (!m_bFirstTaggedValid) RecomputeFirstTagged();
    if (m_nFirstTagged < 0 || m_nFirstTagged > position) return -1;
    DWORD first, last;
    if (!m_tagBits.FindRunBackward(DWORD(position), first, last)) return -1;
    return int(last);
}

void CRecordIndex::SetTagAt(int position, BOOL on)
{
    if (!m_bTrackTags || position < 0 || position >= GetCount()) return;
    // Equality counts too, since clearing the first tagged bit moves that end further on.
    if (m_bFirstTaggedValid && (m_nFirstTagged == -1 || m_nFirstTagged >= position))
        m_bFirstTaggedValid = FALSE;
    if (m_bLastTaggedValid && (m_nLastTagged == -1 || m_nLastTagged <= position)) m_bLastTaggedValid = FALSE;
    const BOOL was = ReadTagBit(m_tagBits, position);
    // The count follows only a real change of the bit, so setting the same state twice does no
    // harm.
    if (on && !was) ++m_nTaggedCount;
    if (!on && was) --m_nTaggedCount;
    WriteTagBit(m_tagBits, position, on);
}

void CRecordIndex::SetAllTagBits(BOOL on)
{
    if (!m_bTrackTags) return;
    m_tagBits.SetSize(DWORD(GetCount()));
    if (on)
        m_tagBits.SetAll();
    else
        m_tagBits.ClearAll();
    m_nTaggedCount = on ? GetCount() : 0;
    m_bFirstTaggedValid = m_bLastTaggedValid = FALSE;
}

// The register's tags are set even when this index keeps no tag bits; only records listed in the
// index are touched.
void CRecordIndex::TagAll(BOOL on)
{
    SetAllTagBits(on);
    for (int p = 0; p < GetCount(); ++p)
        m_pRegister->SetTag(GetAt(p), on);
}

// The old state comes from the register, not from the bits, which are kept only while m_bTrackTags
// is set.
void CRecordIndex::InvertTags()
{
    for (int p = 0; p < GetCount(); ++p) {
        const int r = GetAt(p);
        m_pRegister->SetTag(r, !m_pRegister->m_tagged.Contains(r));
    }
}

void CRecordIndex::OnTagChanged(int r, BOOL on)
{
    if (!m_bTrackTags) return;
    // Inside a transaction an ordinary index knows its records by their values at the start: one
    // changed since is found only by those.
    const int valueSet = m_nKind != kPicker && m_pRegister->IsInTransaction() ? CFieldType::kSecondValueSet
                                                                              : CFieldType::kCurrentValues;
    const int position = FindRecordPosition(r, valueSet);
    // A record this index does not list has no bit to change.
    if (position >= 0) SetTagAt(position, on);
}
