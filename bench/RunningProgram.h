#pragma once
// The whole program started in the benchmark's process on a new database, its main window shown, as a
// breeder has it before a command: the seams start-up installs, settings and lookup databases in a
// folder of the benchmark's own, every question of the start answered as a breeder who goes straight on
// would. Needs the QApplication that the benchmark's main makes.

#include "app/gui/MainFrame.h"
#include "app/gui/PellidorApp.h"
#include "app/gui/ProgramSeams.h"
#include "lookupfiles/StandardRecordSet.h"
#include "platform/gui/IdleLoop.h"
#include "store/document/DatabaseDocument.h"
#include "ui/dialogs/MessageBoxEntry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

#include <cstdlib>
#include <string>

// The program's settings, lookup databases and desktop files in the folder given, never the user's.
inline void KeepSettingsIn(const std::string& folder)
{
    for (const char* name : {"PELLIDOR_CONFIG_HOME", "PELLIDOR_DATA_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        ::setenv(name, (folder + "/" + name).c_str(), 1);
}

namespace running_program {
// No to a message, every standard breed and title taken.
inline int AnswerNo(LPCTSTR, LPCTSTR, UINT, UINT, UINT, UINT, LPCTSTR)
{
    return IDNO;
}
inline BOOL TakeEveryOption(const CString&, const CString&, const CStringArray& entries,
                            std::vector<int>& chosen)
{
    for (int i = 0; i < int(entries.GetSize()); ++i)
        chosen.push_back(i);
    return TRUE;
}
} // namespace running_program

class CRunningProgram
{
public:
    CRunningProgram()
    {
        // Installed once by the first call; the start's own call then changes nothing of what follows.
        InstallProgramSeams();
        SetMessageBoxEntryPoint(running_program::AnswerNo);
        CDatabaseDocument::SetSampleDataQuestion([] { return FALSE; });
        CString instance;
        instance.Format("pellidor-bench-%d", int(::getpid()));
        m_app.SetInstanceName(instance);
        CStandardRecordSet::SetOptionChooser(running_program::TakeEveryOption);
        // A modal window of the start (the tip of the day) is closed as it shows.
        m_closer = new QTimer(qApp);
        QObject::connect(m_closer, &QTimer::timeout, [] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible() && window->isModal()) {
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QApplication::sendEvent(window, &press);
                }
        });
        m_closer->start(10);
        m_started = m_app.InitInstance();
        AfxPumpPendingMessages();
    }
    ~CRunningProgram()
    {
        if (CMainFrame* frame = m_app.GetMainFrame(); frame && frame->m_hWnd) frame->DestroyWindow();
        m_app.ExitInstance();
        AfxTakeQuit();
        delete m_closer;
    }
    CRunningProgram(const CRunningProgram&) = delete;
    CRunningProgram& operator=(const CRunningProgram&) = delete;

    bool Started() const { return m_started && m_app.GetMainFrame(); }
    CPellidorApp& App() { return m_app; }
    CMainFrame& Frame() { return *m_app.GetMainFrame(); }

    // From here on the modal windows are the benchmark's to answer: a command's own dialog is not closed.
    void StopClosingModalWindows() { m_closer->stop(); }

    // The open road as Database > Open runs it, then everything it posted handled and the main window
    // painted at once: what the breeder sees first.
    bool OpenAndPaint(const CString& path)
    {
        if (!m_app.OpenDatabase(path)) return false;
        Paint();
        return true;
    }
    // A new database in place of the open one, whose file is then free for another program to open.
    void CloseDatabase()
    {
        m_app.OpenDatabase("");
        AfxPumpPendingMessages();
    }
    // Everything posted handled and the main window painted.
    void Paint()
    {
        AfxPumpPendingMessages();
        if (QWidget* window = m_app.GetMainFrame()->GetQWidget()) window->repaint();
    }

private:
    CPellidorApp m_app;
    QTimer* m_closer = nullptr;
    bool m_started = false;
};
