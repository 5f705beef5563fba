#pragma once
// CPellidorApp: the program's application object. Its start-up brings every subsystem into its
// working state in order (the terms and spelling, the settings, the seams the libraries leave to the
// shell, the program's words), makes sure one copy runs per user, opens the database named on the
// command line, the last one, or a new one, and shows the main window over it. At exit it saves the
// changed settings. A start-up refused with a message ends the process with kRefusedExitCode.

#include "app/RecentFiles.h"
#include "platform/base/DocTemplate.h"
#include "platform/gui/WinApp.h"

#include <memory>
#include <vector>

class CDatabaseDocument;
class CCmdUI;
class CMainFrame;
class CSingleInstance;

class CPellidorApp : public CWinApp
{
public:
    static constexpr int kRefusedExitCode = 1;
    static constexpr LPCTSTR kVersionText = "4.65a";
    static constexpr LPCTSTR kNoticeYears = "2000-2005";
    // The smallest screen the windows fit on.
    static constexpr int kMinimumScreenWidth = 800;
    static constexpr int kMinimumScreenHeight = 600;

    CPellidorApp();
    ~CPellidorApp() override;

    // The parameters after the program's name, kept apart as the system gave them.
    void SetArguments(int argc, char** argv);
    // The local socket by which copies find each other: the user's own unless a test names another.
    void SetInstanceName(LPCTSTR name) { m_strInstanceName = name; }

    BOOL InitInstance() override;
    int ExitInstance() override;
    BOOL OnIdle(LONG lCount) override;
    BOOL IsIdleMessage(MSG* pMsg) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // A failure that leaves a window's handler is shown to the user: the road it stopped has put back
    // what it changed, and the user must know the command did not happen.
    LRESULT ProcessWndProcException(CException* e, const MSG* pMsg) override;

    // The program's title: the caption of every message box that has none.
    void SetAppTitle(LPCTSTR title);

    CDatabaseDocument* GetDocument() const;
    CMainFrame* GetMainFrame() const { return m_pFrame; }
    const CString& GetProgramFolder() const { return m_strProgramFolder; }
    // The copyright notice, and the About box's text.
    static CString NoticeText();
    static CString AboutText();
    // Opens the database at path in place of the open one (New for an empty path); FALSE when it
    // failed, the open one being then as the document's roads leave it.
    BOOL OpenDatabase(LPCTSTR path);

protected:
    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();
    void OnAppAbout();
    void OnOpenRecentFile(UINT nID);
    void OnHelp();
    void OnHelpFinder();
    void OnHelpFaq();
    void OnTipOfTheDay();
    void OnWebSite();
    void OnSendMail();
    void OnMessagePrompts();
    void OnUpdateMessagePrompts(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    BOOL StartTermsAndSettings();
    BOOL CheckScreen();
    // The database named on the command line, else the last one when the preference says so; empty for
    // a new database.
    CString StartDatabaseFile() const;
    // Opens the start database over the shown main window; FALSE when the program cannot go on.
    BOOL OpenStartDatabase(const CString& path);
    BOOL CreateMainWindow(BOOL& hasTutorials);
    // The warning on a screen only 600 pixels high, and the offer of the tutorial when there is one.
    void OfferStartupNotes(BOOL hasTutorials);
    void ReceiveForwardedFile(const CString& file);
    // Notes the database's path in the recent files and the caption after an open or save.
    void NoteDocumentPath();
    BOOL Refuse();

    std::vector<CString> m_arguments;
    // The first argument the program cannot spell, with such letters as '?'; it ends the start.
    CString m_strUnspellableArgument;
    // The program's own folder with '?' for each letter when the program cannot spell it; it ends the start.
    CString m_strUnspellableProgramFolder;
    CString m_strInstanceName;
    CString m_strProgramFolder;
    // What the framework's application name points at once the title is set.
    CString m_strAppTitle;
    std::unique_ptr<CSingleDocTemplate> m_pTemplate;
    std::unique_ptr<CSingleInstance> m_pInstance;
    CMainFrame* m_pFrame = nullptr;
    CRecentFiles m_recentFiles;
    CString m_strNotedPath;
    BOOL m_bRefused = FALSE;
};
