#pragma once
// CDatabaseDocument: the open database. Its file is the document header (the species word, the
// writer's build, the accounting configuration, two kept bytes and the database's own
// terminology) followed by the registers document; it is written through a temporary file with
// rotated previous versions, so a failed save never touches the database file.

#include "persist/AccountsConfig.h"
#include "persist/FatalErrorRescue.h"
#include "platform/base/FileLock.h"
#include "store/document/RegistersDocument.h"
#include "text/NamedStringMap.h"

#include <functional>

class CPartialDate;
class CProgressDisplay;
class CRecordPosition;
class CRecentList;

class CDatabaseDocument : public CRegistersDocument
{
    DECLARE_DYNAMIC(CDatabaseDocument)
public:
    static constexpr WORD kHeaderTag = 0xFD13;
    static constexpr WORD kHeaderFormat = 11;
    static constexpr DWORD kWriterBuild = 465;
    // What a header of format 0, which stores no build, counts as.
    static constexpr DWORD kFormat0Build = 302;
    // The register of the contacts.
    static constexpr int kContactRegister = 0;
    // The register of the animals.
    static constexpr int kAnimalRegister = 1;

    CDatabaseDocument();
    // Gives back the fatal-error rescue that was installed before this database.
    ~CDatabaseDocument() override;

    // The header, then the registers document. A failed read leaves the document emptied and
    // passes the exception on.
    void Serialize(CArchive& ar) override;
    void DeleteContents() override;

    // Database > New: the settings of the database being left are saved, the base makes the new
    // database, the user is asked whether it should get sample data (the sample-data question), the
    // settings are reset, the sample data added when wanted, and the autosave deadline starts anew.
    // Declining the question does not cancel New.
    BOOL OnNewDocument() override;
    // Database > Open: a database open in another copy of the program is refused first, leaving the
    // database that is open as it was. Then the settings of the database being left are saved, the
    // base reads the file; a database that opened gets the settings kept for its path and holds its
    // lock while it is open, a failed one reset settings and is left empty without a name, so that
    // nothing can be saved over the file it failed to read. The autosave deadline starts anew, and
    // the database's own terminology, when it carries one, is offered to the user last. A secondary
    // document only reads, and takes no lock.
    BOOL OnOpenDocument(LPCTSTR path) override;
    // While the file is read: the opening window's bar moves and the program repaints, a few times a
    // second, so that a large database shows how far it has come.
    void OnReadProgress(int position, int total) override;
    // Saves the settings under the current path before the database closes, and gives up its lock.
    void OnCloseDocument() override;

    // Whether a new database should get sample data; the user interface installs the question.
    // With none, a new database stays empty. Returns the previous question.
    using SampleDataQuestion = std::function<BOOL()>;
    static SampleDataQuestion SetSampleDataQuestion(SampleDataQuestion question);
    // Adds the sample data to a new database in place of CreateSampleData; for tests and for makers
    // that add more. Returns the previous one.
    using SampleDataMaker = std::function<void(CDatabaseDocument&)>;
    static SampleDataMaker SetSampleDataMaker(SampleDataMaker maker);
    // The sample records of a new database, when no maker is installed: the substitution values
    // (SampleValues.h) from this year, the sample contacts of the user's region (SampleContacts.h) and
    // the breeds and titles of the lookup databases, then every register's type adds its samples from
    // them, all in one bulk update; last a note names the standard breeds and titles the samples added.
    void CreateSampleData(int year);
    // The sample breeds and titles: the lookup databases add their names and values to the map
    // (AddSampleValues), each standard entry they had to add for the samples noted in `added`. Installed
    // at start-up by the lookup databases; until then the samples name breeds and titles by their keys.
    // Returns the previous one.
    using SampleLookupValues = std::function<void(CNamedStringMap& values, CStringArray& added)>;
    static SampleLookupValues SetSampleLookupValues(SampleLookupValues source);
    // The contact (register 0) whose Title, Forenames and Surname equal the three texts, an empty text
    // asking for an empty field, found through the index "s-c-unique", or "d-uniq" during a bulk update
    // (which is kept up to date as records are added); 1,048,576 when there is none or no such index.
    int FindContactByName(LPCTSTR title, LPCTSTR forenames, LPCTSTR surname);

