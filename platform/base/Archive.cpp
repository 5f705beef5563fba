/*
 * Moves scalars, texts, counts and object graphs between memory and a CFile through one buffer.
 * The header's templates work directly on the buffer and come here when it runs out of room or
 * bytes; texts, counts and tags are built on those scalars. Objects and classes are numbered in
 * the order they are met, and loading must map them in the same order as storing did, since later
 * references are bare numbers. While a check region is open, the bytes that pass are also folded
 * into the running check value. Close or Flush must run before the file is used elsewhere, because
 * the buffer may hold unwritten or unconsumed bytes.
 */
#include "platform/base/Archive.h"

#include "platform/base/Codepage.h"
#include "platform/base/File.h"

#include <algorithm>
#include <climits>
#include <string>

namespace {

// Tags of the object map.
constexpr WORD kNullTag = 0;
// A plain word below 0x7FFF is an object's index and one with the top bit set is a class's, so
// object 5 is stored as 0x0005 and class 5 as 0x8005. The word 0x7FFF announces a dword index,
// where bit 31 marks a class.
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000;
// Stays below bit 31, so an index cannot run into the class mark of a dword tag.
constexpr UINT kMaxMapCount = 0x3FFFFFFE;
// A stored class name this long or longer is not a name of ours.
constexpr WORD kMaxClassNameLength = 64;

// Text length prefixes.
constexpr BYTE kByteLengthEscape = 0xFF;
// A length of 254 takes one byte and 255 takes three. 65534 already needs the seven-byte form,
// because as a word it would read as this marker.
constexpr WORD kWideTextMarker = 0xFFFE;
constexpr WORD kWordLengthEscape = 0xFFFF;

// Texts longer than this are read in growing pieces, so that a damaged length claiming gigabytes
// fails at the end of the file instead of allocating first.
constexpr size_t kTextChunk = 64 * 1024;

constexpr int kProgressSteps = 500;

int ClampToInt(LONGLONG value)
{
    return int(std::clamp<LONGLONG>(value, INT_MIN, INT_MAX));
}

} // namespace

CArchive::CArchive(CFile* file, UINT mode, int bufferSize, void* buffer)
    : m_nMode(mode), m_pFile(file), m_nGrowSize((mode & load) ? 64 : 16)
{
    if (file) m_strFileName = file->GetFilePath();
    // A caller's buffer that is too small is dropped here, which sends the code below to the
    // branch that allocates.
    if (bufferSize < 128) {
        bufferSize = 128;
        buffer = nullptr;
    }
    if (buffer) {
        m_lpBufStart = static_cast<BYTE*>(buffer);
        m_bUserBuf = TRUE;
        m_nBufCapacity = UINT(bufferSize);
    } else {
        // A loading archive's own buffer holds a whole block after the unread bytes, so that every read
        // from the file is one whole block and stays aligned with the file's blocks (reads that straddle
        // them cost a fifth more).
        m_nBufCapacity = UINT(IsLoading() ? 2 * bufferSize : bufferSize);
        m_ownBuffer = std::make_unique<BYTE[]>(m_nBufCapacity);
        m_lpBufStart = m_ownBuffer.get();
    }
    // This is the block size for file transfers, not the room in the buffer, which may be twice as
    // much.
    m_nBufSize = UINT(bufferSize);
    m_lpBufCur = m_lpBufStart;
    // A loading buffer starts out empty, so the first read goes to the file; a storing one has its
    // whole length free.
    m_lpBufMax = IsLoading() ? m_lpBufStart : m_lpBufStart + m_nBufSize;
    if (IsLoading()) {
        m_loadArray.reserve(m_nGrowSize);
        m_loadArray.push_back({nullptr, false}); // index 0: the null object
    }
}

CArchive::~CArchive()
{
    // With bNoFlushOnDelete, bytes still buffered for storing are dropped, and a loading archive
    // does not move the file back to the last byte consumed.
    if (m_pFile && !(m_nMode & bNoFlushOnDelete)) {
        try {
            Close();
        } catch (...) {
        }
    }
    Abort();
    // Virtual calls from here reach only this class: a derived archive ends its own progress.
    if (m_bProgress) OnEndProgress();
}

