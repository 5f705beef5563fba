#pragma once
// CArchive: the buffered binary stream through which every stored object is written and read.
// Besides scalars, texts, counts and object references it keeps a running 16-bit check value over
// the bytes of nested check regions, reports progress through virtual hooks, and carries the
// newer-format flag that file headers set for the readers nested below them.

#include "platform/base/Exception.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

class CFile;

// Entry i of the check table. Stored files depend on these exact values: entry 2^k is 0x1189
// rotated left by k bits, and every entry is the exclusive or of the entries of its set bits.
constexpr WORD CheckTableEntry(unsigned i)
{
    return WORD((i ^ (i << 3) ^ (i << 7) ^ (i << 8) ^ (i << 12) ^ (i >> 4)) & 0xFFFF);
}

class CArchive
{
public:
    enum Mode : UINT
    {
        store = 0,
        load = 1,
        bNoFlushOnDelete = 2,
    };

    // At most this many check regions may be open at once.
    static constexpr int maxCheckDepth = 20;

    static constexpr std::array<WORD, 256> CheckTable = [] {
        std::array<WORD, 256> table{};
        for (unsigned i = 0; i < 256; ++i)
            table[i] = CheckTableEntry(i);
        return table;
    }();

    // A buffer below 128 bytes is replaced by one of 128 bytes that the archive owns; a caller's
    // buffer otherwise stays the caller's.
    CArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
    // Closes (unless bNoFlushOnDelete is set) and aborts. A failure while closing is swallowed
    // here: callers that must know whether the last bytes reached the file call Close() first.
    virtual ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    CFile* GetFile() const { return m_pFile; }
    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    UINT GetObjectSchema() const { return m_nObjectSchema; }
    void SetObjectSchema(UINT schema) { m_nObjectSchema = schema; }

    // Check value. Only bytes that pass while a region is open are folded; a region starts at 0.
    void UpdateCheckByte(BYTE value)
    {
        m_wCheck = WORD((m_wCheck >> 8) ^ CheckTable[(m_wCheck ^ value) & 0xFF]);
    }
    // High byte first.
    void UpdateCheckWord(WORD value) { m_wCheck = FoldWord(m_wCheck, value); }
    // Bits 24-31 first, bits 0-7 last.
    void UpdateCheckDword(DWORD value) { m_wCheck = FoldDword(m_wCheck, value); }
    // A 21st nested region, or ending a region when none is open, is a fault of the calling code:
    // it raises CArchiveException genericException and leaves the regions as they were.
    void BeginCheckRegion()
    {
        if (m_nCheckDepth >= maxCheckDepth) ThrowCheckRegionFault();
        m_wCheckStack[m_nCheckDepth++] = m_wCheck;
        m_wCheck = 0;
    }
    WORD EndCheckRegion()
    {
        if (m_nCheckDepth <= 0) ThrowCheckRegionFault();
        const WORD value = m_wCheck;
        m_wCheck = m_wCheckStack[--m_nCheckDepth];
        return value;
    }
    // Reads the check value stored after a region and tells whether it is the one computed over the
    // region's bytes. A short file raises as >> does.
    BOOL ReadMatchingCheck(WORD computed);

    // Scalars, little-endian in the file, folded most significant byte first.
    CArchive& operator<<(BYTE value) { return Store<BYTE>(value); }
    CArchive& operator<<(char value) { return Store<BYTE>(BYTE(value)); }
    CArchive& operator<<(signed char value) { return Store<BYTE>(BYTE(value)); }
    CArchive& operator<<(WORD value) { return Store<WORD>(value); }
    CArchive& operator<<(short value) { return Store<WORD>(WORD(value)); }
    CArchive& operator<<(DWORD value) { return Store<DWORD>(value); }
    CArchive& operator<<(LONG value) { return Store<DWORD>(DWORD(value)); }
    CArchive& operator<<(ULONGLONG value) { return Store<ULONGLONG>(value); }
    CArchive& operator<<(LONGLONG value) { return Store<ULONGLONG>(ULONGLONG(value)); }
    CArchive& operator<<(float value) { return Store<DWORD>(std::bit_cast<DWORD>(value)); }
    CArchive& operator<<(double value) { return Store<ULONGLONG>(std::bit_cast<ULONGLONG>(value)); }