    // What New and Open need ready before a database is made or read: the breeds and animal-titles
    // databases open and the genetics configuration loaded. Installed at start-up by those
    // subsystems; each returns the step it replaces.
    using PreparationStep = std::function<void()>;
    static PreparationStep SetLookupDatabasesStep(PreparationStep step);
    static PreparationStep SetGeneticsStep(PreparationStep step);

    // Writes the database to path through SaveDatabaseFile. A refused name, a file open in another
    // copy of the program or one marked read-only is shown as a warning; a failed write is reported;
    // either way the database file is as it was and the modified flag stays. A save whose folder
    // could not be flushed says so and counts as saved. The database then holds the lock of the file
    // it was saved to. An autosaved database replaces its file without rotating the versions.
    BOOL OnSaveDocument(LPCTSTR path) override;
    // The lock of the database's file, held from a successful open or save until New, another Open or
    // the close.
    const CFileLock& GetFileLock() const { return m_lock; }

    // The base step, then autosave: a modified database with "AutoSaveMinutes" above 0 is armed at
    // its first idle step and saved through the autosave command at the first step after the
    // deadline, then re-armed and left modified, so that the user is still asked to save it. Then
    // one step of the background index check.
    BOOL OnIdleStep(LONG idleCount) override;
    // The address field formats for "AddressFormat" (371), the phone field formats for "PhoneFormat",
    // "FaxFormat" and "MobileFormat" (372 to 374); none for any other field.
    CNamedItemType* GetFieldFormats(int fieldId) override;
    // One step of the background check of every index of every register, in register order; it
    // waits while the update lock is held or a bulk update runs. An index found wrong starts the
    // automatic check and repair, after which the check starts again. TRUE while registers remain.
    BOOL StepBackgroundCheck();
    // The start-up switch "disablecheck" turns the background check off for the whole run.
    static void SetBackgroundCheckDisabled(BOOL disabled);
    // Brings the user's own contacts in step with the names the user goes by, after an open and after
    // the preferences changed; the contacts install it at start-up.
    using COwnContactsKeeper = void (*)(CRegistersDocument& doc);
    static void SetOwnContactsKeeper(COwnContactsKeeper keeper);
    void KeepOwnContacts();
    BOOL IsAutosaveArmed() const { return m_bAutosaveArmed; }
    // When the next autosave falls due, in calendar seconds.
    LONGLONG GetNextAutosave() const { return m_nNextAutosave; }

    // Database > Save (ID_FILE_SAVE): the framework's save under the database's path, asking for one
    // when it has none.
    void OnFileSave();
    // Autosave (ID_DATABASE_AUTOSAVE), which the idle step sends when autosave is due: the same save,
    // with the autosaving flag set while it runs, so that the prompt for a path says so and a save
    // that succeeds marks the database autosaved.
    void OnAutosave();
    // TRUE while the autosave command runs: a save then marks the database autosaved.
    static BOOL IsAutosaving();

    // The names of the registering bodies, sorted without regard to case; none when the document
    // was made without its named lists.
    void GetRegisteringBodyNames(CStringArray& names) const;

