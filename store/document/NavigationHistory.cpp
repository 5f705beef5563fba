#include "store/document/NavigationHistory.h"

#include <algorithm>

namespace {

constexpr LPCTSTR kSubsetIndexName = "subset";

} // namespace

void CNavigationHistory::Clear()
{
    m_entries.clear();
    m_nCursor = 0;
    m_bSuspended = FALSE;
    m_lastPlace.Reset();
}

void CNavigationHistory::NotePosition()
{
    if (m_bSuspended) return;
    CRecordPosition place;
    if (m_places.GetCurrentPlace(place) && place.m_nRegister >= 0) {
        if (m_lastPlace.m_nRegister >= 0 && !m_lastPlace.IsSame(place)) {
            AddToHistory(m_lastPlace);
            TrimHistory();
        }
        m_lastPlace = place;
    }
    DropEntries([this](const CRecordPosition& entry) {
        return !entry.HasRecord() || !m_places.IsRecordAllocated(entry);
    });
}

void CNavigationHistory::AddToHistory(const CRecordPosition& place)
{
    m_nCursor = std::clamp(m_nCursor, 0, int(m_entries.size()));
    if (!m_entries.empty() && m_entries.back().IsSame(place)) return;
    m_entries.resize(size_t(m_nCursor));
    m_entries.push_back(place);
    m_nCursor = int(m_entries.size());
}

void CNavigationHistory::TrimHistory()
{
    const int excess = int(m_entries.size()) - kMaxEntries;
    if (excess <= 0) return;
    m_entries.erase(m_entries.begin(), m_entries.begin() + excess);
    m_nCursor -= excess;
}

void CNavigationHistory::RestorePosition(int n)
{
    const CRecordPosition entry = m_entries[size_t(n)];
    if (!m_places.IsRegisterValid(entry.m_nRegister)) {
        m_places.Beep();
        return;
    }
    // The move itself is no change of place to record.
    m_lastPlace.m_nRegister = -1;
    m_places.ShowPlace(entry);
}

void CNavigationHistory::GoTo(int n)
{
    CRecordPosition current;
    if (!CanGoForward() && m_places.GetCurrentPlace(current) && current.m_nRegister >= 0)
        AddToHistory(current);
    if (n < 0 || n >= int(m_entries.size())) return;
    m_nCursor = n;
    RestorePosition(n);
    TrimHistory();
}

void CNavigationHistory::GoBack()
{
    if (CanGoBack()) GoTo(m_nCursor - 1);
}

void CNavigationHistory::GoForward()
{
    if (!CanGoForward()) return;
    ++m_nCursor;
    RestorePosition(m_nCursor);
}

void CNavigationHistory::GoBackList()
{
    if (!CanGoBack()) return;
    const int n = ShowHistoryMenu(m_nCursor - 1, 0);
    if (n >= 0) GoTo(n);
}

void CNavigationHistory::GoForwardList()
{
    if (!CanGoForward()) return;
    const int n = ShowHistoryMenu(m_nCursor + 1, int(m_entries.size()) - 1);
    if (n < 0) return;
    m_nCursor = n;
    RestorePosition(n);
}

int CNavigationHistory::ShowHistoryMenu(int from, int to)
{
    const int step = from <= to ? 1 : -1;
    std::vector<const CRecordPosition*> places;
    for (int n = from;; n += step) {
        places.push_back(&m_entries[size_t(n)]);
        if (n == to) break;
    }
    const int chosen = m_places.ChoosePlace(places);
    if (chosen < 0 || chosen >= int(places.size())) return -1;
    return from + chosen * step;
}

template <class Pred> void CNavigationHistory::DropEntries(Pred drop)
{
    int kept = 0;
    int cursor = m_nCursor;
    for (int n = 0; n < int(m_entries.size()); ++n) {
        if (drop(m_entries[size_t(n)])) {
            if (n < m_nCursor) --cursor;
            continue;
        }
        if (kept != n) m_entries[size_t(kept)] = m_entries[size_t(n)];
        ++kept;
    }
    m_entries.resize(size_t(kept));
    m_nCursor = std::clamp(cursor, 0, kept);
}

void CNavigationHistory::ForgetSubset(int registerNumber)
{
    DropEntries([&](const CRecordPosition& entry) {
        return entry.m_nRegister == registerNumber && entry.m_strIndexName == kSubsetIndexName;
    });
}

void CNavigationHistory::ForgetRecord(int registerNumber, int record)
{
    DropEntries([&](const CRecordPosition& entry) {
        return entry.m_nRegister == registerNumber && entry.m_nRecord == record;
    });
}

void CNavigationHistory::ForgetRegister(int registerNumber)
{
    DropEntries([&](const CRecordPosition& entry) { return entry.m_nRegister == registerNumber; });
}
