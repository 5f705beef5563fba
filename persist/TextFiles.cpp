/*
 * Opens C streams on the program's paths and moves whole line lists between memory and text files.
 * Loading reads through OpenFileStream piece by piece into the array, while saving joins the lines
 * in memory first and hands them to a CReplacementFile. Both turn a failure into a message that
 * ReportFileError passes on, either to the caller's text or to the user.
 */
#include "persist/TextFiles.h"

#include "persist/FileErrorMessage.h"
#include "persist/UiServices.h"
#include "persist/XAlloc.h"
#include "platform/base/FileSave.h"
#include "platform/base/RegularFile.h"
#include "platform/base/ReplacementFile.h"
#include "text/Path.h"
#include "text/Trim.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

struct CFreeBuffer
{
    void operator()(char* buffer) const { std::free(buffer); }
};

BOOL ReportFileError(const CString& message, CString* error)
{
    if (error)
        *error = message;
    else
        ShowWarningText(message);
    return FALSE;
}

} // namespace

// Only the first letter and a plus sign decide the open flags: "r+" gives O_RDWR, "wb" gives
// O_WRONLY with O_CREAT and O_TRUNC. Truncating has to happen here, because fdopen does not empty
// a file for a "w" mode.
FILE* OpenFileStream(LPCTSTR path, LPCTSTR mode)
{
    CString full = NormalisePath(path);
    if (full.IsEmpty()) return nullptr;
    full = InstallFolderPath(full);
    if (full.IsEmpty()) return nullptr;
    const char* const text = mode ? mode : "";
    const bool update = std::strchr(text, '+') != nullptr;
    int flags = 0;
    switch (text[0]) {
    case 'r':
        flags = update ? O_RDWR : O_RDONLY;
        break;
    case 'w':
        flags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
        break;
    case 'a':
        flags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
        break;
    default:
        return nullptr;
    }
    const int fd = OpenRegularFile(full.ToUtf8().c_str(), flags);
    if (fd < 0) return nullptr;
    FILE* stream = ::fdopen(fd, text);
    // The descriptor belongs to the stream only once fdopen succeeds, so until then it must be
    // closed here.
    if (!stream) ::close(fd);
    return stream;
}

int CloseFileStream(FILE* stream)
{
    return std::fclose(stream);
}

BOOL LoadTextFileLines(CStringArray& lines, LPCTSTR path, int fileType, int lineLength, BOOL trim,
                       CString* error)
{
    lines.RemoveAll();
    if (error) error->Empty();
    FILE* file = OpenFileStream(path, "rt");
    if (!file) return ReportFileError(GetFileErrorMessage(1, path, fileType), error);

    const int length = std::max(lineLength, 256);
    std::unique_ptr<char, CFreeBuffer> buffer(static_cast<char*>(XMalloc(size_t(length) + 1)));
    // fgets stores at most length - 1 characters, so with lineLength 80 a line of 300 characters
    // arrives as 255 and then 45.
    while (std::fgets(buffer.get(), length, file)) {
        if (trim)
            TrimBuffer(buffer.get());
        else
            StripLineEnd(buffer.get());
        lines.Add(buffer.get());
    }
    // fgets returns null at the end of the file as well as on an error; ferror tells a complete
    // list from a partial one, which is dropped.
    if (std::ferror(file)) {
        CloseFileStream(file);
        lines.RemoveAll();
        return ReportFileError(GetFileErrorMessage(5, path, fileType), error);
    }
    CloseFileStream(file);
    return TRUE;
}

BOOL SaveTextFileLines(const CStringArray& lines, LPCTSTR path, int fileType, CString* error)
{
    if (error) error->Empty();
    const CString tidied = NormalisePath(path);
    const CString full = tidied.IsEmpty() ? CString() : InstallFolderPath(tidied);
    std::string bytes;
    for (const CString& line : lines) {
        bytes.append(line.GetString(), size_t(line.GetLength()));
        bytes.append("\r\n");
    }
    // The lines go to a new file that takes the old one's place only once it is whole on the disk, so
    // a failed or interrupted save leaves the old file as it was.
    CReplacementFile file;
    CFileException refusal;
    if (full.IsEmpty() || !file.Create(full, &refusal))
        return ReportFileError(GetSaveOpenErrorMessage(path, fileType, refusal), error);
    try {
        file.Write(bytes.data(), UINT(bytes.size()));
    } catch (CFileException&) {
        return ReportFileError(GetFileErrorMessage(FileErrorWrite, path, fileType), error);
    }
    // The warning goes to the user even when error is given, and the result is still TRUE, since
    // the file is in place.
    try {
        // A folder that could not be flushed still holds the new file; only a power cut could undo it.
        if (!file.Commit()) ShowWarningText(GetNotFlushedText(full));
    } catch (CFileException&) {
        return ReportFileError(GetFileErrorMessage(FileErrorClose, path, fileType), error);
    }
    return TRUE;
}
