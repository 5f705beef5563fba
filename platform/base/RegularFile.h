#pragma once
// Opening a file that the user or another file names. The name may lead anywhere: a FIFO whose open
// waits for a writer for ever, a device, a folder. The file is opened without waiting and kept only
// when it is a regular file, so that anything else is refused at once, before a byte is read. A file
// to be saved over is looked at the same way before anything is written beside it.

#include <sys/types.h>

// errno of a refusal for a name that opens something other than a regular file. A value of our own:
// the system has no error number that says "not a regular file".
inline constexpr int kNotRegularFileError = -2;

// The descriptor of the regular file at the UTF-8 path, opened with the open(2) flags and mode given
// (O_CLOEXEC and O_NOCTTY are added) and in blocking mode; -1 with errno set when it cannot be opened,
// and -1 with errno kNotRegularFileError when the name opens a folder, a device, a FIFO or a socket.
int OpenRegularFile(const char* path, int flags, mode_t mode = 0666);

// Whether something that is not a regular file stands at the UTF-8 path (a symbolic link followed): a
// folder, a device, a FIFO or a socket, which a save must never write to or rename a file over.
// Nothing there, or a dangling link, is not.
bool IsNonRegularFile(const char* path);
