// The paging file's writes at its end wait in memory: every byte reads back as written, wherever it
// waits, and a failed write loses none of those already handed out. Its test seam fails its reads and
// writes.

#include "persist/TempFileName.h"
#include "store/registers/AppendBufferedFile.h"
#include "store/registers/PagingFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class AppendBufferedFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitTempFolder();
        ASSERT_TRUE(name.CreateFile());
        ASSERT_TRUE(file.Open(name, CFile::modeReadWrite | CFile::typeBinary));
    }
    void Append(const std::string& text)
    {
        file.Seek(0, CFile::end);
        file.Write(text.data(), UINT(text.size()));
    }
    std::string ReadAt(ULONGLONG offset, UINT count)
    {
        std::string text(count, '\0');
        file.Seek(LONGLONG(offset), CFile::begin);
        text.resize(file.Read(text.data(), count));
        return text;
    }
    // What the file on the disk holds, read through a file of its own.
    std::string OnDisk()
    {
        CFile plain(name, CFile::modeRead | CFile::typeBinary);
        std::string text(size_t(plain.GetLength()), '\0');
        plain.Read(text.data(), UINT(text.size()));
        return text;
    }

    CTempFileName name;
    CAppendBufferedFile file;
};

TEST_F(AppendBufferedFileTest, BytesReadBackWhetherWrittenOrWaiting)
{
    Append("abc");
    Append("def");
    EXPECT_EQ(OnDisk(), "") << "both wait";
    EXPECT_EQ(file.GetLength(), 6u);
    EXPECT_EQ(ReadAt(2, 3), "cde");
    // A write elsewhere sends what waits first.
    file.Seek(1, CFile::begin);
    file.Write("X", 1);
    EXPECT_EQ(OnDisk(), "aXcdef");
    Append("gh");
    EXPECT_EQ(ReadAt(4, 10), "efgh") << "across the file's end into the waiting bytes, then the end";
    file.SetLength(7);
    EXPECT_EQ(ReadAt(0, 10), "aXcdefg");
    file.SetLength(3);
    EXPECT_EQ(ReadAt(0, 10), "aXc");
    EXPECT_EQ(OnDisk(), "aXc");
    Append("ij");
    file.Flush();
    EXPECT_EQ(OnDisk(), "aXcij");
}

TEST_F(AppendBufferedFileTest, WaitingBytesGoOutOnceTheyFillTheBuffer)
{
    const std::string block(CAppendBufferedFile::kWaitingBytes / 2, 'p');
    Append(block);
    Append(block);
    EXPECT_EQ(OnDisk().size(), 0u);
    Append("q");
    EXPECT_EQ(OnDisk().size(), CAppendBufferedFile::kWaitingBytes);
    EXPECT_EQ(ReadAt(CAppendBufferedFile::kWaitingBytes - 1, 2), "pq");
}

TEST_F(AppendBufferedFileTest, AFailedWriteKeepsTheWaitingBytesReadable)
{
    const std::string block(CAppendBufferedFile::kWaitingBytes, 'w');
    Append(block);
    {
        const CFileFaultScope fault(CFileFault::write, 1);
        EXPECT_THROW(Append("lost"), CFileException);
    }
    EXPECT_EQ(file.GetLength(), block.size()) << "the refused bytes are not taken";
    EXPECT_EQ(ReadAt(block.size() - 2, 10), "ww");
    Append("kept");
    EXPECT_EQ(ReadAt(block.size() - 2, 10), "wwkept");
    file.Flush();
    EXPECT_EQ(OnDisk(), block + "kept");
}

} // namespace

namespace {

// The paging file's test seam fails the nth read or write, once or from then on, with the error a
// real file would raise: an I/O error on reading, a full disk on writing, naming the file.
TEST(PagingFileSeam, FailsTheNthOperationOnceOrFromThenOn)
{
    InitTempFolder();
    struct CCase
    {
        CPagingFault fault;
        BOOL lasting;
        int cause;
        std::vector<bool> fails; // the first four operations of the kind
    };
    const CCase cases[] = {
        {CPagingFault::read, FALSE, CFileException::hardIO, {false, true, false, false}},
        {CPagingFault::read, TRUE, CFileException::hardIO, {false, true, true, true}},
        {CPagingFault::write, FALSE, CFileException::diskFull, {false, true, false, false}},
    };
    for (const CCase& c : cases) {
        CPagingFile paging;
        CFile* file = paging.Open();
        ASSERT_NE(file, nullptr);
        file->Write("abcd", 4);
        ResetPagingFileOperationCountsForTests();
        CPagingFaultScope failing(c.fault, 2, c.lasting);
        for (size_t i = 0; i < c.fails.size(); ++i) {
            char byte = 0;
            try {
                file->Seek(0, CFile::begin);
                if (c.fault == CPagingFault::read)
                    file->Read(&byte, 1);
                else
                    file->Write("e", 1);
                EXPECT_FALSE(c.fails[i]) << i;
            } catch (CFileException& e) {
                EXPECT_TRUE(c.fails[i]) << i;
                EXPECT_EQ(e.m_cause, c.cause);
                EXPECT_EQ(e.m_strFileName, paging.GetPath());
            }
        }
        EXPECT_EQ(CountPagingFileOperationsForTests(c.fault), int(c.fails.size()));
    }
}

} // namespace
