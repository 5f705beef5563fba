#include "store/document/DatabaseDocument.h"

#include "persist/FileFormatException.h"
#include "persist/PreferenceValues.h"
#include "persist/Terminology.h"
#include "persist/UiServices.h"
#include "persist/UserPrompts.h"
#include "pictures/BusyProgress.h"
#include "platform/base/Archive.h"
#include "platform/base/Exception.h"
#include "platform/base/ReplacementFile.h"
#include "platform/base/Resource.h"
#include "platform/base/CmdUI.h"
#include "resources/resource.h"
#include "resources/database.h"
#include "resources/configure_commands.h"
#include "resources/database_import.h"
#include "resources/main_window.h"
#include "resources/recent_contacts.h"
#include "store/document/DatabaseFileSave.h"
#include "store/document/DatabaseSettings.h"
#include "store/document/NamedListCollection.h"
#include "store/document/RecordPlaceHost.h"
#include "text/SortedArrays.h"
#include "store/namedlists/NamedItemType.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <sys/stat.h>
#include <utility>

IMPLEMENT_DYNAMIC(CDatabaseDocument, CRegistersDocument)

BEGIN_MESSAGE_MAP(CDatabaseDocument, CRegistersDocument)
ON_COMMAND(ID_FILE_SAVE, &CDatabaseDocument::OnFileSave)
ON_COMMAND(ID_DATABASE_AUTOSAVE, &CDatabaseDocument::OnAutosave)
ON_COMMAND(ID_CONFIGURE_TERMINOLOGY, &CDatabaseDocument::OnConfigureTerminology)
ON_COMMAND(ID_CONFIGURE_PREFERENCES, &CDatabaseDocument::OnConfigurePreferences)
ON_COMMAND(ID_CONFIGURE_ACCOUNTS_SETUP, &CDatabaseDocument::OnConfigureAccounts)
ON_UPDATE_COMMAND_UI(ID_IMPORT_VERSION2_DATABASE, &CDatabaseDocument::OnUpdateAlwaysDisabled)
ON_COMMAND(ID_VIEW_RESTORE, &CDatabaseDocument::OnViewRestore)
ON_COMMAND(ID_DEBUG_ASSERT_VALID, &CDatabaseDocument::OnAssertValid)
ON_COMMAND_RANGE(ID_IMPORT_TEXT_CONTACTS, ID_IMPORT_TEXT_CONTACTS, &CDatabaseDocument::OnImport)
ON_COMMAND_RANGE(ID_IMPORT_TEXT_ANIMALS, ID_IMPORT_TEXT_ANIMALS, &CDatabaseDocument::OnImport)
ON_COMMAND_RANGE(ID_IMPORT_TEXT_MATINGS, ID_IMPORT_TEXT_MATINGS, &CDatabaseDocument::OnImport)
ON_COMMAND_RANGE(ID_IMPORT_TEXT_VACCINATIONS, ID_IMPORT_TEXT_VACCINATIONS, &CDatabaseDocument::OnImport)
ON_COMMAND_RANGE(ID_IMPORT_TEXT_TRIAL_MATINGS, ID_IMPORT_TEXT_TRIAL_MATINGS, &CDatabaseDocument::OnImport)
ON_COMMAND_RANGE(ID_IMPORT_TEXT_VET_RECORDS, ID_IMPORT_TEXT_VET_RECORDS, &CDatabaseDocument::OnImport)
ON_COMMAND_RANGE(ID_IMPORT_TEXT_DIARY, ID_IMPORT_TEXT_DIARY, &CDatabaseDocument::OnImport)
ON_COMMAND_RANGE(ID_IMPORT_TEXT_ACCOUNTS, ID_IMPORT_TEXT_ACCOUNTS, &CDatabaseDocument::OnImport)
ON_COMMAND_RANGE(ID_IMPORT_TEXT_SHOWS, ID_IMPORT_TEXT_SHOWS, &CDatabaseDocument::OnImport)
ON_COMMAND_RANGE(ID_IMPORT_TEXT_PEDIGREE, ID_IMPORT_TEXT_PEDIGREE, &CDatabaseDocument::OnImport)
ON_COMMAND_RANGE(ID_IMPORT_DATABASE, ID_IMPORT_DATABASE, &CDatabaseDocument::OnImport)
ON_COMMAND_RANGE(ID_IMPORT_XML, ID_IMPORT_XML, &CDatabaseDocument::OnImport)
ON_COMMAND_RANGE(ID_IMPORT_COMPUPED, ID_IMPORT_COMPUPED, &CDatabaseDocument::OnImport)
ON_COMMAND_RANGE(ID_IMPORT_GEDCOM, ID_IMPORT_GEDCOM, &CDatabaseDocument::OnImport)
ON_UPDATE_COMMAND_UI(ID_IMPORT_TEXT_CONTACTS, &CDatabaseDocument::OnUpdateImport)
ON_UPDATE_COMMAND_UI(ID_IMPORT_TEXT_ANIMALS, &CDatabaseDocument::OnUpdateImport)
ON_UPDATE_COMMAND_UI(ID_IMPORT_TEXT_MATINGS, &CDatabaseDocument::OnUpdateImport)
ON_UPDATE_COMMAND_UI(ID_IMPORT_TEXT_VACCINATIONS, &CDatabaseDocument::OnUpdateImport)
ON_UPDATE_COMMAND_UI(ID_IMPORT_TEXT_TRIAL_MATINGS, &CDatabaseDocument::OnUpdateImport)
ON_UPDATE_COMMAND_UI(ID_IMPORT_TEXT_VET_RECORDS, &CDatabaseDocument::OnUpdateImport)
ON_UPDATE_COMMAND_UI(ID_IMPORT_TEXT_DIARY, &CDatabaseDocument::OnUpdateImport)
ON_UPDATE_COMMAND_UI(ID_IMPORT_TEXT_ACCOUNTS, &CDatabaseDocument::OnUpdateImport)
ON_UPDATE_COMMAND_UI(ID_IMPORT_TEXT_SHOWS, &CDatabaseDocument::OnUpdateImport)
ON_UPDATE_COMMAND_UI(ID_IMPORT_TEXT_PEDIGREE, &CDatabaseDocument::OnUpdateImport)
ON_UPDATE_COMMAND_UI(ID_IMPORT_DATABASE, &CDatabaseDocument::OnUpdateImport)
ON_UPDATE_COMMAND_UI(ID_IMPORT_XML, &CDatabaseDocument::OnUpdateImport)
ON_UPDATE_COMMAND_UI(ID_IMPORT_COMPUPED, &CDatabaseDocument::OnUpdateImport)
ON_UPDATE_COMMAND_UI(ID_IMPORT_GEDCOM, &CDatabaseDocument::OnUpdateImport)
ON_COMMAND_RANGE(ID_EXPORT_WEB_DATABASE, ID_EXPORT_XML, &CDatabaseDocument::OnExport)
ON_UPDATE_COMMAND_UI_RANGE(ID_EXPORT_WEB_DATABASE, ID_EXPORT_XML, &CDatabaseDocument::OnUpdateExport)
ON_COMMAND(ID_CONFIGURE_GENETICS, &CDatabaseDocument::OnConfigureGenetics)
ON_COMMAND_RANGE(ID_CONFIGURE_BREEDS, ID_CONFIGURE_BREEDS, &CDatabaseDocument::OnConfigureLookupList)
ON_COMMAND_RANGE(ID_CONFIGURE_TITLES, ID_CONFIGURE_TITLES, &CDatabaseDocument::OnConfigureLookupList)
ON_UPDATE_COMMAND_UI(ID_CONFIGURE_TERMINOLOGY, &CDatabaseDocument::OnUpdateConfigureTerminology)
// The configured lists' ids are not contiguous: a range of one id each.
ON_COMMAND_RANGE(ID_CONFIGURE_EXPENSE_TYPES, ID_CONFIGURE_EXPENSE_TYPES, &CDatabaseDocument::OnConfigureList)
ON_COMMAND_RANGE(ID_CONFIGURE_INCOME_TYPES, ID_CONFIGURE_INCOME_TYPES, &CDatabaseDocument::OnConfigureList)
ON_COMMAND_RANGE(ID_CONFIGURE_VAT_CODES, ID_CONFIGURE_VAT_CODES, &CDatabaseDocument::OnConfigureList)
ON_COMMAND_RANGE(ID_CONFIGURE_VACCINATION_TYPES, ID_CONFIGURE_VACCINATION_TYPES,
                 &CDatabaseDocument::OnConfigureList)
