/*
 * Opens registry keys below a process-wide root and moves single values between them and the
 * program's variables. Open turns the root, or a caller's own base path and root key, into a
 * handle that the CRegistryKey object then owns and closes. The Exchange functions load or store
 * through the same call, so a caller can list its values once for both directions; they add
 * defaults and failure collecting to the read and write methods.
 */
#include "persist/RegistryKey.h"

#include <string>

namespace {

struct CRegistryRoot
{
    CString m_strPath = "Software\\companyname\\appname\\";
    HKEY m_hKey = HKEY_LOCAL_MACHINE;
};

// A local static is built on first use, so the root is ready even for code that runs during static
// initialisation.
CRegistryRoot& Root()
{
    static CRegistryRoot root;
    return root;
}

} // namespace

void SetRegistryRoot(LPCTSTR rootPath, HKEY rootKey)
{
    Root().m_strPath = rootPath;
    Root().m_hKey = rootKey;
}

CString GetRegistryRootPath()
{
    return Root().m_strPath;
}

HKEY GetRegistryRootKey()
{
    return Root().m_hKey;
}

CRegistryKey::~CRegistryKey()
{
    Close();
}

BOOL CRegistryKey::Open(LPCTSTR subPath, CRegistryKey& key, BOOL openOnly, REGSAM access, REGSAM extraAccess,
                        LPCTSTR basePath, HKEY rootKey)
{
    const HKEY root = rootKey ? rootKey : GetRegistryRootKey();
    // The parts are joined as they stand, with no separator added: a root path "Software\X" needs
    // a sub-path such as "\Config".
    const CString path = (basePath ? CString(basePath) : GetRegistryRootPath()) + CString(subPath);
    HKEY opened = nullptr;
    LONG result;
    if (openOnly) {
        result = RegOpenKeyEx(root, path, 0, access | extraAccess, &opened);
        // Only a refusal of access is tried again, without the extra rights; a missing key fails
        // at once.
        if (result == ERROR_ACCESS_DENIED) result = RegOpenKeyEx(root, path, 0, access, &opened);
    } else {
        result = RegCreateKeyEx(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, access | extraAccess,
                                nullptr, &opened, nullptr);
        if (result == ERROR_ACCESS_DENIED)
            result = RegCreateKeyEx(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &opened,
                                    nullptr);
    }
    // A failed open leaves the object without a key, so later reads and writes through it fail
    // instead of reaching the key held before.
    key.Attach(result == ERROR_SUCCESS ? opened : nullptr);
    return result == ERROR_SUCCESS;
}

void CRegistryKey::Attach(HKEY key)
{
    Close();
    m_hKey = key;
}

LONG CRegistryKey::Close()
{
    if (!m_hKey) return ERROR_SUCCESS;
    const LONG result = RegCloseKey(m_hKey);
    // Cleared so that the destructor does not close the same handle a second time.
    if (result == ERROR_SUCCESS) m_hKey = nullptr;
    return result;
}

BOOL CRegistryKey::ReadText(LPCTSTR valueName, CString& text) const
{
    DWORD type = REG_NONE;
    DWORD size = 0;
    // This first query asks only for type and size. A size of 0 must be refused here, since size -
    // 1 below would wrap round.
    if (!m_hKey || RegQueryValueEx(m_hKey, valueName, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        type != REG_SZ || size == 0)
        return FALSE;
    std::string data(size, '\0');
    if (RegQueryValueEx(m_hKey, valueName, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) !=
        ERROR_SUCCESS)
        return FALSE;
    // The size counts the terminating zero that WriteText stores; the text also ends at any earlier zero.
    data.resize(size - 1);
    data.resize(std::char_traits<char>::length(data.c_str()));
    text = CString(std::move(data));
    return TRUE;
}

BOOL CRegistryKey::ReadDword(LPCTSTR valueName, DWORD& number) const
{
    BYTE bytes[4] = {0, 0, 0, 0};
    DWORD size = sizeof(bytes);
    if (!m_hKey || RegQueryValueEx(m_hKey, valueName, nullptr, nullptr, bytes, &size) != ERROR_SUCCESS)
        return FALSE;
    // Put together low byte first; bytes that a shorter value does not fill stay 0. The bytes 2C
    // 01 00 00 give 44 + 256 = 300.
    number = DWORD(bytes[0]) | DWORD(bytes[1]) << 8 | DWORD(bytes[2]) << 16 | DWORD(bytes[3]) << 24;
    return TRUE;
}

BOOL CRegistryKey::WriteText(LPCTSTR valueName, LPCTSTR text) const
{
    const CString value(text);
    return m_hKey &&
           RegSetValueEx(m_hKey, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.GetString()),
                         DWORD(value.GetLength()) + 1) == ERROR_SUCCESS;
}

BOOL CRegistryKey::WriteDword(LPCTSTR valueName, DWORD number) const
{
    const BYTE bytes[4] = {BYTE(number), BYTE(number >> 8), BYTE(number >> 16), BYTE(number >> 24)};
    return m_hKey && RegSetValueEx(m_hKey, valueName, 0, REG_DWORD, bytes, sizeof(bytes)) == ERROR_SUCCESS;
}

BOOL CRegistryKey::DeleteValue(LPCTSTR valueName) const
{
    return m_hKey && RegDeleteValue(m_hKey, valueName) == ERROR_SUCCESS;
}

void ExchangeRegistryDword(BOOL* ok, int direction, const CRegistryKey& key, LPCTSTR valueName, DWORD& number,
                           int minimum, int maximum, DWORD defaultValue)
{
    if (direction) {
        // The flag is cleared but never set, so a run of calls can share one that the caller has
        // set to TRUE beforehand. The range is not checked when storing.
        if (!key.WriteDword(valueName, number) && ok) *ok = FALSE;
        return;
    }
    number = defaultValue;
    DWORD stored;
    // With a minimum of 0, a stored FFFFFFFF counts as -1 and gives the default.
    if (key.ReadDword(valueName, stored))
        number = int(stored) < minimum || int(stored) > maximum ? defaultValue : stored;
}

void ExchangeRegistryInt(BOOL* ok, int direction, const CRegistryKey& key, LPCTSTR valueName, int& number,
                         int defaultValue)
{
    if (direction) {
        if (!key.WriteDword(valueName, DWORD(number)) && ok) *ok = FALSE;
        return;
    }
    number = defaultValue;
    DWORD stored;
    if (key.ReadDword(valueName, stored)) number = int(stored);
}

void ExchangeRegistryText(BOOL* ok, int direction, const CRegistryKey& key, LPCTSTR valueName, CString& text,
                          LPCTSTR defaultText)
{
    if (direction) {
        if (!key.WriteText(valueName, text) && ok) *ok = FALSE;
        return;
    }
    if (!key.ReadText(valueName, text)) text = CString(defaultText);
}
