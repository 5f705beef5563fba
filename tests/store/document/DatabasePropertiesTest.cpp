/*
 * Compares the text of FormatDatabaseDetails, an optional size line followed by one count line per
 * register, with text built here from the test schema's names. It also checks that saving a
 * document sets the size and record total behind that size line, and which name the properties
 * show.
 */
#include "store/document/DatabaseProperties.h"

#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "tests/store/document/ConfigDocumentFixture.h"

#include <gtest/gtest.h>

namespace {

// The figures of the last read or write, set as a file of that size would have left them.
class CPropertiesDocument : public CConfigTestDocument
{
public:
    // The total set here is separate from the registers, which stay empty, so a case can claim
    // 1000 records while its count lines all read 0.
    void SetLastWritten(DWORD size, DWORD records)
    {
        m_nFileSize = size;
        m_nTotalRecords = records;
    }
};

// Builds nine lines, of which only the first two can be other than 0. Zero takes the plural; only
// 1 takes the singular.
CString CountLines(int first, int second)
{
    CString lines;
    const CRecordSchema& schema = TestRegisterSchema();
    for (int n = 0; n < 9; ++n) {
        const int count = n == 0 ? first : n == 1 ? second : 0;
        lines.AppendFormat(" %d %s\r\n", count,
                           LPCTSTR(count == 1 ? schema.m_strSingularName : schema.m_strPluralName));
    }
    return lines;
}

TEST(DatabaseProperties, SizeLineWithTheBytesPerRecordFromAThousandRecords)
{
    struct Case
    {
        DWORD size;
        DWORD records;
        const char* line;
    };
    // Kilobytes and bytes per record both round up: 250001 / 1024 = 244.1 gives 245, and 250001 /
    // 1000 = 250.001 gives 251. With 999 records the second figure is left out, and a size of 0
    // drops the whole line, whatever the record total.
    const Case cases[] = {
        {250001, 1000, " File size was 245Kb when last written (251 bytes per record)\r\n\r\n"},
        {250001, 999, " File size was 245Kb when last written\r\n\r\n"},
        {1048576, 0, " File size was 1.0Mb when last written\r\n\r\n"},
        {1572864, 0, " File size was 1.6Mb when last written\r\n\r\n"},
        {5000, 0, " File size was 5Kb when last written\r\n\r\n"},
        {0, 5000, ""},
    };
    for (const Case& c : cases) {
        CPropertiesDocument doc;
        doc.SetLastWritten(c.size, c.records);
        EXPECT_EQ(FormatDatabaseDetails(doc), CString(c.line) + CountLines(0, 0))
            << c.size << " " << c.records;
    }
}

TEST(DatabaseProperties, CountsEveryRegisterWithTheSingularForOne)
{
    CPropertiesDocument doc;
    FillTestRegister(doc.m_registers[0], 1);
    FillTestRegister(doc.m_registers[1], 3);
    // Nothing has been read or written, so the size is 0 and the text starts with the counts.
    EXPECT_EQ(FormatDatabaseDetails(doc), CountLines(1, 3));
}

TEST(DatabaseProperties, AWriteRecordsTheSizeAndTheRecords)
{
    CPropertiesDocument doc;
    FillTestRegister(doc.m_registers[2], 4);
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    // Closing flushes what the archive still buffers; the file's length is complete only after
    // that.
    ar.Close();
    EXPECT_EQ(doc.GetTotalRecords(), 4u);
    EXPECT_EQ(doc.GetFileSize(), DWORD(file.GetLength()));
}

TEST(DatabaseProperties, NameIsThePathOrElseTheTitle)
{
    CPropertiesDocument doc;
    doc.SetTitle("Untitled");
    EXPECT_EQ(GetDatabasePropertiesName(doc), "Untitled");
    doc.SetPathName("/home/breeder/Herd.cav");
    // The full path is expected, folder included, even though a title is set.
    EXPECT_EQ(GetDatabasePropertiesName(doc), "/home/breeder/Herd.cav");
}

} // namespace
