#include "persist/PathParts.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

TEST(SplitPath, TakesTheLastSeparatorThenTheColon)
{
    struct Case
    {
        LPCTSTR path, folder, name;
    };
    const Case cases[] = {
        {"C:\\data\\cavies.dat", "C:\\data", "cavies.dat"},
        {"/home/anne/cavies.dat", "/home/anne", "cavies.dat"},
        {"cavies.dat", "", "cavies.dat"},
        {"A:x", "A:", "x"},
        {"C:\\", "C:", ""},
        {"/cavies.dat", "/", "cavies.dat"}, // a file in the root lies in the root
        {"old\\data/x", "old\\data", "x"},
    };
    for (const Case& c : cases) {
        CString folder = "stale", name = "stale";
        EXPECT_TRUE(SplitPath(c.path, &folder, &name)) << c.path;
        EXPECT_EQ(folder, c.folder) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
        EXPECT_EQ(GetFolderPart(c.path), c.folder);
        EXPECT_EQ(GetFileNamePart(c.path), c.name);
    }
    CString folder = "stale";
    EXPECT_FALSE(SplitPath("", &folder, nullptr));
    EXPECT_EQ(folder, "");
    EXPECT_FALSE(SplitPath(nullptr, nullptr, nullptr));
}

TEST(SplitExtension, SplitsAtTheFirstFullStopAndLeavesOutputsAloneWithoutOne)
{
    CString base, ext;
    EXPECT_TRUE(SplitExtension("archive.tar.gz", &base, &ext));
    EXPECT_EQ(base, "archive");
    EXPECT_EQ(ext, "tar.gz");
    base = "kept";
    ext = "kept";
    EXPECT_FALSE(SplitExtension("README", &base, &ext));
    EXPECT_FALSE(SplitExtension("", &base, &ext));
    EXPECT_EQ(base, "kept");
    EXPECT_EQ(ext, "kept");
}

TEST(DriveRoot, IsALetterAColonAndASeparator)
{
    char buffer[4];
    EXPECT_STREQ(MakeDriveRoot(buffer, 'c'), "C:\\");
    char letter = 0;
    EXPECT_TRUE(IsDriveRoot("d:\\", &letter));
    EXPECT_EQ(letter, 'D');
    for (LPCTSTR text : {"C:", "C:\\x", "1:\\", "/", ""})
        EXPECT_FALSE(IsDriveRoot(text)) << text;
}

TEST(IsPathInFolder, NeedsAFolderBoundaryAndMatchingCase)
{
    struct Case
    {
        LPCTSTR path, folder;
        BOOL inside;
    };
    const Case cases[] = {
        {"C:\\data\\x", "C:\\data", TRUE},
        {"C:\\data", "C:\\data", FALSE},     // not in itself
        {"C:\\", "C:\\", TRUE},              // except a drive root
        {"C:\\database", "C:\\data", FALSE}, // a prefix is no folder
        {"c:\\data\\x", "C:\\data", FALSE},  // case matters
        {"/data/pics/a.jpg", "/data/pics", TRUE},
        {"/data/picsold/a.jpg", "/data/pics", FALSE},
        {"/data", "/", TRUE},
        {"/data", "", FALSE},
        {"", "", TRUE},
        {nullptr, nullptr, TRUE},
        {"", "/data", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPathInFolder(c.path, c.folder), c.inside)
            << (c.path ? c.path : "(null)") << " in " << (c.folder ? c.folder : "(null)");
}

TEST(GetPathBelowRoot, SkipsTheSeparatorUnlessTheRootHasIt)
{
    EXPECT_EQ(GetPathBelowRoot("C:\\pics\\a.jpg", "C:\\"), "pics\\a.jpg");
    EXPECT_EQ(GetPathBelowRoot("C:\\pics\\a.jpg", "C:\\pics"), "a.jpg");
    EXPECT_EQ(GetPathBelowRoot("/pics/a.jpg", "/"), "pics/a.jpg");
    EXPECT_EQ(GetPathBelowRoot("", "/pics"), "");
}

TEST(SearchFolders, MakeRelativeAndFindAgainAreInverse)
{
    CScratchFolder scratch;
    std::filesystem::create_directory(scratch.Path("pics").ToUtf8());
    scratch.Write("pics/Bramble.jpg", "jpeg");
    const CString folders = "/nowhere; " + scratch.Path("pics") + " ;" + scratch.Path();

    const CString full = scratch.Path("pics/Bramble.jpg");
    const CString relative = MakePathRelativeToFolders(full, folders);
    EXPECT_EQ(relative, "Bramble.jpg"); // the first folder that holds it
    EXPECT_EQ(FindFileInFolders(relative, folders), full);

    EXPECT_EQ(FindFileInFolders("Missing.jpg", folders), "Missing.jpg");
    EXPECT_EQ(FindFileInFolders("/elsewhere/Missing.jpg", folders), "/elsewhere/Missing.jpg");
    EXPECT_EQ(FindFileInFolders("", folders), "");
    EXPECT_EQ(MakePathRelativeToFolders("/elsewhere/a.jpg", folders), "/elsewhere/a.jpg");
    EXPECT_EQ(MakePathRelativeToFolders("a.jpg", folders), "a.jpg");
}

TEST(SearchFolders, ReadStoredBackslashPathsWithSlashes)
{
    EXPECT_EQ(MakePathRelativeToFolders("C:\\Pics\\Show\\a.jpg", "C:\\Pics"), "Show/a.jpg");
    // A semicolon inside parentheses does not separate folders.
    EXPECT_EQ(MakePathRelativeToFolders("/data/a;b (x;y)/a.jpg", "/data/a;b (x;y)"), "/data/a;b (x;y)/a.jpg");
    EXPECT_EQ(MakePathRelativeToFolders("/data/b (x;y)/a.jpg", "/data/a;/data/b (x;y)"), "a.jpg");
}