ON_COMMAND_RANGE(ID_CONFIGURE_REGISTERING_BODIES, ID_CONFIGURE_REGISTERING_BODIES,
                 &CDatabaseDocument::OnConfigureList)
ON_COMMAND_RANGE(ID_CONFIGURE_CONTACT_TITLES, ID_CONFIGURE_CONTACT_TITLES,
                 &CDatabaseDocument::OnConfigureList)
ON_COMMAND_RANGE(ID_CONFIGURE_CLASS_PLACINGS, ID_CONFIGURE_CLASS_PLACINGS,
                 &CDatabaseDocument::OnConfigureList)
ON_COMMAND_RANGE(ID_CONFIGURE_CLASS_TYPES, ID_CONFIGURE_CLASS_TYPES, &CDatabaseDocument::OnConfigureList)
ON_COMMAND_RANGE(ID_CONFIGURE_KINDS_OF_SHOW, ID_CONFIGURE_KINDS_OF_SHOW, &CDatabaseDocument::OnConfigureList)
ON_COMMAND_RANGE(ID_CONFIGURE_SHOW_STATUSES, ID_CONFIGURE_SHOW_STATUSES, &CDatabaseDocument::OnConfigureList)
ON_COMMAND_RANGE(ID_CONFIGURE_DECODING_FORMATS, ID_CONFIGURE_DECODING_FORMATS,
                 &CDatabaseDocument::OnConfigureList)
