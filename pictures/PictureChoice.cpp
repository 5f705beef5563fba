#include "pictures/PictureChoice.h"

#include "persist/PathParts.h"
#include "persist/PreferenceValues.h"
#include "pictures/PictureFolders.h"
#include "text/Path.h"

#include <algorithm>

namespace {

// The folder the last picture was chosen from: the next dialog of the run opens there.
CString& LastPictureFolder()
{
    static CString folder;
    return folder;
}

} // namespace

CPictureChoice::CPictureChoice()
{
    if (LastPictureFolder().IsEmpty()) LastPictureFolder() = DefaultPictureFolder;
    m_strFolder = LastPictureFolder();
}

void ForgetLastPictureFolder()
{
    LastPictureFolder().Empty();
}

void CPictureChoice::SetInitialFile(const CString& name)
{
    if (name.IsEmpty()) return;
    const CString path = FindFileInFolders(name, GetPictureSearchFolders());
    CString folder;
    CString fileName;
    if (SplitPath(path, &folder, &fileName)) {
        m_strInitialName = fileName;
        m_strFolder = folder;
    }
}

CString CPictureChoice::TakeInitialName(const CString& shownFolder)
{
    if (m_strInitialName.IsEmpty() || NormalisePath(shownFolder) != NormalisePath(m_strFolder))
        return CString();
    CString name = m_strInitialName;
    m_strInitialName.Empty();
    return name;
}

CString CPictureChoice::Choose(const CString& path)
{
    // The folder of the full path, since the folder tree cannot open at a folder relative to
    // another one.
    CString folder;
    if (SplitPath(path, &folder, nullptr) && !folder.IsEmpty()) LastPictureFolder() = folder;
    return MakePathRelativeToFolders(path, GetPictureSearchFolders());
}

int PictureTreePaneWidth(int storedWidth, int workAreaWidth)
{
    if (storedWidth > 0) return storedWidth;
    return std::max(workAreaWidth / 3, 200);
}

CSize PictureDialogFirstSize(CSize workArea, CSize templateSize)
{
    return CSize(std::max(int(workArea.cx * 2 / 3), int(templateSize.cx)),
                 std::max(int(workArea.cy * 2 / 3), int(templateSize.cy)));
}
