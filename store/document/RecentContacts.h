#pragma once
// The contacts a database last sent mail to and whose web sites it last visited: each entry of the
// two recent lists names the contact by title, forenames and surname and holds the address used, so
// that the list can be shown and used without reading the contact records.

#include "persist/RecentList.h"
#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

struct CRecentContact
{
    CString m_strTitle;
    CString m_strForenames;
    CString m_strSurname;
    CString m_strAddress;

    // The entry's text: a string list of the version "a" and the four parts (null parts empty).
    static CString Pack(LPCTSTR title, LPCTSTR forenames, LPCTSTR surname, LPCTSTR address);
    // Every part empty, and FALSE, unless the text is a string list of five with the version "a".
    BOOL Unpack(LPCTSTR entry);
    // "Name (address)", the name of the parts that are given, with every "&" doubled so that a menu
    // shows it as it is and underlines no letter.
    CString MenuText() const;
};

// The items of a recent list's menu: the texts of the entries with an address, in list order, and the
// index in the list of the entry each item stands for.
struct CRecentContactMenu
{
    CStringArray m_texts;
    CDWordArray m_entries;

    void Build(const CRecentList& list);
};

// The entry at the index has been used: it moves to the front unless it is first already; its address
// (empty for an entry that does not unpack or an index outside the list).
CString UseRecentContact(CRecentList& list, int index);
