#include "persist/FileErrorMessage.h"

#include <gtest/gtest.h>

TEST(FileErrorMessage, NamesTheOperationTypeAndFileAsASentence)
{
    struct Case
    {
        int kind;
        LPCTSTR name;
        int type;
        LPCTSTR expected;
    };
    const Case cases[] = {
        {1, "/data/a.txt", 16, "Failed to open text file /data/a.txt for read access. "},
        {3, "/data/a.txt", 0, "Failed to open file /data/a.txt for write access. "},
        {10, "/p/a.jpg", 21, "Picture file /p/a.jpg is read only. "},
        {13, "/p", 0, "Failed to access folder /p. "},
        {20, nullptr, 0, "Cannot access file. "},
        {99, "/x", 16, "Undefined error. "},
        {0, nullptr, 0, "Undefined error. "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetFileErrorMessage(c.kind, c.name, c.type), c.expected) << c.kind;
}
