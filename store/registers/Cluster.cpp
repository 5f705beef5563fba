/*
 * Turns single slots of a packed buffer into record objects on demand and packs them back.
 * UnpackEntry decodes a slot's bytes; AttachNew, Replace and Detach swap objects and mark the slot
 * changed; Pack then builds a new buffer and releases the objects that are not pinned. The loaded
 * and changed masks tell whether a slot's object or its packed bytes are current. NoteLoaded and
 * NoteReleased keep the cluster's and the register's counts in step and move the cluster in and
 * out of the register's recently-used list.
 */
#include "store/registers/Cluster.h"

#include "persist/ByteBuffer.h"
#include "persist/FileFormatException.h"
#include "persist/IdArray.h"
#include "resources/resource.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterErrors.h"

#include <cstring>
#include <memory>

IMPLEMENT_DYNAMIC(CCluster, CObject)

namespace {

// The link id of a back-reference entry: bits 24 to 29.
constexpr int kLinkIdShift = 24;
constexpr DWORD kLinkIdMask = 0x3F;

// Builds the value from single bytes, lowest first, so it works at any alignment: 07 00 20 05
// gives 0x05200007.
DWORD ReadBufferDword(const BYTE* p)
{
    return DWORD(p[0]) | DWORD(p[1]) << 8 | DWORD(p[2]) << 16 | DWORD(p[3]) << 24;
}

} // namespace

CCluster::CCluster(CRegister* pRegister, DWORD baseNumber) : m_pRegister(pRegister), m_nBase(baseNumber) {}

CCluster::~CCluster()
{
    FreeAll();
}

// Pins and list links stay as they are, and the register's loaded count is not lowered.
void CCluster::FreeAll()
{
    if (m_dwLoaded != 0) {
        for (CRecord*& pRecord : m_pRecords) {
            delete pRecord;
            pRecord = nullptr;
        }
    }
    for (WORD& word : m_attributes)
        word = 0;
    for (DWORD& offset : m_offsets)
        offset = 0;
    m_nLoaded = 0;
    m_dwLoaded = 0;
    m_dwChanged = 0;
    m_buffer.Free();
}

// Slot s owns offsets 2s, 2s+1 and 2s+2, the last being the start of the next slot: slot 3 uses 6,
// 7 and 8. The order is tested first, so the unsigned subtractions cannot wrap. An empty value
// block passes; an entry without its count word does not.
BOOL CCluster::IsEntrySound(int slot) const
{
    const DWORD pos = m_offsets[2 * slot];
    const DWORD split = m_offsets[2 * slot + 1];
    const DWORD end = m_offsets[2 * slot + 2];
    return pos <= split && split <= end && end <= m_buffer.GetSize() && split - pos >= 4 &&
           (split - pos) % 4 == 0;
}

BOOL CCluster::FindValueBlock(int slot, DWORD& start, DWORD& length) const
{
    if (!IsEntrySound(slot)) return FALSE;
    start = m_offsets[2 * slot + 1];
    length = m_offsets[2 * slot + 2] - start;
    return TRUE;
}

BOOL CCluster::UnpackEntry(int slot, BOOL report)
{
    if (IsLoaded(slot)) return TRUE;
    // Owned here until NoteLoaded takes it, so an error thrown below deletes the object and leaves
    // the slot unloaded.
    std::unique_ptr<CRecord> pRecord(m_pRegister->CreateRecordObject());
    pRecord->m_pCluster = this;
    pRecord->m_nRecordNumber = int(m_nBase) + slot;
    pRecord->m_wAttributes = m_attributes[slot];

    BOOL ok = FALSE;
    if (!IsEntrySound(slot)) {
        if (report) ThrowFileFormatError(IDS_FILE_INVALID_CLUSTER, kEntryTooShort);
    } else {
        const BYTE* pBytes = m_buffer.GetData();
        const DWORD pos = m_offsets[2 * slot];
        const DWORD split = m_offsets[2 * slot + 1];
        const DWORD end = m_offsets[2 * slot + 2];
        pRecord->m_nBackReferenceCount = ReadBufferDword(pBytes + pos);
        // The first word is the live count and the rest are entries: a part of 12 bytes holds (12
        // - 4) / 4 = 2. Free entries, stored as 0, are kept too.
        const INT_PTR entries = INT_PTR(split - pos - 4) / 4;
        pRecord->m_backReferences.SetSize(entries);
        for (INT_PTR i = 0; i < entries; ++i)
            pRecord->m_backReferences[i] = ReadBufferDword(pBytes + pos + 4 + 4 * i);
        ok = pRecord->UnpackValues(m_pRegister, pBytes, split, end - split);
        if (!ok && report) ThrowFileFormatError(IDS_FILE_INVALID_CLUSTER, kEntryUndecodable);
        if (ok) m_pRegister->RecallStartValues(*pRecord);
    }
    // Reached for a damaged entry as well when `report` is off; the slot then counts as loaded and
    // is not decoded again.
    NoteLoaded(slot, pRecord.release());
    return ok;
}