ON_COMMAND_RANGE(ID_CONFIGURE_PHONE_FORMATS, ID_CONFIGURE_PHONE_FORMATS, &CDatabaseDocument::OnConfigureList)
ON_COMMAND_RANGE(ID_CONFIGURE_ADDRESS_FORMATS, ID_CONFIGURE_ADDRESS_FORMATS,
                 &CDatabaseDocument::OnConfigureList)
ON_COMMAND_RANGE(ID_CONFIGURE_TITLE_HIGHLIGHT_STYLES, ID_CONFIGURE_TITLE_HIGHLIGHT_STYLES,
                 &CDatabaseDocument::OnConfigureList)
ON_COMMAND_RANGE(ID_CONFIGURE_TEXT_STYLES, ID_CONFIGURE_TEXT_STYLES, &CDatabaseDocument::OnConfigureList)
ON_COMMAND(ID_RECENT_EMAIL_ADDRESSES, &CDatabaseDocument::ChooseContactToMail)
ON_COMMAND(ID_RECENT_EMAIL_MENU, &CDatabaseDocument::ShowRecentEmailMenu)
ON_COMMAND(ID_RECENT_WEB_SITES, &CDatabaseDocument::ChooseContactWebSite)
ON_COMMAND(ID_RECENT_WEB_SITE_MENU, &CDatabaseDocument::ShowRecentWebSiteMenu)
ON_UPDATE_COMMAND_UI(ID_RECENT_EMAIL_ADDRESSES, &CDatabaseDocument::OnUpdateRecentEmail)
ON_UPDATE_COMMAND_UI(ID_RECENT_EMAIL_MENU, &CDatabaseDocument::OnUpdateRecentEmail)
ON_UPDATE_COMMAND_UI(ID_RECENT_WEB_SITES, &CDatabaseDocument::OnUpdateRecentWebSite)
ON_UPDATE_COMMAND_UI(ID_RECENT_WEB_SITE_MENU, &CDatabaseDocument::OnUpdateRecentWebSite)
END_MESSAGE_MAP()

