#pragma once
// The registry the program keeps its settings in: keys with string and 32-bit values under the
// Windows root names, kept in one text file per user (settings.ini in the user's config folder)
// and written by atomic replace after every change, so that a crash never leaves half a file.
//
// Key and value names are matched ignoring the case of ASCII letters and kept as first written.
// Value data are kept byte for byte with their type; a REG_SZ value written with its terminating
// zero reads back with it, one written without reads back without.

#include "platform/base/String.h"
#include "platform/base/Types.h"

typedef DWORD REGSAM;

// The root keys. They are always open; closing one does nothing.
inline const HKEY HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(UINT_PTR(0x80000000u));
inline const HKEY HKEY_CURRENT_USER = reinterpret_cast<HKEY>(UINT_PTR(0x80000001u));
inline const HKEY HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(UINT_PTR(0x80000002u));

// Result codes of the registry functions.
inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_ACCESS_DENIED = 5;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_WRITE_FAULT = 29;
inline constexpr LONG ERROR_INVALID_PARAMETER = 87;
inline constexpr LONG ERROR_MORE_DATA = 234;
inline constexpr LONG ERROR_NO_MORE_ITEMS = 259;
inline constexpr LONG ERROR_KEY_DELETED = 1018;

// Value types.
inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_MULTI_SZ = 7;

// Access rights. The store grants every right asked for; they are kept for the callers' sake.
inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_NOTIFY = 0x0010;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Sub-keys are separated by backslashes; empty parts are ignored. A null or empty sub-key opens
// the key itself again (a new handle that must be closed as well).
LONG RegOpenKeyEx(HKEY key, LPCTSTR subKey, DWORD options, REGSAM access, HKEY* result);
// Creates the key and every missing key above it; *disposition (when given) says which happened.
// ERROR_INVALID_PARAMETER for a key more than 512 levels below its root or a name longer than 255
// characters (the bounds of platform/base/SettingsFile.h).
LONG RegCreateKeyEx(HKEY key, LPCTSTR subKey, DWORD reserved, LPTSTR keyClass, DWORD options, REGSAM access,
                    void* security, HKEY* result, DWORD* disposition);
LONG RegCloseKey(HKEY key);
// Deletes a key that has no sub-keys of its own (ERROR_ACCESS_DENIED when it has).
LONG RegDeleteKey(HKEY key, LPCTSTR subKey);
// Nothing to do: every change is on disk when its function returns.
LONG RegFlushKey(HKEY key);

// A null or empty name is the key's unnamed value. With data null, *size receives the size needed;
// a buffer too small gives ERROR_MORE_DATA with the size needed in *size.
LONG RegQueryValueEx(HKEY key, LPCTSTR name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
// ERROR_WRITE_FAULT when the settings file could not be written; the store is then as before.
// ERROR_INVALID_PARAMETER for a name longer than 16,383 characters or more than 1 MiB of data.
LONG RegSetValueEx(HKEY key, LPCTSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
LONG RegDeleteValue(HKEY key, LPCTSTR name);

// Values in the order they were first written. *nameSize is the buffer's size in characters and
// receives the name's length without its zero; *dataSize as for RegQueryValueEx.
LONG RegEnumValue(HKEY key, DWORD index, LPTSTR name, DWORD* nameSize, DWORD* reserved, DWORD* type,
                  BYTE* data, DWORD* dataSize);
// Sub-keys in the order they were created; the class and time arguments are ignored.
LONG RegEnumKeyEx(HKEY key, DWORD index, LPTSTR name, DWORD* nameSize, DWORD* reserved, LPTSTR keyClass,
                  DWORD* classSize, void* lastWriteTime);

// Within the life of a batch, changes stay in memory and are written as one replacement of the file
// when the outermost batch ends: for code that writes many values at once. Inside a batch the
// functions above report success for changes; End gives the result of the final write, after which
// a failed batch leaves the store as the file holds it, none of its changes made.
class CRegistryBatch
{
public:
    CRegistryBatch();
    ~CRegistryBatch() { End(); }
    CRegistryBatch(const CRegistryBatch&) = delete;
    CRegistryBatch& operator=(const CRegistryBatch&) = delete;

    // Ends the batch (once); ERROR_SUCCESS also when an outer batch still holds the changes.
    LONG End();

private:
    bool m_bEnded = false;
};

// The folder of the settings file: PELLIDOR_CONFIG_HOME when set, else $XDG_CONFIG_HOME/pellidor,
// else ~/.config/pellidor. The file itself is "settings.ini" in it.
CString GetSettingsFolder();
CString GetSettingsFilePath();

// A settings file that breaks the bounds of its format (a key too deep, a line too long) was not
// written by the program: it is renamed beside itself as "settings.ini.bad-YYYYMMDD-HHMMSS", never
// deleted, and the store starts with no settings, so that the next change writes a fresh file. The
// hook is told the name the file now has, once; a file set aside before any hook was installed is
// told to the first hook installed. A file that cannot be renamed is kept as it is and, like an
// unreadable one, never overwritten. A null hook installs none.
typedef void (*SettingsSetAsideHook)(LPCTSTR setAsidePath);
void SetSettingsSetAsideHook(SettingsSetAsideHook hook);
// A change written to the settings file whose folder could not be flushed (a power cut could still
// undo it) is told to the hook with the file's path, once a run. A null hook installs none.
typedef void (*SettingsNotFlushedHook)(LPCTSTR settingsPath);
void SetSettingsNotFlushedHook(SettingsNotFlushedHook hook);

// Tests: keep the settings in this folder from now on (null: the folder above again). The store
// forgets what it held, and any set-aside file not yet told, and reads the file of the new folder
// when next used.
void SetSettingsFolderForTests(LPCTSTR folder);
