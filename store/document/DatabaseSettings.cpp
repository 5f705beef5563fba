#include "store/document/DatabaseSettings.h"

#include "persist/RegistryKey.h"

IMPLEMENT_DYNAMIC(CDatabaseSettings, CDocSettings)

namespace {

// The reminder comes when the last backup is more than this many days old...
constexpr int kBackupReminderDays = 8;
// ...and comes back after this many days.
constexpr int kBackupReminderRepeatDays = 2;

CPartialDate DateOfNumber(DWORD number)
{
    return CPartialDate(int(number / 10000), int(number / 100 % 100), int(number % 100));
}

DWORD NumberOfDate(const CPartialDate& date)
{
    return DWORD(date.m_nYear * 10000 + date.m_nMonth * 100 + date.m_nDay);
}

constexpr char kLastRecordTypeName[] = "MRU_Reg";

// In the order of RecentText.
constexpr const char* kRecentTextNames[int(RecentText::Count)] = {
    "MRUPrintedInvoice", "MRUPrintedReceipt",   "MRUPrintedPedigree",     "MRUPrintedSaleAgreement",
    "MRUTextPedMask",    "MRUCorvaneData",      "MRUImportVRELOptions",   "MRUExportRUROData",
    "MRUImportRUROData", "MRUImportCP4Options", "MRUImportGedcomOptions", "MRUImportTextPedigreeOptions",
};

constexpr char kRecentEmailName[] = "MRUEmailAddressesNew";
constexpr char kRecentWebSitesName[] = "MRUWebSitesNew";

// A missing or unreadable list leaves a new, empty one.
void ReadRecentList(const CRegistryKey& key, LPCTSTR name, CRecentList& list)
{
    CString text;
    list = CRecentList();
    if (key.ReadText(name, text) && !list.FromText(text)) list = CRecentList();
}

} // namespace

void CDatabaseSettings::Reset()
{
    CDocSettings::Reset();
    m_nLastRecordType = kDefaultRecordType;
    m_nDateLastBackup = 0;
    m_recentEmailAddresses = CRecentList();
    m_recentWebSites = CRecentList();
    for (CString& text : m_recentTexts)
        text.Empty();
}

void CDatabaseSettings::Exchange(const CRegistryKey& key, BOOL load)
{
    CDocSettings::Exchange(key, load);
    if (!load) {
        key.WriteDword(kLastRecordTypeName, m_nLastRecordType);
        key.WriteText(kRecentEmailName, m_recentEmailAddresses.ToText());
        key.WriteText(kRecentWebSitesName, m_recentWebSites.ToText());
        key.WriteDword("DateLastBackup", m_nDateLastBackup);
        for (int i = 0; i < int(RecentText::Count); ++i)
            key.WriteText(kRecentTextNames[i], m_recentTexts[i]);
        return;
    }
    // The settings file is outside the database: a number that names no record type is not trusted.
    DWORD type = kDefaultRecordType;
    if (!key.ReadDword(kLastRecordTypeName, type) || type > kLastRecordType) type = kDefaultRecordType;
    m_nLastRecordType = type;
    ReadRecentList(key, kRecentEmailName, m_recentEmailAddresses);
    ReadRecentList(key, kRecentWebSitesName, m_recentWebSites);
    // A database without a date of its own has never been backed up: the date of the database open
    // before is not its, and a save would write it as its own.
    if (!key.ReadDword("DateLastBackup", m_nDateLastBackup)) m_nDateLastBackup = 0;
    for (int i = 0; i < int(RecentText::Count); ++i)
        if (!key.ReadText(kRecentTextNames[i], m_recentTexts[i])) m_recentTexts[i].Empty();
}

BOOL StepBackupReminder(DWORD& dateLastBackup, const CPartialDate& today)
{
    CPartialDate last = DateOfNumber(dateLastBackup);
    if (last.IsEmpty()) {
        dateLastBackup = NumberOfDate(today);
        return FALSE;
    }
    CPartialDate due = last;
    due.AddDays(kBackupReminderDays);
    if (due.Compare(today) >= 0) return FALSE;
    last.AddDays(kBackupReminderRepeatDays);
    dateLastBackup = NumberOfDate(last);
    return TRUE;
}
