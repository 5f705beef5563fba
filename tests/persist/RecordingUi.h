/*
 * Routes messages, progress windows and requests to open a target into plain vectors that a test
 * can inspect afterwards. Building the object registers it as the current services; the code under
 * test then calls it through the interface. Each progress window gets a record of its own, shared
 * between the vector here and the display handed out, so what happened stays readable after the
 * window is gone. The answers are public members that a test sets before the call that needs them.
 */
#pragma once
// Test helper: user interface services that record what the code below them shows and asks, and
// give the answers the test sets. Installed for as long as the object lives.

#include "persist/UiServices.h"

#include <memory>
#include <string>
#include <vector>

struct CShownMessage
{
    std::string m_text;
    UINT m_nStyle;
    UINT m_nHelpContext;
};

// What one progress window went through.
struct CProgressRecord
{
    UINT m_nIconId = 0;
    std::string m_title;
    std::string m_message;
    UINT m_nFlags = 0;
    int m_nWidth = 0;                          // 0: never set
    std::vector<std::vector<BYTE>> m_pictures; // the picture panel's bitmaps
    bool m_bShown = false;
    bool m_bPreparedBeforeShow = true; // width and pictures came before Show
    std::vector<std::string> m_titles; // second lines set after Show
    std::vector<std::pair<LONGLONG, LONGLONG>> m_ranges;
    int m_nPumps = 0;
    bool m_bClosed = false;
};

class CRecordingUi : public CUiServices
{
public:
    CRecordingUi() { SetUiServices(this); }
    // Sets the services to null and does not bring back earlier ones, so two of these objects
    // should not overlap in a test.
    ~CRecordingUi() override { SetUiServices(nullptr); }

    int ShowMessage(LPCTSTR text, UINT style, UINT helpContext) override
    {
        m_messages.push_back({text, style, helpContext});
        return kAnswerOk;
    }

    std::unique_ptr<CProgressDisplay> CreateProgressDisplay() override
    {
        // Null stands for a program without progress windows, so callers must cope with getting no
        // display. No record is made in that case.
        if (!m_bProgressWindows) return nullptr;
        m_progress.push_back(std::make_shared<CProgressRecord>());
        // The cancel settings are copied into the display here, so changing them later has no
        // effect on a window that is already open.
        return std::make_unique<CDisplay>(m_progress.back(), m_nCancelAfterPumps, m_bCancelAtEnd);
    }

    int GetWorkAreaWidth() override { return m_nWorkAreaWidth; }

    int OpenWithDesktop(LPCTSTR target, BOOL isAddress) override
    {
        m_opened.push_back(target);
        return m_nOpenResult;
    }

    std::vector<CShownMessage> m_messages;
    std::vector<std::shared_ptr<CProgressRecord>> m_progress;
    std::vector<std::string> m_opened;
    bool m_bProgressWindows = true;
    // The count is exceeded, not reached: 0 cancels after the first pump and 2 after the third.
    int m_nCancelAfterPumps = -1; // -1: never
    // Cancelled once the bar has reached its end, however often the work pumped on the way.
    bool m_bCancelAtEnd = false;
    int m_nOpenResult = kOpenSucceeded;
    int m_nWorkAreaWidth = 1024;

private:
    class CDisplay : public CProgressDisplay
    {
    public:
        CDisplay(std::shared_ptr<CProgressRecord> record, int cancelAfter, bool cancelAtEnd)
            : m_record(record), m_nCancelAfter(cancelAfter), m_bCancelAtEnd(cancelAtEnd)
        {
        }
        // Sets the flag in the shared record, which shows a test that the caller let go of its
        // window.
        ~CDisplay() override { m_record->m_bClosed = true; }
        BOOL Show(CWnd*, UINT iconId, LPCTSTR title, LPCTSTR message, UINT flags) override
        {
            m_record->m_nIconId = iconId;
            // A std::string cannot be built from a null pointer, so a missing title or message is
            // recorded as empty.
            m_record->m_title = title ? title : "";
            m_record->m_message = message ? message : "";
            m_record->m_nFlags = flags;
            m_record->m_bShown = true;
            return TRUE;
        }
        void SetWidth(int width) override
        {
            m_record->m_nWidth = width;
            // Once cleared, the flag stays cleared, so a single late width or picture is enough to
            // show the wrong order.
            if (m_record->m_bShown) m_record->m_bPreparedBeforeShow = false;
        }
        void AddPicture(const BYTE* dib, size_t size) override
        {
            // Copies the bytes, since the caller's buffer need not outlive the call.
            m_record->m_pictures.emplace_back(dib, dib + size);
            if (m_record->m_bShown) m_record->m_bPreparedBeforeShow = false;
        }
        void SetRange(LONGLONG position, LONGLONG upperBound) override
        {
            m_record->m_ranges.emplace_back(position, upperBound);
        }
        // The latest message replaces the one before, whereas titles and ranges pile up in order.
        void SetMessage(LPCTSTR text) override { m_record->m_message = text; }
        void SetTitle(LPCTSTR text) override { m_record->m_titles.push_back(text); }
        void PumpMessages() override { ++m_record->m_nPumps; }
        BOOL IsCancelled() const override
        {
            // Compares the last range reported: (50, 100) goes on and (100, 100) cancels. Before
            // the first range there is nothing to compare, so the empty check must come first.
            if (m_bCancelAtEnd && !m_record->m_ranges.empty() &&
                m_record->m_ranges.back().first == m_record->m_ranges.back().second)
                return TRUE;
            return m_nCancelAfter >= 0 && m_record->m_nPumps > m_nCancelAfter;
        }

    private:
        std::shared_ptr<CProgressRecord> m_record;
        int m_nCancelAfter;
        bool m_bCancelAtEnd;
    };
};