    CArchive& operator>>(BYTE& value) { return Load(value); }
    CArchive& operator>>(char& value) { return LoadAs<BYTE>(value); }
    CArchive& operator>>(signed char& value) { return LoadAs<BYTE>(value); }
    CArchive& operator>>(WORD& value) { return Load(value); }
    CArchive& operator>>(short& value) { return LoadAs<WORD>(value); }
    CArchive& operator>>(DWORD& value) { return Load(value); }
    CArchive& operator>>(LONG& value) { return LoadAs<DWORD>(value); }
    CArchive& operator>>(ULONGLONG& value) { return Load(value); }
    CArchive& operator>>(LONGLONG& value) { return LoadAs<ULONGLONG>(value); }
    CArchive& operator>>(float& value) { return LoadAs<DWORD>(value); }
    CArchive& operator>>(double& value) { return LoadAs<ULONGLONG>(value); }

    // Raw bytes, folded in stream order. Read returns fewer bytes only at the end of the file.
    void Write(const void* buffer, UINT count);
    UINT Read(void* buffer, UINT count);

    // Runs of scalars stored one after another (a table of offsets, say): the same bytes and the same
    // check as that many << or >>, in fewer steps. A short file raises where >> would.
    void WriteScalars(const WORD* values, UINT count) { StoreRun(values, count); }
    void WriteScalars(const DWORD* values, UINT count) { StoreRun(values, count); }
    void ReadScalars(BYTE* values, UINT count) { LoadRun(values, count); }
    void ReadScalars(WORD* values, UINT count) { LoadRun(values, count); }
    void ReadScalars(DWORD* values, UINT count) { LoadRun(values, count); }

    // Texts: a length prefix (1, 3 or 7 bytes) and the characters, no terminator.
    void WriteStringLength(DWORD length);
    void WriteString(const CString& text);
    // The length of the text that follows; charSize is 1, or 2 for a text of 2-byte characters.
    DWORD ReadStringLength(int& charSize);
    // A text of 2-byte characters is converted to the single-byte code page.
    void ReadString(CString& text);
    CArchive& operator<<(const CString& text)
    {
        WriteString(text);
        return *this;
    }
    CArchive& operator>>(CString& text)
    {
        ReadString(text);
        return *this;
    }
    // Writes or reads each text in turn, by the archive's direction.
    template <class... Texts> void SerializeStrings(Texts&... texts)
    {
        static_assert((std::is_same_v<Texts, CString> && ...), "SerializeStrings takes CString members");
        (SerializeString(texts), ...);
    }

    // Counts: a word below 0xFFFF, else 0xFFFF and a dword. A count read from a file is not checked
    // against anything: the caller checks it before allocating for it.
    void WriteCount(DWORD count);
    DWORD ReadCount();

    // Classes and objects, by the tags of the object map: new classes by name, known classes and
    // objects by their map index.
    void WriteClassName(const CRuntimeClass* runtimeClass);
    // The registered class of the stored name, or nullptr; *schema receives the stored schema.
    CRuntimeClass* ReadClassName(UINT* schema = nullptr);
    void WriteClass(const CRuntimeClass* runtimeClass);
    // A class reference; with objectTag given, an object tag is accepted in its place and returned
    // there (the result is then nullptr). A stored name of a class that cannot be stored (no
    // schema: a file, a window) raises badClass like an unknown name.
    CRuntimeClass* ReadClass(const CRuntimeClass* requested = nullptr, UINT* schema = nullptr,
                             DWORD* objectTag = nullptr);
    void WriteObject(const CObject* object);
    // The object (created and read, or one read before) or nullptr; a new object belongs to the caller.
    // An object that fails while reading itself is deleted, and every object mapped since it began
    // is forgotten with it: a later back-reference to any of them reads as nullptr.
    CObject* ReadObject(const CRuntimeClass* requested);
    CArchive& operator<<(const CObject* object)
    {
        WriteObject(object);
        return *this;
    }
    // Enters an object in the map without storing it, so that later references to it are back-references.
    void MapObject(const CObject* object);
    void CheckCount();

    // Progress.
    void BeginProgress(CObject* object);
    void CountBytes(int count);
    void AdvanceProgress(int count);
    virtual void SetStatusId(UINT id);
    virtual void SetStatusText(LPCTSTR text);
    virtual void OnBeginProgress(int position, int total);
    virtual void OnUpdateProgress(int position, int total);
    virtual void OnEndProgress();

    // Buffer and file.
    void FillBuffer(UINT bytesNeeded);
    void Flush();
    void Close();
    void Abort();

    CString m_strFileName;
    CObject* m_pDocument = nullptr;
    BOOL m_bForceFlat = TRUE;

