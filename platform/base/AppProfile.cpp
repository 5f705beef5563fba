/*
 * Keeps an application's settings as registry values of the current user. Each read or write opens
 * its section key through GetSectionKey, uses it and lets a CKeyCloser close it, so nothing is
 * cached and a changed registry key or profile name counts from the next call. Registry failures
 * raise no exception: reads fall back to the caller's default and writes return FALSE.
 */
#include "platform/base/AppProfile.h"

#include "platform/base/Registry.h"

#include <cstring>
#include <string>

namespace {

// Closes the key when the scope ends.
class CKeyCloser
{
public:
    explicit CKeyCloser(HKEY key) : m_hKey(key) {}
    ~CKeyCloser()
    {
        if (m_hKey) RegCloseKey(m_hKey);
    }
    CKeyCloser(const CKeyCloser&) = delete;
    CKeyCloser& operator=(const CKeyCloser&) = delete;

private:
    HKEY m_hKey;
};

// An empty part adds neither text nor backslash, so unset names leave no doubled separators.
void AppendPart(CString& path, const CString& part)
{
    if (part.IsEmpty()) return;
    if (!path.IsEmpty()) path += '\\';
    path += part;
}

} // namespace

HKEY CAppProfile::GetSectionKey(LPCTSTR section) const
{
    CString path("Software");
    AppendPart(path, m_strRegistryKey);
    AppendPart(path, m_strProfileName);
    AppendPart(path, CString(section));
    HKEY key = nullptr;
    // Opens the key, or creates it with its missing parents, so even a read can leave a new empty
    // section behind.
    if (RegCreateKeyEx(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE,
                       KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE, nullptr, &key,
                       nullptr) != ERROR_SUCCESS)
        return nullptr;
    return key;
}

CString CAppProfile::GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultText) const
{
    const HKEY key = GetSectionKey(section);
    const CKeyCloser closer(key);
    DWORD type = REG_NONE;
    DWORD size = 0;
    if (!key || RegQueryValueEx(key, entry, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        type != REG_SZ)
        return CString(defaultText);
    std::string data(size, '\0');
    if (RegQueryValueEx(key, entry, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) !=
        ERROR_SUCCESS)
        return CString(defaultText);
    // The text ends at its terminating zero, or at the end of the data when it was stored without one.
    data.resize(std::strlen(data.c_str()));
    return CString(std::move(data));
}

BOOL CAppProfile::WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR text) const
{
    const HKEY key = GetSectionKey(section);
    const CKeyCloser closer(key);
    const CString value(text);
    // The size passed counts the terminating zero: "abc" is stored as 4 bytes.
    return key && RegSetValueEx(key, entry, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.GetString()),
                                DWORD(value.GetLength()) + 1) == ERROR_SUCCESS;
}

int CAppProfile::GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue) const
{
    const HKEY key = GetSectionKey(section);
    const CKeyCloser closer(key);
    DWORD type = REG_NONE;
    BYTE bytes[4];
    DWORD size = sizeof(bytes);
    // A longer value fails the query and a shorter one fails the size test, so bytes is not used
    // half filled.
    if (!key || RegQueryValueEx(key, entry, nullptr, &type, bytes, &size) != ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof(bytes))
        return defaultValue;
    return int(DWORD(bytes[0]) | DWORD(bytes[1]) << 8 | DWORD(bytes[2]) << 16 | DWORD(bytes[3]) << 24);
}

BOOL CAppProfile::WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value) const
{
    const HKEY key = GetSectionKey(section);
    const CKeyCloser closer(key);
    const DWORD number = DWORD(value);
    // Lowest byte first, as GetProfileInt puts them together: 513 becomes 01 02 00 00, and -1
    // becomes four FF bytes that read back as -1.
    const BYTE bytes[4] = {BYTE(number), BYTE(number >> 8), BYTE(number >> 16), BYTE(number >> 24)};
    return key && RegSetValueEx(key, entry, 0, REG_DWORD, bytes, sizeof(bytes)) == ERROR_SUCCESS;
}

CAppProfile& AfxGetAppProfile()
{
    static CAppProfile profile;
    return profile;
}
