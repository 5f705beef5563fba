#include "persist/FileFormatException.h"
#include "persist/TextError.h"
#include "resources/resource.h"

#include <gtest/gtest.h>

namespace {

CString NameTheProgram(const CString& text)
{
    CString named = text;
    named.Replace("~AppName~", "Pellidor");
    return named;
}

// The term table is not part of these tests: a stand-in substitutes the program's name.
class FileFormatMessage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = GetLoadedTextSubstituter();
        SetLoadedTextSubstituter(NameTheProgram);
    }
    void TearDown() override { SetLoadedTextSubstituter(m_previous); }

private:
    LoadedTextSubstituter m_previous = nullptr;
};

TEST_F(FileFormatMessage, TextFollowedBySubCodeOrAloneWithoutOne)
{
    struct Case
    {
        int id;
        int subCode;
        const char* expected;
    };
    const Case cases[] = {
        {IDS_FILE_INVALID_CLUSTER, 4, "Corrupt file (invalid cluster) (4)"},
        {IDS_FILE_INVALID_CLUSTER, 0, "Corrupt file (invalid cluster) (0)"},
        {IDS_FILE_INVALID_CLUSTER, -1, "Corrupt file (invalid cluster)"},
        {IDS_FILE_FLEX_MEMORY_BUFFER_EXPECTED, 15, "Corrupt file (flex memory buffer expected) (15)"},
        {IDS_FILE_NEEDS_WIN32_ENTRY_NO_ARRAY, 2,
         "File requires Windows 95/NT version of application (entry no. array) (2)"},
        {IDS_FILE_LATER_VERSION, 1,
         "This database was written with a later version of Pellidor. You will need to upgrade to the latest "
         "version in order to open this database. (1)"},
    };
    for (const Case& c : cases) {
        const CFileFormatException e(c.id, c.subCode);
        EXPECT_EQ(e.GetMessageText("/home/breeder/herd.pel"), c.expected) << c.id << " " << c.subCode;
    }
}

TEST_F(FileFormatMessage, IdWithoutStringGivesOnlyTheSubCode)
{
    EXPECT_EQ(CFileFormatException(7999, 3).GetMessageText("x"), " (3)");
    EXPECT_EQ(CFileFormatException(8113, -1).GetMessageText("x"), "");
    EXPECT_EQ(CFileFormatException(-5, 2).GetMessageText("x"), " (2)");
}

TEST(FileFormatException, ThrownByValueAndCaughtAsTheFrameworkException)
{
    try {
        ThrowFileFormatError(IDS_FILE_DATA_BUFFER, 19);
        FAIL() << "nothing thrown";
    } catch (CException& e) {
        ASSERT_TRUE(e.IsKindOf(RUNTIME_CLASS(CFileFormatException)));
        const auto& format = static_cast<CFileFormatException&>(e);
        EXPECT_EQ(format.m_nMessageId, IDS_FILE_DATA_BUFFER);
        EXPECT_EQ(format.m_nSubCode, 19);
    }
}

TEST(TextError, ThrowsTheFormattedText)
{
    try {
        ThrowTextError("Cannot read picture %s (%d)", "dam.jpg", 7);
        FAIL() << "nothing thrown";
    } catch (const CTextError& e) {
        EXPECT_EQ(e.GetText(), "Cannot read picture dam.jpg (7)");
    }
}

} // namespace
