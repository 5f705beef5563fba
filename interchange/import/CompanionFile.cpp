#include "interchange/import/CompanionFile.h"

#include "persist/FileErrorMessage.h"
#include "persist/FileStatus.h"
#include "persist/TextFiles.h"
#include "text/SystemUtilities.h"

#include <limits>

namespace {

// Files copied from the systems these databases come from often keep upper-case names ("HERD.CRC",
// "HERD.COW"), and names are case-sensitive here: a chosen file whose extension has no lower-case
// letter looks for its companions in upper case too.
CString UpperCaseCompanion(LPCTSTR path, LPCTSTR extension)
{
    const CString name(path ? path : "");
    const int dot = name.ReverseFind('.');
    if (dot < 0) return CString();
    const CString own = name.Mid(dot + 1);
    CString upper = own;
    upper.MakeUpper();
    if (own.IsEmpty() || own != upper) return CString();
    CString wanted(extension ? extension : "");
    wanted.MakeUpper();
    return ReplaceExtension(path, wanted);
}

} // namespace

FILE* OpenCompanionFile(LPCTSTR path, LPCTSTR extension, CString* pathOut, ULONGLONG* sizeOut)
{
    CString companion = ReplaceExtension(path, extension);
    ULONGLONG size = 0;
    if (!companion.IsEmpty() && !QueryFileSize(companion, size)) {
        const CString upper = UpperCaseCompanion(path, extension);
        if (!upper.IsEmpty() && upper != companion) companion = upper;
    }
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
