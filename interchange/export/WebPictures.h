#pragma once
// The pictures a web database export publishes. A picture named in an animal's record is a file of
// this computer; what the exported line holds is an address beside the export, never that file's
// path: the picture is copied into a folder next to the main file, named after it ("herd.dbw" gives
// "herd_pictures"), and the line names it relative to the main file ("herd_pictures/rex.jpg"), so
// that the folder goes to the web site with the files. A copy's name holds only ASCII letters, digits,
// "-", "_" and ".", so that the address survives the line's character filter and means the same on
// every server. A picture that cannot be found goes out as no address at all.

#include "interchange/export/ExportProgress.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

class CWebPictures
{
public:
    explicit CWebPictures(const CString& mainFile);

    // The address of the picture a picture field holds (its name resolved through the picture
    // folders), the copy to be made remembered; one picture named by several animals is copied once.
    // An http or https address stands as it is; a name that finds no regular file gives the empty
    // text.
    CString Publish(const CString& storedName);
    size_t GetCount() const { return m_copies.size(); }
    // Makes the folder and copies every picture published into it, each through the save road;
    // `step` is asked after each picture and cancels the copying when it answers FALSE. A failure is
    // told to the user.
    EExportOutcome CopyAll(const std::function<BOOL()>& step);

private:
    struct CCopy
    {
        CString m_strSource;
        CString m_strDestination;
    };

    CString m_strFolder;                    // the folder's path
    CString m_strFolderName;                // its name, the first part of every address
    std::map<CString, CString> m_addresses; // source path to address
    std::set<CString> m_takenNames;         // the copies' names, folded to lower case
    std::vector<CCopy> m_copies;
};
