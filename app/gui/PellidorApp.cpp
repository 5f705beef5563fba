#include "app/gui/PellidorApp.h"

#include "app/AppWords.h"
#include "app/CrashReport.h"
#include "app/DesktopRegistration.h"
#include "app/IdleSteps.h"
#include "app/InstallationRun.h"
#include "app/LocalDateTime.h"
#include "app/ProgramCommandLine.h"
#include "app/ProgramDatabase.h"
#include "app/RecordTypes.h"
#include "app/SpellingPairs.h"
#include "app/Tutorials.h"
#include "app/gui/CrashReportStart.h"
#include "app/gui/DeleteKey.h"
#include "app/gui/Help.h"
#include "app/gui/MainFrame.h"
#include "app/gui/MenuLookups.h"
#include "app/gui/ProgramSeams.h"
#include "app/gui/RecordTypeBar.h"
#include "app/gui/SingleInstance.h"
#include "app/gui/SplashWnd.h"
#include "app/gui/StartupTables.h"
#include "app/gui/TipDlg.h"
#include "records/genetics/engine/LoadedGenetics.h"
#include "persist/FileFormatException.h"
#include "persist/PathSpelling.h"
#include "platform/gui/QtText.h"
#include "persist/PreferenceValues.h"
#include "records/breedstitles/LookupDatabases.h"
#include "persist/RegistryKey.h"
#include "persist/SettingsGroups.h"
#include "persist/TempFileName.h"
#include "persist/Terminology.h"
#include "pictures/SharedPictureCache.h"
#include "platform/base/AppProfile.h"
#include "platform/base/CmdUI.h"
#include "platform/base/PlainLetters.h"
#include "platform/gui/WindowStyles.h"
#include "resources/database.h"
#include "resources/dialogs_framework.h"
#include "resources/main_window.h"
#include "resources/tips.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/LookupDatabaseFiles.h"
#include "store/document/PrinterCheck.h"
#include "text/ShellValues.h"
#include "text/FileTimes.h"
#include "ui/drawing/ButtonImages.h"
#include "text/TermTable.h"
#include "ui/drawing/SystemColours.h"
#include "ui/controls/gui/MenuCommandRegistry.h"
#include "ui/dialogs/MessageBoxButtons.h"
#include "ui/dialogs/MessageBoxEntry.h"
#include "ui/dialogs/MessagePrompt.h"
#include "ui/dialogs/MessagePromptsDlg.h"
#include "ui/lists/gui/RecordListWnd.h"
#include "ui/files/FileDialogEx.h"
#include "ui/lists/gui/ColumnExtents.h"
#include "ui/prefs/Preferences.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <clocale>

namespace {

constexpr char kCompanyName[] = "Quilbo Ltd";
// The help folders installed beside the program begin with this name.
constexpr char kHelpBaseName[] = "Pellidor";

} // namespace

BEGIN_MESSAGE_MAP(CPellidorApp, CWinApp)
ON_COMMAND(ID_FILE_NEW, &CPellidorApp::OnFileNew)
ON_COMMAND(ID_FILE_OPEN, &CPellidorApp::OnFileOpen)
ON_COMMAND(ID_APP_EXIT, &CPellidorApp::OnAppExit)
ON_COMMAND(ID_APP_ABOUT, &CPellidorApp::OnAppAbout)
ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, &CPellidorApp::OnOpenRecentFile)
ON_COMMAND(ID_HELP, &CPellidorApp::OnHelp)
ON_COMMAND(ID_HELP_FINDER, &CPellidorApp::OnHelpFinder)
ON_COMMAND(ID_HELP_FAQ, &CPellidorApp::OnHelpFaq)
ON_COMMAND(ID_HELP_TIP_OF_THE_DAY, &CPellidorApp::OnTipOfTheDay)
ON_COMMAND(ID_HELP_WEB_SITE, &CPellidorApp::OnWebSite)
ON_COMMAND(ID_HELP_SEND_MAIL, &CPellidorApp::OnSendMail)
ON_COMMAND(ID_CONFIGURE_MESSAGE_PROMPTS, &CPellidorApp::OnMessagePrompts)
ON_UPDATE_COMMAND_UI(ID_CONFIGURE_MESSAGE_PROMPTS, &CPellidorApp::OnUpdateMessagePrompts)
END_MESSAGE_MAP()

CPellidorApp::CPellidorApp() : m_strInstanceName(CSingleInstance::UserServerName()) {}

CPellidorApp::~CPellidorApp() = default;

