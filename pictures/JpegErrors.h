#pragma once
// The error manager the program gives libjpeg: a library error formats its message and jumps back to
// the reader's or writer's recovery point (setjmp/longjmp, since an exception must not cross the
// library's C frames), and warnings are kept quiet rather than printed.

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

struct CJpegErrorManager
{
    jpeg_error_mgr m_library;
    std::jmp_buf m_recovery;
    char m_message[JMSG_LENGTH_MAX];
};

// Sets up `manager` for a library object; the caller sets the recovery point (setjmp on m_recovery)
// before the first library call that may fail.
jpeg_error_mgr* InitJpegErrors(CJpegErrorManager& manager);

// Ends the library call in progress as a library error would, with the program's own message.
[[noreturn]] void FailJpeg(j_common_ptr info, const char* message);