    CAccountsConfig& GetAccountsConfig() { return m_accountsConfig; }
    // What Accounts set-up closed with OK: a configuration that differs (the flags as truth values,
    // the number and the VAT number exactly) is taken, marks the database modified and tells the
    // views; TRUE then. An equal one changes nothing.
    BOOL ApplyAccountsConfig(const CAccountsConfig& edited);
    // Configure > Accounts > Setup through the installed dialog (DatabaseConfigure.h), then
    // ApplyAccountsConfig on what it closed with OK.
    void OnConfigureAccounts();
    // Configure > Terminology through the installed editor (DatabaseConfigure.h): OK with "Save with
    // database" ticked, or with the box changed, sets the database's own terminology flag from it
    // and marks the database modified.
    void OnConfigureTerminology();
    // Terminology is offered while there are terms the user may change.
    void OnUpdateConfigureTerminology(CCmdUI* pCmdUI);
    // Configure > a configured list (expense and income types, VAT codes, vaccination types, registering
    // bodies, contact titles, the show record lists, text pedigree decoding formats, phone and address
    // field formats): its Configure dialog through the installed configurer (DatabaseConfigure.h). The
    // field formats, while "MaskFieldsEnabled" is clear, show a warning instead and open nothing.
    void OnConfigureList(UINT id);
    // Configure > Breeds and Configure > Animal Titles: the lookup database's list editor through the
    // installed configurer (DatabaseConfigure.h). The editor saves its own database; the document is
    // not changed.
    void OnConfigureLookupList(UINT id);
    // Configure > Genetics: the Genetics Configuration dialog through the installed configurer
    // (DatabaseConfigure.h); the views are told afterwards, whatever it ended with.
    void OnConfigureGenetics();
    // Configure > Preferences through the installed sheet (DatabaseConfigure.h); OK tells the views.
    void OnConfigurePreferences();
    // A change of the names the user goes by (the preference "OwnNames"), made by `change`: after it,
    // which answers TRUE when it changed them, the own contacts follow the names and the views are told.
    BOOL ChangeOwnNames(const std::function<BOOL()>& change);
    // Disables the command whatever the command filters say (the import of second-version databases).
    void OnUpdateAlwaysDisabled(CCmdUI* pCmdUI);
    // Database > Import: the command's import dialog through the installed runner (DatabaseTransfers.h);
    // disabled without one.
    void OnImport(UINT id);
    void OnUpdateImport(CCmdUI* pCmdUI);
    // Database > Export > Web Database and XML: the animal record list comes to the front and the
    // command's export dialog (DatabaseTransfers.h) is given its active index and current record.
    // Disabled without a current animal or without a dialog.
    void OnExport(UINT id);
    void OnUpdateExport(CCmdUI* pCmdUI);
    // View restore (ID_VIEW_RESTORE), which New and Open post to the first view: the record views
    // show the record type the database was last worked with ("MRU_Reg") and the state kept for each
    // (RecordPlaceHost.h), then the views are told. Nothing happens without record views.
    void OnViewRestore();
    // Debug > Assert Document Valid: offered while the debug menu shows, and does nothing; the
    // background check is what checks the database.
    void OnAssertValid() {}
    // The text of a document-wide field of a designed form: "VATNumber" is the accounting
    // configuration's VAT number, any other name one of the fields every document shares
    // (DocumentWideFields.h); no name gives the empty text.
    CString ResolveFormField(LPCTSTR name, const CStringArray& arguments, int flags) const;
    // The two header bytes that are kept and written back as read.
    BYTE m_nHeaderByteA = 0;
    BYTE m_nHeaderByteB = 0;
    BOOL m_bOwnTerminology = FALSE;
    CNamedStringMap m_ownTerminology;
    // Set by an autosave; until New or Open clears it, saves replace the file without rotation.
    BOOL m_bAutosaved = FALSE;
    // The header's format and writer build of the file read last.
    WORD GetLoadedFormat() const { return m_nLoadedFormat; }
    DWORD GetLoadedBuild() const { return m_nLoadedBuild; }

    // The fatal-error rescue this database installs: a modified database asks whether it should be
    // saved under a new name before the program ends, and asks for that name until the user gives
    // one the database can be written under or cancels. Its own file is never written: what is in
    // memory may be what broke. Nothing is offered for records an error left half-changed.
    void OfferRescueSave();

    // After a save: shows the backup reminder when the last backup is more than a week before
    // today, and keeps the date of the last backup up to date in the settings.
    void RemindOfBackup(const CPartialDate& today);

