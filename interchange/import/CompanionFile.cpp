#include "interchange/import/CompanionFile.h"

#include "persist/FileErrorMessage.h"
#include "persist/FileStatus.h"
#include "persist/TextFiles.h"
#include "text/SystemUtilities.h"

#include <limits>

FILE* OpenCompanionFile(LPCTSTR path, LPCTSTR extension, CString* pathOut, ULONGLONG* sizeOut)
{
    const CString companion = ReplaceExtension(path, extension);
    ULONGLONG size = 0;
    if (companion.IsEmpty() || !QueryFileSize(companion, size)) return nullptr;
    FILE* file = OpenFileStream(companion, "rb");
    if (!file) return nullptr;
    if (sizeOut) *sizeOut = size;
    if (pathOut) *pathOut = companion;
    return file;
}

CString ReadFixedRecord(CString& error, FILE* file, LPCTSTR fileName, ULONGLONG index, void* buffer,
                        size_t recordSize)
{
    error.Empty();
    // An index from a file may be anything: an offset past what a seek takes is a failed read, not a
    // wrapped one.
    const ULONGLONG limit = ULONGLONG(std::numeric_limits<long long>::max());
    const BOOL inRange = recordSize == 0 || index <= limit / recordSize;
    if (!file || !inRange || fseeko(file, off_t(index * recordSize), SEEK_SET) != 0 ||
        fread(buffer, 1, recordSize, file) != recordSize)
        error = GetFileErrorMessage(FileErrorRead, fileName, 0);
    return error;
}