namespace {

constexpr const char* kSpeciesWord = "ravo";
// The first header formats that store the two kept bytes and the own terminology.
constexpr WORD kFormatWithHeaderBytes = 2;
constexpr WORD kFormatWithOwnTerminology = 4;
constexpr int kSubCodeHeaderTag = 1;
constexpr int kSubCodeHeaderFormat = 1;
constexpr int kSubCodeSpecies = 2;
constexpr int kSubCodeBuild = 1;
constexpr LONGLONG kSecondsPerMinute = 60;

BOOL g_bAutosaving = FALSE;

CDatabaseDocument::SampleDataQuestion& InstalledSampleDataQuestion()
{
    static CDatabaseDocument::SampleDataQuestion question;
    return question;
}

CDatabaseDocument::SampleDataMaker& InstalledSampleDataMaker()
{
    static CDatabaseDocument::SampleDataMaker maker;
    return maker;
}

CDatabaseDocument::PreparationStep& InstalledLookupDatabasesStep()
{
    static CDatabaseDocument::PreparationStep step;
    return step;
}

CDatabaseDocument::PreparationStep& InstalledGeneticsStep()
{
    static CDatabaseDocument::PreparationStep step;
    return step;
}

// The progress window of opening and saving: the busy picture, its animation and no bar.
constexpr UINT kDatabaseAnimation = 1505;
constexpr UINT kDatabaseProgressFlags = ProgressIcon;
// Opening shows a bar as well: a large database takes seconds to read.
constexpr UINT kOpeningProgressFlags = ProgressIcon | ProgressBar;
// How often the opening window lets the program repaint while the file is read.
constexpr LONGLONG kOpeningPumpMilliseconds = 50;

LONGLONG SteadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
// The opening window takes half the work area's width, within these bounds, so that a long file name
// fits on a small screen without the window spreading over a wide one.
constexpr int kOpeningWidthMin = 500;
constexpr int kOpeningWidthMax = 600;

int OpeningProgressWidth()
{
    return std::clamp(GetUiServices().GetWorkAreaWidth() / 2, kOpeningWidthMin, kOpeningWidthMax);
}

// Shown for as long as it lives; nothing when the user interface makes no progress windows. A width
// below 1 leaves the window its usual one.
std::unique_ptr<CProgressDisplay> ShowDatabaseProgress(const CString& message, int width,
                                                       UINT flags = kDatabaseProgressFlags)
{
    std::unique_ptr<CProgressDisplay> window = CreateBusyProgressDisplay();
    if (!window) return nullptr;
    if (width > 0) window->SetWidth(width);
    if (!window->Show(nullptr, kDatabaseAnimation, nullptr, message, flags)) window.reset();
    return window;
}

// Whether the two paths name one existing file (through links too).
bool IsSameFile(const CString& first, const CString& second)
{
    struct stat a
    {
    }, b{};
    return ::stat(first.ToUtf8().c_str(), &a) == 0 && ::stat(second.ToUtf8().c_str(), &b) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The part of the path after its last slash, backslash or colon.
CString FileNameOfPath(const CString& path)
{
    int start = 0;
    for (int i = 0; i < path.GetLength(); ++i)
        if (path[i] == '/' || path[i] == '\\' || path[i] == ':') start = i + 1;
    return path.Mid(start);
}

// One of the database's texts with the file's name put in.
CString TextNamingFile(UINT id, const CString& path)
{
    CString text;
    text.Format(LoadedString(id), LPCTSTR(FileNameOfPath(path)));
    return text;
}

// Why the database may not be saved over the file at path (open in another copy of the program,
// no lock to be had, or marked read-only), or the empty text, with the file's lock taken into lock.
CString CheckDatabaseWritable(const CString& path, CFileLock& lock)
{
    const CString refusal = TakeDatabaseLock(path, lock);
    if (!refusal.IsEmpty()) return refusal;
    const CString file = ResolveLinkedPath(path);
    struct stat info;
    if (::stat(file.ToUtf8().c_str(), &info) == 0 && GetReplacementRefusal(file) != 0)
        return TextNamingFile(IDS_DB_READ_ONLY, path);
    return CString();
}

} // namespace

CDatabaseDocument::PreparationStep CDatabaseDocument::SetLookupDatabasesStep(PreparationStep step)
{
    return std::exchange(InstalledLookupDatabasesStep(), std::move(step));
}

CDatabaseDocument::PreparationStep CDatabaseDocument::SetGeneticsStep(PreparationStep step)
{
    return std::exchange(InstalledGeneticsStep(), std::move(step));
}

void CDatabaseDocument::RunPreparationSteps()
{
    if (InstalledLookupDatabasesStep()) InstalledLookupDatabasesStep()();
    if (InstalledGeneticsStep()) InstalledGeneticsStep()();
}

CDatabaseDocument::CDatabaseDocument()
{
    m_nFormat0CollectionCount = kFormat0DatabaseNamedListCount;
    AddDatabaseNamedLists(*this);
    m_pSettings = std::make_unique<CDatabaseSettings>();
    GetRegisterTable().SetIndexPositions(m_pSettings.get());
    m_previousRescue = SetFatalErrorRescue([this] { OfferRescueSave(); });
}

CDatabaseDocument::~CDatabaseDocument()
{
    SetFatalErrorRescue(std::move(m_previousRescue));
}

void CDatabaseDocument::RemindOfBackup(const CPartialDate& today)
{
    auto* settings = static_cast<CDatabaseSettings*>(m_pSettings.get());
    if (!StepBackupReminder(settings->m_nDateLastBackup, today)) return;
    // Under its registered name, so that the user can switch it off here and bring it back in Configure
    // Message Prompts.
    UserShowPromptedInfo("BackupReminder", LoadedString(IDS_DB_BACKUP_REMINDER));
}

void CDatabaseDocument::DeleteContents()
{
    CRegistersDocument::DeleteContents();
    m_bAutosaveArmed = FALSE;
    m_bAutosaved = FALSE;
    m_accountsConfig.Reset();
    m_bOwnTerminology = FALSE;
    m_ownTerminology.RemoveAll();
}

void CDatabaseDocument::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreHeader(ar);
        CRegistersDocument::Serialize(ar);
        return;
    }
    DeleteContents();
    try {
        LoadHeader(ar);
    } catch (...) {
        DeleteContents();
        throw;
    }
    CRegistersDocument::Serialize(ar);
    const CFile* pFile = ar.GetFile();
    ConvertAfterLoad(pFile ? pFile->GetFileName() : CString());
}

