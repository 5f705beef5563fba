// The checks of an index's entries: the bit tests made when an index is read from a file, and the idle
// check, which walks the entries in slices of bounded time, so that typing and painting never wait
// long for it. A damaged index never ends the program: a loaded one is rebuilt, and the idle check asks
// the user whether to rebuild the indexes now.

#include "store/indexes/RecordIndex.h"

#include "persist/FileFormatException.h"
#include "persist/UserPrompts.h"
#include "store/records/BitVector.h"
#include "store/records/Record.h"
#include "store/schema/RecordSchema.h"
#include "store/registers/RecordFieldReader.h"
#include "store/registers/Register.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <optional>
#include <vector>

namespace {

constexpr const char* kInvalidEntryText =
    "The '%s' index '%s' refers to record %d, which is not in the database.";
constexpr const char* kDuplicateEntryText =
    "The '%s' index '%s' holds record %d ('%s') twice; the second time at position %d.";
constexpr const char* kOutOfOrderText = "The '%s' index '%s' is out of order at record %d, position %d.";
constexpr const char* kRebuildQuestion =
    "%s\n\nThe database indexes need to be rebuilt. Click Yes to check and repair the database now.\n\nClick "
    "No to go on working: every change you have made is kept, and this database is not checked in the "
    "background again until it is next opened or repaired.";

// Calls visit(position, r) for every entry in order, a block of the entries at a time, until it answers
// false; false when it did. Walking the blocks spares a look-up of the block for every entry.
template <class Visit> bool VisitEntries(const CRecordStream3& entries, Visit visit)
{
    const UINT count = entries.GetCount();
    const UINT perBlock = entries.GetItemsPerBlock();
    for (UINT first = 0; first < count; first += perBlock) {
        const BYTE* item = entries.ItemAt(first);
        const UINT n = std::min(perBlock, count - first);
        for (UINT i = 0; i < n; ++i, item += 4) {
            const DWORD r =
                DWORD(item[0]) | DWORD(item[1]) << 8 | DWORD(item[2]) << 16 | DWORD(item[3]) << 24;
            if (!visit(first + i, r)) return false;
        }
    }
    return true;
}

// The position of the first entry whose number came before; -1 when none repeats. One pass over the
// entries' blocks, so that it fits one idle slice at a million entries.
int FindRepeatedEntry(const CRecordStream3& entries)
{
    std::vector<DWORD> seen(CRecordIndex::kNoRecord / 32);
    int repeated = -1;
    VisitEntries(entries, [&](UINT position, DWORD r) {
        if (r >= DWORD(CRecordIndex::kNoRecord)) return true;
        DWORD& word = seen[r / 32];
        const DWORD bit = 1u << (r % 32);
        if (word & bit) {
            repeated = int(position);
            return false;
        }
        word |= bit;
        return true;
    });
    return repeated;
}

// Whether every entry is an allocated record and none comes twice, in one pass over the entries'
// blocks: it runs for every index of every opened file, where walking the entries three times (range,
// allocation, repeats) cost a quarter of the open. The unseen set starts as the allocated records and
// loses each record as its entry is met, so one bit test finds both faults.
BOOL HasOnlyAllocatedOnce(const CRecordStream3& entries, const CRecordSet& allocated)
{
    if (entries.GetCount() == 0) return TRUE;
    const int highest = allocated.GetHighestMember();
    if (highest < 0) return FALSE;
    const size_t words = size_t(std::min(highest / 32, allocated.GetHighestWord())) + 1;
    std::vector<DWORD> unseen(words);
    for (size_t w = 0; w < words; ++w)
        unseen[w] = allocated.GetWord(int(w));
    // Members above the highest member are no members (Contains says so too).
    if (highest % 32 != 31 && size_t(highest / 32) < words)
        unseen[size_t(highest / 32)] &= (2u << (highest % 32)) - 1;
    return VisitEntries(entries, [&](UINT, DWORD r) {
        const size_t w = r / 32;
        const DWORD bit = 1u << (r % 32);
        if (w >= words || !(unseen[w] & bit)) return false;
        unseen[w] &= ~bit;
        return true;
    });
}

} // namespace

