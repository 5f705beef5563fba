#pragma once
// CWaitCursor: the wait cursor for as long as the object lives, around a long operation.

class CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    // Puts the wait cursor back after something (a message box) changed it.
    void Restore();
};
