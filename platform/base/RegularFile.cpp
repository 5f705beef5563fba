#include "platform/base/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int CloseWithError(int fd, int error)
{
    ::close(fd);
    errno = error;
    return -1;
}

} // namespace

int OpenRegularFile(const char* path, int flags, mode_t mode)
{
    const int fd = ::open(path, flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode);
    if (fd < 0) {
        // Writing to a FIFO that no one reads, or opening a socket, fails here rather than waiting.
        if (errno == ENXIO) errno = kNotRegularFileError;
        return -1;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0) return CloseWithError(fd, errno);
    if (!S_ISREG(status.st_mode)) return CloseWithError(fd, kNotRegularFileError);
    // Reads and writes of a regular file never wait anyway; blocking mode keeps their usual results.
    const int fileFlags = ::fcntl(fd, F_GETFL);
    if (fileFlags < 0 || ::fcntl(fd, F_SETFL, fileFlags & ~O_NONBLOCK) != 0) return CloseWithError(fd, errno);
    return fd;
}

bool IsNonRegularFile(const char* path)
{
    struct stat status;
    return ::stat(path, &status) == 0 && !S_ISREG(status.st_mode);
}
