#pragma once
// The pictures a web database export publishes. A picture named in an animal's record is a file of
// this computer; what the exported line holds is an address beside the export, never that file's
// path: the picture is copied into a folder next to the main file, named after it ("herd.dbw" gives
// "herd_pictures"), and the line names it relative to the main file ("herd_pictures/rex.jpg"), so
// that the folder goes to the web site with the files. A copy's name holds only ASCII letters, digits,
// "-", "_" and ".", so that the address survives the line's character filter and means the same on
// every server. A picture that cannot be found goes out as no address at all.
//
// The folder may already hold files: the breeder's own, and the copies of earlier exports. A copy
// never takes the name of a file the export did not write: it is numbered apart ("rex_2.jpg"), and
// the line names the copy it made. The export's own earlier copies are written over, so that an
// export made again replaces them rather than piling up new numbers. The export knows them by what it
// wrote: the folder keeps the list of its copies, each with the length and check value of the bytes
// written, and a listed file whose bytes are still those is the export's own. A file changed since, or
// not listed, is the breeder's and stays byte for byte.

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
    // The list of the export's own copies in the pictures' folder: a first line of its own, then one
    // line per copy, "name|length|check value" (the value in eight lower-case hexadecimal digits: the
    // program's CRC-32 of the bytes), sorted by name with case ignored, each ended by LF.
    static constexpr const char* kCopyListName = ".pellidor-copies";
    static constexpr const char* kCopyListFirstLine = "Pellidor web export picture copies 1";

    explicit CWebPictures(const CString& mainFile);

    // The address of the picture a picture field holds (its name resolved through the picture
    // folders), the copy to be made remembered; one picture named by several animals is copied once.
    // An http or https address stands as it is; a name that finds no regular file gives the empty
    // text.
    CString Publish(const CString& storedName);
    size_t GetCount() const { return m_copies.size(); }
    // Makes the folder and copies every picture published into it, each through the save road, then
    // lists the copies made (also those of a run that failed or was cancelled on the way); `step` is
    // asked after each picture and cancels the copying when it answers FALSE. A failure is told to
    // the user.
    EExportOutcome CopyAll(const std::function<BOOL()>& step);

private:
    // What the export wrote under a name.
    struct CWritten
    {
        ULONGLONG m_nLength = 0;
        DWORD m_nCrc = 0;
    };
    struct COwnCopy
    {
        CString m_strName;
        CWritten m_written;
    };
    struct CCopy
    {
        CString m_strSource;
        CString m_strName;
        bool m_bOverOwn; // written over the export's own earlier copy of that name
    };

    // The folder's names and the list of the export's own copies, read before the first copy is named.
    void ReadFolder();
    void ReadCopyList(const std::set<CString>& present);
    // Whether a copy of this run may take the name: no other copy has it, and nothing in the folder
    // does but the export's own earlier copy, unchanged (overOwn then).
    bool MayTake(const CString& name, bool& overOwn);
    bool IsAsWritten(const COwnCopy& own) const;
    CWritten CopyPicture(const CCopy& copy) const;
    void SaveCopyList() const;
    CString InFolder(const CString& name) const { return m_strFolder + "/" + name; }

    CString m_strFolder;                    // the folder's path
    CString m_strFolderName;                // its name, the first part of every address
    std::map<CString, CString> m_addresses; // source path to address
    std::set<CString> m_takenNames;         // the copies' names, folded to lower case
    std::vector<CCopy> m_copies;
    bool m_bFolderRead = false;
    // Names folded to lower case, so that no two copies differ by case alone, which a server that
    // ignores case would take for one file.
    std::set<CString> m_otherNames;          // the files that are not the export's own
    std::map<CString, COwnCopy> m_ownCopies; // the export's own copies
    bool m_bCopyListThere = false;           // a list of the export's own is in the folder
    bool m_bCopyListOurs = true;             // nothing but such a list has its name
};