    // A contact's address has been used: its entry (see RecentContacts.h) goes to the front of the
    // recent e-mail addresses or web sites, without marking the database modified. Each text may be
    // null.
    void AddRecentEmailAddress(LPCTSTR title, LPCTSTR forenames, LPCTSTR surname, LPCTSTR address);
    void AddRecentWebSite(LPCTSTR title, LPCTSTR forenames, LPCTSTR surname, LPCTSTR address);
    CRecentList& GetRecentEmailAddresses();
    CRecentList& GetRecentWebSites();
    // The contact register's index of contacts with an e-mail address (or a web site) lists a record.
    BOOL HasContactsWithEmail();
    BOOL HasContactsWithWebSite();
    // Recently Used Email Addresses (33205): dialog 608 over the contacts with an e-mail address, the
    // most recent one chosen first; the contact picked gets a new mail message (RecentContactCommands.h).
    void ChooseContactToMail();
    // Recently Visited Web Sites (33207): the same with dialog 652 and the contacts' web sites.
    void ChooseContactWebSite();
    // The toolbar arrows of 33205 and 33207 (33206, 33208): a menu of the recent entries with an address
    // below the button, or the dialog when there is none; the entry chosen moves to the front and its
    // address goes to the mail program or the browser.
    void ShowRecentEmailMenu();
    void ShowRecentWebSiteMenu();
    void OnUpdateRecentEmail(CCmdUI* pCmdUI);
    void OnUpdateRecentWebSite(CCmdUI* pCmdUI);

protected:
    // "Autosave <program> Database As" while autosaving, else the framework's title.
    CString GetSavePromptTitle() const override;
    // The calendar time in seconds; tests move it.
    virtual LONGLONG GetCurrentSecond() const;
    // The automatic check and repair that the background check starts on an index found wrong.
    virtual void RunAutomaticRepair();

private:
    // The preferences edited through the editor; after OK the own contacts follow the names and the
    // views are told. TRUE after OK.
    BOOL RunPreferencesEditor(const std::function<BOOL()>& editor);
    // The animal record list's index and current record; FALSE without a current animal.
    BOOL GetCurrentAnimal(CRecordPosition& place);
    void LoadHeader(CArchive& ar);
    // The lookup databases and the genetics configuration, before New and Open.
    void RunPreparationSteps();
    // After a load: what a file of an older program needs (indexes made again, the automatic check
    // and repair, running balances worked out again), each marking the database converted. Declining
    // the index rebuild raises a user exception, so that the open fails quietly.
    void ConvertAfterLoad(const CString& fileName);
    // Every register drops its indexes and makes them again when it is next needed.
    void DiscardAllIndexes();
    // The views show the contents anew; the first view is asked to restore the record-type page and
    // view state kept for the database.
    void RestoreViews();
    // New and Open start the autosave deadline anew and clear the autosaved mark.
    void RestartAutosave();
    void StoreHeader(CArchive& ar);
    // The save road's writing: the file replaced through SaveDatabaseFile with the given number of
    // previous versions; failures reported. FALSE when nothing was written, as for records an error
    // left half-changed (CRegistersDocument::GetUnsoundReason), which are refused with the reason.
    BOOL WriteDatabaseFile(LPCTSTR path, int versions, BOOL replaceOnly);
    // A save that would have kept versions, of a database whose name keeps none: the breeder hears
    // why, and which name would keep them, once.
    void TellOfNoVersions(LPCTSTR path);

    DECLARE_MESSAGE_MAP()

    CAccountsConfig m_accountsConfig;
    FatalErrorRescue m_previousRescue;
    CFileLock m_lock;
    // The database last told that its name keeps no previous versions: told once, not at each save.
    CString m_strToldNoVersions;
    // The opening window while a database is read, and when it last let the program repaint.
    CProgressDisplay* m_pOpeningProgress = nullptr;
    LONGLONG m_nLastOpeningPump = 0;
    WORD m_nLoadedFormat = kHeaderFormat;
    DWORD m_nLoadedBuild = kWriterBuild;
    BOOL m_bAutosaveArmed = FALSE;
    LONGLONG m_nNextAutosave = 0;
};

// The current year of the calendar, for the sample data's years.
int ThisYear();
