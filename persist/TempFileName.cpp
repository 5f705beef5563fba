#include "persist/TempFileName.h"

#include "persist/FileStatus.h"
#include "persist/FindDataList.h"
#include "persist/PathSpelling.h"
#include "persist/UiServices.h"
#include "persist/XAlloc.h"
#include "text/Path.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

CString g_folder;
// The private folder this process made, removed again at exit when it is empty.
CString g_privateFolder;
int g_processId = 0;

CTempFileName** g_slots = nullptr;
int g_slotCount = 0;
constexpr int kSlotGrowth = 8;

constexpr LPCTSTR kFallbackFolder = "/tmp";

// Creates an empty file that must not exist yet, readable and writable by the user alone.
BOOL CreateExclusive(const CString& path, const CString& contents)
{
    const int fd = ::open(path.ToUtf8().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return FALSE;
    BOOL ok = TRUE;
    const std::string bytes = contents.Str();
    size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += size_t(n);
    }
    return ::close(fd) == 0 && ok;
}

// A new private folder inside `base`, or empty.
CString MakePrivateFolder(const CString& base)
{
    if (base.IsEmpty() || IsRelativePath(base)) return CString();
    std::string pattern = JoinPath(base, "pellidor-XXXXXX").ToUtf8();
    if (!::mkdtemp(pattern.data())) return CString();
    return CString::FromUtf8(pattern);
}

// The probe proves that a file can be written in the folder and deleted again.
BOOL ProbeFolder(const CString& folder)
{
    CString name;
    name.Format("_RAVO_%d.tmp", g_processId);
    const CString probe = JoinPath(folder, name);
    if (FileExists(probe)) return FALSE;
    if (!CreateExclusive(probe, probe + "\r\n")) return FALSE;
    ::unlink(probe.ToUtf8().c_str());
    return !FileExists(probe);
}

void RemovePrivateFolder()
{
    if (!g_privateFolder.IsEmpty()) ::rmdir(g_privateFolder.ToUtf8().c_str());
    g_privateFolder.Empty();
}

} // namespace

CString GetEnvironmentText(LPCTSTR variable, LPCTSTR defaultText)
{
    CString result = defaultText ? defaultText : "";
    if (variable && *variable) {
        if (const char* value = std::getenv(variable)) result = CString::FromUtf8(value);
    }
    return result;
}

int InitTempFolder()
{
    g_processId = int(::getpid());
    RemovePrivateFolder();
    // However the process ends its run (the program, a tool, a test), an empty private folder goes with
    // it instead of piling up in the shared temporary folder, one for every run.
    static const bool removedAtExit = std::atexit(RemovePrivateFolder) == 0;
    (void)removedAtExit;
    // A folder the program cannot spell is passed over like an unset one: read with '?' for its
    // letters it would be another folder.
    CString base;
    if (!GetEnvironmentPath("TMPDIR", &base) && !GetEnvironmentPath("TEMP", &base)) base = kFallbackFolder;
    g_privateFolder = MakePrivateFolder(NormalisePath(base));
    if (g_privateFolder.IsEmpty() || !ProbeFolder(g_privateFolder)) {
        RemovePrivateFolder();
        GetUiServices().ShowMessage("Unable to determine temporary files folder.\n\nAssuming /tmp/",
                                    kMessageBoxWarning, 0);
        g_privateFolder = MakePrivateFolder(kFallbackFolder);
    }
    // Without a private folder the names fall in the shared one; CreateFile still makes them
    // exclusively there.
    g_folder = g_privateFolder.IsEmpty() ? NormalisePath(kFallbackFolder) : g_privateFolder;
    return 1;
}

CString GetTempFolder()
{
    return g_folder;
}

void FreeTempNameTable()
{
    g_slots = static_cast<CTempFileName**>(XRealloc(g_slots, 0));
    g_slotCount = 0;
    RemovePrivateFolder();
    g_folder.Empty();
}

CTempFileName::CTempFileName()
{
    int slot = 0;
    while (slot < g_slotCount && g_slots[slot])
        ++slot;
    if (slot == g_slotCount) {
        g_slots = static_cast<CTempFileName**>(
            XRealloc(g_slots, size_t(g_slotCount + kSlotGrowth) * sizeof(*g_slots)));
        for (int i = g_slotCount; i < g_slotCount + kSlotGrowth; ++i)
            g_slots[i] = nullptr;
        g_slotCount += kSlotGrowth;
    }
    g_slots[slot] = this;
    m_nSlot = slot;
}

CTempFileName::~CTempFileName()
{
    if (!m_strName.IsEmpty()) {
        if (FileExists(m_strName))
            ::unlink(m_strName.ToUtf8().c_str());
        else if (FolderExists(m_strName))
            DeleteFolderTree(m_strName);
    }
    if (m_nSlot < g_slotCount && g_slots[m_nSlot] == this) g_slots[m_nSlot] = nullptr;
}

void CTempFileName::MakeName(LPCTSTR extension)
{
    if (!m_strName.IsEmpty()) return;
    if (g_folder.IsEmpty()) InitTempFolder();
    m_strName.Format("%s/_vrel%d_%d.%s", g_folder.GetString(), g_processId, m_nSlot,
                     extension && *extension ? extension : "tmp");
}

const CTempFileName& CTempFileName::GetName(LPCTSTR extension)
{
    MakeName(extension);
    return *this;
}

BOOL CTempFileName::CreateFile(LPCTSTR extension)
{
    MakeName(extension);
    return CreateExclusive(m_strName, CString());
}
