#pragma once
// CDatabaseSettings: the main database's settings, which add to those of every database the record
// type last worked with, the date of its last backup, read by the backup reminder of the save road
// and set by the backup command, the contacts last mailed and visited, and the last choices of
// printed forms and of import and export windows.

#include "persist/RecentList.h"
#include "store/document/DocSettings.h"
#include "values/PartialDate.h"

// The last choices kept as texts, each under its own value name (kRecentTextNames).
enum class RecentText
{
    InvoiceForm,
    ReceiptForm,
    PedigreeForm,
    SaleAgreementForm,
    TextPedigreeMask,
    WebDatabaseExport,
    OwnDatabaseImport,
    XmlExport,
    XmlImport,
    OlderProgramImport,
    GedcomImport,
    TextPedigreeImport,
    Count
};

class CDatabaseSettings : public CDocSettings
{
    DECLARE_DYNAMIC(CDatabaseSettings)
public:
    // The record type a database opened for the first time starts on: animals.
    static constexpr DWORD kDefaultRecordType = 1;
    static constexpr DWORD kLastRecordType = 8;

    void Reset() override;
    void Exchange(const CRegistryKey& key, BOOL load) override;

    // "MRU_Reg": the register index of the record type last worked with; a value that names no
    // record type reads as the default.
    DWORD m_nLastRecordType = kDefaultRecordType;
    // "DateLastBackup": year × 10000 + month × 100 + day; 0 for none.
    DWORD m_nDateLastBackup = 0;
    // "MRUEmailAddressesNew" and "MRUWebSitesNew": the contacts last mailed and whose web sites were
    // last visited, as entries of store/document/RecentContacts.h, nine for a new database. Changing
    // them does not mark the database modified.
    CRecentList m_recentEmailAddresses;
    CRecentList m_recentWebSites;

    const CString& GetRecentText(RecentText which) const { return m_recentTexts[int(which)]; }
    void SetRecentText(RecentText which, LPCTSTR text) { m_recentTexts[int(which)] = text; }

private:
    CString m_recentTexts[int(RecentText::Count)];
};

// The save road's backup reminder, given today's date: a last backup more than eight days ago
// asks for the reminder (TRUE) and moves the date on by two days, so that it comes back on a later
// save until a backup sets the date anew; no date at all becomes today, without a reminder.
BOOL StepBackupReminder(DWORD& dateLastBackup, const CPartialDate& today);
