#pragma once
// The application's profile: its settings by section and entry, kept in the registry under
// HKEY_CURRENT_USER\Software\<registry key>\<profile name>\<section>, each entry a value there.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CAppProfile
{
public:
    // Start-up sets both: the registry key (the maker's name) and the profile name below it.
    // Until then the profile lies directly under HKEY_CURRENT_USER\Software\Pellidor.
    void SetRegistryKey(LPCTSTR registryKey) { m_strRegistryKey = registryKey; }
    void SetProfileName(LPCTSTR profileName) { m_strProfileName = profileName; }
    const CString& GetRegistryKey() const { return m_strRegistryKey; }
    const CString& GetProfileName() const { return m_strProfileName; }

    // The text of a REG_SZ value; the default (empty when null) when the value is absent or not a text.
    CString GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultText = nullptr) const;
    // Stores a REG_SZ value (a null text counts as empty); FALSE when it could not be stored.
    BOOL WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR text) const;
    // The number of a REG_DWORD value; the default when the value is absent or not such a number.
    int GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue) const;
    BOOL WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value) const;

    // The key of a section, created when missing (the key of the profile itself for an empty
    // section); null when it cannot be had. The caller closes it with RegCloseKey.
    HKEY GetSectionKey(LPCTSTR section) const;

private:
    CString m_strRegistryKey;
    CString m_strProfileName = "Pellidor";
};

// The one profile of the process.
CAppProfile& AfxGetAppProfile();
