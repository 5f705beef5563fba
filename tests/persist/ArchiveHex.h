#pragma once
// Test helpers: what a body stores through an archive, as hex, and loading from hex. Spaces in hex
// strings only group the fields.

#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "tests/support/HexBytes.h"

#include <functional>
#include <string>
#include <vector>

namespace archive_hex {

using ::FromHex;
using ::Hex;
using ::WithoutSpaces;

using Body = std::function<void(CArchive&)>;

inline std::string Stored(const Body& body)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        body(ar);
        ar.Close();
    }
    return Hex(file.GetData(), size_t(file.GetLength()));
}

// Loads from the bytes of `hex`; exceptions of the body pass on.
inline void Loaded(std::string_view hex, const Body& body)
{
    std::vector<BYTE> bytes = FromHex(hex);
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
    body(ar);
}

// The check value of a region over these folds, computed from the table's formula, independently of
// the archive: scalars fold their most significant byte first, raw bytes in stream order.
class CCheckFold
{
public:
    CCheckFold& Byte(BYTE b)
    {
        m_value = WORD((m_value >> 8) ^ CheckTableEntry((m_value ^ b) & 0xFF));
        return *this;
    }
    CCheckFold& Dword(DWORD v)
    {
        return Byte(BYTE(v >> 24)).Byte(BYTE(v >> 16)).Byte(BYTE(v >> 8)).Byte(BYTE(v));
    }
    CCheckFold& Bytes(const std::vector<BYTE>& bytes)
    {
        for (BYTE b : bytes)
            Byte(b);
        return *this;
    }
    WORD Value() const { return m_value; }

private:
    WORD m_value = 0;
};

} // namespace archive_hex
