/*
 * Calls RegisterDatabaseFileType repeatedly on one scratch folder and checks its answer and the
 * two files it writes. The order matters because the calls share that folder: the second repeats
 * the same arguments and must find nothing to do, and the files are read before a new program path
 * changes the entry.
 */
#include "app/DesktopRegistration.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(DesktopRegistration, WritesTheEntryAndMimeTypeOnlyWhenMissingOrDifferent)
{
    CScratchFolder folder;
    const CString data = folder.Path("share");
    EXPECT_TRUE(RegisterDatabaseFileType(data, "/opt/p/pellidor", "Pellidor Cavy", "Cavy Database", "vdb"));
    EXPECT_FALSE(RegisterDatabaseFileType(data, "/opt/p/pellidor", "Pellidor Cavy", "Cavy Database", "vdb"));
    std::ifstream entry(folder.Path("share/applications/pellidor.desktop").ToUtf8());
    const std::string text((std::istreambuf_iterator<char>(entry)), std::istreambuf_iterator<char>());
    // The program path is quoted, and %f is where the desktop puts the file being opened.
    EXPECT_NE(text.find("Exec=\"/opt/p/pellidor\" %f\n"), std::string::npos);
    EXPECT_NE(text.find("MimeType=application/x-pellidor-database;"), std::string::npos);
    std::ifstream mime(folder.Path("share/mime/packages/pellidor-database.xml").ToUtf8());
    const std::string package((std::istreambuf_iterator<char>(mime)), std::istreambuf_iterator<char>());
    EXPECT_NE(package.find("<glob pattern=\"*.vdb\"/>"), std::string::npos);
    EXPECT_TRUE(RegisterDatabaseFileType(data, "/usr/bin/pellidor", "Pellidor Cavy", "Cavy Database", "vdb"))
        << "the program moved";
    EXPECT_FALSE(RegisterDatabaseFileType("", "/usr/bin/pellidor", "Pellidor Cavy", "Cavy Database", "vdb"));
}

} // namespace
