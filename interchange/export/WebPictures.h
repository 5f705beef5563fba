#pragma once
// The pictures a web database export publishes. A picture named in an animal's record is a file of
// this computer; what the exported line holds is an address beside the export, never that file's
// path: the picture is copied into a folder next to the main file, named after it ("herd.dbw" gives
// "herd_pictures"), and the line names it relative to the main file ("herd_pictures/rex.jpg"), so
// that the folder goes to the web site with the files. A copy's name holds only ASCII letters, digits,
// "-", "_" and ".", so that the address survives the line's character filter and means the same on
// every server. A picture that cannot be found goes out as no address at all.
//
// The folder may already hold files: the breeder's own, and the copies of earlier exports. A file
// there that holds exactly a picture's bytes is that picture's copy already (most likely one an earlier
// export made): the export takes it as it is and writes nothing there, so that an export made again
// names the same copies and adds none. Any other file is the breeder's and stays byte for byte: the
// copy is numbered apart ("rex_2.jpg"), and the line names the copy made. A picture changed since an
// earlier export is copied under a new number, and the earlier copy stays, for the export deletes
// nothing.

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
    // Makes the folder and copies into it every picture published that it does not hold already, each
    // through the save road as a new file, which takes its name only while nothing has it; `step` is
    // asked after each picture and cancels the copying when it answers FALSE. A failure is told to the
    // user.
    EExportOutcome CopyAll(const std::function<BOOL()>& step);

private:
    struct CCopy
    {
        CString m_strSource;
        CString m_strDestination;
        bool m_bThere; // the folder holds the picture's bytes under the name already
    };

    void ReadFolder();
    // Whether a copy of this run may take the name: free (there false), or the name of a file that is
    // the picture's copy already (there true).
    bool MayTake(const CString& name, const CString& source, bool& there) const;
    CString InFolder(const CString& name) const { return m_strFolder + "/" + name; }

    CString m_strFolder;                    // the folder's path
    CString m_strFolderName;                // its name, the first part of every address
    std::map<CString, CString> m_addresses; // source path to address
    std::set<CString> m_takenNames;         // the copies' names, folded to lower case
    std::vector<CCopy> m_copies;
    // The names of the folder's files as spelt, each under its name folded to lower case (a server that
    // ignores case takes names that differ by case alone for one file); read when the first copy is
    // named.
    std::multimap<CString, CString> m_folderNames;
    bool m_bFolderRead = false;
};
