#pragma once
// The progress window of the document's walks over every record of every register (check and repair,
// Clear History Fields, the inconsistency checks): the busy picture, the check's animation, a bar
// over the records and a message line.

#include "pictures/BusyProgress.h"
#include "store/registers/RegisterHook.h"

#include <memory>

// The registers' progress, on the document's progress window when there is one.
// The registers' progress, on the document's progress window when there is one.
class CDocumentCheckProgress : public CCheckProgress
{
public:
    explicit CDocumentCheckProgress(CProgressDisplay* pDisplay) : m_pDisplay(pDisplay) {}

    void SetRange(LONGLONG position, LONGLONG upperBound)
    {
        m_nPosition = position;
        m_nUpperBound = upperBound;
        if (m_pDisplay) m_pDisplay->SetRange(m_nPosition, m_nUpperBound);
    }
    void Advance(int count) override
    {
        m_nPosition += count;
        if (!m_pDisplay) return;
        // Redrawing and pumping events for each of a million records would cost more than the check.
        m_nUnshown += count;
        if (m_nUnshown < kShowEvery && m_nPosition < m_nUpperBound) return;
        m_nUnshown = 0;
        m_pDisplay->SetRange(m_nPosition, m_nUpperBound);
        m_pDisplay->PumpMessages();
    }
    BOOL IsCancelled() const override { return m_pDisplay && m_pDisplay->IsCancelled(); }

private:
    static constexpr LONGLONG kShowEvery = 64;
    CProgressDisplay* m_pDisplay;
    LONGLONG m_nUnshown = 0;
    LONGLONG m_nPosition = 0;
    LONGLONG m_nUpperBound = 0;
};

// A shown progress window with the message over 0 to `records`; null when none could be shown, the
// walk then running without one.
std::unique_ptr<CProgressDisplay> OpenCheckProgress(LPCTSTR message, LONGLONG records);
