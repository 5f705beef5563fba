// Opening picture files: regular files of bounded size only.

#include "pictures/PictureFile.h"

#include "pictures/DibLimits.h"
#include "platform/base/RegularFile.h"
#include "text/Path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const int64_t kMaxPictureFileBytes = kMaxDibPixelBytes + (int64_t(1) << 20);

FILE* OpenPictureFile(LPCTSTR path)
{
    if (!path || !*path) return nullptr;
    const CString full = InstallFolderPath(NormalisePath(path));
    if (full.IsEmpty()) return nullptr;
    const int fd = OpenRegularFile(full.ToUtf8().c_str(), O_RDONLY);
    if (fd < 0) return nullptr;
    struct stat status;
    // The size is taken from the open descriptor, not from the path, so it describes the very file
    // that will be read.
    if (::fstat(fd, &status) != 0 || status.st_size > kMaxPictureFileBytes) {
        ::close(fd);
        return nullptr;
    }
    FILE* file = ::fdopen(fd, "rb");
    // Once fdopen succeeds the stream owns the descriptor and fclose ends both; only on failure
    // must it be closed here.
    if (!file) ::close(fd);
    return file;
}

std::vector<BYTE> ReadWholePictureFile(FILE* file)
{
    std::vector<BYTE> bytes;
    if (std::fseek(file, 0, SEEK_END) != 0) return bytes;
    const long size = std::ftell(file);
    // ftell gives -1 on failure, which must be caught before the cast to size_t would turn it into
    // a huge length.
    if (size <= 0 || std::fseek(file, 0, SEEK_SET) != 0) return bytes;
    bytes.resize(size_t(size));
    // A short read drops everything, so no caller gets a partly filled buffer.
    if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) bytes.clear();
    return bytes;
}