void CDatabaseDocument::StoreHeader(CArchive& ar)
{
    ar.m_bNewFormat = TRUE;
    ar << kHeaderTag << kHeaderFormat << CString(kSpeciesWord) << kWriterBuild;
    m_accountsConfig.Serialize(ar);
    ar << m_nHeaderByteA << m_nHeaderByteB << BYTE(m_bOwnTerminology ? 1 : 0);
    if (m_bOwnTerminology) m_ownTerminology.Serialize(ar);
}

void CDatabaseDocument::LoadHeader(CArchive& ar)
{
    WORD tag = 0, format = 0;
    ar >> tag;
    if (tag != kHeaderTag) ThrowFileFormatError(IDS_FILE_APPNAME_DOCUMENT_EXPECTED, kSubCodeHeaderTag);
    ar >> format;
    if (format > kHeaderFormat)
        ThrowFileFormatError(IDS_FILE_UNSUPPORTED_APPNAME_DOCUMENT_FORMAT, kSubCodeHeaderFormat);
    ar.m_bNewFormat = format >= kFormatWithHeaderBytes;
    CString species;
    ar >> species;
    if (species != kSpeciesWord)
        ThrowFileFormatError(IDS_FILE_UNSUPPORTED_APPNAME_DOCUMENT_FORMAT, kSubCodeSpecies);
    DWORD build = kFormat0Build;
    if (format != 0) ar >> build;
    if (build > kWriterBuild) ThrowFileFormatError(IDS_FILE_LATER_VERSION, kSubCodeBuild);
    m_accountsConfig.Serialize(ar);
    m_nHeaderByteA = m_nHeaderByteB = 0;
    if (format >= kFormatWithHeaderBytes) ar >> m_nHeaderByteA >> m_nHeaderByteB;
    if (format >= kFormatWithOwnTerminology) {
        BYTE own = 0;
        ar >> own;
        m_bOwnTerminology = own != 0;
        if (m_bOwnTerminology) m_ownTerminology.Serialize(ar);
    }
    m_nLoadedFormat = format;
    m_nLoadedBuild = build;
}

