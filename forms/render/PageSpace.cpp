/*
 * Counts down the space left on the current page, where -1 means no pagination. While it is on,
 * each change ends with a count above 0, so a deficit is never left standing as that -1.
 */
#include "forms/render/PageSpace.h"

#include <algorithm>

CPageSpace::CPageSpace(int firstPageRemaining, int pageHeight)
    : m_remaining(firstPageRemaining == -1 ? -1 : std::max(firstPageRemaining, 0)),
      m_pageHeight(firstPageRemaining == -1 && pageHeight == -1 ? -1 : std::max(pageHeight, 1))
{
    if (m_remaining == 0) m_remaining = m_pageHeight;
}

void CPageSpace::Take(int space)
{
    if (!IsOn()) return;
    m_remaining -= space;
    TurnSpentPages();
}

int CPageSpace::PlaceLine(int height)
{
    if (!IsOn()) return 0;
    int moved = 0;
    if (height > m_remaining && m_remaining != m_pageHeight) {
        moved = m_remaining;
        m_remaining = m_pageHeight;
    }
    m_remaining -= height;
    TurnSpentPages();
    return moved;
}

void CPageSpace::TurnSpentPages()
{
    if (m_remaining > 0) return;
    // With pages of 100 and a count of -250, 250 / 100 + 1 turns 3 pages and leaves 50; a count of
    // 0 turns one and leaves 100.
    const long long pages = (-static_cast<long long>(m_remaining)) / m_pageHeight + 1;
    m_remaining = static_cast<int>(m_remaining + pages * m_pageHeight);
}
