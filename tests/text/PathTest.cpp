/*
 * Checks how paths are tidied, joined, classified and placed under the installation folder. The
 * common form has forward slashes, no outer blanks and one trailing slash fewer. That folder comes
 * from the InstDir term, so the term has to be added before the first lookup.
 */
#include "text/Path.h"

#include "text/TermTable.h"

#include <gtest/gtest.h>

TEST(NormalisePath, ReadsBackslashesAsSlashesAndDropsOneTrailingSlash)
{
    // Only one trailing slash goes, so "folder//" keeps the other. A leading pair stays because it
    // marks a network share.
    const std::pair<LPCTSTR, LPCTSTR> cases[] = {
        {nullptr, ""},
        {"/data/", "/data"},
        {"\\data\\", "/data"},
        {"/", "/"}, // the root keeps its slash
        {"\\", "/"},
        {"//server/share/", "//server/share"},
        {"\\\\server\\share\\", "//server/share"},
        {"folder//", "folder/"},
        {"  /data/file.txt \t", "/data/file.txt"},
        {"   ", ""},
        {"c:/data/", "c:/data"}, // a drive letter stays as written
        {"C:\\data\\", "C:/data"},
        {"x:", "x:"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(NormalisePath(path), expected) << (path ? path : "(null)");
}

TEST(JoinPath, PutsOneSlashBetweenTheTidiedParts)
{
    struct Case
    {
        LPCTSTR folder;
        LPCTSTR name;
        LPCTSTR expected;
    };
    // An empty or null folder adds no slash, which keeps the result relative, but an empty name
    // still gets one after the folder.
    const Case cases[] = {
        {"/", "file.txt", "/file.txt"},
        {"/data", "file.txt", "/data/file.txt"},
        {"/data/", "sub\\file.txt", "/data/sub/file.txt"},
        {" \\data\\ ", " file.txt ", "/data/file.txt"},
        {"", "file.txt", "file.txt"},
        {nullptr, "file.txt", "file.txt"},
        {"/data", "", "/data/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoinPath(c.folder, c.name), c.expected) << c.folder << " + " << c.name;
}

TEST(IsRelativePath, OnlyPathsFromTheRootOrWithADriveAreNot)
{
    for (LPCTSTR path : {"data/file", "file.txt", "./file"})
        EXPECT_TRUE(IsRelativePath(path)) << path;
    // FALSE does not prove a full path: null and blank texts give it too, as does "C:data" with no
    // slash after the drive.
    for (LPCTSTR path : {(LPCTSTR) nullptr, "", "   ", "/", "/data", "\\data", "C:\\data", "C:data", "c:/"})
        EXPECT_FALSE(IsRelativePath(path)) << (path ? path : "(null)");
}

TEST(InstallFolderPath, JoinsRelativeNamesToTheInstallationFolder)
{
    AddTerm("InstDir", "/opt/pellidor", 0);
    EXPECT_EQ(InstallFolderPath("lookup\\breeds.db"), "/opt/pellidor/lookup/breeds.db");
    EXPECT_EQ(InstallFolderPath("/home/user/breeds.db"), "/home/user/breeds.db");
    // A full path comes back as written, backslashes included; the relative name above had its
    // backslash turned.
    EXPECT_EQ(InstallFolderPath("C:\\Program Files\\breeds.db"), "C:\\Program Files\\breeds.db");
    EXPECT_EQ(InstallFolderPath(""), "");
}