BOOL CDatabaseDocument::OnSaveDocument(LPCTSTR path)
{
    if (!path || !*path) return FALSE;
    CFileLock lock;
    CString refusal = CheckDatabaseFileName(path);
    if (refusal.IsEmpty()) refusal = CheckDatabaseWritable(path, lock);
    if (!refusal.IsEmpty()) {
        ShowWarningText(refusal);
        return FALSE;
    }
    if (!WriteDatabaseFile(path, BackupCount, m_bAutosaved)) return FALSE;
    m_lock = std::move(lock);
    SetModifiedFlag(FALSE);
    if (!m_bAutosaved && BackupCount > 0) TellOfNoVersions(path);
    if (g_bAutosaving) m_bAutosaved = TRUE;
    CPartialDate today;
    today.SetToday();
    RemindOfBackup(today);
    return TRUE;
}

BOOL CDatabaseDocument::WriteDatabaseFile(LPCTSTR path, int versions, BOOL replaceOnly)
{
    // Records that an error left half-changed are never written, under any name.
    if (!m_strUnsoundReason.IsEmpty()) {
        CString refusal;
        refusal.Format(LoadedString(IDS_DB_UNSOUND_NOT_SAVED), LPCTSTR(m_strUnsoundReason));
        ShowWarningText(refusal);
        return FALSE;
    }
    std::unique_ptr<CProgressDisplay> progress = ShowDatabaseProgress(LoadedString(IDS_DB_SAVING), 0);
    EFileSaved saved = EFileSaved::durable;
    CDatabaseSaveLeftovers leftovers;
    try {
        saved = SaveDatabaseFile(
            path, versions, replaceOnly,
            [this](CFile& file) {
                CArchive ar(&file, CArchive::store, kArchiveBufferSize);
                ar.m_pDocument = this;
                Serialize(ar);
                ar.Close();
            },
            &leftovers);
    } catch (CException& e) {
        progress.reset();
        ReportSaveLoadException(path, &e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        return FALSE;
    }
    progress.reset();
    if (saved == EFileSaved::notFlushable) ShowWarningText(LoadedString(IDS_DB_NOT_FLUSHED));
    for (const CString& text : DescribeSaveLeftovers(path, leftovers))
        ShowWarningText(text);
    return TRUE;
}

void CDatabaseDocument::TellOfNoVersions(LPCTSTR path)
{
    const CString text = GetNoVersionsText(path);
    if (text.IsEmpty() || m_strToldNoVersions == path) return;
    m_strToldNoVersions = path;
    GetUiServices().ShowMessage(text, kMessageBoxInformation, 0);
}

void CDatabaseDocument::OfferRescueSave()
{
    // A half-done state is not offered for saving under any name.
    if (!m_strUnsoundReason.IsEmpty()) return;
    if (!IsModified() || !UserAskYesNo(LoadedString(IDS_DB_RESCUE_QUESTION), EAnswer::yes)) return;
    const CString title = LoadedString(IDS_DB_RESCUE_TITLE);
    CString path = GetTitle();
    while (AskSavePath(title, path)) {
        CString refusal = CheckDatabaseFileName(path);
        if (refusal.IsEmpty() && !GetPathName().IsEmpty() && IsSameFile(path, GetPathName()))
            refusal = LoadedString(IDS_DB_RESCUE_OWN_FILE);
        if (!refusal.IsEmpty()) {
            ShowWarningText(refusal);
            continue;
        }
        // No versions: the name is new, and whatever stood there was chosen to be replaced.
        if (WriteDatabaseFile(path, 0, TRUE)) return;
    }
}

BOOL CDatabaseDocument::OnNewDocument()
{
    SaveSettings();
    m_lock.Release();
    RunPreparationSteps();
    const BOOL result = CRegistersDocument::OnNewDocument();
    const BOOL sampleData = InstalledSampleDataQuestion() && InstalledSampleDataQuestion()();
    SetModifiedFlag(FALSE);
    ResetSettings();
    if (sampleData) {
        if (InstalledSampleDataMaker())
            InstalledSampleDataMaker()(*this);
        else
            CreateSampleData(ThisYear());
    }
    RestartAutosave();
    ClearNavigationHistory();
    RestoreViews();
    return result;
}

namespace {
CDatabaseDocument::COwnContactsKeeper g_ownContactsKeeper = nullptr;
} // namespace

void CDatabaseDocument::SetOwnContactsKeeper(COwnContactsKeeper keeper)
{
    g_ownContactsKeeper = keeper;
}

void CDatabaseDocument::KeepOwnContacts()
{
    if (g_ownContactsKeeper) g_ownContactsKeeper(*this);
}

BOOL CDatabaseDocument::OnOpenDocument(LPCTSTR path)
{
    CFileLock lock;
    const CString refusal = IsSecondary() ? CString() : TakeDatabaseLock(path, lock);
    if (!refusal.IsEmpty()) {
        ShowWarningText(refusal);
        return FALSE;
    }
    SaveSettings();
    std::unique_ptr<CProgressDisplay> progress;
    if (!IsSecondary()) {
        RunPreparationSteps();
        // Loaded raw and formatted before the terms are substituted: the name is the user's.
        char format[256];
        LoadStringRaw(IDS_DB_OPENING, format, int(sizeof format));
        CString message;
        message.Format(format, LPCTSTR(" " + FileNameOfPath(path)));
        progress = ShowDatabaseProgress(message, OpeningProgressWidth(), kOpeningProgressFlags);
        // The window is drawn before the reading starts, over a main window already shown.
        if (progress) progress->PumpMessages();
    }
    m_pOpeningProgress = progress.get();
    m_nLastOpeningPump = SteadyMilliseconds();
    const BOOL opened = CRegistersDocument::OnOpenDocument(path);
    m_pOpeningProgress = nullptr;
    progress.reset();
    if (!IsSecondary()) {
        if (opened) {
            // A crash in the middle of a save leaves kept versions where only the next save would find
            // them; a breeder looks for them after a crash, so they are put in their places now. Only
            // now: a rotation is judged by the file at the name, and one that is not the database (a
            // copy back that stopped half-way, another kind of file) would be taken for its
            // replacement. An open that fails leaves everything beside the name as it was.
            if (lock.IsHeld())
                for (const CString& text : PutRightInterruptedSaves(path))
                    ShowWarningText(text);
            m_lock = std::move(lock);
            LoadSettings(path);
            KeepOwnContacts();
        } else {
            // The contents are gone: an empty database that kept the old name could be saved over it.
            m_lock.Release();
            m_strPathName.Empty();
            SetTitle(CString());
            ResetSettings();
        }
        ClearNavigationHistory();
        RestoreViews();
    }
    RestartAutosave();
    if (opened && !IsSecondary() && m_bOwnTerminology) OfferDatabaseTerminology(m_ownTerminology);
    return opened;
}

void CDatabaseDocument::OnReadProgress(int position, int total)
{
    if (!m_pOpeningProgress) return;
    const LONGLONG now = SteadyMilliseconds();
    if (now - m_nLastOpeningPump < kOpeningPumpMilliseconds) return;
    m_nLastOpeningPump = now;
    // Moving the bar lets the program repaint.
    m_pOpeningProgress->SetRange(position, total);
}

void CDatabaseDocument::OnCloseDocument()
{
    SaveSettings();
    CRegistersDocument::OnCloseDocument();
    m_lock.Release();
}

void CDatabaseDocument::GetRegisteringBodyNames(CStringArray& names) const
{
    names.RemoveAll();
    if (GetItemTypeCount() <= kRegisteringBodiesList) return;
    const auto* collection = dynamic_cast<const CNamedListCollection*>(GetItemType(kRegisteringBodiesList));
    if (!collection) return;
    const CNamedStringMap& items = collection->GetList().m_items;
    for (POSITION pos = items.GetStartPosition(); pos;) {
        CString name, text;
        items.GetNextAssoc(pos, name, text);
        names.Add(name);
    }
    SortStringArray(&names, FALSE);
}

void CDatabaseDocument::RestartAutosave()
{
    m_bAutosaveArmed = FALSE;
    m_nNextAutosave = GetCurrentSecond() + AutoSaveMinutes * kSecondsPerMinute;
    m_bAutosaved = FALSE;
}

CDatabaseDocument::SampleDataQuestion CDatabaseDocument::SetSampleDataQuestion(SampleDataQuestion question)
{
    SampleDataQuestion previous = std::move(InstalledSampleDataQuestion());
    InstalledSampleDataQuestion() = std::move(question);
    return previous;
}

CDatabaseDocument::SampleDataMaker CDatabaseDocument::SetSampleDataMaker(SampleDataMaker maker)
{
    SampleDataMaker previous = std::move(InstalledSampleDataMaker());
    InstalledSampleDataMaker() = std::move(maker);
    return previous;
}

BOOL CDatabaseDocument::IsAutosaving()
{
    return g_bAutosaving;
}

LONGLONG CDatabaseDocument::GetCurrentSecond() const
{
    return LONGLONG(std::time(nullptr));
}

BOOL CDatabaseDocument::OnIdleStep(LONG idleCount)
{
    BOOL more = CRegistersDocument::OnIdleStep(idleCount);
    const LONGLONG now = GetCurrentSecond();
    if (IsModified() && AutoSaveMinutes > 0) {
        if (!m_bAutosaveArmed) {
            m_nNextAutosave = now + AutoSaveMinutes * kSecondsPerMinute;
            m_bAutosaveArmed = TRUE;
        } else if (now > m_nNextAutosave) {
            // Routed as the main window routes it, so that the save runs before the step goes on.
            OnCmdMsg(ID_DATABASE_AUTOSAVE, CN_COMMAND, nullptr, nullptr);
            m_nNextAutosave = now + AutoSaveMinutes * kSecondsPerMinute;
            SetModifiedFlag(TRUE);
        }
        more = TRUE;
    }
    if (StepBackgroundCheck()) more = TRUE;
    return more;
}

void CDatabaseDocument::OnUpdateAlwaysDisabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void CDatabaseDocument::OnUpdateConfigureTerminology(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetTerminologyLists().m_names.GetSize() > 0);
}

