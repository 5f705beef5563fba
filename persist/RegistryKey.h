#pragma once
// Registry keys of the program's own below its registry root (the terminology, the per-database
// settings, the debug switch, windows that keep their state), held open by CRegistryKey, and the
// root itself, set once at start-up. Failures show only in the boolean results.

#include "platform/base/Registry.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

// The root key and path that sub-paths are opened below. Until start-up sets them (to
// HKEY_CURRENT_USER and "Software\Quilbo Ltd\<AppDir>") they are HKEY_LOCAL_MACHINE and
// "Software\companyname\appname\".
void SetRegistryRoot(LPCTSTR rootPath, HKEY rootKey);
CString GetRegistryRootPath();
HKEY GetRegistryRootKey();

class CRegistryKey
{
public:
    CRegistryKey() = default;
    ~CRegistryKey();
    CRegistryKey(const CRegistryKey&) = delete;
    CRegistryKey& operator=(const CRegistryKey&) = delete;

    // Opens (openOnly) or creates the key base path + sub-path, or registry root path + sub-path
    // without a base path (so sub-paths below the root begin with a backslash: "\Config"), under
    // the given root key or the registry root's. The key object gets the result (its previous key
    // is closed); TRUE on success. Access is tried with the extra rights, then without them.
    static BOOL Open(LPCTSTR subPath, CRegistryKey& key, BOOL openOnly, REGSAM access, REGSAM extraAccess = 0,
                     LPCTSTR basePath = nullptr, HKEY rootKey = nullptr);

    // Closes the held key, then holds the given one.
    void Attach(HKEY key);
    // The registry's result; success when no key was held. The handle is kept if closing failed.
    LONG Close();
    HKEY GetHandle() const { return m_hKey; }

    // TRUE and the text when the value exists, is REG_SZ and is not empty of bytes.
    BOOL ReadText(LPCTSTR valueName, CString& text) const;
    // TRUE when a value of at most four bytes was read, whatever its type.
    BOOL ReadDword(LPCTSTR valueName, DWORD& number) const;
    BOOL WriteText(LPCTSTR valueName, LPCTSTR text) const;
    BOOL WriteDword(LPCTSTR valueName, DWORD number) const;
    BOOL DeleteValue(LPCTSTR valueName) const;

private:
    HKEY m_hKey = nullptr;
};

// Direction nonzero stores the value, zero loads it. A failed store clears *ok (when given); a load
// gives the default when the value cannot be read, and for ExchangeRegistryDword also when it lies
// outside minimum..maximum, compared as signed numbers.
void ExchangeRegistryDword(BOOL* ok, int direction, const CRegistryKey& key, LPCTSTR valueName, DWORD& number,
                           int minimum, int maximum, DWORD defaultValue);
void ExchangeRegistryInt(BOOL* ok, int direction, const CRegistryKey& key, LPCTSTR valueName, int& number,
                         int defaultValue);
void ExchangeRegistryText(BOOL* ok, int direction, const CRegistryKey& key, LPCTSTR valueName, CString& text,
                          LPCTSTR defaultText);
