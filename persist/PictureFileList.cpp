#include "persist/PictureFileList.h"

#include "persist/FileTypes.h"
#include "persist/FileStatus.h"
#include "persist/FindDataList.h"
#include "text/Path.h"
#include "text/Split.h"

namespace {

constexpr int kPictureFileGroup = 21;

// Whether the name ends in "." and the extension, without regard to case: picture files keep the
// upper-case extensions other systems gave them (a.BMP), and a folder listing here matches exactly.
bool HasPictureExtension(const CString& name, const CString& extension)
{
    const int dot = name.ReverseFind('.');
    return dot >= 0 && name.Mid(dot + 1).CompareNoCase(extension) == 0;
}

} // namespace

void ListPictureFiles(LPCTSTR folder, CStringArray& names)
{
    names.RemoveAll();
    CFindDataList found;
    if (!found.FindFiles(JoinPath(folder, "*"))) return;
    CUIntArray types;
    GetFileTypeMembers(kPictureFileGroup, types);
    for (INT_PTR t = 0; t < types.GetSize(); ++t) {
        CStringArray extensions;
        SplitStringAt(GetFileTypeExtensions(static_cast<int>(types[t]), FALSE), extensions, ',');
        for (INT_PTR e = 0; e < extensions.GetSize(); ++e)
            for (int i = 0; i < found.GetCount(); ++i) {
                const CFindData& entry = found.GetAt(i);
                // Hidden files (a leading dot) are not offered as pictures.
                if (!(entry.m_dwAttributes & kFileFolder) && !entry.m_strName.IsEmpty() &&
                    entry.m_strName[0] != '.' && HasPictureExtension(entry.m_strName, extensions[e]))
                    names.Add(entry.m_strName);
            }
    }
}
