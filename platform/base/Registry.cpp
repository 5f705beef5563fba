#include "platform/base/Registry.h"

#include "platform/base/ReplacementFile.h"
#include "platform/base/SettingsFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace {

const char kFileName[] = "settings.ini";
// How long a copy of the program waits for another to finish writing the settings: half a second.
constexpr int kLockTries = 50;
constexpr useconds_t kLockWaitMicroseconds = 10000;
// Far beyond any settings file of ours; a larger file is not read (and so not overwritten).
const off_t kMaxFileSize = 64 * 1024 * 1024;

struct CRootInfo
{
    HKEY m_hKey;
    const char* m_pszName;
};

const CRootInfo kRoots[] = {
    {HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"},
    {HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
    {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"},
};
constexpr int kRootCount = int(_countof(kRoots));

// An open key: its root and the names of the keys below it. Looked up afresh on every use, so a key
// deleted while open only makes its handle fail.
struct CKeyHandle
{
    int m_nRoot;
    std::vector<CString> m_path;
};

std::vector<CString> SplitKeyPath(LPCTSTR subKey)
{
    std::vector<CString> parts;
    if (!subKey) return parts;
    const char* start = subKey;
    for (const char* p = subKey;; ++p) {
        if (*p == '\\' || *p == '\0') {
            if (p > start) parts.emplace_back(start, int(p - start));
            if (*p == '\0') break;
            start = p + 1;
        }
    }
    return parts;
}

class CRegistryStore
{
public:
    CSettingsKey& Root(int index)
    {
        Load();
        return m_roots[index];
    }
    bool CanWrite()
    {
        Load();
        return !m_bReadFailed;
    }
    // Writes the store to its file; on failure the store goes back to what the file holds.
    LONG Commit();
    void SetFolderOverride(LPCTSTR folder)
    {
        m_bHasOverride = folder != nullptr;
        m_folderOverride = folder ? CString(folder).ToUtf8() : std::string();
        m_bLoaded = false;
        m_setAsideUntold.clear();
    }
    void SetSetAsideHook(SettingsSetAsideHook hook)
    {
        m_setAsideHook = hook;
        TellSetAside();
    }
    void SetNotFlushedHook(SettingsNotFlushedHook hook)
    {
        m_notFlushedHook = hook;
        m_bNotFlushedTold = false;
    }
    std::string Folder() const;
    void BeginBatch() { ++m_nBatchDepth; }
    LONG EndBatch()
    {
        if (m_nBatchDepth > 0 && --m_nBatchDepth == 0 && m_bBatchChanged) {
            m_bBatchChanged = false;
            return Commit();
        }
        return ERROR_SUCCESS;
    }

    std::unordered_map<HKEY, std::unique_ptr<CKeyHandle>> m_handles;

private:
    void Load();
    bool Parse(const std::string& text) { return ParseSettingsFile(text, m_rootTable, kRootCount); }
    void SetAside(const std::string& path);
    void TellSetAside();
    std::string Format() const { return FormatSettingsFile(m_rootTable, kRootCount); }
    bool WriteFile(const std::string& text);
    void TellNotFlushed(const CString& path);

    CSettingsKey m_roots[kRootCount];
    const CSettingsRoot m_rootTable[kRootCount] = {{kRoots[0].m_pszName, &m_roots[0]},
                                                   {kRoots[1].m_pszName, &m_roots[1]},
                                                   {kRoots[2].m_pszName, &m_roots[2]}};
    std::string m_onDisk;
    bool m_bLoaded = false;
    bool m_bReadFailed = false;
    bool m_bHasOverride = false;
    std::string m_folderOverride;
    int m_nBatchDepth = 0;
    bool m_bBatchChanged = false;
    SettingsSetAsideHook m_setAsideHook = nullptr;
    SettingsNotFlushedHook m_notFlushedHook = nullptr;
    bool m_bNotFlushedTold = false;
    // The name of a file set aside that no hook has been told of yet.
    std::string m_setAsideUntold;
};

CRegistryStore& Store()
{
    static CRegistryStore store;
    return store;
}

std::string CRegistryStore::Folder() const
{
    if (m_bHasOverride) return m_folderOverride;
    if (const char* own = std::getenv("PELLIDOR_CONFIG_HOME"); own && *own) return own;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        return std::string(xdg) + "/pellidor";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.config/pellidor";
}

void CRegistryStore::Load()
{
    if (m_bLoaded) return;
    m_bLoaded = true;
    m_bReadFailed = false;
    m_onDisk.clear();
    const std::string path = Folder() + "/" + kFileName;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        m_bReadFailed = errno != ENOENT && errno != ENOTDIR;
    } else {
        struct stat info;
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxFileSize) {
            m_bReadFailed = true;
        } else {
            char buffer[65536];
            for (;;) {
                const ssize_t got = ::read(fd, buffer, sizeof(buffer));
                if (got < 0 && errno == EINTR) continue;
                if (got < 0) m_bReadFailed = true;
                if (got <= 0 || m_onDisk.size() > size_t(kMaxFileSize)) break;
                m_onDisk.append(buffer, size_t(got));
            }
        }
        ::close(fd);
    }
    // A file that cannot be read stays as it is: the store then refuses every change rather than
    // replace the user's settings with an empty file.
    if (m_bReadFailed) m_onDisk.clear();
    if (!Parse(m_onDisk)) SetAside(path);
    // Last, with the store whole: the hook may show a message that reads or writes settings.
    TellSetAside();
}

// A file beyond the format's bounds is damaged or foreign: parsing it again would only fail again,
// and writing over it would lose what the user may still want from it.
void CRegistryStore::SetAside(const std::string& path)
{
    m_onDisk.clear();
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    struct tm local;
    std::strftime(stamp, sizeof(stamp), ".bad-%Y%m%d-%H%M%S", ::localtime_r(&now, &local));
    std::string target = path + stamp;
    // A second file set aside within the same second takes the next free number.
    struct stat info;
    for (int n = 2; ::lstat(target.c_str(), &info) == 0; ++n)
        target = path + stamp + "-" + std::to_string(n);
    if (::rename(path.c_str(), target.c_str()) != 0) {
        m_bReadFailed = true;
        return;
    }
    m_setAsideUntold = target;
}

void CRegistryStore::TellSetAside()
{
    if (!m_setAsideHook || m_setAsideUntold.empty()) return;
    const CString told = CString::FromUtf8(m_setAsideUntold);
    m_setAsideUntold.clear();
    m_setAsideHook(told);
}

bool MakeFolders(const std::string& folder)
{
    struct stat info;
    if (::stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
    const size_t slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !MakeFolders(folder.substr(0, slash))) return false;
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

// The new contents go through the program's one save road (CReplacementFile). Every copy of the
// program writes this file, each holding its lock only while it does: a copy that finds the lock held
// waits its turn a moment rather than lose the change.
bool CRegistryStore::WriteFile(const std::string& text)
{
    const std::string folder = Folder();
    if (!MakeFolders(folder)) return false;
    // A folder the program cannot spell is not written: with '?' for its letters the save would go to
    // another folder, while the settings are read from this one.
    CString path;
    if (!CString::TryFromUtf8(folder + "/" + kFileName, &path)) return false;
    struct stat info;
    const bool exists = ::lstat(path.ToUtf8().c_str(), &info) == 0;
    CReplacementFile file;
    CFileException error;
    for (int tries = 1; !file.Create(path, &error); ++tries) {
        if (error.m_cause != CFileException::sharingViolation || tries == kLockTries) return false;
        ::usleep(kLockWaitMicroseconds);
    }
    try {
        // The settings are the user's alone; a file there already lends the new one its own rights.
        if (!exists && ::fchmod(file.m_hFile, 0600) != 0) return false;
        file.Write(text.data(), UINT(text.size()));
        if (!file.Commit()) TellNotFlushed(path);
    } catch (CFileException&) {
        return false;
    }
    return true;
}

void CRegistryStore::TellNotFlushed(const CString& path)
{
    // Once a run: every later change would only say it again.
    if (m_bNotFlushedTold || !m_notFlushedHook) return;
    m_bNotFlushedTold = true;
    m_notFlushedHook(path);
}

LONG CRegistryStore::Commit()
{
    if (m_nBatchDepth > 0) {
        m_bBatchChanged = true;
        return ERROR_SUCCESS;
    }
    std::string text = Format();
    if (text == m_onDisk) return ERROR_SUCCESS;
    if (m_bReadFailed || !WriteFile(text)) {
        Parse(m_onDisk);
        return ERROR_WRITE_FAULT;
    }
    m_onDisk = std::move(text);
    return ERROR_SUCCESS;
}

int RootIndex(HKEY key)
{
    for (int i = 0; i < kRootCount; ++i) {
        if (kRoots[i].m_hKey == key) return i;
    }
    return -1;
}

// The node a handle stands for; the error when the handle is not open or its key is gone.
LONG Resolve(HKEY key, int& root, std::vector<CString>& path)
{
    root = RootIndex(key);
    path.clear();
    if (root < 0) {
        const auto found = Store().m_handles.find(key);
        if (found == Store().m_handles.end()) return ERROR_INVALID_HANDLE;
        root = found->second->m_nRoot;
        path = found->second->m_path;
    }
    return ERROR_SUCCESS;
}

CSettingsKey* FindNode(int root, const std::vector<CString>& path)
{
    CSettingsKey* node = &Store().Root(root);
    for (const CString& name : path) {
        node = node->FindChild(name);
        if (!node) return nullptr;
    }
    return node;
}

LONG ResolveNode(HKEY key, CSettingsKey*& node)
{
    int root;
    std::vector<CString> path;
    if (LONG error = Resolve(key, root, path); error != ERROR_SUCCESS) return error;
    node = FindNode(root, path);
    return node ? ERROR_SUCCESS : ERROR_KEY_DELETED;
}

HKEY NewHandle(int root, std::vector<CString> path)
{
    auto handle = std::make_unique<CKeyHandle>();
    handle->m_nRoot = root;
    handle->m_path = std::move(path);
    const HKEY key = reinterpret_cast<HKEY>(handle.get());
    Store().m_handles[key] = std::move(handle);
    return key;
}

LONG CopyOut(const std::string& data, BYTE* buffer, DWORD* size)
{
    if (!size) return buffer ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
    const DWORD capacity = *size;
    *size = DWORD(data.size());
    if (!buffer) return ERROR_SUCCESS;
    if (capacity < data.size()) return ERROR_MORE_DATA;
    std::memcpy(buffer, data.data(), data.size());
    return ERROR_SUCCESS;
}

LONG CopyName(const CString& name, LPTSTR buffer, DWORD* size)
{
    if (!buffer || !size) return ERROR_INVALID_PARAMETER;
    if (*size <= DWORD(name.GetLength())) {
        *size = DWORD(name.GetLength()) + 1;
        return ERROR_MORE_DATA;
    }
    std::memcpy(buffer, name.GetString(), size_t(name.GetLength()) + 1);
    *size = DWORD(name.GetLength());
    return ERROR_SUCCESS;
}

} // namespace

LONG RegOpenKeyEx(HKEY key, LPCTSTR subKey, DWORD options, REGSAM access, HKEY* result)
{
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    int root;
    std::vector<CString> path;
    if (LONG error = Resolve(key, root, path); error != ERROR_SUCCESS) return error;
    for (CString& part : SplitKeyPath(subKey))
        path.push_back(std::move(part));
    CSettingsKey* node = FindNode(root, path);
    if (!node) return ERROR_FILE_NOT_FOUND;
    // The handle keeps the names as stored, whatever case the caller spelt them in.
    CSettingsKey* walk = &Store().Root(root);
    for (CString& name : path) {
        walk = walk->FindChild(name);
        name = walk->m_strName;
    }
    *result = NewHandle(root, std::move(path));
    return ERROR_SUCCESS;
}

LONG RegCreateKeyEx(HKEY key, LPCTSTR subKey, DWORD reserved, LPTSTR keyClass, DWORD options, REGSAM access,
                    void* security, HKEY* result, DWORD* disposition)
{
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    int root;
    std::vector<CString> path;
    if (LONG error = Resolve(key, root, path); error != ERROR_SUCCESS) return error;
    CSettingsKey* node = FindNode(root, path);
    if (!node) return ERROR_KEY_DELETED;
    const std::vector<CString> parts = SplitKeyPath(subKey);
    // The file could not hold a deeper key or a longer name: refused before anything is made.
    if (path.size() + parts.size() > size_t(kMaxSettingsKeyDepth)) return ERROR_INVALID_PARAMETER;
    for (const CString& part : parts) {
        if (part.GetLength() > kMaxSettingsKeyNameLength) return ERROR_INVALID_PARAMETER;
    }
    bool created = false;
    for (const CString& part : parts) {
        CSettingsKey* child = node->FindChild(part);
        if (!child) {
            if (!Store().CanWrite()) return ERROR_ACCESS_DENIED;
            child = node->AddChild(part);
            created = true;
        }
        path.push_back(child->m_strName);
        node = child;
    }
    if (created) {
        if (LONG error = Store().Commit(); error != ERROR_SUCCESS) return error;
    }
    if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = NewHandle(root, std::move(path));
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key)
{
    if (RootIndex(key) >= 0) return ERROR_SUCCESS;
    return Store().m_handles.erase(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG RegDeleteKey(HKEY key, LPCTSTR subKey)
{
    CSettingsKey* parent;
    if (LONG error = ResolveNode(key, parent); error != ERROR_SUCCESS) return error;
    const std::vector<CString> parts = SplitKeyPath(subKey);
    if (parts.empty()) return ERROR_INVALID_PARAMETER;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        parent = parent->FindChild(parts[i]);
        if (!parent) return ERROR_FILE_NOT_FOUND;
    }
    CSettingsKey* target = parent->FindChild(parts.back());
    if (!target) return ERROR_FILE_NOT_FOUND;
    if (!target->m_children.empty() || !Store().CanWrite()) return ERROR_ACCESS_DENIED;
    for (auto it = parent->m_children.begin(); it != parent->m_children.end(); ++it) {
        if (it->get() == target) {
            parent->m_children.erase(it);
            break;
        }
    }
    return Store().Commit();
}

LONG RegFlushKey(HKEY key)
{
    CSettingsKey* node;
    return ResolveNode(key, node);
}

LONG RegQueryValueEx(HKEY key, LPCTSTR name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size)
{
    CSettingsKey* node;
    if (LONG error = ResolveNode(key, node); error != ERROR_SUCCESS) return error;
    const CSettingsValue* value = node->FindValue(CString(name));
    if (!value) return ERROR_FILE_NOT_FOUND;
    if (type) *type = value->m_nType;
    return CopyOut(value->m_data, data, size);
}

LONG RegSetValueEx(HKEY key, LPCTSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size)
{
    CSettingsKey* node;
    if (LONG error = ResolveNode(key, node); error != ERROR_SUCCESS) return error;
    if (!data && size) return ERROR_INVALID_PARAMETER;
    if (size > kMaxSettingsValueSize || CString(name).GetLength() > kMaxSettingsValueNameLength)
        return ERROR_INVALID_PARAMETER;
    const std::string bytes(reinterpret_cast<const char*>(data), data ? size : 0);
    CSettingsValue* value = node->FindValue(CString(name));
    if (value && value->m_nType == type && value->m_data == bytes) return ERROR_SUCCESS;
    if (!Store().CanWrite()) return ERROR_ACCESS_DENIED;
    if (!value) {
        node->m_values.emplace_back();
        value = &node->m_values.back();
        value->m_strName = CString(name);
    }
    value->m_nType = type;
    value->m_data = bytes;
    return Store().Commit();
}

LONG RegDeleteValue(HKEY key, LPCTSTR name)
{
    CSettingsKey* node;
    if (LONG error = ResolveNode(key, node); error != ERROR_SUCCESS) return error;
    const CString wanted(name);
    for (auto it = node->m_values.begin(); it != node->m_values.end(); ++it) {
        if (it->m_strName.CompareNoCase(wanted) == 0) {
            if (!Store().CanWrite()) return ERROR_ACCESS_DENIED;
            node->m_values.erase(it);
            return Store().Commit();
        }
    }
    return ERROR_FILE_NOT_FOUND;
}

LONG RegEnumValue(HKEY key, DWORD index, LPTSTR name, DWORD* nameSize, DWORD* reserved, DWORD* type,
                  BYTE* data, DWORD* dataSize)
{
    CSettingsKey* node;
    if (LONG error = ResolveNode(key, node); error != ERROR_SUCCESS) return error;
    if (index >= node->m_values.size()) return ERROR_NO_MORE_ITEMS;
    const CSettingsValue& value = node->m_values[index];
    if (LONG error = CopyName(value.m_strName, name, nameSize); error != ERROR_SUCCESS) return error;
    if (type) *type = value.m_nType;
    return CopyOut(value.m_data, data, dataSize);
}

LONG RegEnumKeyEx(HKEY key, DWORD index, LPTSTR name, DWORD* nameSize, DWORD* reserved, LPTSTR keyClass,
                  DWORD* classSize, void* lastWriteTime)
{
    CSettingsKey* node;
    if (LONG error = ResolveNode(key, node); error != ERROR_SUCCESS) return error;
    if (index >= node->m_children.size()) return ERROR_NO_MORE_ITEMS;
    return CopyName(node->m_children[index]->m_strName, name, nameSize);
}

CRegistryBatch::CRegistryBatch()
{
    Store().BeginBatch();
}

LONG CRegistryBatch::End()
{
    if (m_bEnded) return ERROR_SUCCESS;
    m_bEnded = true;
    return Store().EndBatch();
}

CString GetSettingsFolder()
{
    return CString::FromUtf8(Store().Folder());
}

CString GetSettingsFilePath()
{
    return CString::FromUtf8(Store().Folder() + "/" + kFileName);
}

void SetSettingsSetAsideHook(SettingsSetAsideHook hook)
{
    Store().SetSetAsideHook(hook);
}

void SetSettingsNotFlushedHook(SettingsNotFlushedHook hook)
{
    Store().SetNotFlushedHook(hook);
}

void SetSettingsFolderForTests(LPCTSTR folder)
{
    Store().SetFolderOverride(folder);
}