namespace {
// Set only by the damage tests, so that damaged counts, lengths and links reach the readers behind
// the check values instead of stopping at the check.
bool g_bCheckValuesIgnored = false;
} // namespace

void IgnoreCheckValuesForTests(BOOL ignored)
{
    g_bCheckValuesIgnored = ignored != FALSE;
}

// Call this after EndCheckRegion: the stored word is read with >> and would otherwise be folded
// into the very region it is compared with. An enclosing region that is still open does fold it.
BOOL CArchive::ReadMatchingCheck(WORD computed)
{
    WORD stored = 0;
    *this >> stored;
    // The stored word has been consumed even when mismatches are ignored, so the stream stays in
    // step.
    return stored == computed || g_bCheckValuesIgnored;
}

void CArchive::ThrowCheckRegionFault() const
{
    Throw(CArchiveException::genericException);
}

void CArchive::Throw(int cause) const
{
    AfxThrowArchiveException(cause, m_strFileName);
}

void CArchive::RequireFile() const
{
    if (!m_pFile || !m_lpBufStart) Throw(CArchiveException::genericException);
}

// ---------------------------------------------------------------------------------------------
// Check value

void CArchive::FoldBytes(const BYTE* bytes, size_t count)
{
    // Only the first two bytes of each step meet the running value; the look-ups for the others
    // do not wait for it.
    const auto& s = CheckSliceTable;
    WORD check = m_wCheck;
    // A byte with j bytes behind it in the block is looked up in table j, so the first of sixteen
    // uses s[15] and the last s[0].
    for (; count >= 16; bytes += 16, count -= 16) {
        const WORD rest =
            WORD(s[13][bytes[2]] ^ s[12][bytes[3]] ^ s[11][bytes[4]] ^ s[10][bytes[5]] ^ s[9][bytes[6]] ^
                 s[8][bytes[7]] ^ s[7][bytes[8]] ^ s[6][bytes[9]] ^ s[5][bytes[10]] ^ s[4][bytes[11]] ^
                 s[3][bytes[12]] ^ s[2][bytes[13]] ^ s[1][bytes[14]] ^ s[0][bytes[15]]);
        check = WORD(s[15][bytes[0] ^ (check & 0xFF)] ^ s[14][bytes[1] ^ (check >> 8)] ^ rest);
    }
    // Fewer than 16 bytes are left, so each smaller step runs at most once: 13 bytes go as 8, 4
    // and 1.
    if (count >= 8) {
        const WORD rest = WORD(s[5][bytes[2]] ^ s[4][bytes[3]] ^ s[3][bytes[4]] ^ s[2][bytes[5]] ^
                               s[1][bytes[6]] ^ s[0][bytes[7]]);
        check = WORD(s[7][bytes[0] ^ (check & 0xFF)] ^ s[6][bytes[1] ^ (check >> 8)] ^ rest);
        bytes += 8;
        count -= 8;
    }
    if (count >= 4) {
        const WORD rest = WORD(s[1][bytes[2]] ^ s[0][bytes[3]]);
        check = WORD(s[3][bytes[0] ^ (check & 0xFF)] ^ s[2][bytes[1] ^ (check >> 8)] ^ rest);
        bytes += 4;
        count -= 4;
    }
    if (count >= 2) {
        check = WORD(s[1][bytes[0] ^ (check & 0xFF)] ^ s[0][bytes[1] ^ (check >> 8)]);
        bytes += 2;
        count -= 2;
    }
    if (count > 0) check = WORD((check >> 8) ^ CheckTable[(check ^ *bytes) & 0xFF]);
    m_wCheck = check;
}

