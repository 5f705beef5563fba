#include "store/document/DatabaseDocument.h"
#include "store/document/DatabaseSettings.h"
#include "store/document/RecentContacts.h"

CRecentList& CDatabaseDocument::GetRecentEmailAddresses()
{
    return static_cast<CDatabaseSettings*>(GetSettings())->m_recentEmailAddresses;
}

CRecentList& CDatabaseDocument::GetRecentWebSites()
{
    return static_cast<CDatabaseSettings*>(GetSettings())->m_recentWebSites;
}

void CDatabaseDocument::AddRecentEmailAddress(LPCTSTR title, LPCTSTR forenames, LPCTSTR surname,
                                              LPCTSTR address)
{
    GetRecentEmailAddresses().Add(CRecentContact::Pack(title, forenames, surname, address));
}

void CDatabaseDocument::AddRecentWebSite(LPCTSTR title, LPCTSTR forenames, LPCTSTR surname, LPCTSTR address)
{
    GetRecentWebSites().Add(CRecentContact::Pack(title, forenames, surname, address));
}
