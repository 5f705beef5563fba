#include "forms/model/FramePictures.h"

#include "forms/model/FrameStyle.h"
#include "persist/FileStatus.h"
#include "persist/FindDataList.h"
#include "text/Path.h"
#include "text/PictureCodes.h"
#include "text/SortedArrays.h"

#include <initializer_list>

namespace {

constexpr LPCTSTR kBorderFolder = "BorderStyles";
constexpr LPCTSTR kCornerFolder = "CornerStyles";
// The picture file types, in the order they are searched.
constexpr LPCTSTR kPictureExtensions[] = {"bmp", "jpg", "jpe", "jpeg", "emf", "wmf", "pvg", "pdf"};

// A picture file of a frame folder: its name and its base name (the text before the first ".").
struct CFramePictureFile
{
    CString name;
    CString baseName;
};

// The picture files of the folder, grouped by extension in the search order, each group in the order
// the file system gives them. Names without a full stop are no picture elements.
CArray<CFramePictureFile, const CFramePictureFile&> ListFramePictureFiles(const CString& folder)
{
    CArray<CFramePictureFile, const CFramePictureFile&> files;
    CFindDataList listing;
    if (!listing.FindFiles(JoinPath(folder, "*"))) return files;
    for (LPCTSTR extension : kPictureExtensions) {
        for (int i = 0; i < listing.GetCount(); ++i) {
            const CFindData& entry = listing.GetAt(i);
            if (entry.m_dwAttributes & kFileFolder) continue;
            const CString& name = entry.m_strName;
            const int firstDot = name.Find('.');
            const int lastDot = name.ReverseFind('.');
            if (firstDot < 0 || name.Mid(lastDot + 1).CompareNoCase(extension) != 0) continue;
            files.Add({name, name.Left(firstDot)});
        }
    }
    return files;
}

CString FindFramePictureFile(LPCTSTR folderName, LPCTSTR element, int code)
{
    const CString folder = InstallFolderPath(folderName);
    const auto files = ListFramePictureFiles(folder);
    const CString plain = element ? element : "";
    for (const CString& sought : {plain + AnchorSuffix(code), plain}) {
        for (INT_PTR i = 0; i < files.GetSize(); ++i) {
            const CFramePictureFile& file = files[i];
            // The file's own name: a base name taken before the first full stop may stand for a
            // name with more full stops ("Std-Swirl.old.bmp").
            if (!file.baseName.IsEmpty() && file.baseName.CompareNoCase(sought) == 0)
                return JoinPath(folder, file.name);
        }
    }
    return CString();
}

void ListFramePictureNames(LPCTSTR folderName, std::initializer_list<int> suffixCodes, CStringArray& list)
{
    list.RemoveAll();
    const auto files = ListFramePictureFiles(InstallFolderPath(folderName));
    for (INT_PTR i = 0; i < files.GetSize(); ++i) {
        CString name = files[i].baseName;
        for (int code : suffixCodes) {
            CString suffix = AnchorSuffix(code);
            CString lowerName = name;
            lowerName.MakeLower();
            if (lowerName.GetLength() >= suffix.GetLength() && lowerName.Right(suffix.GetLength()) == suffix)
                name = name.Left(name.GetLength() - suffix.GetLength());
        }
        if (!name.IsEmpty() && !FindFrameShape(name)) list.Add(name);
    }
    const CStringArray& shapes = GetFrameShapeNames();
    for (INT_PTR i = 0; i < shapes.GetSize(); ++i)
        list.Add(shapes[i]);
    SortStringArray(&list, TRUE);
    RemoveAdjacentDuplicates(&list, TRUE);
}

} // namespace

CString FindBorderPictureFile(LPCTSTR element, int edgeCode)
{
    return FindFramePictureFile(kBorderFolder, element, edgeCode);
}

CString FindCornerPictureFile(LPCTSTR element, int cornerCode)
{
    return FindFramePictureFile(kCornerFolder, element, cornerCode);
}

void ListBorderPictureNames(CStringArray& list)
{
    ListFramePictureNames(kBorderFolder, {kCompassNorth, kCompassSouth, kCompassEast, kCompassWest}, list);
}

void ListCornerPictureNames(CStringArray& list)
{
    ListFramePictureNames(kCornerFolder,
                          {kCompassNorthWest, kCompassNorthEast, kCompassSouthWest, kCompassSouthEast}, list);
}
