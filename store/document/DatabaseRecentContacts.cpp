/*
 * Lets the user mail a contact or open its web site, either picked from an index of contacts or
 * taken again from a list of recent ones. Both kinds share the same code, steered by a CRecentKind
 * record that holds their differences. The recent lists live in the database's settings, while the
 * picker, menu tracker and opener are callbacks shared by all documents. With no picker or tracker
 * installed the matching command does nothing; with no opener, the address is opened here.
 */
#include "platform/base/CmdUI.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DatabaseSettings.h"
#include "store/document/RecentContactCommands.h"
#include "store/document/RecentContacts.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "values/WebLinks.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kTitleField = 94;
constexpr int kForenamesField = 95;
constexpr int kSurnameField = 96;
constexpr int kEmailField = 101;
constexpr int kWebSiteField = 104;

// What tells the mail commands from the web site commands.
struct CRecentKind
{
    LPCTSTR indexName;
    UINT dialogId;
    LPCTSTR listName;
    UINT imageCommand;
    BOOL webSite;
};
// The index name does double duty: it fills the picker and decides whether the menu commands are
// enabled.
constexpr CRecentKind kMail{"s-c-withemailaddresses-byname", 608, "EmailAddresses", 33205, FALSE};
constexpr CRecentKind kWeb{"s-c-withwebsites-byname", 652, "WebSites", 33207, TRUE};

RecentContactPicker& Picker()
{
    static RecentContactPicker picker;
    return picker;
}

RecentContactMenuTracker& Tracker()
{
    static RecentContactMenuTracker tracker;
    return tracker;
}

ContactAddressOpener& Opener()
{
    static ContactAddressOpener opener;
    return opener;
}

CRecordIndex* FindContactIndex(CDatabaseDocument& doc, LPCTSTR name)
{
    // The count is tested first because a document may not hold a contact register. An index that
    // is missing or of another type gives null as well, which both callers treat as no contacts.
    if (doc.GetRegisterCount() <= CDatabaseDocument::kContactRegister) return nullptr;
    return dynamic_cast<CRecordIndex*>(doc.GetRegister(CDatabaseDocument::kContactRegister)->FindIndex(name));
}

BOOL HasListedContacts(CDatabaseDocument& doc, LPCTSTR indexName)
{
    const CRecordIndex* index = FindContactIndex(doc, indexName);
    return index && index->GetCount() > 0;
}

// The contact's address opened through the links only (http and https pages, an encoded mail address),
// and noted in the recent list, as the contact's own operation does.
void OpenThroughLinks(CDatabaseDocument& doc, CRecord& contact, BOOL webSite)
{
    // The names are packed into the recent entry along with the address, since ChooseContact later
    // finds the contact again by them.
    const CString title = contact.GetFieldText(kTitleField, 0);
    const CString forenames = contact.GetFieldText(kForenamesField, 0);
    const CString surname = contact.GetFieldText(kSurnameField, 0);
    if (webSite) {
        const CString site = contact.GetFieldText(kWebSiteField, 0);
        OpenWebPage(site);
        doc.AddRecentWebSite(title, forenames, surname, site);
    } else {
        const CString address = contact.GetFieldText(kEmailField, 0);
        SendMail(address, nullptr);
        doc.AddRecentEmailAddress(title, forenames, surname, address);
    }
}

// Preselects the most recently used contact in the picker, then opens the address of the one
// chosen. Cancelling the picker changes nothing.
void ChooseContact(CDatabaseDocument& doc, const CRecentKind& kind, const CRecentList& recent)
{
    CRecordIndex* index = FindContactIndex(doc, kind.indexName);
    if (!Picker() || !index) return;
    int preselect = -1;
    if (recent.m_items.GetSize() > 0) {
        CRecentContact latest;
        latest.Unpack(recent.m_items[0]);
        const int r = doc.FindContactByName(latest.m_strTitle, latest.m_strForenames, latest.m_strSurname);
        // A contact that is gone or renamed leaves the preselection at -1. One that exists but is
        // not in this index gives a negative position, which the maximum brings to -1 too.
        if (r != CRegister::kNoRecord) preselect = std::max(-1, index->FindRecordPosition(r, 0));
    }
    const int chosen = Picker()(kind.dialogId, *index, kind.listName, preselect);
    if (chosen == CRegister::kNoRecord) return;
    CRegister& contacts = *doc.GetRegister(CDatabaseDocument::kContactRegister);
    CRecord* contact = contacts.GetRecord(chosen);
    if (!contact) return;
    // An installed opener takes over the whole step; in that case nothing is added to the recent
    // list here.
    if (Opener())
        Opener()(*contact, kind.webSite);
    else
        OpenThroughLinks(doc, *contact, kind.webSite);
}

void ShowRecentMenu(CDatabaseDocument& doc, const CRecentKind& kind, CRecentList& recent)
{
    if (!Tracker()) return;
    CRecentContactMenu menu;
    menu.Build(recent);
    // With nothing recent to offer, the command goes straight to the picker rather than showing an
    // empty menu.
    if (menu.m_texts.GetSize() == 0) {
        ChooseContact(doc, kind, recent);
        return;
    }
    const int chosen = Tracker()(menu.m_texts, kind.imageCommand);
    // The tracker answers with a position in the menu, negative when nothing was chosen. m_entries
    // turns that position into the entry number that UseRecentContact expects, so the two
    // numberings must not be mixed.
    if (chosen < 0 || chosen >= menu.m_entries.GetSize()) return;
    const CString address = UseRecentContact(recent, int(menu.m_entries[chosen]));
    if (kind.webSite)
        OpenWebPage(address);
    else
        SendMail(address, nullptr);
}

} // namespace

RecentContactPicker SetRecentContactPicker(RecentContactPicker picker)
{
    return std::exchange(Picker(), std::move(picker));
}

RecentContactMenuTracker SetRecentContactMenuTracker(RecentContactMenuTracker tracker)
{
    return std::exchange(Tracker(), std::move(tracker));
}

ContactAddressOpener SetContactAddressOpener(ContactAddressOpener opener)
{
    return std::exchange(Opener(), std::move(opener));
}

CRecentList& CDatabaseDocument::GetRecentEmailAddresses()
{
    // The cast is unchecked: it relies on this document's settings existing and being a
    // CDatabaseSettings. The reference points into those settings, so additions through it change
    // the stored list directly.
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

BOOL CDatabaseDocument::HasContactsWithEmail()
{
    return HasListedContacts(*this, kMail.indexName);
}

BOOL CDatabaseDocument::HasContactsWithWebSite()
{
    return HasListedContacts(*this, kWeb.indexName);
}

void CDatabaseDocument::ChooseContactToMail()
{
    ChooseContact(*this, kMail, GetRecentEmailAddresses());
}

void CDatabaseDocument::ChooseContactWebSite()
{
    ChooseContact(*this, kWeb, GetRecentWebSites());
}

void CDatabaseDocument::ShowRecentEmailMenu()
{
    ShowRecentMenu(*this, kMail, GetRecentEmailAddresses());
}

void CDatabaseDocument::ShowRecentWebSiteMenu()
{
    ShowRecentMenu(*this, kWeb, GetRecentWebSites());
}

void CDatabaseDocument::OnUpdateRecentEmail(CCmdUI* pCmdUI)
{
    // Follows the contact index and not the recent list, so the command is disabled when no
    // contact is listed, even if recent addresses remain.
    pCmdUI->Enable(HasContactsWithEmail());
}

void CDatabaseDocument::OnUpdateRecentWebSite(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(HasContactsWithWebSite());
}
