#pragma once
// The plain baselines the file benchmarks measure against: the same number of bytes read or written
// with buffered stdio in chunks of a given size (the program's documents read and write through 64 KB
// archive buffers), or in one call over the whole file.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The buffer of the documents' archives.
inline constexpr size_t kPlainChunk = 64 * 1024;

// Drops the file's pages from the page cache, so that the next read comes from the disk as the first
// open after a reboot does: the file's data was written and flushed, so its pages are clean and the
// kernel lets them go. FALSE when the file cannot be opened or the advice is refused.
inline bool DropCachedPages(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    const bool dropped = ::fdatasync(fd) == 0 && ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
    ::close(fd);
    return dropped;
}

// Reads the whole file in chunks; the number of bytes read.
inline size_t PlainRead(const std::string& path, size_t chunkSize = kPlainChunk)
{
    std::vector<char> chunk(chunkSize);
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return 0;
    std::setvbuf(file, nullptr, _IONBF, 0);
    size_t total = 0;
    while (const size_t n = std::fread(chunk.data(), 1, chunkSize, file))
        total += n;
    std::fclose(file);
    return total;
}

// The size of the file, or 0 when it cannot be read.
inline size_t PlainFileSize(const std::string& path)
{
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0 ? size_t(info.st_size) : 0;
}

// Reads the whole file with one call into the buffer, which the caller made of the file's size outside
// the timing (allocating and zeroing tens of megabytes costs more than the read itself); the number of
// bytes read.
inline size_t WholeFileRead(const std::string& path, std::vector<char>& buffer)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return 0;
    size_t total = 0;
    while (total < buffer.size()) {
        const ssize_t n = ::read(fd, buffer.data() + total, buffer.size() - total);
        if (n <= 0) break;
        total += size_t(n);
    }
    ::close(fd);
    return total;
}

// Writes that many bytes in chunks, flushed to the disk when `flush` is set.
inline void PlainWrite(const std::string& path, uintmax_t bytes, bool flush, size_t chunkSize = kPlainChunk)
{
    const std::vector<char> chunk(chunkSize, 'x');
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    std::setvbuf(file, nullptr, _IONBF, 0);
    for (uintmax_t left = bytes; left > 0;) {
        const size_t n = size_t(std::min<uintmax_t>(left, chunkSize));
        std::fwrite(chunk.data(), 1, n, file);
        left -= n;
    }
    if (flush) {
        std::fflush(file);
        ::fsync(::fileno(file));
    }
    std::fclose(file);
}

// Writes the buffer, made by the caller outside the timing, with one call, flushed to the disk when
// `flush` is set.
inline void WholeFileWrite(const std::string& path, const std::vector<char>& buffer, bool flush)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return;
    for (size_t done = 0; done < buffer.size();) {
        const ssize_t n = ::write(fd, buffer.data() + done, buffer.size() - done);
        if (n <= 0) break;
        done += size_t(n);
    }
    if (flush) ::fsync(fd);
    ::close(fd);
}
