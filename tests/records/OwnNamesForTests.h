#pragma once
// The names the user goes by for one test: a contact stored with one of them is the user's own. The
// preference is given back when the holder goes.

#include "persist/CommaText.h"
#include "persist/PreferenceValues.h"

#include <initializer_list>

class CScopedOwnNames
{
public:
    explicit CScopedOwnNames(std::initializer_list<const char*> names = {}) : m_saved(OwnNames)
    {
        OwnNames.Empty();
        for (const char* name : names)
            Add(name);
    }
    ~CScopedOwnNames() { OwnNames = m_saved; }
    CScopedOwnNames(const CScopedOwnNames&) = delete;
    CScopedOwnNames& operator=(const CScopedOwnNames&) = delete;

    // One more entry, "title, forenames, surname" or fewer parts.
    static void Add(const char* name)
    {
        CStringArray entries;
        DecodeStringList(OwnNames, entries);
        entries.Add(name);
        OwnNames = EncodeStringList(entries);
    }

private:
    CString m_saved;
};
