#pragma once
// The space left on the page while a text is laid out across pages: a line that does not fit the rest of
// a page starts the next one.

class CPageSpace
{
public:
    // Pagination is on when the first page's remaining space is given (not -1); a remaining space of 0
    // starts on a fresh page.
    CPageSpace(int firstPageRemaining, int pageHeight);

    bool IsOn() const { return m_remaining != -1; }
    int GetRemaining() const { return m_remaining; }

    // Takes space that may run onto later pages (spacing, blank lines).
    void Take(int space);
    // The distance a line of that height moves down to start on the next page: the rest of this page
    // when the line does not fit it and the page is not fresh, else 0. Takes the line's space.
    int PlaceLine(int height);

private:
    // A page left with no space is followed by fresh ones; one division however deep the deficit.
    void TurnSpentPages();

    int m_remaining;
    int m_pageHeight;
};
