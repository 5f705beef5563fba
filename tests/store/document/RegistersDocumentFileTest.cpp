/*
 * These tests pin down the byte layout of a stored registers document. Documents are written to
 * and read from memory as hex text, with one-byte collections so that each collection's place in
 * the bytes can be seen. The first tests fix the newest format and a full round trip; the others
 * read older formats and refuse wrong or cut-off data. A CByteCollections object must be alive
 * before a document is built, as the helpers cast the document's collections to that type.
 */
#include "store/document/RegistersDocument.h"

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "resources/resource.h"
#include "store/registers/Register.h"
#include "tests/store/registers/RegisterFixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// A collection stored as one byte, its value.
class CByteCollection : public CDocumentCollection
{
public:
    void RemoveAllItems() override { m_value = 0; }
    void NotifyConfigChanged() override {}
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_value;
        else
            ar >> m_value;
    }
    BYTE m_value = 0;
};

class CByteCollections
{
public:
    CByteCollections()
    {
        m_previous = CDocumentCollection::SetMaker(
            [](CDocumentCollection::EOwnCollection) { return std::make_unique<CByteCollection>(); });
    }
    ~CByteCollections() { CDocumentCollection::SetMaker(m_previous); }

private:
    CDocumentCollection::Maker m_previous;
};

BYTE ByteOf(const CRegistersDocument& doc, int n)
{
    return static_cast<CByteCollection*>(doc.GetItemType(n))->m_value;
}

// Collection n gets first + n, reduced to a byte: with 0xA1 the four collections hold A1, A2, A3
// and A4.
void SetBytes(CRegistersDocument& doc, BYTE first)
{
    for (int n = 0; n < doc.GetItemTypeCount(); ++n)
        static_cast<CByteCollection*>(doc.GetItemType(n))->m_value = BYTE(first + n);
}

std::string HexOfStored(CRegistersDocument& doc)
{
    CMemFile file;
    {
        // The archive buffers what it writes, so it is closed and gone before the bytes of the
        // file are read.
        CArchive ar(&file, CArchive::store);
        ar.m_bNewFormat = TRUE; // as the database header of format 2 and later says
        doc.Serialize(ar);
        ar.Close();
    }
    std::string hex;
    const BYTE* data = file.GetData();
    for (ULONGLONG i = 0; i < file.GetLength(); ++i) {
        // Two hex digits and the terminating zero.
        char two[3];
        std::snprintf(two, sizeof two, "%02X", data[i]);
        hex += two;
    }
    return hex;
}

// Two digits make a byte, and an odd last digit is ignored. The byte vector is declared before the
// memory file and so outlives it. Exceptions from Serialize pass through to the caller, which the
// refusal tests rely on.
void LoadHex(CRegistersDocument& doc, const std::string& hex)
{
    std::vector<BYTE> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(BYTE(std::stoi(hex.substr(i, 2), nullptr, 16)));
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    ar.m_bNewFormat = TRUE;
    doc.Serialize(ar);
}

TEST(RegistersDocumentFile, StoredBytesOfTheNewestFormat)
{
    CByteCollections maker;
    CRegistersDocument doc;
    SetBytes(doc, 0xA1);
    doc.GetAutoCompleteTerms().Add("Rex");
    doc.SetDatabaseFlags(3);
    // tag, format 7, present, 4 collections each followed by the check value of its bytes, terms (word
    // count 1, "Rex"), flags 3, no named texts
    EXPECT_EQ("0CFD0700010400A123E4A2B8D6A331C7A48EB3010003526578030000000000", HexOfStored(doc));

    // With these flags the present byte is 00 and neither a count nor any collections follow; the
    // terms come next. The 0C after "Rex" is the 12, lowest byte first.
    doc.SetDatabaseFlags(12);
    EXPECT_EQ("0CFD0700000100035265780C0000000000", HexOfStored(doc));
}