void CPellidorApp::SetArguments(int argc, char** argv)
{
    m_arguments.clear();
    m_strUnspellableArgument.Empty();
    for (int i = 1; i < argc; ++i) {
        CString argument;
        if (!CString::TryFromUtf8(argv[i], &argument)) {
            argument = CString::FromUtf8(argv[i]);
            if (m_strUnspellableArgument.IsEmpty()) m_strUnspellableArgument = argument;
        }
        m_arguments.push_back(argument);
    }
}

CDatabaseDocument* CPellidorApp::GetDocument() const
{
    return m_pTemplate ? static_cast<CDatabaseDocument*>(m_pTemplate->GetDocument()) : nullptr;
}

BOOL CPellidorApp::Refuse()
{
    m_bRefused = TRUE;
    return FALSE;
}

void CPellidorApp::SetAppTitle(LPCTSTR title)
{
    m_strAppTitle = title ? title : "";
    m_pszAppName = m_strAppTitle.GetString();
}

BOOL CPellidorApp::StartTermsAndSettings()
{
    RegisterSpeciesTerms();
    // Without it the boxes that give no caption of their own were headed by the executable's file name.
    SetAppTitle(SubstitutedTerms("~FullAppName~"));
    const CString productFolder = SubstitutedTerms("~AppDir~");
    SetRegistryRoot(CString("Software\\") + kCompanyName + "\\" + productFolder, HKEY_CURRENT_USER);
    AfxGetAppProfile().SetRegistryKey(kCompanyName);
    AfxGetAppProfile().SetProfileName(productFolder);
    // The settings groups are registered once a process, each saved once at exit.
    static const bool preferencesRegistered = [] {
        InitPreferences();
        return true;
    }();
    (void)preferencesRegistered;
    RegisterSpellingPairs(AmericanEnglish, TaxIsVAT);
    m_strUnspellableProgramFolder.Empty();
    if (!PathFromQString(QCoreApplication::applicationDirPath(), &m_strProgramFolder)) {
        m_strProgramFolder = FromQString(QCoreApplication::applicationDirPath());
        m_strUnspellableProgramFolder = m_strProgramFolder;
    }
    InitTerminology(m_strProgramFolder);
    SetHelpFolder(FindHelpFolder(m_strProgramFolder, kHelpBaseName, AmericanEnglish));
    return TRUE;
}

BOOL CPellidorApp::CheckScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return TRUE;
    const QSize size = screen->size();
    if (size.width() >= kMinimumScreenWidth && size.height() >= kMinimumScreenHeight) return TRUE;
    CString text;
    text.Format("~AppName~ needs a screen of at least %dx%d pixels; this one is %dx%d.\n\nThe program will "
                "now close.",
                kMinimumScreenWidth, kMinimumScreenHeight, size.width(), size.height());
    ShowMessageBox(SubstitutedTerms(text), nullptr, MB_OK | MB_ICONSTOP, 0, 0, 0, nullptr);
    return FALSE;
}

