#pragma once
// The places the user looked at, for Go Back and Go Forward as in a web browser. A place is noted
// whenever the record list changes its index or current record; moving back or forward shows an
// earlier place again without recording the move itself. The history lives as long as the database is
// open and is never stored.

#include "store/document/RecordPosition.h"

#include <vector>

// What the history asks of the database and of the windows that show its places.
class CNavigationPlaces
{
public:
    virtual ~CNavigationPlaces() = default;
    // The place the record list in front shows; FALSE when no record list of a register is in front.
    virtual BOOL GetCurrentPlace(CRecordPosition& place) = 0;
    // Whether the register number names one of the database's registers.
    virtual BOOL IsRegisterValid(int registerNumber) = 0;
    // Whether the place's record is still allocated in its register.
    virtual BOOL IsRecordAllocated(const CRecordPosition& place) = 0;
    // Brings the place before the user (the register's record list, the index, the record).
    virtual void ShowPlace(const CRecordPosition& place) = 0;
    // Offers the places, in the order given, as a menu: the position chosen, or a negative number.
    virtual int ChoosePlace(const std::vector<const CRecordPosition*>& places) = 0;
    // The default beep, for a place that cannot be shown.
    virtual void Beep() = 0;
};

class CNavigationHistory
{
public:
    // Earlier places kept; the oldest go first.
    static constexpr int kMaxEntries = 16;

    explicit CNavigationHistory(CNavigationPlaces& places) : m_places(places) {}

    // No entries, the cursor at 0, not suspended, no last place.
    void Clear();

    // The record list's place changed: unless suspended, a place that differs from the last one noted
    // records the last one; then every entry without an allocated record is dropped.
    void NotePosition();
    // Appends the place unless it equals the newest entry; the entries ahead of the cursor go first.
    void AddToHistory(const CRecordPosition& place);
    // Drops the oldest entries beyond kMaxEntries.
    void TrimHistory();

    BOOL CanGoBack() const { return m_nCursor > 0; }
    BOOL CanGoForward() const { return m_nCursor < int(m_entries.size()) - 1; }
    void GoBack();
    void GoForward();
    // Moves to entry n; from the newest end the current place is recorded first, so that Go Forward
    // can come back to it.
    void GoTo(int n);
    // The earlier, or later, places as a menu, nearest first; the one chosen is shown.
    void GoBackList();
    void GoForwardList();

    // Drop the entries of the register's "subset" index, of one record, or of a whole register.
    void ForgetSubset(int registerNumber);
    void ForgetRecord(int registerNumber, int record);
    void ForgetRegister(int registerNumber);

    // While suspended (the database itself switching the record type in front) nothing is noted.
    void SetSuspended(BOOL suspended) { m_bSuspended = suspended; }
    BOOL IsSuspended() const { return m_bSuspended; }

    const std::vector<CRecordPosition>& GetEntries() const { return m_entries; }
    int GetCursor() const { return m_nCursor; }
    const CRecordPosition& GetLastPlace() const { return m_lastPlace; }

private:
    void RestorePosition(int n);
    template <class Pred> void DropEntries(Pred drop);
    // The entries from `from` to `to` as a menu; the entry chosen, or -1.
    int ShowHistoryMenu(int from, int to);

    CNavigationPlaces& m_places;
    std::vector<CRecordPosition> m_entries;
    int m_nCursor = 0;
    BOOL m_bSuspended = FALSE;
    CRecordPosition m_lastPlace;
};