TEST(RegistersDocumentFile, RoundTripGivesTheSameContentsAndBytes)
{
    CByteCollections maker;
    CRegistersDocument saved;
    CRegister reg;
    reg.Attach(saved.GetRegisterTable(), TestRegisterSchema());
    FillTestRegister(reg, 40);
    SetBytes(saved, 7);
    saved.GetAutoCompleteTerms().Add("Agouti");
    saved.GetAutoCompleteTerms().Add("Dalmatian");
    // The highest and the lowest bit together show that all 32 bits are kept.
    saved.SetDatabaseFlags(0x80000001);
    saved.GetNamedTexts().SetAt("Show", "Spring");
    const std::string hex = HexOfStored(saved);

    CRegistersDocument loaded;
    CRegister other;
    // A register of the same type is attached before loading, so that the stored records have a
    // register to go to.
    other.Attach(loaded.GetRegisterTable(), TestRegisterSchema());
    LoadHex(loaded, hex);
    EXPECT_EQ(CString("Dalmatian"), loaded.GetAutoCompleteTerms()[1]);
    EXPECT_EQ(0x80000001u, loaded.GetDatabaseFlags());
    CString text;
    EXPECT_TRUE(loaded.GetNamedTexts().Lookup("Show", text));
    // The values began at 7, so collection 3 holds 7 + 3 = 10.
    EXPECT_EQ(10, ByteOf(loaded, 3));
    // Forty records are numbered 0 to 39, so this is the last one.
    EXPECT_NE(nullptr, other.GetRecord(39));
    EXPECT_EQ(-1, loaded.GetCheckRegister());
    // Two hex digits stand for one byte of the file.
    EXPECT_EQ(DWORD(hex.size() / 2), loaded.GetFileSize());
    EXPECT_EQ(hex, HexOfStored(loaded));
}

TEST(RegistersDocumentFile, OlderFormatsAndExtraCollections)
{
    CByteCollections maker;
    struct Case
    {
        const char* hex;
        BYTE firstCollection;
        DWORD flags;
        int namedTexts;
    };
    // The present byte occurs in the format 6 rows but not in those of formats 0 to 4, and none
    // has the check values of format 7, so collection bytes follow each other directly.
    const Case cases[] = {
        // format 6 without collections: they stay emptied
        {"0CFD06000000000C0000000000", 0, 12, 0},
        // six stored collections, the document has four: two read and dropped
        {"0CFD06000106000102030405060000000000000000", 1, 0, 0},
        // format 0: no present byte, no count, four collections
        {"0CFD0000050607080000", 5, 0, 0},
        // format 2: no flags, no named texts
        {"0CFD0200040009090909000000", 9, 0, 0},
        // format 3: flags, no named texts
        {"0CFD0300040009090909000005000000", 9, 5, 0},
        // format 4: named texts
        {"0CFD0400040009090909000005000000010001410142", 9, 5, 1},
    };
    for (const Case& c : cases) {
        CRegistersDocument doc;
        // Starting from 0x33 tells a collection that was emptied, which reads 0, from one that
        // loading never touched.
        SetBytes(doc, 0x33);
        LoadHex(doc, c.hex);
        EXPECT_EQ(c.firstCollection, ByteOf(doc, 0)) << c.hex;
        EXPECT_EQ(c.flags, doc.GetDatabaseFlags()) << c.hex;
        EXPECT_EQ(c.namedTexts, int(doc.GetNamedTexts().GetCount())) << c.hex;
    }
}

TEST(RegistersDocumentFile, BadTagFormatOrCheckValueIsRefusedAndEmptiesTheDocument)
{
    CByteCollections maker;
    // The first differs from the right tag in one byte, and the second claims format 8, one above
    // the newest.
    const std::pair<const char*, int> cases[] = {
        {"0DFD0600", IDS_FILE_REGISTERS_DOCUMENT_EXPECTED},
        {"0CFD0800", IDS_FILE_UNSUPPORTED_REGISTERS_DOCUMENT_FORMAT},
        // the second collection's check value does not match its byte
        {"0CFD0700010400A123E4A2B9D6A331C7A48EB3010003526578030000000000",
         IDS_FILE_INVALID_REGISTER_DATA_ENCOUNTERED},
    };
    for (auto [hex, id] : cases) {
        // The document gets contents first, so that finding it empty afterwards proves something.
        CRegistersDocument doc;
        SetBytes(doc, 1);
        doc.GetAutoCompleteTerms().Add("x");
        try {
            LoadHex(doc, hex);
            ADD_FAILURE() << hex;
        } catch (CFileFormatException& e) {
            EXPECT_EQ(id, e.m_nMessageId);
        }
        // In the last case the first collection was already read, with a matching check value,
        // before the error in the second; it must be emptied all the same.
        EXPECT_EQ(0, ByteOf(doc, 0));
        EXPECT_EQ(0, doc.GetAutoCompleteTerms().GetSize());
    }
    // The data ends after the count of four collections. Any CException will do here, since
    // running out of data need not be reported as a format error.
    CRegistersDocument truncated;
    EXPECT_THROW(LoadHex(truncated, "0CFD0600010400"), CException);
}

} // namespace
