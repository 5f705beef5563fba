#include "store/records/SortedRecordStream.h"

#include "text/QuickSort.h"

#include <utility>
#include <vector>

namespace {

// Record numbers compare without sign. The numbers are sorted in one plain array, taken out of the
// blocks and put back, since every compare and swap in the blocks would divide to find its place.
int CompareStreamNumbers(void* context, int i, int j, DWORD_PTR)
{
    const DWORD* numbers = static_cast<const DWORD*>(context);
    return numbers[i] < numbers[j] ? -1 : numbers[i] > numbers[j] ? 1 : 0;
}

void SwapStreamNumbers(void* context, int i, int j)
{
    DWORD* numbers = static_cast<DWORD*>(context);
    std::swap(numbers[i], numbers[j]);
}

void SortStreamNumbers(CRecordStream3& stream)
{
    std::vector<DWORD> numbers(stream.GetCount());
    for (UINT i = 0; i < stream.GetCount(); ++i)
        numbers[i] = stream.GetAt(i);
    QuickSort(numbers.data(), int(numbers.size()), CompareStreamNumbers, SwapStreamNumbers, 0);
    for (UINT i = 0; i < stream.GetCount(); ++i)
        stream.SetAt(i, numbers[i]);
}

} // namespace

CSortedRecordStream::CSortedRecordStream(UINT blockBytes)
{
    for (CRecordStream3* pPart : {&m_main, &m_pending})
        pPart->SetGeometry(sizeof(DWORD), 0, blockBytes, FALSE);
}

CSortedRecordStream::CSortedRecordStream(const CSortedRecordStream& other)
{
    *this = other;
}

CSortedRecordStream& CSortedRecordStream::operator=(const CSortedRecordStream& other)
{
    m_main = other.m_main;
    m_pending = other.m_pending;
    m_bSorted = other.m_bSorted;
    return *this;
}

DWORD CSortedRecordStream::GetAt(UINT position) const
{
    const UINT mainCount = m_main.GetCount();
    return position < mainCount ? m_main.GetAt(position) : m_pending.GetAt(position - mainCount);
}

void CSortedRecordStream::Add(DWORD recordNumber)
{
    CRecordStream3& part = m_bSorted || m_pending.GetCount() ? m_pending : m_main;
    part.InsertAt(part.GetCount(), recordNumber);
}

UINT CSortedRecordStream::Append(const CSortedRecordStream& other)
{
    const UINT before = GetCount();
    // A stream appended to itself adds what it held at the start, once.
    const UINT count = other.GetCount();
    for (UINT i = 0; i < count; ++i)
        Add(other.GetAt(i));
    return before;
}

int CSortedRecordStream::Find(DWORD recordNumber) const
{
    const UINT mainCount = m_main.GetCount();
    if (m_bSorted && mainCount > kMaxScannedCount) {
        int lo = 0;
        int hi = int(mainCount) - 1;
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            const DWORD at = m_main.GetAt(UINT(mid));
            if (at == recordNumber) {
                while (mid > 0 && m_main.GetAt(UINT(mid - 1)) == recordNumber)
                    --mid;
                return mid;
            }
            if (at < recordNumber)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
    } else {
        const int found = m_main.Find(recordNumber);
        if (found >= 0) return found;
    }
    const int pending = m_pending.Find(recordNumber);
    return pending < 0 ? -1 : int(mainCount) + pending;
}

BOOL CSortedRecordStream::Remove(DWORD recordNumber)
{
    const int position = Find(recordNumber);
    if (position < 0) return FALSE;
    const UINT mainCount = m_main.GetCount();
    if (UINT(position) < mainCount)
        m_main.RemoveAt(UINT(position));
    else
        m_pending.RemoveAt(UINT(position) - mainCount);
    return TRUE;
}

void CSortedRecordStream::Consolidate(BOOL force)
{
    if (!m_bSorted || m_pending.GetCount() > kMaxPendingCount) force = TRUE;
    if (!force) return;
    // A sorted main part with nothing pending is already what a merge would make.
    if (m_bSorted && m_pending.GetCount() == 0) return;
    const UINT mainCount = m_main.GetCount();
    const UINT pendingCount = m_pending.GetCount();
    if (pendingCount) {
        m_main.SetGeometry(m_main.GetItemSize(), mainCount + pendingCount, m_main.GetBlockSize(), TRUE);
        for (UINT j = 0; j < pendingCount; ++j)
            m_main.SetAt(mainCount + j, m_pending.GetAt(j));
        m_pending.SetGeometry(m_pending.GetItemSize(), 0, m_pending.GetBlockSize(), TRUE);
    }
    if (m_main.GetCount() <= kMaxUnsortedCount) {
        m_bSorted = FALSE;
        return;
    }
    SortStreamNumbers(m_main);
    m_bSorted = TRUE;
}
