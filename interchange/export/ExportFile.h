#pragma once
// An export's output file: made new beside its target, written through a buffer, and put in the
// target's place only when the whole run is written, so that a failed or cancelled run leaves the
// earlier file as it was. Every failure is told as a warning naming the file; a name that leads to a
// folder, a device or a pipe is refused before anything is written, and the warning says why.

#include "platform/base/ReplacementFile.h"
#include "platform/base/String.h"

#include <string>

class CExportFile
{
public:
    explicit CExportFile(const CString& path) : m_strPath(path) {}

    BOOL Open();
    // The bytes added to the buffer, which is written out whenever it holds a chunk.
    BOOL Append(const char* text, size_t length);
    // The last bytes written, the new file flushed to the disk and closed.
    BOOL Finish();
    // The finished file in its target's place.
    BOOL Commit();

private:
    BOOL Flush();

    CString m_strPath;
    CReplacementFile m_file;
    std::string m_buffer;
};
