/*
 * Finds typed, named resources in one read-only blob and hands out their bytes, and turns string
 * table entries into Windows-1252 text. A module checks the whole blob once, on construction, and
 * keeps a table of entries that point into it. The free functions carry module and entry addresses
 * as opaque handles: FindResource yields an entry, LoadResource its data pointer, and LockResource
 * the same pointer for reading. Nothing is copied or counted on the way, so the handles hold as
 * long as their module and its blob.
 */
#include "platform/base/Resource.h"

#include "platform/base/Codepage.h"
#include "platform/base/String.h"

#include <algorithm>
#include <cstring>
#include <string>

struct CResourceModule::Entry
{
    DWORD type; // a number below 0x10000, or kNamed with the text in typeText
    DWORD name;
    std::string typeText;
    std::string nameText;
    WORD language;
    const BYTE* data;
    DWORD size;
};

namespace {

// The top bit marks a text in both the blob's fields and Entry. Plain numbers end at 0xFFFF, so
// the two can't be confused.
const DWORD kNamed = 0x80000000;
const DWORD kBlobVersion = 1;
const size_t kHeaderSize = 16;
const size_t kEntrySize = 20;

// Put together byte by byte, so p needs no alignment and the machine's byte order doesn't matter.
WORD ReadWord(const BYTE* p)
{
    return WORD(p[0] | (p[1] << 8));
}
DWORD ReadDword(const BYTE* p)
{
    return DWORD(ReadWord(p)) | (DWORD(ReadWord(p + 2)) << 16);
}

// A type or name field of the blob: the number, or kNamed and the text it points at. False when the
// field points outside the blob or at a text without its terminating zero.
bool ReadNameField(const BYTE* blob, size_t size, DWORD field, DWORD& number, std::string& text)
{
    if (!(field & kNamed)) {
        if (field > 0xFFFF) return false;
        number = field;
        return true;
    }
    // The other 31 bits count from the start of the blob: 0x80000040 means the text at byte 64.
    const size_t offset = field & ~kNamed;
    if (offset >= size) return false;
    const void* end = std::memchr(blob + offset, 0, size - offset);
    if (!end) return false;
    number = kNamed;
    text.assign(reinterpret_cast<const char*>(blob + offset),
                static_cast<const BYTE*>(end) - (blob + offset));
    return true;
}

// A type or name as the caller gives it: MAKEINTRESOURCE(n), "#n" or a text.
struct Wanted
{
    DWORD number; // kNamed for a text
    std::string text;
};

Wanted ReadWanted(LPCTSTR p)
{
    // Tested first, because a number carried in the pointer must not be dereferenced.
    if (IS_INTRESOURCE(p)) return {DWORD(reinterpret_cast<UINT_PTR>(p)), {}};
    if (p[0] == '#') {
        DWORD value = 0;
        bool digits = p[1] != '\0';
        for (const char* c = p + 1; *c && digits; ++c) {
            digits = *c >= '0' && *c <= '9';
            value = value * 10 + DWORD(*c - '0');
            // Stopping here also keeps value from overflowing; "#70000" is then looked up as a
            // text, as are "#" and "#12a".
            if (value > 0xFFFF) digits = false;
        }
        if (digits) return {value, {}};
    }
    CString text(p);
    // Only the wanted text is raised to upper case; the blob's own texts are compared as stored
    // and so must already be in upper case to match.
    text.MakeUpper();
    return {kNamed, std::string(LPCTSTR(text))};
}

bool Matches(DWORD number, const std::string& text, const Wanted& wanted)
{
    return number == wanted.number && (number != kNamed || text == wanted.text);
}

const CResourceModule& ProgramModule()
{
    static const CResourceModule module = [] {
        unsigned long size = 0;
        const unsigned char* blob = PellidorResourceBlob(&size);
        return CResourceModule(blob, size);
    }();
    return module;
}

// Windows-1252 of the UTF-16 units; a unit, or a surrogate pair, without a code becomes '?'.
std::string StringToCp1252(const BYTE* units, size_t count)
{
    std::string text;
    text.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const char16_t u = char16_t(ReadWord(units + 2 * i));
        unsigned char c;
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < count) {
            const char16_t next = char16_t(ReadWord(units + 2 * (i + 1)));
            // Skips the low half, so that a pair such as D83D DE00 gives one '?' and not two.
            if (next >= 0xDC00 && next < 0xE000) ++i;
        }
        text += UnicodeToCp1252(u, &c) ? char(c) : '?';
    }
    return text;
}

} // namespace