void CDatabaseDocument::OnFileSave()
{
    DoFileSave();
}

void CDatabaseDocument::OnAutosave()
{
    // A half-done state was refused and told of when it arose; a save the user asks for tells it again,
    // but the autosave's timer would repeat the refusal every few minutes.
    if (!m_strUnsoundReason.IsEmpty()) return;
    // Cleared on every way out, the save's exceptions included.
    struct CAutosavingFlag
    {
        CAutosavingFlag() { g_bAutosaving = TRUE; }
        ~CAutosavingFlag() { g_bAutosaving = FALSE; }
    } autosaving;
    DoFileSave();
}

CString CDatabaseDocument::GetSavePromptTitle() const
{
    return g_bAutosaving ? LoadedString(IDS_DB_AUTOSAVE_AS) : CRegistersDocument::GetSavePromptTitle();
}

void CDatabaseDocument::OnViewRestore()
{
    const auto* settings = dynamic_cast<const CDatabaseSettings*>(GetSettings());
    const int remembered =
        int(settings ? settings->m_nLastRecordType : CDatabaseSettings::kDefaultRecordType);
    CRecordPlaceHost* host = GetRecordPlaceHost();
    if (!host || !host->RestoreRecordViews(remembered)) return;
    NotifyViews(nullptr, 0);
}

void CDatabaseDocument::RestoreViews()
{
    NotifyViews(nullptr);
    if (!GetViews().empty()) GetViews().front()->PostCommand(ID_VIEW_RESTORE);
}