void CCluster::NoteLoaded(int slot, CRecord* pRecord)
{
    m_pRecords[slot] = pRecord;
    m_dwLoaded |= DWORD(1) << slot;
    ++m_nLoaded;
    ++m_pRegister->m_nLoadedCount;
    // A count of 1 means the cluster held no object before and so is not in the list yet;
    // otherwise it is only moved to the front.
    if (m_nLoaded == 1) {
        LinkAtFront();
    } else if (m_pRegister->m_pFront != this) {
        Unlink();
        LinkAtFront();
    }
}

// Leaves the loaded bit to the caller: Detach keeps it set, while Pack and ReleaseUnchanged clear
// it. The object itself is not deleted here.
void CCluster::NoteReleased(int slot)
{
    m_pRecords[slot] = nullptr;
    --m_nLoaded;
    --m_pRegister->m_nLoadedCount;
    if (m_nLoaded == 0) Unlink();
}

// The record number is not set here, unlike in UnpackEntry.
void CCluster::AttachNew(int slot, CRecord* pRecord)
{
    m_dwChanged |= DWORD(1) << slot;
    pRecord->m_pCluster = this;
    NoteLoaded(slot, pRecord);
}

CRecord* CCluster::Replace(int slot, CRecord* pRecord)
{
    // The packed entry is decoded first so that the caller gets the previous object back; a
    // damaged one throws before anything changes.
    if (!IsLoaded(slot)) UnpackEntry(slot, TRUE);
    CRecord* pPrevious = m_pRecords[slot];
    m_dwChanged |= DWORD(1) << slot;
    if (pRecord) pRecord->m_pCluster = this;
    if (!pPrevious && pRecord) {
        // A taken-out slot gets its object back: counted, so that the register's count stays the
        // number of objects held.
        NoteLoaded(slot, pRecord);
        return nullptr;
    }
    m_pRecords[slot] = pRecord;
    if (pPrevious && !pRecord) {
        NoteReleased(slot);
    } else if (m_pRegister->m_pFront != this) {
        Unlink();
        LinkAtFront();
    }
    return pPrevious;
}

CRecord* CCluster::Detach(int slot)
{
    if (!IsLoaded(slot)) UnpackEntry(slot, TRUE);
    CRecord* pRecord = m_pRecords[slot];
    // Loaded with a null object means taken out. Without this bit the next access would decode the
    // old bytes and bring the record back.
    m_dwLoaded |= DWORD(1) << slot;
    m_dwChanged |= DWORD(1) << slot;
    if (pRecord) NoteReleased(slot);
    return pRecord;
}

// Reads the packed bytes, not the object, so changes made since the last pack are not counted. For
// the entry 0x05200007 the link id is 5.
int CCluster::CountBackReferences(int slot, const CIdArray& linkIds) const
{
    const DWORD pos = m_offsets[2 * slot];
    const DWORD split = m_offsets[2 * slot + 1];
    if (split < pos || split - pos < 4 || (split - pos) % 4 != 0 || split > m_buffer.GetSize())
        ThrowFileFormatError(IDS_FILE_INVALID_CLUSTER, kBackReferencesUnreadable);
    int count = 0;
    for (DWORD at = pos + 4; at < split; at += 4) {
        const DWORD entry = ReadBufferDword(m_buffer.GetData() + at);
        if (entry != 0 && linkIds.IndexOf(int((entry >> kLinkIdShift) & kLinkIdMask)) >= 0) ++count;
    }
    return count;
}