BOOL CPellidorApp::InitInstance()
{
    // Qt sets the locale from the environment; numbers are read and written the C way everywhere.
    std::setlocale(LC_NUMERIC, "C");
    StartTermsAndSettings();
    CProgramCommandLine& commandLine = ProgramCommandLine();
    commandLine = CProgramCommandLine();
    ParseCommandLine(m_arguments, commandLine);
    // A relative name is the file of the folder the program was started in: it becomes that folder's
    // full path before anything opens it, hands it to a running copy or keeps it. A folder the program
    // cannot spell is refused below, with the name; one the system can no longer tell (removed since)
    // leaves the name as typed, opened here to fail, never handed to a copy in another folder.
    CString& named = commandLine.m_strFileName;
    CString startFolder, unspellableFolder;
    if (!named.IsEmpty() && named[0] != '/' && GetCurrentFolderPath(&startFolder, &unspellableFolder))
        named = FullStartName(named, startFolder);
    if (!unspellableFolder.IsEmpty()) unspellableFolder = FullStartName(named, unspellableFolder);
    // Only a name holds letters beyond the switches' plain ones: read with '?' for a letter the program
    // cannot spell, it would open, or save over, another file. Nothing is opened or handed on.
    // The folders the program keeps its own files in are refused the same way: read with '?', they would
    // be other folders, where the breeds, titles and help are not.
    for (const CString& unspellable : {m_strUnspellableArgument, unspellableFolder,
                                       GetUnspellableLookupDataFolder(), m_strUnspellableProgramFolder}) {
        if (unspellable.IsEmpty()) continue;
        ShowMessageBox(GetUnspellableNameText(unspellable), nullptr, MB_OK | MB_ICONEXCLAMATION, 0, 0, 0,
                       nullptr);
        return Refuse();
    }
    // The colours the program reads follow the Windows level "winver=" may have set.
    RefreshSystemColours();

    m_pInstance = std::make_unique<CSingleInstance>(m_strInstanceName);
    if ((named.IsEmpty() || named[0] == '/') && !m_pInstance->Claim(named)) return FALSE;
    m_pInstance->SetReceiver([this](const CString& file) { ReceiveForwardedFile(file); });

    InstallProgramSeams();
    InstallProgramCrashReport();
    ShowUnshownCrashReport(GetUnshownCrashReportPath(), GetCrashLogPath());
    // The genetics files are written by the program, so they live beside the lookup databases.
    SetGeneticsFolder(GetLookupDataFolder());
    SetLocalDateTimeFormatter(FormatLocalDateTime);
    if (!CheckScreen()) return Refuse();
    // The menus show the small toolbar's images beside their commands.
    AddImageToolbar(IDR_SMALL_TOOLBAR);
    AddImageToolbar(IDR_MENU_IMAGES);
    // The small images of the selectors' buttons, the calendar buttons and the list cells that draw a
    // picture in place of a value (an animal's sex).
    CreateButtonImages();
    RegisterMenuTexts(IDR_MAIN_MENU);
    RegisterMenuTexts(IDR_COMMAND_TEXTS);
    RegisterMenuImageTables();
    InstallDesignModeFilter();
    InitAppWords();
    static const bool listWindowsRegistered = RegisterSettingsGroup(ExchangeListWindowSettings);
    (void)listWindowsRegistered;
    static const bool tipsRegistered = RegisterSettingsGroup(ExchangeTipSettings);
    (void)tipsRegistered;
    ExchangeAllSettings(1);
    if (commandLine.m_bInstall) {
        // The installation run opens no database, so it sets up the breeds and titles itself; any
        // other start loads them with its first database.
        OpenLookupDatabases();
        RunInstallation();
        return FALSE;
    }
    // While the tutorial is offered at each start, its question comes in place of the splash.
    EnableSplash(!ShouldShowMessagePrompt("RunTutorialPrompt"));
    SetResetPrintersRequested(commandLine.m_bResetPrinters);
    CDatabaseDocument::SetBackgroundCheckDisabled(commandLine.m_bDisableCheck);
    m_recentFiles.Load();
    RegisterDatabaseFileType(UserDataFolder(),
                             CString::FromUtf8(QCoreApplication::applicationFilePath().toStdString()),
                             SubstitutedTerms("~FullAppName~"), SubstitutedTerms("~FixedAnimal~ Database"),
                             SubstitutedTerms("~ext~"));

    RegisterRecordTypes();
    m_pTemplate = std::make_unique<CSingleDocTemplate>(std::make_unique<CProgramDatabaseDocument>());
    // A database opened at start opens over the main window, shown first, with its opening window and
    // bar: a breed club's herd takes seconds to read, and the screen must not stay empty meanwhile. A
    // new database is made before the window, as its sample-data question comes first.
    const CString startFile = StartDatabaseFile();
    if (startFile.IsEmpty() && !m_pTemplate->OpenDocumentFile(nullptr, FALSE)) return Refuse();
    // The breeds and titles, with a first use's questions, before the window, as a new database has them.
    if (!startFile.IsEmpty()) OpenLookupDatabases();
    BOOL hasTutorials = FALSE;
    if (!CreateMainWindow(hasTutorials)) return Refuse();
    if (!startFile.IsEmpty() && !OpenStartDatabase(startFile)) {
        m_pFrame->DestroyWindow();
        m_pFrame = nullptr;
        m_pMainWnd = nullptr;
        return Refuse();
    }
    ShowSplash();
    OfferStartupNotes(hasTutorials);
    return TRUE;
}

CString CPellidorApp::StartDatabaseFile() const
{
    const CProgramCommandLine& commandLine = ProgramCommandLine();
    if (commandLine.m_nShellCommand == CCommandLineInfo::FileOpen) return commandLine.m_strFileName;
    return LoadLastFile ? m_recentFiles.First() : CString();
}

