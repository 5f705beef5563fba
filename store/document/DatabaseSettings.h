#pragma once
// CDatabaseSettings: the main database's settings, which add to those of every database the date
// of its last backup, read by the backup reminder of the save road and set by the backup command,
// and the contacts last mailed and visited.

#include "persist/RecentList.h"
#include "store/document/DocSettings.h"
#include "values/PartialDate.h"

class CDatabaseSettings : public CDocSettings
{
    DECLARE_DYNAMIC(CDatabaseSettings)
public:
    void Reset() override;
    void Exchange(const CRegistryKey& key, BOOL load) override;

    // "DateLastBackup": year × 10000 + month × 100 + day; 0 for none.
    DWORD m_nDateLastBackup = 0;
    // "MRUEmailAddressesNew" and "MRUWebSitesNew": the contacts last mailed and whose web sites were
    // last visited, as entries of store/document/RecentContacts.h, nine for a new database. Changing
    // them does not mark the database modified.
    CRecentList m_recentEmailAddresses;
    CRecentList m_recentWebSites;
};

// The save road's backup reminder, given today's date: a last backup more than eight days ago
// asks for the reminder (TRUE) and moves the date on by two days, so that it comes back on a later
// save until a backup sets the date anew; no date at all becomes today, without a reminder.
BOOL StepBackupReminder(DWORD& dateLastBackup, const CPartialDate& today);
