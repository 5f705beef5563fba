#pragma once
// Resources compiled into the program by tools/rc, found and read in the binary layouts Windows gives
// them: string tables in blocks of 16, dialog and menu templates, and so on.

#include "platform/base/Types.h"

#include <vector>

// The compiled resources of the program (the blob that tools/rc writes; its layout is described in
// tools/rc/Blob.h).
const unsigned char* PellidorResourceBlob(unsigned long* pSize);

// A resource type or name is either a text or a number below 0x10000 carried in the pointer.
#define MAKEINTRESOURCE(i) (reinterpret_cast<LPCTSTR>(static_cast<UINT_PTR>(static_cast<WORD>(i))))
#define IS_INTRESOURCE(p) ((reinterpret_cast<UINT_PTR>(p) >> 16) == 0)

#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)
#define RT_RCDATA MAKEINTRESOURCE(10)
#define RT_GROUP_CURSOR MAKEINTRESOURCE(12)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)
#define RT_TOOLBAR MAKEINTRESOURCE(241)

// One set of resources, read from a blob; an HINSTANCE stands for one of these. The program has one, over
// its own blob; tests open their own over blobs they build.
class CResourceModule
{
public:
    // What an HRSRC points at.
    struct Entry;

    // A blob that is not a well-formed resource blob gives a module without resources. The blob must
    // outlive the module.
    CResourceModule(const unsigned char* blob, unsigned long size);
    ~CResourceModule();
    CResourceModule(const CResourceModule&) = delete;
    CResourceModule& operator=(const CResourceModule&) = delete;

    HINSTANCE GetHandle() const;
    // Null stands for the program's own module, as it does on Windows.
    static const CResourceModule& FromHandle(HINSTANCE hInstance);

    bool IsEmpty() const;
    HRSRC Find(LPCTSTR name, LPCTSTR type) const;

private:
    std::vector<Entry> m_entries;
};

HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();

// The first resource with this name and type (numbers through MAKEINTRESOURCE, texts compared without
// regard to case, "#123" as the number 123); null when there is none.
HRSRC FindResource(HINSTANCE hInstance, LPCTSTR name, LPCTSTR type);
HGLOBAL LoadResource(HINSTANCE hInstance, HRSRC hResource);
// The resource's bytes, read-only, valid for as long as the module that holds them.
LPVOID LockResource(HGLOBAL hResource);
DWORD SizeofResource(HINSTANCE hInstance, HRSRC hResource);

// Loads string resource `id` as Windows-1252 (a character without a code becomes '?'): at most
// bufferSize - 1 characters and a terminating zero. Returns the characters copied; 0, with an empty
// buffer, when the string does not exist. Terms are not substituted here (see AfxLoadString).
int LoadStringRaw(UINT id, char* buffer, int bufferSize);

// The 16-bit word at offset of a resource's bytes, which are little-endian whatever the machine.
inline WORD ResourceWordAt(const BYTE* bytes, size_t offset)
{
    return WORD(bytes[offset] | (bytes[offset + 1] << 8));
}
int LoadStringRaw(HINSTANCE hInstance, UINT id, char* buffer, int bufferSize);