BOOL CPellidorApp::OpenStartDatabase(const CString& path)
{
    BOOL opened = m_pTemplate->OpenDocumentFile(path, FALSE) != nullptr;
    // A remembered database that no longer opens gives way to a new one; one named on the command
    // line ends the start.
    if (!opened && ProgramCommandLine().m_nShellCommand != CCommandLineInfo::FileOpen)
        opened = m_pTemplate->OpenDocumentFile(nullptr, FALSE) != nullptr;
    NoteDocumentPath();
    return opened;
}

BOOL CPellidorApp::CreateMainWindow(BOOL& hasTutorials)
{
    m_pFrame = new CMainFrame;
    if (!m_pFrame->CreateMainWindow(GetDocument())) {
        if (m_pFrame->m_hWnd)
            m_pFrame->DestroyWindow();
        else
            delete m_pFrame;
        m_pFrame = nullptr;
        return FALSE;
    }
    m_pMainWnd = m_pFrame;
    // The database opened before the window: each record list gets its first update now, which binds
    // its list to the active index (without it the first list shown stayed empty and Add disabled
    // until another record type was chosen).
    m_pFrame->SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    m_pFrame->GetRecordTypeBar()->ShowLastRecordType();
    m_pFrame->SetRecentFiles(m_recentFiles.Files());
    const CStringArray tutorials = FindTutorials(m_strProgramFolder, AmericanEnglish);
    hasTutorials = tutorials.GetSize() > 0;
    m_pFrame->BuildMenu(tutorials);
    NoteDocumentPath();
    if ((m_pFrame->GetStyle() & WS_VISIBLE) == 0) m_pFrame->ShowWindow(SW_SHOW);
    return TRUE;
}

void CPellidorApp::OfferStartupNotes(BOOL hasTutorials)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && screen->size().height() == kMinimumScreenHeight)
        ShowMessageBox(LoadedString(IDS_DISPLAY_SIZE_WARNING), nullptr, MB_OK | MB_ICONEXCLAMATION, 0, 0, 0,
                       "DisplaySizeWarning");
    if (hasTutorials &&
        ShowMessageBox(LoadedString(IDS_RUN_TUTORIAL_QUESTION), nullptr,
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, 0, 0, 0, "RunTutorialPrompt") == IDYES)
        m_pFrame->PostMessage(WM_COMMAND, ID_HELP_TUTORIAL);
    if (ShowTipAtStartup()) OnTipOfTheDay();
}

BOOL CPellidorApp::OpenDatabase(LPCTSTR path)
{
    // The database posts the restore of its views, which shows the record type last worked with.
    const BOOL opened = m_pTemplate && m_pTemplate->OpenDocumentFile(path) != nullptr;
    NoteDocumentPath();
    return opened;
}

void CPellidorApp::ReceiveForwardedFile(const CString& file)
{
    // A changed database is saved or kept as the user says before another takes its place.
    if (!file.IsEmpty() && (!m_pFrame || m_pFrame->SaveModifiedDocument())) OpenDatabase(file);
    if (m_pFrame) {
        if (m_pFrame->IsIconic()) m_pFrame->ShowWindow(SW_RESTORE);
        if (QWidget* widget = m_pFrame->GetQWidget()) {
            widget->raise();
            widget->activateWindow();
        }
    }
}

void CPellidorApp::NoteDocumentPath()
{
    const CDatabaseDocument* doc = GetDocument();
    const CString path = doc ? doc->GetPathName() : CString();
    if (path == m_strNotedPath) return;
    m_strNotedPath = path;
    if (!path.IsEmpty()) {
        m_recentFiles.Add(path);
        m_recentFiles.Save();
    }
    if (m_pFrame) {
        m_pFrame->SetRecentFiles(m_recentFiles.Files());
        m_pFrame->UpdateCaption();
    }
}

BOOL CPellidorApp::OnIdle(LONG lCount)
{
    if (lCount == 0) NoteDocumentPath();
    BOOL more = CWinApp::OnIdle(lCount);
    if (StepOpenDocuments(lCount)) more = TRUE;
    return more;
}

BOOL CPellidorApp::PreTranslateMessage(MSG* pMsg)
{
    if (SplashPreTranslate(pMsg)) return TRUE;
    const UINT deleteCommand =
        GetDeleteKeyCommand(*pMsg, CWnd::GetFocus(), m_pMainWnd, (GetModifierKeyFlags() & MK_SHIFT) != 0);
    if (deleteCommand != 0) {
        m_pMainWnd->PostMessage(WM_COMMAND, deleteCommand);
        return TRUE;
    }
    return CWinApp::PreTranslateMessage(pMsg);
}

