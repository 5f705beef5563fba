/*
 * Stands in for the print run's windows and keeps counters and lists that a test reads afterwards.
 * The constructor of CRecordingWindows installs the object and the destructor puts the former one
 * back, so nested objects must go in reverse order. Each progress window writes into the
 * m_progress of the object that opened it, which keeps the record after the run has closed the
 * window.
 */
#pragma once
// The windows of a print run, recorded: the starting label answered as the test sets, messages, the
// "Printing" window's calls, and the parent disabled and enabled again. Cancel is pressed when the
// window has been asked to continue `cancelAfter` times (never when negative). Installed for as long as
// the object lives.

#include "print/PrintRunWindows.h"

#include <string>
#include <vector>

// Nothing clears this between runs, so the lists and the count of continues carry on when a second
// window is opened.
struct CProgressCalls
{
    std::vector<std::string> statuses;
    std::vector<std::pair<int, int>> bar; // position, maximum
    int pages = 0;
    int labels = 0;
    int continues = 0;
    bool withBar = false;
    bool labelMode = false;
    bool open = false;
};

class CRecordingWindows : public CPrintRunWindows
{
public:
    CRecordingWindows() : m_pPrevious(SetPrintRunWindows(this)) {}
    ~CRecordingWindows() override { SetPrintRunWindows(m_pPrevious); }

    BOOL AskStartingLabel(CWnd*, int rows, int columns, int& row, int& column) override
    {
        m_askedSheet = {rows, columns};
        row = m_nStartRow;
        column = m_nStartColumn;
        return m_bStartOk;
    }
    void ShowMessage(CWnd*, LPCTSTR text) override
    {
        m_messages.emplace_back(text);
        // Runs parallel to m_messages: entry i tells whether the parent was disabled when message
        // i was shown.
        m_messageWhileDisabled.push_back(m_nDisabled > 0);
    }
    CWnd* DisableWindow(CWnd* parent) override
    {
        ++m_nDisabled;
        return parent;
    }
    void EnableWindow(CWnd*, CWnd*) override { --m_nDisabled; }
    std::unique_ptr<CPrintProgress> OpenProgress(CWnd*, LPCTSTR, LPCTSTR, BOOL labelMode,
                                                 BOOL withBar) override;

    int m_nStartRow = 0;
    int m_nStartColumn = 0;
    BOOL m_bStartOk = TRUE;
    int m_nCancelAfter = -1;
    std::pair<int, int> m_askedSheet{0, 0};
    std::vector<std::string> m_messages;
    std::vector<bool> m_messageWhileDisabled;
    // Counts disablings not yet undone; zero after a run means that they were balanced.
    int m_nDisabled = 0;
    CProgressCalls m_progress;

private:
    CPrintRunWindows* m_pPrevious;
};

class CRecordingProgress : public CPrintProgress
{
public:
    CRecordingProgress(CProgressCalls& calls, int cancelAfter) : m_calls(calls), m_nCancelAfter(cancelAfter)
    {
        m_calls.open = true;
    }
    ~CRecordingProgress() override { m_calls.open = false; }
    void SetStatusText(LPCTSTR text) override { m_calls.statuses.emplace_back(text); }
    void SetProgress(LPCTSTR text, int position, int maximum) override
    {
        m_calls.statuses.emplace_back(text);
        m_calls.bar.emplace_back(position, maximum);
    }
    void SetPageCount(int pages) override { m_calls.pages = pages; }
    void SetLabelCount(int labels) override { m_calls.labels = labels; }
    // With a limit of 2 the calls counted 1 and 2 answer TRUE and the third, 3 <= 2, answers
    // FALSE. A negative limit answers TRUE before counting, so continues stays 0.
    BOOL Continue() override { return m_nCancelAfter < 0 || ++m_calls.continues <= m_nCancelAfter; }

private:
    // Belongs to the CRecordingWindows object, which has to outlive this window.
    CProgressCalls& m_calls;
    int m_nCancelAfter;
};

inline std::unique_ptr<CPrintProgress> CRecordingWindows::OpenProgress(CWnd*, LPCTSTR, LPCTSTR,
                                                                       BOOL labelMode, BOOL withBar)
{
    m_progress.withBar = withBar;
    m_progress.labelMode = labelMode;
    return std::make_unique<CRecordingProgress>(m_progress, m_nCancelAfter);
}
