/*
 * Gives the scalar names their widths, and packs small values into larger ones and takes them out
 * again with shifts, so the results do not depend on the machine's byte order. LONG and DWORD rest
 * on fixed-width types and stay 32 bits even where the platform's own long has 64.
 */
#pragma once
// The Windows scalar types, handles and small helpers the program is written against.
// Stored values are little-endian by definition; these types only fix their widths.

#include <cstddef>
#include <cstdint>

typedef int BOOL;
typedef unsigned char BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef int64_t LONGLONG;
typedef uint64_t ULONGLONG;
typedef unsigned int UINT;
typedef int INT;
typedef char CHAR;
typedef char TCHAR;
typedef wchar_t WCHAR;
typedef const char* LPCTSTR;
typedef const char* LPCSTR;
typedef char* LPTSTR;
typedef char* LPSTR;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef BYTE* LPBYTE;
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t DWORD_PTR;
typedef uintptr_t ULONG_PTR;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef DWORD COLORREF;
typedef void* POSITION;

#define TRUE 1
#define FALSE 0

// Each use declares its own incomplete struct and a pointer to it, so the compiler rejects one
// kind of handle passed for another.
#define DECLARE_PELLIDOR_HANDLE(name)                                                                        \
    struct name##__;                                                                                         \
    typedef struct name##__* name
DECLARE_PELLIDOR_HANDLE(HINSTANCE);
DECLARE_PELLIDOR_HANDLE(HRSRC);
DECLARE_PELLIDOR_HANDLE(HGLOBAL);
DECLARE_PELLIDOR_HANDLE(HKEY);
typedef HINSTANCE HMODULE;

inline constexpr WORD MAKEWORD(BYTE low, BYTE high)
{
    return WORD(low | (WORD(high) << 8));
}
inline constexpr DWORD MAKELONG(WORD low, WORD high)
{
    // The high half is widened before the shift, which keeps its top bit out of a signed int.
    // MAKELONG(0x5678, 0x1234) gives 0x12345678.
    return DWORD(low) | (DWORD(high) << 16);
}
inline constexpr WORD LOWORD(DWORD v)
{
    return WORD(v & 0xFFFF);
}
inline constexpr WORD HIWORD(DWORD v)
{
    return WORD(v >> 16);
}
inline constexpr BYTE LOBYTE(WORD v)
{
    return BYTE(v & 0xFF);
}
inline constexpr BYTE HIBYTE(WORD v)
{
    return BYTE(v >> 8);
}

// Colours: red in bits 0-7, green 8-15, blue 16-23.
inline constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b)
{
    // RGB(255, 128, 0) gives 0x000080FF; the top byte stays zero.
    return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}
inline constexpr BYTE GetRValue(COLORREF c)
{
    return BYTE(c & 0xFF);
}
inline constexpr BYTE GetGValue(COLORREF c)
{
    return BYTE((c >> 8) & 0xFF);
}
inline constexpr BYTE GetBValue(COLORREF c)
{
    return BYTE((c >> 16) & 0xFF);
}

#ifndef _countof
// Needs a real array: a pointer, such as an array parameter, compiles but gives a wrong count.
#define _countof(a) (sizeof(a) / sizeof((a)[0]))
#endif