void CCluster::Pack(DWORD mask)
{
    if (m_dwChanged != 0) {
        // Built apart from the old buffer, because unchanged entries are still copied out of it
        // until the loop ends.
        CByteBuffer packed;
        DWORD offsets[kOffsets];
        const BYTE* pOld = m_buffer.GetData();
        for (int s = 0; s < kSlots; ++s) {
            const DWORD bit = DWORD(1) << s;
            offsets[2 * s] = packed.GetSize();
            const CRecord* pRecord = m_pRecords[s];
            if ((mask & bit) && (m_dwChanged & bit) && pRecord) {
                packed.AppendDword(pRecord->m_nBackReferenceCount);
                for (INT_PTR i = 0; i < pRecord->m_backReferences.GetSize(); ++i)
                    packed.AppendDword(pRecord->m_backReferences[i]);
                offsets[2 * s + 1] = packed.GetSize();
                pRecord->PackValues(m_pRegister, packed);
                m_attributes[s] = pRecord->m_wAttributes;
            } else if ((mask & bit) && !(m_dwChanged & bit)) {
                // The table was checked when read and is kept ordered by every pack, so the old entry's
                // bytes lie inside the old buffer.
                packed.Append(pOld + m_offsets[2 * s], m_offsets[2 * s + 1] - m_offsets[2 * s]);
                offsets[2 * s + 1] = packed.GetSize();
                packed.Append(pOld + m_offsets[2 * s + 1], m_offsets[2 * s + 2] - m_offsets[2 * s + 1]);
            } else {
                // Gives the slot no bytes at all, not even a count word, so IsEntrySound refuses
                // it from now on. Slots outside the mask and changed slots without an object end
                // here.
                offsets[2 * s + 1] = offsets[2 * s];
            }
        }
        // The last slot's end; every other slot's end is the start written for the slot after it.
        offsets[kOffsets - 1] = packed.GetSize();
        CFlexBuffer fresh;
        if (packed.GetSize() > 0) {
            fresh.Reserve(packed.GetSize());
            std::memcpy(fresh.GetData(), packed.GetData(), packed.GetSize());
            fresh.SetSize(packed.GetSize());
        }
        m_buffer.TakeOver(fresh);
        for (int i = 0; i < kOffsets; ++i)
            m_offsets[i] = offsets[i];
        // A pinned object stays, and its holder may change it further (an open update is edited while
        // others commit): it stays changed, so that the next pack writes what it holds then.
        DWORD pinnedChanged = 0;
        for (int s = 0; s < kSlots; ++s)
            if (IsPinned(s) && m_pRecords[s] && (mask & (DWORD(1) << s)))
                pinnedChanged |= m_dwChanged & (DWORD(1) << s);
        m_dwChanged = pinnedChanged;
    }
    // Runs even when nothing was changed, so a pack also frees objects that were only read. The
    // last NoteReleased takes the cluster out of the register's list.
    for (int s = 0; s < kSlots && m_nLoaded > 0; ++s) {
        if (IsPinned(s) && m_pRecords[s]) continue;
        m_dwLoaded &= ~(DWORD(1) << s);
        if (!m_pRecords[s]) continue;
        delete m_pRecords[s];
        NoteReleased(s);
    }
    // The loop stops once no object is left, so the bits of later taken-out slots may still be
    // set. They are cleared here, and those slots are read from the new buffer again.
    if (m_nLoaded == 0) m_dwLoaded = 0;
}

// The buffer already holds what these objects hold, so nothing is written. Releasing the last one
// unlinks the cluster and clears its next pointer: code walking the register's list must fetch the
// next cluster before this call.
void CCluster::ReleaseUnchanged()
{
    if (m_dwChanged == kAllSlots) return;
    for (int s = 0; s < kSlots; ++s) {
        const DWORD bit = DWORD(1) << s;
        if (!m_pRecords[s] || (m_dwChanged & bit) || IsPinned(s)) continue;
        m_dwLoaded &= ~bit;
        delete m_pRecords[s];
        NoteReleased(s);
        if (m_nLoaded == 0) break;
    }
}

void CCluster::LinkAtFront()
{
    m_pPrevious = nullptr;
    m_pNext = m_pRegister->m_pFront;
    if (m_pNext)
        m_pNext->m_pPrevious = this;
    else
        m_pRegister->m_pBack = this;
    m_pRegister->m_pFront = this;
}

// The register's ends move only when they point at this cluster, so a call for one that is not in
// the list changes nothing.
void CCluster::Unlink()
{
    if (m_pPrevious)
        m_pPrevious->m_pNext = m_pNext;
    else if (m_pRegister->m_pFront == this)
        m_pRegister->m_pFront = m_pNext;
    if (m_pNext)
        m_pNext->m_pPrevious = m_pPrevious;
    else if (m_pRegister->m_pBack == this)
        m_pRegister->m_pBack = m_pPrevious;
    m_pPrevious = nullptr;
    m_pNext = nullptr;
}

// Tests the table as a whole; the word layout inside each entry is left to IsEntrySound, so one
// bad entry does not fail the whole cluster.
BOOL CCluster::IsConsistent() const
{
    if (m_offsets[0] != 0 || m_offsets[kOffsets - 1] != m_buffer.GetSize()) return FALSE;
    for (int i = 1; i < kOffsets; ++i)
        if (m_offsets[i] < m_offsets[i - 1]) return FALSE;
    return TRUE;
}