LRESULT CPellidorApp::ProcessWndProcException(CException* e, const MSG* pMsg)
{
    // A failed paint would fail again at the box's own repaint of what lies under it; one box at a
    // time, as a failure while the box shows is the same road's.
    static bool reporting = false;
    if (!reporting && pMsg->message != WM_PAINT && !e->IsKindOf(RUNTIME_CLASS(CUserException))) {
        reporting = true;
        const auto* format = DynamicDowncast<CFileFormatException>(e);
        const CDatabaseDocument* document = GetDocument();
        const CString path = document ? document->GetPathName() : CString();
        CString text = format ? format->GetMessageText(path) : e->GetErrorMessage();
        if (format && text.IsEmpty()) text.LoadString(IDS_DB_CORRUPT_FILE);
        ShowMessageBox(text, nullptr, MB_OK | MB_ICONEXCLAMATION, 0, 0, 0, nullptr);
        reporting = false;
    }
    return CWinApp::ProcessWndProcException(e, pMsg);
}

BOOL CPellidorApp::IsIdleMessage(MSG* pMsg)
{
    return CWinApp::IsIdleMessage(pMsg) && !IsIdleCountKeepingMessage(pMsg->message);
}

void CPellidorApp::OnFileNew()
{
    if (m_pFrame && !m_pFrame->SaveModifiedDocument()) return;
    OpenDatabase(nullptr);
}

void CPellidorApp::OnFileOpen()
{
    CFileDialogEx dialog(TRUE, SubstitutedTerms("~ext~"), nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                         SubstitutedTerms("~FixedAnimal~ Database (*.~ext~)"));
    if (dialog.DoModal() != IDOK) return;
    if (m_pFrame && !m_pFrame->SaveModifiedDocument()) return;
    OpenDatabase(dialog.GetPathName());
}

CString CPellidorApp::NoticeText()
{
    CString notice;
    notice.Format(LoadedString(IDS_PROGRAM_NOTICE), kNoticeYears);
    return notice;
}

CString CPellidorApp::AboutText()
{
    CString text;
    text.Format(LoadedString(IDS_ABOUT_TEXT), LPCTSTR(SubstitutedTerms("~FullAppName~")), kVersionText,
                LPCTSTR(NoticeText()));
    return text;
}

void CPellidorApp::OnAppAbout()
{
    RunAboutWindow();
}

void CPellidorApp::OnOpenRecentFile(UINT nID)
{
    if (IsFormBeingDesigned()) return;
    const INT_PTR index = INT_PTR(nID - ID_FILE_MRU_FILE1);
    if (index >= m_recentFiles.Files().GetSize()) return;
    const CString path = m_recentFiles.Files()[index];
    if (m_pFrame && !m_pFrame->SaveModifiedDocument()) return;
    OpenDatabase(path);
}

void CPellidorApp::OnHelp()
{
    // A dialog's help shows its own page (a record window's, its page in front); the main window's, the
    // help's first page.
    if (const UINT dialog = HelpDialogOf(CWnd::GetActiveWindow()))
        ShowHelp(kHelpDialogContextBase + dialog, kHelpContext);
    else
        ShowHelp(0, kHelpFinder);
}

void CPellidorApp::OnHelpFinder()
{
    ShowHelp(0, kHelpFinder);
}

void CPellidorApp::OnHelpFaq()
{
    ShowHelp(kFaqTopic, kHelpContext);
}

void CPellidorApp::OnTipOfTheDay()
{
    CTipDlg dialog(m_pFrame);
    dialog.DoModal();
}

void CPellidorApp::OnWebSite()
{
    OpenMakerWebSite();
}

void CPellidorApp::OnSendMail()
{
    MailMaker();
}

void CPellidorApp::OnMessagePrompts()
{
    ConfigureMessagePrompts(m_pFrame);
}

void CPellidorApp::OnUpdateMessagePrompts(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(HasMessagePrompts());
}

void CPellidorApp::OnAppExit()
{
    if (m_pFrame) m_pFrame->SendMessage(WM_CLOSE);
}

int CPellidorApp::ExitInstance()
{
    if (!m_bRefused && m_pTemplate) ConfirmSaveSettings(FALSE);
    CloseLookupDatabases(); // the breeds database, then the titles database
    ShutdownGenetics();
    const int code = CWinApp::ExitInstance();
    // The windows and documents that held pictures and temporary names are gone by now.
    CSharedGdiCache::FreeAll();
    FreeTempNameTable();
    FreeLatinSpellings();
    return m_bRefused ? kRefusedExitCode : code;
}
