// pellidor_seal KEY-VALUE INPUT OUTPUT
// Seals INPUT into OUTPUT as a sealed data file for the key value KEY-VALUE (decimal, or hex with 0x),
// the value that the program's loader of that kind of file passes. The fixed key words are the
// program's defaults.

#include "persist/ByteBlock.h"
#include "persist/SealedFile.h"
#include "platform/base/File.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: pellidor_seal KEY-VALUE INPUT OUTPUT\n");
    return 2;
}

BOOL ParseKeyValue(const char* text, DWORD& value)
{
    char* end = nullptr;
    errno = 0;
    const unsigned long long parsed = std::strtoull(text, &end, 0);
    if (errno != 0 || end == text || *end != '\0' || text[0] == '-' || parsed > 0xFFFFFFFFull) return FALSE;
    value = DWORD(parsed);
    return TRUE;
}

} // namespace

int main(int argc, char** argv)
{
    DWORD keyValue;
    if (argc != 4 || !ParseKeyValue(argv[1], keyValue)) return Usage();
    const CString input = CString::FromUtf8(argv[2]);
    const CString output = CString::FromUtf8(argv[3]);

    CByteBlock contents;
    if (!contents.LoadFile(input)) {
        std::fprintf(stderr, "pellidor_seal: cannot read %s\n", argv[2]);
        return 1;
    }
    try {
        CByteBlock sealed;
        SealData(contents.GetData(), contents.GetSize(), keyValue, sealed);
        CFile file(output, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        file.Write(sealed.GetData(), sealed.GetSize());
        file.Close();
    } catch (CException& e) {
        std::fprintf(stderr, "pellidor_seal: %s\n", CString(e.what()).ToUtf8().c_str());
        return 1;
    }
    return 0;
}