// Bytes have no order to turn round; wider values do. The word 0x1234 lies in the buffer as 34 12
// and must fold as 12 34, as it does through FoldScalar.
void CArchive::FoldStoredScalars(const BYTE* stored, size_t count, size_t size)
{
    switch (size) {
    case 1:
        FoldBytes(stored, count);
        break;
    case 2:
        FoldTurnedScalars<2>(stored, count);
        break;
    case 4:
        FoldTurnedScalars<4>(stored, count);
        break;
    default:
        FoldTurnedScalars<8>(stored, count);
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Buffer and file

void CArchive::MakeRoomToStore()
{
    if (IsLoading()) Throw(CArchiveException::readOnly);
    // Must come before Flush, which returns quietly when there is no file and would leave Store
    // writing where there is no room.
    RequireFile();
    Flush();
}

UINT CArchive::ReadIntoBuffer(UINT bytesNeeded)
{
    RequireFile();
    const size_t unread = size_t(m_lpBufMax - m_lpBufCur);
    // The unread bytes move to the front so that new ones can follow them without a gap; the two
    // ranges may overlap, hence memmove.
    if (unread > 0 && m_lpBufCur != m_lpBufStart) std::memmove(m_lpBufStart, m_lpBufCur, unread);
    m_lpBufCur = m_lpBufStart;
    m_lpBufMax = m_lpBufStart + unread;
    UINT got = 0;
    while (got < bytesNeeded) {
        const UINT room = UINT(m_nBufCapacity - size_t(m_lpBufMax - m_lpBufStart));
        if (room == 0) break;
        // With a block of 4096 and 3 unread bytes, the archive's own doubled buffer has room for
        // 8189 and still reads a full 4096. A caller's buffer of 4096 has room for 4093 and reads
        // just that.
        const UINT n = m_pFile->Read(m_lpBufMax, std::min(room, m_nBufSize));
        if (n == 0) break;
        m_lpBufMax += n;
        got += n;
        if (m_bProgress) AdvanceProgress(int(n));
    }
    return got;
}

void CArchive::FillBuffer(UINT bytesNeeded)
{
    if (IsStoring()) Throw(CArchiveException::writeOnly);
    // On a short file the bytes that did arrive stay unread in the buffer.
    if (ReadIntoBuffer(bytesNeeded) < bytesNeeded) Throw(CArchiveException::endOfFile);
}

void CArchive::Flush()
{
    // After Close or Abort there is nothing to flush to, so a further call does nothing.
    if (!m_pFile || !m_lpBufStart) return;
    if (IsStoring()) {
        // If this write throws, the buffer pointer has not been reset and the bytes are still
        // pending.
        if (m_lpBufCur != m_lpBufStart) m_pFile->Write(m_lpBufStart, UINT(m_lpBufCur - m_lpBufStart));
        m_lpBufCur = m_lpBufStart;
    } else {
        // Give back what was read ahead, so that the file stands after the last byte consumed.
        const LONGLONG unread = m_lpBufMax - m_lpBufCur;
        if (unread > 0) {
            // The bytes were counted when they came into the buffer and will be counted again when
            // reread, so they are taken back here.
            if (m_bProgress) AdvanceProgress(int(-unread));
            m_pFile->Seek(-unread, CFile::current);
        }
        m_lpBufCur = m_lpBufMax = m_lpBufStart;
    }
}

// Detaches the file without closing it. If Flush throws, the archive stays attached.
void CArchive::Close()
{
    Flush();
    m_pFile = nullptr;
}

// Drops buffered bytes without writing them. The maps hold plain pointers, so clearing them
// deletes no object, and a caller's buffer is not freed.
void CArchive::Abort()
{
    m_pFile = nullptr;
    m_ownBuffer.reset();
    m_lpBufStart = m_lpBufCur = m_lpBufMax = nullptr;
    m_storeMap.clear();
    m_loadArray.clear();
    m_schemaMap.clear();
}

void CArchive::Write(const void* buffer, UINT count)
{
    if (IsLoading()) Throw(CArchiveException::readOnly);
    RequireFile();
    if (count == 0) return;
    const BYTE* in = static_cast<const BYTE*>(buffer);
    if (m_nCheckDepth > 0) FoldBytes(in, count);

    // Tops up the buffer first, then sends whole blocks directly and keeps the rest. With a block
    // of 4096 and 1000 bytes pending, a write of 10000 puts 3096 in the buffer, flushes it, writes
    // 4096 directly and buffers 2808.
    UINT n = std::min(count, UINT(m_lpBufMax - m_lpBufCur));
    std::memcpy(m_lpBufCur, in, n);
    m_lpBufCur += n;
    in += n;
    count -= n;
    if (count == 0) return;

    Flush();
    const UINT direct = count - count % m_nBufSize;
    if (direct > 0) {
        m_pFile->Write(in, direct);
        in += direct;
        count -= direct;
    }
    std::memcpy(m_lpBufCur, in, count);
    m_lpBufCur += count;
}

UINT CArchive::Read(void* buffer, UINT count)
{
    if (IsStoring()) Throw(CArchiveException::writeOnly);
    RequireFile();
    // An empty read may come with no buffer at all (an empty vector's), which memcpy may not see.
    if (count == 0) return 0;
    BYTE* const first = static_cast<BYTE*>(buffer);
    BYTE* out = first;
    UINT left = count;

    // Buffered bytes come earlier in the stream than anything still in the file, so they must be
    // used up before the direct read below.
    UINT n = std::min(left, UINT(m_lpBufMax - m_lpBufCur));
    std::memcpy(out, m_lpBufCur, n);
    m_lpBufCur += n;
    out += n;
    left -= n;

    if (left > 0) {
        bool atEnd = false;
        const UINT direct = left - left % m_nBufSize;
        if (direct > 0) {
            const UINT got = m_pFile->Read(out, direct);
            if (m_bProgress) AdvanceProgress(int(got));
            out += got;
            left -= got;
            // A short direct read is taken as the end of the file, and the remainder is not tried.
            atEnd = got < direct;
        }
        if (left > 0 && !atEnd) {
            ReadIntoBuffer(left);
            n = std::min(left, UINT(m_lpBufMax - m_lpBufCur));
            std::memcpy(out, m_lpBufCur, n);
            m_lpBufCur += n;
            out += n;
            left -= n;
        }
    }

    const UINT done = count - left;
    // Folds only the bytes delivered, so a short read leaves the unfilled part of the buffer out
    // of the check.
    if (m_nCheckDepth > 0) FoldBytes(first, done);
    return done;
}

// ---------------------------------------------------------------------------------------------
// Texts and counts

void CArchive::WriteStringLength(DWORD length)
{
    // A length of 300 is stored as FF 2C 01: the escape, then the word with its low byte first.
    if (length < kByteLengthEscape) {
        *this << BYTE(length);
    } else if (length < kWideTextMarker) {
        *this << kByteLengthEscape << WORD(length);
    } else {
        *this << kByteLengthEscape << kWordLengthEscape << length;
    }
}

void CArchive::WriteString(const CString& text)
{
    const DWORD length = DWORD(text.GetLength());
    WriteStringLength(length);
    Write(text.GetString(), length);
}

DWORD CArchive::ReadStringLength(int& charSize)
{
    charSize = 1;
    // Runs at most twice. A text of five 2-byte characters begins FF FE FF 05: the first pass
    // meets the marker, the second reads the 5, which counts characters and not bytes.
    for (;;) {
        BYTE byteLength;
        *this >> byteLength;
        if (byteLength < kByteLengthEscape) return byteLength;
        WORD wordLength;
        *this >> wordLength;
        if (wordLength == kWideTextMarker) {
            // The marker is followed by the text's own prefix; a second marker is no prefix at all.
            if (charSize == 2) Throw(CArchiveException::genericException);
            charSize = 2;
            continue;
        }
        if (wordLength < kWordLengthEscape) return wordLength;
        DWORD length;
        *this >> length;
        return length;
    }
}

void CArchive::ReadTextBytes(std::string& bytes, ULONGLONG count)
{
    bytes.clear();
    while (bytes.size() < count) {
        const size_t have = bytes.size();
        // Each later piece at most doubles what has already arrived: 200 KB comes as 64, 64 and 72
        // KB.
        const size_t piece = size_t(std::min<ULONGLONG>(count - have, std::max(kTextChunk, have)));
        // Tested before the buffer grows, so the total stays within an int and the piece within
        // the UINT that Read takes.
        if (have + piece > size_t(INT_MAX)) AfxThrowMemoryException();
        bytes.resize(have + piece);
        if (Read(bytes.data() + have, UINT(piece)) < piece) Throw(CArchiveException::endOfFile);
    }
}

void CArchive::ReadString(CString& text)
{
    int charSize;
    const DWORD length = ReadStringLength(charSize);
    if (charSize == 1 && length <= kTextChunk) {
        // Straight into the text's own storage, which keeps its capacity from text to text.
        if (Read(text.GetBufferSetLength(int(length)), length) < length) Throw(CArchiveException::endOfFile);
        return;
    }
    std::string bytes;
    // Multiplied in 64 bits, since a length of 0x80000000 times 2 would wrap to 0 in a dword.
    ReadTextBytes(bytes, ULONGLONG(length) * ULONGLONG(charSize));
    if (charSize == 1) {
        text = CString(std::move(bytes));
        return;
    }
    std::u16string wide(length, u'\0');
    for (size_t i = 0; i < wide.size(); ++i)
        wide[i] = char16_t(BYTE(bytes[2 * i]) | (BYTE(bytes[2 * i + 1]) << 8));
    text = CString(Utf16ToCp1252(wide));
}

void CArchive::SerializeString(CString& text)
{
    if (IsStoring())
        WriteString(text);
    else
        ReadString(text);
}

void CArchive::WriteCount(DWORD count)
{
    // 65535 itself needs the long form, because its word is the escape: it is stored as FF FF,
    // then FF FF 00 00.
    if (count < kWordLengthEscape)
        *this << WORD(count);
    else
        *this << kWordLengthEscape << count;
}

DWORD CArchive::ReadCount()
{
    WORD wordCount;
    *this >> wordCount;
    if (wordCount < kWordLengthEscape) return wordCount;
    DWORD count;
    *this >> count;
    return count;
}

// ---------------------------------------------------------------------------------------------
// Classes and objects

void CArchive::CheckCount()
{
    if (m_nMapCount >= kMaxMapCount) Throw(CArchiveException::badIndex);
}

void CArchive::WriteClassName(const CRuntimeClass* runtimeClass)
{
    const WORD length = WORD(std::strlen(runtimeClass->m_lpszClassName));
    *this << WORD(runtimeClass->m_wSchema) << length;
    Write(runtimeClass->m_lpszClassName, length);
}

CRuntimeClass* CArchive::ReadClassName(UINT* schema)
{
    WORD storedSchema;
    WORD length;
    *this >> storedSchema >> length;
    if (schema) *schema = storedSchema;
    // Leaves room for the terminating zero: the longest name accepted has 63 characters.
    if (length >= kMaxClassNameLength) return nullptr;
    char name[kMaxClassNameLength];
    // A name cut off by the end of the file gives nullptr like an unknown one, which ReadClass
    // turns into badClass.
    if (Read(name, length) != length) return nullptr;
    name[length] = '\0';
    // A name with a zero inside is not the name it seems to be.
    if (std::strlen(name) != length) return nullptr;
    return CRuntimeClass::FromName(name);
}

void CArchive::WriteClass(const CRuntimeClass* runtimeClass)
{
    // Refused before a byte is written, because ReadClass would reject such a class when loading.
    if ((runtimeClass->m_wSchema & ~VERSIONABLE_SCHEMA) == NO_SCHEMA) AfxThrowNotSupportedException();
    if (m_storeMap.empty()) m_storeMap.reserve(m_nHashSize);
    const auto found = m_storeMap.find(runtimeClass);
    if (found == m_storeMap.end()) {
        CheckCount();
        *this << kNewClassTag;
        WriteClassName(runtimeClass);
        m_storeMap.emplace(runtimeClass, m_nMapCount++);
        return;
    }
    const DWORD index = found->second;
    // Index 0x7FFF cannot use the short form: with the class bit it would become 0xFFFF, the tag
    // of a new class.
    if (index < kBigObjectTag)
        *this << WORD(kClassTag | index);
    else
        *this << kBigObjectTag << DWORD(kBigClassTag | index);
}

void CArchive::WriteObject(const CObject* object)
{
    if (!object) {
        *this << kNullTag;
        return;
    }
    // Objects are known by address, so one already stored must stay alive while the archive is
    // storing; another object placed at its address would be written as a reference to it.
    const auto found = m_storeMap.find(object);
    if (found != m_storeMap.end()) {
        const DWORD index = found->second;
        if (index < kBigObjectTag)
            *this << WORD(index);
        else
            *this << kBigObjectTag << index;
        return;
    }
    // The class takes its number before the object. In a fresh archive the first object's class is
    // 1 and the object 2; a second object of that class is written with tag 0x8001 and becomes 3.
    WriteClass(object->GetRuntimeClass());
    CheckCount();
    // Mapped before Serialize, so a cycle back to this object is written as an index instead of
    // recursing without end.
    m_storeMap.emplace(object, m_nMapCount++);
    // Serialize is not const, but storing leaves the object as it is.
    const_cast<CObject*>(object)->Serialize(*this);
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* requested, UINT* schema, DWORD* objectTag)
{
    WORD wordTag;
    *this >> wordTag;
    DWORD tag;
    // Both forms end up as one dword layout: the short class tag 0x8005 becomes 0x80000005, and
    // the object tag 0x0005 stays 5.
    if (wordTag == kBigObjectTag)
        *this >> tag;
    else
        tag = (DWORD(wordTag & kClassTag) << 16) | (wordTag & ~kClassTag);

    if (wordTag != kNewClassTag && !(tag & kBigClassTag)) {
        // An object where a class was asked for.
        if (!objectTag) Throw(CArchiveException::badIndex);
        *objectTag = tag;
        return nullptr;
    }

    CRuntimeClass* runtimeClass;
    UINT classSchema;
    if (wordTag == kNewClassTag) {
        UINT storedSchema;
        runtimeClass = ReadClassName(&storedSchema);
        // Only a serialisable class comes from a file: nothing else (a file, a window) is made
        // from stored bytes, whatever name they give.
        if (!runtimeClass || (runtimeClass->m_wSchema & ~VERSIONABLE_SCHEMA) == NO_SCHEMA)
            Throw(CArchiveException::badClass);
        classSchema = runtimeClass->m_wSchema & ~VERSIONABLE_SCHEMA;
        // The schema is stored once, with the class name. A versionable class may differ from it,
        // and the stored number is then remembered for later references to the class by index.
        if (storedSchema != classSchema) {
            if (!(runtimeClass->m_wSchema & VERSIONABLE_SCHEMA)) Throw(CArchiveException::badSchema);
            m_schemaMap[runtimeClass] = storedSchema;
            classSchema = storedSchema;
        }
        CheckCount();
        m_loadArray.push_back({runtimeClass, true});
        ++m_nMapCount;
    } else {
        const DWORD index = tag & ~kBigClassTag;
        // Index 0 is the null object, and the isClass flag keeps a damaged tag from passing an
        // object off as a class.
        if (index == 0 || index >= m_loadArray.size() || !m_loadArray[index].isClass)
            Throw(CArchiveException::badIndex);
        runtimeClass = static_cast<CRuntimeClass*>(m_loadArray[index].pointer);
        const auto remembered = m_schemaMap.find(runtimeClass);
        classSchema = remembered != m_schemaMap.end() ? remembered->second
                                                      : runtimeClass->m_wSchema & ~VERSIONABLE_SCHEMA;
    }
    if (requested && !runtimeClass->IsDerivedFrom(requested)) Throw(CArchiveException::badClass);
    if (schema) *schema = classSchema;
    return runtimeClass;
}

CObject* CArchive::ReadObject(const CRuntimeClass* requested)
{
    UINT schema = 0;
    DWORD tag = 0;
    CRuntimeClass* runtimeClass = ReadClass(requested, &schema, &tag);
    if (!runtimeClass) {
        // Tag 0 finds the null entry made by the constructor, so a stored null pointer comes back
        // as nullptr without a case of its own.
        if (tag >= m_loadArray.size() || m_loadArray[tag].isClass) Throw(CArchiveException::badIndex);
        CObject* object = static_cast<CObject*>(m_loadArray[tag].pointer);
        if (object && requested && !object->IsKindOf(requested)) Throw(CArchiveException::badClass);
        return object;
    }

    if (!runtimeClass->m_pfnCreateObject) Throw(CArchiveException::badClass);
    std::unique_ptr<CObject> object(runtimeClass->CreateObject());
    CheckCount();
    const size_t index = m_loadArray.size();
    // In the map before it reads itself, so that its parts can refer back to it.
    m_loadArray.push_back({object.get(), false});
    ++m_nMapCount;
    // Objects nest, and each sees its own stored schema while it reads; the outer one is put back
    // on success and on failure.
    const UINT outerSchema = m_nObjectSchema;
    m_nObjectSchema = schema;
    try {
        object->Serialize(*this);
    } catch (...) {
        // The object dies here, and with it whatever it read and owned: no later back-reference
        // may reach it or any object mapped while it was being read. Classes stay; they live on.
        for (size_t i = index; i < m_loadArray.size(); ++i) {
            // The entry is blanked but not removed, so the indexes of later objects still agree
            // with the file.
            if (!m_loadArray[i].isClass) m_loadArray[i].pointer = nullptr;
        }
        m_nObjectSchema = outerSchema;
        throw;
    }
    m_nObjectSchema = outerSchema;
    return object.release();
}

// Storing and loading must both call this at the same point of the stream, or later indexes no
// longer agree. When storing, null and objects already mapped take no number.
void CArchive::MapObject(const CObject* object)
{
    if (IsStoring()) {
        if (!object || m_storeMap.count(object)) return;
        CheckCount();
        m_storeMap.emplace(object, m_nMapCount++);
    } else {
        CheckCount();
        m_loadArray.push_back({const_cast<CObject*>(object), false});
        ++m_nMapCount;
    }
}

// ---------------------------------------------------------------------------------------------
// Progress

void CArchive::BeginProgress(CObject* object)
{
    if (IsLoading()) {
        RequireFile();
        m_nProgressTotal = int(std::min<ULONGLONG>(m_pFile->GetLength(), INT_MAX));
    } else {
        m_nProgressPos = 0;
        // A total of -1 marks the counting pass: CountBytes then just adds up, and the sum becomes
        // the total for the real pass.
        m_nProgressTotal = -1;
        if (object) object->CountStoredBytes(*this);
        m_nProgressTotal = m_nProgressPos;
        m_nProgressPos = 0;
    }
    // A total of 100000 gives steps of 200; totals below 1000 give steps of 1.
    m_nProgressStep = std::max(1, m_nProgressTotal / kProgressSteps);
    m_nProgressLow = 0;
    m_nProgressHigh = m_nProgressStep;
    OnBeginProgress(m_nProgressPos, m_nProgressTotal);
    m_bProgress = TRUE;
}

void CArchive::CountBytes(int count)
{
    // When loading, progress advances as bytes come from the file, so counting here as well would
    // count them twice.
    if (IsLoading()) return;
    if (m_nProgressTotal == -1)
        m_nProgressPos = ClampToInt(LONGLONG(m_nProgressPos) + count);
    else
        AdvanceProgress(count);
}

void CArchive::AdvanceProgress(int count)
{
    m_nProgressPos = ClampToInt(LONGLONG(m_nProgressPos) + count);
    // Inside the current window the hook is not called. With steps of 200, a window from 0 to 200
    // stays silent up to 200; position 250 reports and opens 250 to 450. A step back below the
    // window, as when Flush returns bytes, reports too.
    if (m_nProgressPos >= m_nProgressLow && m_nProgressPos <= m_nProgressHigh) return;
    m_nProgressLow = m_nProgressPos;
    m_nProgressHigh =
        ClampToInt(std::min<LONGLONG>(LONGLONG(m_nProgressPos) + m_nProgressStep, m_nProgressTotal));
    OnUpdateProgress(m_nProgressPos, m_nProgressTotal);
}

// The hooks do nothing in this class; a derived archive overrides those it wants to show.
void CArchive::SetStatusId(UINT) {}

void CArchive::SetStatusText(LPCTSTR) {}

void CArchive::OnBeginProgress(int, int) {}

void CArchive::OnUpdateProgress(int, int) {}

void CArchive::OnEndProgress() {}
