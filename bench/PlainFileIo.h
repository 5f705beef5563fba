#pragma once
// The baselines the file benchmarks measure against: the same number of bytes read or written with
// plain buffered stdio in 4096-byte chunks, the size the load/save driver used to read and write with.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

inline constexpr size_t kPlainChunk = 4096;

// Reads the whole file; the number of bytes read.
inline size_t PlainRead(const std::string& path)
{
    std::vector<char> chunk(kPlainChunk);
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return 0;
    size_t total = 0;
    while (const size_t n = std::fread(chunk.data(), 1, kPlainChunk, file))
        total += n;
    std::fclose(file);
    return total;
}

// Writes that many bytes, flushed to the disk when `flush` is set.
inline void PlainWrite(const std::string& path, uintmax_t bytes, bool flush)
{
    const std::vector<char> chunk(kPlainChunk, 'x');
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    for (uintmax_t left = bytes; left > 0;) {
        const size_t n = size_t(std::min<uintmax_t>(left, kPlainChunk));
        std::fwrite(chunk.data(), 1, n, file);
        left -= n;
    }
    if (flush) {
        std::fflush(file);
        ::fsync(::fileno(file));
    }
    std::fclose(file);
}