BOOL CRecordIndex::CheckLoadedEntries()
{
    if (!HasOnlyAllocatedOnce(m_entries, m_pRegister->m_allocated)) return FALSE;
    m_nTaggedCount = 0;
    if (!m_bTrackTags) return TRUE;
    if (m_tagBits.GetBitCount() != DWORD(GetCount())) return FALSE;
    for (DWORD w = 0; w < m_tagBits.GetWordCount(); ++w)
        m_nTaggedCount += std::popcount(m_tagBits.GetWords()[w]);
    return TRUE;
}

void CRecordIndex::OnRegisterLoaded()
{
    if (!m_bLoadedDamaged) return;
    m_bLoadedDamaged = FALSE;
    // The document repairs the database once it is read; the index is usable until then.
    m_pRegister->m_bRebuildIndexes = TRUE;
    try {
        RebuildFrom(nullptr, nullptr);
    } catch (CFileFormatException&) {
        // A damaged record among those the rebuild reads is the repair's to remove.
        Clear();
    }
}

BOOL CRecordIndex::RestartCheck()
{
    m_nCheckCursor = -1;
    return TRUE;
}

BOOL CRecordIndex::AskToRebuild(LPCTSTR finding)
{
    CString question;
    question.Format(kRebuildQuestion, finding);
    return UserAskYesNo(question, EAnswer::yes);
}

BOOL CRecordIndex::CheckStep(ECheckVerdict& verdict)
{
    verdict = kCheckGoesOn;
    if (m_nCheckCursor < 0) m_nCheckCursor = 0;
    const auto deadline = std::chrono::steady_clock::now() + m_checkSliceTime;
    const CRecordSet& allocated = m_pRegister->m_allocated;
    CString finding;
    // The order of neighbours is checked on their sort fields alone, decoded from the stored records:
    // unpacking two records an entry made a slice of 500 entries take over 100 ms. Two readers take
    // turns, for the entry at the cursor and the one before it; that one is read again each slice,
    // since the entries may have moved in between.
    std::optional<CRecordFieldReader> readers[2];
    auto readerAt = [&](int position) -> std::optional<CRecordFieldReader>& { return readers[position & 1]; };
    const int first = m_nCheckCursor;
    if (first > 0 && first < GetCount()) readerAt(first - 1).emplace(*m_pRegister, GetAt(first - 1));
    while (m_nCheckCursor < GetCount()) {
        const int position = m_nCheckCursor;
        if (position > first && (position - first) % kCheckClockInterval == 0 &&
            std::chrono::steady_clock::now() >= deadline)
            return TRUE;
        const int r = GetAt(position);
        if (r > allocated.GetHighestMember() || !allocated.Contains(r)) {
            finding.Format(kInvalidEntryText, LPCTSTR(m_pRegister->m_strDisplayName),
                           LPCTSTR(m_strDescription), r);
            break;
        }
        std::optional<CRecordFieldReader>& current = readerAt(position);
        current.emplace(*m_pRegister, r);
        const std::optional<CRecordFieldReader>& before = readerAt(position - 1);
        if (position > 0 && before && before->HasRecord() && current->HasRecord() &&
            CompareEntryOrder(*before, GetAt(position - 1), *current, r, CFieldType::kCurrentValues) > 0) {
            finding.Format(kOutOfOrderText, LPCTSTR(m_pRegister->m_strDisplayName), LPCTSTR(m_strDescription),
                           r, position);
            break;
        }
        ++m_nCheckCursor;
    }
    if (finding.IsEmpty()) {
        // The repeat test walks every entry at once: it has a slice of its own.
        if (m_nCheckCursor > first) return TRUE;
        const int repeated = FindRepeatedEntry(m_entries);
        if (repeated < 0) return FALSE;
        const int r = GetAt(repeated);
        finding.Format(kDuplicateEntryText, LPCTSTR(m_pRegister->m_strDisplayName), LPCTSTR(m_strDescription),
                       r, LPCTSTR(m_pRegister->GetRecordName(r)), repeated);
    }
    verdict = AskToRebuild(finding) ? kCheckRebuildWanted : kCheckStopped;
    return FALSE;
}