    BOOL m_bNewFormat = FALSE;
    int m_nProgressTotal = 0;
    int m_nProgressPos = 0;
    int m_nProgressStep = 0;
    int m_nProgressLow = 0;
    int m_nProgressHigh = 0;
    BOOL m_bProgress = FALSE;
    int m_nCheckDepth = 0;
    WORD m_wCheckStack[maxCheckDepth] = {};
    WORD m_wCheck = 0;

protected:
    UINT m_nMode;
    CFile* m_pFile;
    UINT m_nObjectSchema = UINT(-1);
    // Initial sizes of the object map: growth of the load array, buckets of the store map.
    UINT m_nGrowSize;
    UINT m_nHashSize = 137;

    BYTE* m_lpBufStart = nullptr;
    BYTE* m_lpBufCur = nullptr;
    // Loading: the end of the bytes read into the buffer. Storing: the end of the buffer.
    BYTE* m_lpBufMax = nullptr;
    UINT m_nBufSize = 0;
    // The bytes the buffer holds: the size, or twice it for a loading archive's own buffer.
    UINT m_nBufCapacity = 0;
    BOOL m_bUserBuf = FALSE;

    // Objects and classes share one index space; index 0 is the null object.
    UINT m_nMapCount = 1;

private:
    // Sixteen tables, entry j holding what a byte followed by j zero bytes folds to from 0, so that a
    // word, a dword or up to sixteen stream bytes fold with independent look-ups. The check is linear:
    // folding value c over bytes b1 b2 ... equals folding 0 over (b1 ^ low c) (b2 ^ high c) ...
    using CheckSlices = std::array<std::array<WORD, 256>, 16>;
    static constexpr CheckSlices CheckSliceTable = [] {
        CheckSlices slices{};
        slices[0] = CheckTable;
        for (size_t j = 1; j < slices.size(); ++j) {
            for (unsigned b = 0; b < 256; ++b) {
                const WORD prev = slices[j - 1][b];
                slices[j][b] = WORD((prev >> 8) ^ CheckTable[prev & 0xFF]);
            }
        }
        return slices;
    }();

    static WORD FoldWord(WORD check, WORD value)
    {
        const auto& s = CheckSliceTable;
        const unsigned x = check ^ (value >> 8) ^ ((value & 0xFF) << 8);
        return WORD(s[1][x & 0xFF] ^ s[0][x >> 8]);
    }
    static WORD FoldDword(WORD check, DWORD value)
    {
        const auto& s = CheckSliceTable;
        return WORD(s[3][((value >> 24) ^ check) & 0xFF] ^ s[2][((value >> 16) ^ (check >> 8)) & 0xFF] ^
                    s[1][(value >> 8) & 0xFF] ^ s[0][value & 0xFF]);
    }
    static WORD FoldQword(WORD check, ULONGLONG value)
    {
        const auto& s = CheckSliceTable;
        return WORD(s[7][((value >> 56) ^ check) & 0xFF] ^ s[6][((value >> 48) ^ (check >> 8)) & 0xFF] ^
                    s[5][(value >> 40) & 0xFF] ^ s[4][(value >> 32) & 0xFF] ^ s[3][(value >> 24) & 0xFF] ^
                    s[2][(value >> 16) & 0xFF] ^ s[1][(value >> 8) & 0xFF] ^ s[0][value & 0xFF]);
    }
    template <class U> void FoldScalar(U value)
    {
        if constexpr (sizeof(U) == 1)
            UpdateCheckByte(value);
        else if constexpr (sizeof(U) == 2)
            m_wCheck = FoldWord(m_wCheck, value);
        else if constexpr (sizeof(U) == 4)
            m_wCheck = FoldDword(m_wCheck, value);
        else
            m_wCheck = FoldQword(m_wCheck, value);
    }
    void FoldBytes(const BYTE* bytes, size_t count);
    // Folds `count` scalars of `size` bytes as stored (least significant byte first) the way each
    // folds as a scalar: most significant byte first.
    void FoldStoredScalars(const BYTE* stored, size_t count, size_t size);
    // Each value's bytes are turned round into a small buffer, which then folds as one run.
    template <size_t N> void FoldTurnedScalars(const BYTE* stored, size_t count)
    {
        BYTE turned[256];
        constexpr size_t perRun = sizeof(turned) / N;
        while (count > 0) {
            const size_t n = count < perRun ? count : perRun;
            for (size_t i = 0; i < n; ++i)
                for (size_t j = 0; j < N; ++j)
                    turned[i * N + j] = stored[i * N + N - 1 - j];
            FoldBytes(turned, n * N);
            stored += n * N;
            count -= n;
        }
    }