CResourceModule::CResourceModule(const unsigned char* blob, unsigned long size)
{
    if (!blob || size < kHeaderSize || std::memcmp(blob, "PRES", 4) != 0 ||
        ReadDword(blob + 4) != kBlobVersion || ReadDword(blob + 12) != size)
        return;
    const DWORD count = ReadDword(blob + 8);
    // Dividing, rather than multiplying count by the entry size, can't overflow on a huge count.
    if (count > (size - kHeaderSize) / kEntrySize) return;
    std::vector<Entry> entries;
    entries.reserve(count);
    for (DWORD i = 0; i < count; ++i) {
        const BYTE* p = blob + kHeaderSize + kEntrySize * i;
        Entry entry;
        const DWORD offset = ReadDword(p + 12);
        entry.size = ReadDword(p + 16);
        if (!ReadNameField(blob, size, ReadDword(p), entry.type, entry.typeText) ||
            !ReadNameField(blob, size, ReadDword(p + 4), entry.name, entry.nameText) || offset > size ||
            entry.size > size - offset)
            return;
        entry.language = ReadWord(p + 8);
        entry.data = blob + offset;
        entries.push_back(std::move(entry));
    }
    // Set only once every entry has passed, so one bad entry leaves the module empty. The table
    // doesn't change afterwards, which keeps entry addresses handed out by Find valid.
    m_entries = std::move(entries);
}

// Defined here because destroying the vector needs the complete Entry.
CResourceModule::~CResourceModule() = default;

bool CResourceModule::IsEmpty() const
{
    return m_entries.empty();
}

HINSTANCE CResourceModule::GetHandle() const
{
    return reinterpret_cast<HINSTANCE>(const_cast<CResourceModule*>(this));
}

const CResourceModule& CResourceModule::FromHandle(HINSTANCE hInstance)
{
    // A handle that isn't null is not checked: it must come from GetHandle of a module that still
    // exists.
    return hInstance ? *reinterpret_cast<const CResourceModule*>(hInstance) : ProgramModule();
}

HRSRC CResourceModule::Find(LPCTSTR name, LPCTSTR type) const
{
    if (!name || !type) return nullptr;
    const Wanted wantedType = ReadWanted(type);
    const Wanted wantedName = ReadWanted(name);
    // The first match in blob order wins; the language plays no part.
    for (const Entry& entry : m_entries) {
        if (Matches(entry.type, entry.typeText, wantedType) &&
            Matches(entry.name, entry.nameText, wantedName))
            return reinterpret_cast<HRSRC>(const_cast<Entry*>(&entry));
    }
    return nullptr;
}

HINSTANCE AfxGetInstanceHandle()
{
    return ProgramModule().GetHandle();
}

HINSTANCE AfxGetResourceHandle()
{
    return ProgramModule().GetHandle();
}

HRSRC FindResource(HINSTANCE hInstance, LPCTSTR name, LPCTSTR type)
{
    return CResourceModule::FromHandle(hInstance).Find(name, type);
}

HGLOBAL LoadResource(HINSTANCE, HRSRC hResource)
{
    // Null is passed on here and by LockResource, so a caller may chain the calls and test only
    // the final pointer.
    if (!hResource) return nullptr;
    const auto* entry = reinterpret_cast<const CResourceModule::Entry*>(hResource);
    return reinterpret_cast<HGLOBAL>(const_cast<BYTE*>(entry->data));
}

LPVOID LockResource(HGLOBAL hResource)
{
    return reinterpret_cast<LPVOID>(hResource);
}

DWORD SizeofResource(HINSTANCE, HRSRC hResource)
{
    return hResource ? reinterpret_cast<const CResourceModule::Entry*>(hResource)->size : 0;
}

int LoadStringRaw(UINT id, char* buffer, int bufferSize)
{
    return LoadStringRaw(AfxGetResourceHandle(), id, buffer, bufferSize);
}

int LoadStringRaw(HINSTANCE hInstance, UINT id, char* buffer, int bufferSize)
{
    if (!buffer || bufferSize <= 0) return 0;
    // Emptied before the lookup, so that each later return of 0 leaves a terminated string.
    buffer[0] = '\0';
    if (id > 0xFFFF) return 0;
    // Strings are stored 16 to a resource: block (id / 16) + 1 holds a WORD count and that many UTF-16
    // units for each of its ids in turn.
    const HRSRC hBlock = FindResource(hInstance, MAKEINTRESOURCE((id >> 4) + 1), RT_STRING);
    const BYTE* p = static_cast<const BYTE*>(LockResource(LoadResource(hInstance, hBlock)));
    if (!p) return 0;
    const BYTE* end = p + SizeofResource(hInstance, hBlock);
    // The strings vary in length, so earlier ones must be stepped over. Id 1000 is in block 63,
    // slot 8: eight strings are passed first.
    for (UINT slot = 0;; ++slot) {
        if (end - p < 2) return 0;
        const size_t count = ReadWord(p);
        p += 2;
        if (size_t(end - p) < 2 * count) return 0;
        if (slot == (id & 15)) {
            const std::string text = StringToCp1252(p, count);
            // Cut to leave room for the zero: ten characters into a buffer of 4 copy three and
            // return 3.
            const size_t copied = std::min(text.size(), size_t(bufferSize) - 1);
            std::memcpy(buffer, text.data(), copied);
            buffer[copied] = '\0';
            return int(copied);
        }
        p += 2 * count;
    }
}
