/*
 * Keeps each parent twice, in a packed stream and in a plain vector, and holds the two in step.
 * The setters grow the table first and then write both forms through SetParent, while loading
 * fills the streams and derives the vectors from them. Every path that alters entries also raises
 * the revision, which is how holders of computed values notice the change.
 */
#include "pedigree/analysis/ParentLinks.h"

#include "platform/base/Archive.h"

#include <algorithm>

namespace {

void GrowStream(CRecordStream3& stream, std::vector<int>& parents, UINT count)
{
    if (stream.GetCount() < count) stream.SetGeometry(4, count, stream.GetBlockSize(), TRUE);
    if (parents.size() < count) parents.resize(count, CParentLinks::kNone);
}

} // namespace

CParentLinks::CParentLinks() = default;

UINT CParentLinks::GetCount() const
{
    return std::max(m_mothers.GetCount(), m_fathers.GetCount());
}

void CParentLinks::Grow(UINT count)
{
    // Tested before the streams grow, because GetCount reads their lengths.
    if (GetCount() < count) ++m_nRevision;
    GrowStream(m_mothers, m_motherOf, count);
    GrowStream(m_fathers, m_fatherOf, count);
    // The bit array copies its bytes as it grows: animals added one at a time grow it by half, not by
    // one bit each, so adding n animals copies O(n) bytes rather than O(n^2).
    if (m_locks.GetSize() < count)
        m_locks.SetSize(std::max(count, m_locks.GetSize() + m_locks.GetSize() / 2));
}

void CParentLinks::SetEntry(int r, int mother, int father, BOOL locked)
{
    if (r < 0 || r >= kNone) return;
    // A number past the end is not taken as unchanged even if all its values are empty, so the
    // table still grows to hold it.
    if (UINT(r) < GetCount() && GetMother(r) == mother && GetFather(r) == father && IsLocked(r) == !!locked)
        return;
    Grow(UINT(r) + 1);
    SetParent(m_mothers, m_motherOf, r, mother);
    SetParent(m_fathers, m_fatherOf, r, father);
    m_locks.SetBit(DWORD(r), locked);
    ++m_nRevision;
}

void CParentLinks::SetMother(int r, int mother)
{
    if (r < 0 || r >= kNone) return;
    Grow(UINT(r) + 1);
    SetParent(m_mothers, m_motherOf, r, mother);
    ++m_nRevision;
}

void CParentLinks::SetFather(int r, int father)
{
    if (r < 0 || r >= kNone) return;
    Grow(UINT(r) + 1);
    SetParent(m_fathers, m_fatherOf, r, father);
    ++m_nRevision;
}

void CParentLinks::ClearEntry(int r)
{
    if (r < 0) return;
    ++m_nRevision;
    // The count is the larger of the two streams, so each is tested against its own length before
    // SetParent indexes it.
    if (UINT(r) < m_mothers.GetCount()) SetParent(m_mothers, m_motherOf, r, kNone);
    if (UINT(r) < m_fathers.GetCount()) SetParent(m_fathers, m_fatherOf, r, kNone);
    m_locks.SetBit(DWORD(r), FALSE);
}

void CParentLinks::Reset(UINT count)
{
    // Emptied first, since Grow only adds entries and would keep the old ones.
    m_mothers.SetGeometry(4, 0, m_mothers.GetBlockSize(), TRUE);
    m_fathers.SetGeometry(4, 0, m_fathers.GetBlockSize(), TRUE);
    m_motherOf.clear();
    m_fatherOf.clear();
    m_locks.SetSize(0);
    ++m_nRevision;
    Grow(count);
}

void CParentLinks::CopyFrom(const CParentLinks& other)
{
    // This table's own revision moves on and the other's is not taken over, so values computed
    // from the earlier content do not pass as current.
    ++m_nRevision;
    m_mothers = other.m_mothers;
    m_fathers = other.m_fathers;
    m_motherOf = other.m_motherOf;
    m_fatherOf = other.m_fatherOf;
    // Locks are rare: only the set bits are copied over the cleared array.
    m_locks.SetSize(0);
    m_locks.SetSize(other.m_locks.GetSize());
    const BYTE* bits = other.m_locks.GetData();
    const DWORD bytes = (other.m_locks.GetSize() + 7) / 8;
    for (DWORD i = 0; i < bytes; ++i) {
        if (bits[i] == 0) continue;
        // Bits count from the lowest: bit 3 of byte 2 is record 19.
        for (DWORD b = 0; b < 8; ++b)
            if (bits[i] >> b & 1) m_locks.SetBit(i * 8 + b, TRUE);
    }
}

void CParentLinks::Serialize(CArchive& ar)
{
    // Record number + 1 is stored, so the last record number is one above the indexes' limit.
    constexpr DWORD kMaxStoredParent = CRecordStream::kMaxRecordNumber + 1;
    if (ar.IsLoading()) {
        // The plain copies are emptied before reading, so a load broken off by an exception leaves
        // parent lookups answering kNone rather than the old parents.
        ++m_nRevision;
        m_motherOf.clear();
        m_fatherOf.clear();
    }
    m_mothers.SerializeEntryNumbers(ar, kMaxStoredParent);
    m_fathers.SerializeEntryNumbers(ar, kMaxStoredParent);
    m_locks.Serialize(ar);
    if (ar.IsLoading()) ReadParentsFromStreams();
}

void CParentLinks::SetParent(CRecordStream3& stream, std::vector<int>& parents, int r, int parent)
{
    // The vector gets the value as the stream would give it back: parent 7 is stored as 8 and read
    // as 7, while -1 is stored as 0 and read as kNone. Entry r must already exist in both.
    const DWORD stored = ToStored(parent);
    stream.SetAt(UINT(r), stored);
    parents[size_t(r)] = FromStored(stored);
}

void CParentLinks::ReadParentsFromStreams()
{
    for (auto [pStream, pParents] :
         {std::pair{&m_mothers, &m_motherOf}, std::pair{&m_fathers, &m_fatherOf}}) {
        // The two streams may differ in length; Lookup answers kNone past the end of either
        // vector.
        pParents->resize(pStream->GetCount());
        for (UINT i = 0; i < pStream->GetCount(); ++i)
            (*pParents)[i] = FromStored(pStream->GetAt(i));
    }
}
