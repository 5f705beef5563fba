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
    m_nDateLastBackup = 0;
    m_recentEmailAddresses = CRecentList();
    m_recentWebSites = CRecentList();
}

void CDatabaseSettings::Exchange(const CRegistryKey& key, BOOL load)
{
    CDocSettings::Exchange(key, load);
    if (!load) {
        key.WriteDword("DateLastBackup", m_nDateLastBackup);
        key.WriteText(kRecentEmailName, m_recentEmailAddresses.ToText());
        key.WriteText(kRecentWebSitesName, m_recentWebSites.ToText());
        return;
    }
    ReadRecentList(key, kRecentEmailName, m_recentEmailAddresses);
    ReadRecentList(key, kRecentWebSitesName, m_recentWebSites);
    // A missing value keeps what the settings held.
    DWORD date = 0;
    if (key.ReadDword("DateLastBackup", date)) m_nDateLastBackup = date;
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
