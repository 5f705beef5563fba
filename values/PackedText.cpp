#include "values/PackedText.h"

#include "text/NumberText.h"

#include <zlib.h>

#include <cstring>
#include <limits>
#include <vector>

namespace {

// Texts shorter than this are never worth compressing.
constexpr size_t kCompressFrom = 100;

// The most that deflate can expand: a stream of m bytes never inflates to more than about 1032 m
// bytes. An unpacked size beyond that cannot belong to the compressed bytes given.
constexpr unsigned long long kMaxInflateRatio = 1032;

// The largest text we unpack. Property texts of forms and layouts are kilobytes; a stored size far
// beyond them is damage, and unpacking it would take that much memory at once.
constexpr int kMaxUnpackedSize = 64 * 1024 * 1024;

CString Plain(LPCTSTR text, size_t length)
{
    CString packed("u");
    packed.Append(text, int(length));
    return packed;
}

// Reads the size in front of `separator` at `p` and steps past the separator. Sizes are read as
// signed numbers so that one beyond 2^31 - 1 is refused rather than wrapping to a negative size.
bool ReadSize(const char*& p, char separator, int& value)
{
    const char* end = std::strchr(p, separator);
    if (!end) return false;
    int number;
    if (!ParseInt(CString(p, int(end - p)), number) || number <= 0) return false;
    value = number;
    p = end + 1;
    return true;
}

// One deflate state kept for each thread: a save packs dozens of texts, and making and freeing the
// state's quarter of a megabyte for each (its memory faulted in anew every time) cost more than the
// packing itself. A reset state packs exactly as a new one does, so the stored bytes are the same.
class CKeptDeflater
{
public:
    CKeptDeflater() { m_bReady = deflateInit(&m_stream, Z_DEFAULT_COMPRESSION) == Z_OK; }
    ~CKeptDeflater()
    {
        if (m_bReady) deflateEnd(&m_stream);
    }
    CKeptDeflater(const CKeptDeflater&) = delete;
    CKeptDeflater& operator=(const CKeptDeflater&) = delete;

    // The whole of `input` packed into `output`; false when it does not fit or the state is unusable.
    bool Pack(const Bytef* input, size_t size, std::vector<Bytef>& output, uLongf& packedSize)
    {
        if (!m_bReady || deflateReset(&m_stream) != Z_OK) return false;
        m_stream.next_in = const_cast<Bytef*>(input);
        m_stream.avail_in = uInt(size);
        m_stream.next_out = output.data();
        m_stream.avail_out = uInt(output.size());
        if (deflate(&m_stream, Z_FINISH) != Z_STREAM_END) return false;
        packedSize = uLongf(m_stream.total_out);
        return true;
    }

private:
    z_stream m_stream{};
    bool m_bReady = false;
};

} // namespace

CString PackText(LPCTSTR text)
{
    if (!text || !*text) return CString();
    const size_t n = std::strlen(text);
    if (n < kCompressFrom) return Plain(text, n);

    std::vector<Bytef> compressed((n + 1) * 101 / 100 + 14);
    uLongf m = 0;
    thread_local CKeptDeflater deflater;
    if (n + 1 > std::numeric_limits<uInt>::max() ||
        !deflater.Pack(reinterpret_cast<const Bytef*>(text), n + 1, compressed, m))
        return Plain(text, n);
    const size_t groups = (m + 2) / 3;
    if (n < groups * 4 + 24) return Plain(text, n);

    compressed.resize(groups * 3, 0); // the last group is padded with zero bytes
    CString packed;
    packed.Format("c%lu,%lu,", static_cast<unsigned long>(m), static_cast<unsigned long>(n + 1));
    const int header = packed.GetLength();
    char* out = packed.GetBufferSetLength(int(header + groups * 4)) + header;
    for (size_t g = 0; g < groups; ++g) {
        const DWORD value =
            (DWORD(compressed[3 * g]) << 16) | (DWORD(compressed[3 * g + 1]) << 8) | compressed[3 * g + 2];
        for (int shift = 18; shift >= 0; shift -= 6)
            *out++ = char(33 + ((value >> shift) & 0x3F));
    }
    packed.ReleaseBuffer(int(header + groups * 4));
    return packed;
}

CString UnpackText(LPCTSTR packed)
{
    if (!packed || !*packed) return CString();
    if (packed[0] == 'u') return CString(packed + 1);
    if (packed[0] != 'c') return CString();

    const char* p = packed + 1;
    int m, k;
    if (!ReadSize(p, ',', m) || !ReadSize(p, ',', k) || k > kMaxUnpackedSize) return CString();
    const size_t groups = (size_t(m) + 2) / 3;
    if (std::strlen(p) != groups * 4) return CString();
    // The size to unpack into comes from the stored text: it must be one the compressed bytes can
    // give, so that a damaged or hostile text cannot make us allocate without bound.
    if (static_cast<unsigned long long>(k) > static_cast<unsigned long long>(m) * kMaxInflateRatio)
        return CString();

    std::vector<Bytef> compressed(groups * 3);
    for (size_t g = 0; g < groups; ++g) {
        DWORD value = 0;
        for (int i = 0; i < 4; ++i) {
            const int bits = BYTE(p[4 * g + i]) - 33;
            if (bits < 0 || bits > 63) return CString();
            value = (value << 6) | DWORD(bits);
        }
        compressed[3 * g] = Bytef(value >> 16);
        compressed[3 * g + 1] = Bytef(value >> 8);
        compressed[3 * g + 2] = Bytef(value);
    }
    std::vector<Bytef> text(size_t(k) + 1, 0);
    uLongf length = uLongf(k);
    if (uncompress(text.data(), &length, compressed.data(), uLong(m)) != Z_OK) return CString();
    const char* chars = reinterpret_cast<const char*>(text.data());
    return CString(chars, int(strnlen(chars, length)));
}
