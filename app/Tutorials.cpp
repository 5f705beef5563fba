#include "app/Tutorials.h"

#include "text/Path.h"

#include <dirent.h>

namespace {

constexpr int kHighestTutorialNumber = 99;

// The visible entries of a folder in the order the system lists them; empty when it cannot be read.
CStringArray ListTutorialFolder(const CString& folder)
{
    CStringArray names;
    DIR* dir = ::opendir(folder.ToUtf8().c_str());
    if (dir == nullptr) return names;
    CString name;
    while (const dirent* entry = ::readdir(dir)) {
        // A name the program cannot spell would name another entry: passed over.
        if (entry->d_name[0] == '.' || !CString::TryFromUtf8(entry->d_name, &name)) continue;
        names.Add(name);
    }
    ::closedir(dir);
    return names;
}

CString TutorialFolder(LPCTSTR programFolder, BOOL americanEnglish)
{
    return JoinPath(programFolder, americanEnglish ? "TutorialAmericanEnglish" : "TutorialBritishEnglish");
}

} // namespace

CStringArray PickTutorialNames(const CStringArray& listing)
{
    CStringArray picked;
    for (int n = 1; n <= kHighestTutorialNumber; ++n) {
        CString prefix;
        prefix.Format("%d-", n);
        for (INT_PTR i = 0; i < listing.GetSize(); ++i) {
            const CString& name = listing[i];
            if (name.GetLength() > prefix.GetLength() && name.Left(prefix.GetLength()) == prefix) {
                picked.Add(name);
                break;
            }
        }
    }
    return picked;
}

CStringArray FindTutorials(LPCTSTR programFolder, BOOL americanEnglish)
{
    CString folder = TutorialFolder(programFolder, americanEnglish);
    CStringArray listing = ListTutorialFolder(folder);
    if (listing.GetSize() == 0) {
        folder = TutorialFolder(programFolder, !americanEnglish);
        listing = ListTutorialFolder(folder);
    }
    CStringArray paths;
    const CStringArray names = PickTutorialNames(listing);
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        paths.Add(JoinPath(folder, names[i]));
    return paths;
}

CString TutorialMenuText(LPCTSTR path)
{
    CString name(path);
    name = name.Mid(name.ReverseFind('/') + 1);
    const int dash = name.Find('-');
    if (dash >= 0) name = name.Mid(dash);
    const int dot = name.Find('.');
    if (dot < 0) return CString();
    name = name.Left(dot);
    name.Replace('-', ' ');
    name.Trim();
    return name;
}