    template <class U> static void PutLittleEndian(BYTE* at, U value)
    {
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(at, &value, sizeof(U));
        } else {
            for (size_t i = 0; i < sizeof(U); ++i)
                at[i] = BYTE(value >> (8 * i));
        }
    }
    template <class U> static U GetLittleEndian(const BYTE* at)
    {
        U value = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&value, at, sizeof(U));
        } else {
            for (size_t i = 0; i < sizeof(U); ++i)
                value = U(value | (U(at[i]) << (8 * i)));
        }
        return value;
    }

    template <class U> CArchive& Store(U value)
    {
        if (m_nCheckDepth > 0) FoldScalar(value);
        if (size_t(m_lpBufMax - m_lpBufCur) < sizeof(U)) [[unlikely]]
            MakeRoomToStore();
        PutLittleEndian(m_lpBufCur, value);
        m_lpBufCur += sizeof(U);
        return *this;
    }
    template <class U> CArchive& Load(U& value)
    {
        if (size_t(m_lpBufMax - m_lpBufCur) < sizeof(U)) [[unlikely]]
            FillBuffer(UINT(sizeof(U) - size_t(m_lpBufMax - m_lpBufCur)));
        value = GetLittleEndian<U>(m_lpBufCur);
        m_lpBufCur += sizeof(U);
        if (m_nCheckDepth > 0) FoldScalar(value);
        return *this;
    }
    template <class U> void StoreRun(const U* values, UINT count)
    {
        if (IsLoading()) Throw(CArchiveException::readOnly);
        const size_t bytes = size_t(count) * sizeof(U);
        if (size_t(m_lpBufMax - m_lpBufCur) < bytes) [[unlikely]] {
            for (UINT i = 0; i < count; ++i)
                Store(values[i]);
            return;
        }
        for (UINT i = 0; i < count; ++i)
            PutLittleEndian(m_lpBufCur + i * sizeof(U), values[i]);
        if (m_nCheckDepth > 0) FoldStoredScalars(m_lpBufCur, count, sizeof(U));
        m_lpBufCur += bytes;
    }
    template <class U> void LoadRun(U* values, UINT count)
    {
        if (IsStoring()) Throw(CArchiveException::writeOnly);
        const size_t bytes = size_t(count) * sizeof(U);
        if (size_t(m_lpBufMax - m_lpBufCur) < bytes && bytes <= m_nBufSize)
            ReadIntoBuffer(UINT(bytes - size_t(m_lpBufMax - m_lpBufCur)));
        if (size_t(m_lpBufMax - m_lpBufCur) < bytes) [[unlikely]] {
            // Longer than the buffer, or the file ends inside the run: one at a time, so that a short
            // file fails at the same value as >>.
            for (UINT i = 0; i < count; ++i)
                Load(values[i]);
            return;
        }
        for (UINT i = 0; i < count; ++i)
            values[i] = GetLittleEndian<U>(m_lpBufCur + i * sizeof(U));
        if (m_nCheckDepth > 0) FoldStoredScalars(m_lpBufCur, count, sizeof(U));
        m_lpBufCur += bytes;
    }
    template <class U, class T> CArchive& LoadAs(T& value)
    {
        U stored;
        Load(stored);
        if constexpr (std::is_floating_point_v<T>)
            value = std::bit_cast<T>(stored);
        else
            value = T(stored);
        return *this;
    }

    void MakeRoomToStore();
    // Reads into the buffer after its unread bytes until `bytesNeeded` more are there, the buffer is
    // full or the file ends; returns how many came.
    UINT ReadIntoBuffer(UINT bytesNeeded);
    void RequireFile() const;
    [[noreturn]] void ThrowCheckRegionFault() const;
    [[noreturn]] void Throw(int cause) const;
    void ReadTextBytes(std::string& bytes, ULONGLONG count);
    void SerializeString(CString& text);

    struct LoadedEntry
    {
        void* pointer;
        bool isClass;
    };
    std::unique_ptr<BYTE[]> m_ownBuffer;
    std::unordered_map<const void*, DWORD> m_storeMap;
    std::vector<LoadedEntry> m_loadArray;
    // Stored schemas of versionable classes that differ from the class's own.
    std::unordered_map<const CRuntimeClass*, UINT> m_schemaMap;
};

// For the damage tests only: stored check values are taken as right whatever they hold, so that a
// damaged file reaches the readers behind them.
void IgnoreCheckValuesForTests(BOOL ignored);

// Reads an object that must be a T (or derived from it), or nullptr.
template <class T>
requires std::is_base_of_v<CObject, T> CArchive& operator>>(CArchive& ar, T*& object)
{
    object = static_cast<T*>(ar.ReadObject(T::GetThisClass()));
    return ar;
}
