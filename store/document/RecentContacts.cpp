#include "store/document/RecentContacts.h"

#include "persist/CommaText.h"
#include "text/ParagraphReflow.h"

namespace {
constexpr char kEntryVersion[] = "a";
constexpr int kEntryParts = 5;
} // namespace

CString CRecentContact::Pack(LPCTSTR title, LPCTSTR forenames, LPCTSTR surname, LPCTSTR address)
{
    CStringArray parts;
    parts.Add(kEntryVersion);
    for (LPCTSTR part : {title, forenames, surname, address})
        parts.Add(part ? part : "");
    return EncodeStringList(parts);
}

BOOL CRecentContact::Unpack(LPCTSTR entry)
{
    *this = CRecentContact();
    CStringArray parts;
    if (!DecodeStringList(entry, parts) || parts.GetSize() != kEntryParts || parts[0] != kEntryVersion)
        return FALSE;
    m_strTitle = parts[1];
    m_strForenames = parts[2];
    m_strSurname = parts[3];
    m_strAddress = parts[4];
    return TRUE;
}

CString CRecentContact::MenuText() const
{
    CString text;
    text.Format("%s (%s)", LPCTSTR(JoinWithSpaces(m_strTitle, m_strForenames, m_strSurname)),
                LPCTSTR(m_strAddress));
    text.Replace("&", "&&");
    return text;
}

void CRecentContactMenu::Build(const CRecentList& list)
{
    m_texts.RemoveAll();
    m_entries.RemoveAll();
    for (INT_PTR i = 0; i < list.m_items.GetSize(); ++i) {
        CRecentContact contact;
        contact.Unpack(list.m_items[i]);
        if (contact.m_strAddress.IsEmpty()) continue;
        m_texts.Add(contact.MenuText());
        m_entries.Add(DWORD(i));
    }
}

CString UseRecentContact(CRecentList& list, int index)
{
    if (index < 0 || index >= list.m_items.GetSize()) return CString();
    const CString entry = list.m_items[index];
    if (index > 0) list.Add(entry);
    CRecentContact contact;
    contact.Unpack(entry);
    return contact.m_strAddress;
}
