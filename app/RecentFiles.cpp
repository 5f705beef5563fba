#include "app/RecentFiles.h"

#include "platform/base/AppProfile.h"

namespace {

constexpr char kSection[] = "Recent File List";

CString EntryName(int n)
{
    CString name;
    name.Format("File%d", n + 1);
    return name;
}

} // namespace

void CRecentFiles::Load()
{
    m_files.RemoveAll();
    for (int n = 0; n < kMaxFiles; ++n) {
        const CString path = AfxGetAppProfile().GetProfileString(kSection, EntryName(n));
        if (!path.IsEmpty()) m_files.Add(path);
    }
}

void CRecentFiles::Save() const
{
    for (int n = 0; n < kMaxFiles; ++n)
        AfxGetAppProfile().WriteProfileString(kSection, EntryName(n),
                                              n < m_files.GetSize() ? m_files[n] : CString());
}

void CRecentFiles::Add(LPCTSTR path)
{
    const CString added(path);
    if (added.IsEmpty()) return;
    for (INT_PTR i = m_files.GetSize() - 1; i >= 0; --i)
        if (m_files[i] == added) m_files.RemoveAt(i);
    m_files.InsertAt(0, added);
    if (m_files.GetSize() > kMaxFiles) m_files.SetSize(kMaxFiles);
}
