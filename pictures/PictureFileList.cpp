/*
 * Lists a folder's picture files by sorting the names into one bucket per extension and then
 * joining the buckets. An extension's rank is its index in the table, so the table's order alone
 * decides the order of the groups.
 */
#include "pictures/PictureFileList.h"

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each picture kind's extensions, kinds in the order the chooser lists them.
constexpr const char* kPictureListExtensions[] = {"bmp", "jpg", "jpe", "jpeg", "emf", "wmf", "pvg", "pdf"};

int PictureListExtensionRank(const CString& name)
{
    const int dot = name.ReverseFind('.');
    // With no dot, or only a leading one, there is no extension to rank; "a.b.JPG" is judged by
    // its last dot and ranks 1.
    if (dot <= 0) return -1;
    const CString ext = name.Mid(dot + 1);
    for (int i = 0; i < int(std::size(kPictureListExtensions)); ++i)
        if (ext.CompareNoCase(kPictureListExtensions[i]) == 0) return i;
    return -1;
}

} // namespace

void ListPictureFiles(const CString& folder, CStringArray& names)
{
    names.RemoveAll();
    if (folder.IsEmpty()) return;
    std::vector<CString> byRank[std::size(kPictureListExtensions)];
    std::error_code error;
    const fs::path folderPath(folder.ToUtf8());
    // File system errors end the loop instead of throwing, and names gathered before one are still
    // listed.
    for (fs::directory_iterator it(folderPath, error), end; !error && it != end; it.increment(error)) {
        const CString name = CString::FromUtf8(it->path().filename().string());
        if (name.IsEmpty() || name[0] == '.') continue;
        // A separate code, so that an entry whose type cannot be read does not end the whole
        // listing.
        std::error_code typeError;
        if (it->is_directory(typeError)) continue;
        const int rank = PictureListExtensionRank(name);
        if (rank >= 0) byRank[rank].push_back(name);
    }
    for (const std::vector<CString>& kind : byRank)
        for (const CString& name : kind)
            names.Add(name);
}
