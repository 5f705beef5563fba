#pragma once
// Opening picture files named by record fields and imports: only a regular file within the size a picture
// may have is opened, so a folder, FIFO or device (such as /dev/zero) fails at once, without blocking or
// reading.

#include "platform/base/Types.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

// No picture file within the caps is larger: the largest pixel area and room for its headers and tables.
extern const int64_t kMaxPictureFileBytes;

struct CPictureFileCloser
{
    void operator()(FILE* file) const { std::fclose(file); }
};
using CPictureFile = std::unique_ptr<FILE, CPictureFileCloser>;

// The file opened for binary reading, or null when the name is empty, missing or not a regular file of
// at most kMaxPictureFileBytes. A relative name is taken from the program's folder.
FILE* OpenPictureFile(LPCTSTR path);

// The whole of an open file from its start; empty when it is empty or cannot be read whole.
std::vector<BYTE> ReadWholePictureFile(FILE* file);
