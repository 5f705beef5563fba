/*
 * Checks a registry-style store of keys and values that is kept in a text file, settings.ini, and
 * used through Win32-style Reg calls. A test makes changes with the small helpers below, then
 * compares either the whole text of the file or what Query reads back. The fixture gives a test
 * its own settings folder; pointing the store at that same folder again makes it load from disk,
 * which is how written data is checked by reading. Hooks and the vectors they fill are global, so
 * tests clear the vectors and the fixture removes the hooks. Further tests cover failed writes,
 * batches, damaged files, size limits and the choice of the settings folder.
 */
#include "platform/base/Registry.h"

#include "platform/base/File.h"
#include "platform/base/FileLock.h"
#include "platform/base/SettingsFile.h"
#include "tests/platform/base/TempSettingsFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Uses EXPECT and not ASSERT because an ASSERT can stand only in a function returning void. A
// failure is therefore recorded while the test runs on with whatever handle came back. The caller
// closes the handle.
HKEY CreateKey(HKEY root, LPCTSTR path)
{
    HKEY key = nullptr;
    EXPECT_EQ(ERROR_SUCCESS, RegCreateKeyEx(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                            nullptr, &key, nullptr));
    return key;
}

// Passes the bytes exactly as given and adds no terminating zero, so a caller wanting an ordinary
// string appends kNul. The length comes from size(), so zeros inside the data count too.
LONG SetBytes(HKEY key, LPCTSTR name, DWORD type, const std::string& bytes)
{
    return RegSetValueEx(key, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                         DWORD(bytes.size()));
}

LONG SetDword(HKEY key, LPCTSTR name, DWORD number)
{
    // Lays the number out lowest byte first, whatever the byte order of the machine: 0xFFFFFFFE
    // becomes FE FF FF FF.
    const BYTE bytes[4] = {BYTE(number), BYTE(number >> 8), BYTE(number >> 16), BYTE(number >> 24)};
    return RegSetValueEx(key, name, 0, REG_DWORD, bytes, 4);
}

// The value's type and bytes, or "absent".
std::string Query(HKEY key, LPCTSTR name)
{
    // Two calls are needed: the first passes no buffer and learns the size, the second fills a
    // string of exactly that size.
    DWORD type = 0, size = 0;
    if (RegQueryValueEx(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return "absent";
    std::string data(size, '\0');
    EXPECT_EQ(ERROR_SUCCESS,
              RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size));
    // The type is written in decimal and the raw bytes follow, zeros included. A REG_DWORD of 1
    // gives "4:" and the bytes 01 00 00 00, and a terminated REG_SZ "2" gives "1:2" and a zero.
    return std::to_string(type) + ":" + data;
}

// One real zero byte as a std::string. Appending the literal "\0" instead would add nothing,
// because a C string ends at its first zero.
const std::string kNul(1, '\0');

class Registry : public ::testing::Test
{
protected:
    // The hooks outlive the test that set them, so they are taken off here. As a destructor this
    // also runs when an ASSERT leaves the test early, and a later test is not recorded by a hook
    // it did not set.
    ~Registry() override
    {
        SetSettingsSetAsideHook(nullptr);
        SetSettingsNotFlushedHook(nullptr);
    }

    CTempSettingsFolder m_folder;
};

TEST_F(Registry, FileKeepsPathsNamesTypesAndBytesExactly)
{
    HKEY config = CreateKey(HKEY_CURRENT_USER, "Software\\Quilbo Ltd\\Test\\Config");
    EXPECT_EQ(ERROR_SUCCESS, SetDword(config, "EnableDebugMenu", 1));
    // Covers the escapes of quoted text: byte E9 becomes %E9, the quote %22, the percent sign %25
    // and the line feed %0A. The closing zero is not written out, since the quoted form implies
    // it.
    EXPECT_EQ(ERROR_SUCCESS, SetBytes(config, "Note", REG_SZ, "Caf\xE9 \"50%\"\nline 2" + kNul));
    EXPECT_EQ(ERROR_SUCCESS, SetBytes(config, "Path", REG_EXPAND_SZ, "%HOME%" + kNul));
    // A REG_SZ of no bytes at all differs from an empty string with its zero. The quoted form
    // would add that zero on reading, so this one is expected as hex(1): with nothing after it.
    EXPECT_EQ(ERROR_SUCCESS, SetBytes(config, "Empty", REG_SZ, ""));
    EXPECT_EQ(ERROR_SUCCESS, SetBytes(config, "", REG_SZ, "unnamed" + kNul));
    RegCloseKey(config);
    // A closing bracket inside a key name has to be escaped as %5D, or it would look like the end
    // of the header line.
    RegCloseKey(CreateKey(HKEY_CURRENT_USER, "Software\\Quilbo Ltd\\Test\\W\xE9]rd"));

    // Keys that were made only as parents get header lines of their own, and each value stands
    // under its key in the order it was set.
    EXPECT_EQ("; Pellidor settings, format 1\n"
              "[HKEY_CURRENT_USER\\Software]\n"
              "[HKEY_CURRENT_USER\\Software\\Quilbo Ltd]\n"
              "[HKEY_CURRENT_USER\\Software\\Quilbo Ltd\\Test]\n"
              "[HKEY_CURRENT_USER\\Software\\Quilbo Ltd\\Test\\Config]\n"
              "\"EnableDebugMenu\"=dword:00000001\n"
              "\"Note\"=\"Caf%E9 %2250%25%22%0Aline 2\"\n"
              "\"Path\"=hex(2):25,48,4f,4d,45,25,00\n"
              "\"Empty\"=hex(1):\n"
              "\"\"=\"unnamed\"\n"
              "[HKEY_CURRENT_USER\\Software\\Quilbo Ltd\\Test\\W%E9%5Drd]\n",
              m_folder.FileText());
}

TEST_F(Registry, ReadingTheFileAgainGivesTheSameStore)
{
    HKEY key = CreateKey(HKEY_CURRENT_USER, "Software\\A");
    // The length 7 is given because the data starts with a zero byte; without it the string would
    // be empty.
    const std::string binary("\x00\x01\xFF\n\r%\"", 7);
    SetBytes(key, "Text", REG_SZ, "x\r\n\t\\]\x80\xFF" + kNul);
    SetBytes(key, "Binary", REG_BINARY, binary);
    // This and the next three values are shapes a loader could easily normalise: text without its
    // zero, text with a zero inside, a number with the top bit set, and a REG_DWORD of two bytes.
    // Each must come back with its exact length.
    SetBytes(key, "Unterminated", REG_SZ, "abc");
    SetBytes(key, "Inner zero", REG_SZ, std::string("a\0b", 3) + kNul);
    SetDword(key, "Number", 0xFFFFFFFE);
    SetBytes(key, "Short dword", REG_DWORD, "\x01\x02");
    RegCloseKey(key);
    const std::string written = m_folder.FileText();

    // Naming the same folder again makes the store start over from the file, so the queries below
    // test the reading of the text and not what was still in memory.
    SetSettingsFolderForTests(m_folder.Folder());
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\A", 0, KEY_READ, &key));
    EXPECT_EQ("1:x\r\n\t\\]\x80\xFF" + kNul, Query(key, "Text"));
    EXPECT_EQ("3:" + binary, Query(key, "Binary"));
    EXPECT_EQ("1:abc", Query(key, "Unterminated"));
    EXPECT_EQ("1:" + std::string("a\0b", 3) + kNul, Query(key, "Inner zero"));
    EXPECT_EQ("4:\xFE\xFF\xFF\xFF", Query(key, "Number"));
    EXPECT_EQ("4:\x01\x02", Query(key, "Short dword"));
    // Rewriting a value with what it holds changes nothing.
    SetBytes(key, "Binary", REG_BINARY, binary);
    RegCloseKey(key);
    EXPECT_EQ(written, m_folder.FileText());
}

TEST_F(Registry, NamesMatchWhateverTheirCaseAndKeepTheirFirstSpelling)
{
    HKEY key = CreateKey(HKEY_CURRENT_USER, "Software\\Quilbo Ltd");
    SetBytes(key, "TipNext", REG_SZ, "1" + kNul);
    // The second write finds the first value despite the other case and changes its data, while
    // the name stays "TipNext", as the enumeration below shows.
    SetBytes(key, "TIPNEXT", REG_SZ, "2" + kNul);
    EXPECT_EQ("1:2" + kNul, Query(key, "tipnext"));
    RegCloseKey(key);
    HKEY again = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\quilbo ltd", 0, KEY_READ, &again));
    char name[32];
    DWORD nameSize = sizeof(name);
    ASSERT_EQ(ERROR_SUCCESS, RegEnumValue(again, 0, name, &nameSize, nullptr, nullptr, nullptr, nullptr));
    EXPECT_STREQ("TipNext", name);
    RegCloseKey(again);
    EXPECT_NE(std::string::npos, m_folder.FileText().find("[HKEY_CURRENT_USER\\Software\\Quilbo Ltd]\n"));
}

TEST_F(Registry, KeysAndValuesEnumerateInTheOrderTheyWereMade)
{
    HKEY key = CreateKey(HKEY_CURRENT_USER, "Software\\E");
    RegCloseKey(CreateKey(key, "Zeta"));
    RegCloseKey(CreateKey(key, "Alpha"));
    SetDword(key, "b", 2);
    SetDword(key, "a", 1);
    char name[8];
    // The size goes both ways: on entry it is the room in the buffer, on return the length of the
    // name without its zero, 4 for "Zeta". It must be set again before each call, or the next name
    // would be given too little room.
    DWORD size = sizeof(name);
    ASSERT_EQ(ERROR_SUCCESS, RegEnumKeyEx(key, 0, name, &size, nullptr, nullptr, nullptr, nullptr));
    EXPECT_STREQ("Zeta", name);
    EXPECT_EQ(4u, size);
    size = sizeof(name);
    ASSERT_EQ(ERROR_SUCCESS, RegEnumKeyEx(key, 1, name, &size, nullptr, nullptr, nullptr, nullptr));
    EXPECT_STREQ("Alpha", name);
    size = sizeof(name);
    EXPECT_EQ(ERROR_NO_MORE_ITEMS, RegEnumKeyEx(key, 2, name, &size, nullptr, nullptr, nullptr, nullptr));

    DWORD type = 0;
    BYTE data[4];
    DWORD dataSize = sizeof(data);
    size = sizeof(name);
    ASSERT_EQ(ERROR_SUCCESS, RegEnumValue(key, 0, name, &size, nullptr, &type, data, &dataSize));
    EXPECT_STREQ("b", name);
    EXPECT_EQ(REG_DWORD, type);
    EXPECT_EQ(2, data[0]);
    size = 1; // no room for "a" and its zero
    EXPECT_EQ(ERROR_MORE_DATA, RegEnumValue(key, 1, name, &size, nullptr, nullptr, nullptr, nullptr));
    // When the buffer is too small the size needed is reported with the zero counted: 2 for "a".
    // After a success the zero is left out.
    EXPECT_EQ(2u, size);
    size = sizeof(name);
    EXPECT_EQ(ERROR_NO_MORE_ITEMS, RegEnumValue(key, 2, name, &size, nullptr, nullptr, nullptr, nullptr));
    RegCloseKey(key);
}

TEST_F(Registry, ErrorsOfKeysAndValues)
{
    HKEY key = nullptr;
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Missing", 0, KEY_READ, &key));
    EXPECT_EQ(nullptr, key);

    HKEY parent = CreateKey(HKEY_CURRENT_USER, "Software\\P");
    HKEY child = CreateKey(parent, "Child");
    // A key that still has a child cannot be deleted; the child has to go first.
    EXPECT_EQ(ERROR_ACCESS_DENIED, RegDeleteKey(HKEY_CURRENT_USER, "Software\\P"));
    EXPECT_EQ(ERROR_SUCCESS, RegDeleteKey(parent, "Child"));
    // A handle of a deleted key fails; it still has to be closed.
    EXPECT_EQ(ERROR_KEY_DELETED, SetDword(child, "x", 1));
    EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(child));
    // The first close used the handle up, so a second close of the same handle is an error.
    EXPECT_EQ(ERROR_INVALID_HANDLE, RegCloseKey(child));

    SetBytes(parent, "Text", REG_SZ, "abcdef" + kNul);
    BYTE small[3];
    DWORD size = sizeof(small);
    EXPECT_EQ(ERROR_MORE_DATA, RegQueryValueEx(parent, "Text", nullptr, nullptr, small, &size));
    // The failed call still tells the size needed: six letters and the zero make 7.
    EXPECT_EQ(7u, size);
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegDeleteValue(parent, "Nothing"));
    EXPECT_EQ(ERROR_SUCCESS, RegDeleteValue(parent, "TEXT"));
    EXPECT_EQ("absent", Query(parent, "Text"));
    RegCloseKey(parent);
    EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(HKEY_CURRENT_USER));
}

TEST_F(Registry, AFailedWriteIsReportedAndUndone)
{
    HKEY key = CreateKey(HKEY_CURRENT_USER, "Software\\W");
    SetDword(key, "Kept", 1);
    const std::string before = m_folder.FileText();
    // The folder's place is taken by a file: nothing can be written there any more.
    const std::string moved = m_folder.Path() + ".moved";
    // The folder is moved and not deleted, so the file as last saved can be put back and compared
    // at the end.
    std::filesystem::rename(m_folder.Path(), moved);
    // A plain file in the folder's place makes writing fail for any user, root included, which
    // taking away permissions would not do.
    std::ofstream(m_folder.Path()) << "not a folder";

    // Each kind of change is tried: altering a value, adding one, deleting one and making a key.
    // All must report the failure and also be taken back in memory, so that the store does not run
    // ahead of its file.
    EXPECT_EQ(ERROR_WRITE_FAULT, SetDword(key, "Kept", 2));
    EXPECT_EQ(ERROR_WRITE_FAULT, SetDword(key, "New", 3));
    EXPECT_EQ(ERROR_WRITE_FAULT, RegDeleteValue(key, "Kept"));
    HKEY sub = nullptr;
    EXPECT_EQ(ERROR_WRITE_FAULT,
              RegCreateKeyEx(key, "Sub", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, nullptr));
    EXPECT_EQ(nullptr, sub);
    EXPECT_EQ(std::string("4:\x01") + kNul + kNul + kNul, Query(key, "Kept"));
    EXPECT_EQ("absent", Query(key, "New"));
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegOpenKeyEx(key, "Sub", 0, KEY_READ, &sub));

    std::filesystem::remove(m_folder.Path());
    std::filesystem::rename(moved, m_folder.Path());
    EXPECT_EQ(before, m_folder.FileText());
    RegCloseKey(key);
}

TEST_F(Registry, AFileThatCannotBeReadIsNeverOverwritten)
{
    // A folder under the settings file's name cannot be read as a file, whatever rights the
    // process has.
    std::filesystem::create_directory(m_folder.FilePath());
    SetSettingsFolderForTests(m_folder.Folder());
    HKEY key = nullptr;
    // Which error comes back is left open; what matters is that the call fails and the thing at
    // the path is still there afterwards.
    EXPECT_NE(ERROR_SUCCESS, RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\X", 0, nullptr, 0, KEY_ALL_ACCESS,
                                            nullptr, &key, nullptr));
    EXPECT_TRUE(std::filesystem::is_directory(m_folder.FilePath()));
}

TEST_F(Registry, ChangesReplaceTheFileAndLeaveNoTemporaryFiles)
{
    HKEY key = CreateKey(HKEY_CURRENT_USER, "Software\\T");
    for (int i = 0; i < 5; ++i)
        SetDword(key, "n", DWORD(i));
    RegCloseKey(key);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path())) {
        // Any leftover, be it a temporary file or a lock file, would show as a name other than
        // settings.ini.
        EXPECT_EQ("settings.ini", entry.path().filename().string());
        ++files;
    }
    EXPECT_EQ(1, files);
    struct stat info;
    ASSERT_EQ(0, ::stat(m_folder.FilePath().c_str(), &info));
    // The mask 0777 drops the file type bits from st_mode. What remains must be 0600: read and
    // write for the owner, nothing for anyone else.
    EXPECT_EQ(0600u, info.st_mode & 0777);
}

// Filled by a plain function, which cannot capture a test's locals, so it has to be global and is
// cleared before use.
std::vector<std::string> g_notFlushed;

void RecordNotFlushed(LPCTSTR path)
{
    g_notFlushed.push_back(CString(path).ToUtf8());
}

TEST_F(Registry, ChangesTakeTheSaveRoadOfEveryFile)
{
    HKEY key = CreateKey(HKEY_CURRENT_USER, "Software\\T");
    // What a killed save left goes with the next change.
    std::ofstream(m_folder.Path() + "/.settings.ini.aZ09bY18") << "left";
    EXPECT_EQ(ERROR_SUCCESS, SetDword(key, "n", 1));
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() + "/.settings.ini.aZ09bY18"));

    // A folder that could not be flushed is told, once a run.
    g_notFlushed.clear();
    SetSettingsNotFlushedHook(RecordNotFlushed);
    for (DWORD n = 2; n <= 3; ++n) {
        // Armed anew in each pass, so both saves meet a failing folder flush. Both still report
        // success, yet the hook is told just once.
        const CFileFaultScope failing(CFileFault::folderFlush, 1);
        EXPECT_EQ(ERROR_SUCCESS, SetDword(key, "n", n));
    }
    EXPECT_EQ(std::vector<std::string>{m_folder.FilePath()}, g_notFlushed);

    // Another copy of the program writing the file holds its lock a moment: this change waits.
    int locked[2];
    ASSERT_EQ(0, ::pipe(locked));
    const pid_t other = ::fork();
    if (other == 0) {
        CFileLock lock;
        if (lock.Acquire(CString::FromUtf8(m_folder.FilePath())) != CFileLock::EResult::acquired) ::_exit(1);
        (void)!::write(locked[1], "l", 1);
        ::usleep(100000);
        ::_exit(0);
    }
    char signal = 0;
    // Blocks until the child's byte arrives, which is sent after it has taken the lock. Without
    // this handshake the change below could run first and would test no waiting.
    ASSERT_EQ(1, ::read(locked[0], &signal, 1));
    // The child keeps the lock for another 100000 microseconds, a tenth of a second, so this
    // change has to wait and then succeed instead of failing at once.
    EXPECT_EQ(ERROR_SUCCESS, SetDword(key, "n", 4));
    int status = 0;
    ::waitpid(other, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ::close(locked[0]);
    ::close(locked[1]);
    EXPECT_NE(std::string::npos, m_folder.FileText().find("\"n\"=dword:00000004"));
    RegCloseKey(key);
}

TEST_F(Registry, LinesThatCannotBeReadAreSkipped)
{
    // Both kinds of line end are mixed on purpose. "b" has one digit where eight are expected, "c"
    // has an escape that is not hexadecimal and "d" has half a byte. "e" comes after all of them
    // and must still be read, so one bad line does not cost the rest of its key.
    m_folder.WriteFile("; Pellidor settings, format 1\r\n"
                       "[HKEY_CURRENT_USER\\Software\\Good]\r\n"
                       "\"a\"=dword:0000000a\n"
                       "\"b\"=dword:1\n"
                       "\"c\"=\"bad %zz escape\"\n"
                       "\"d\"=hex(3):0\n"
                       "junk\n"
                       "\"e\"=\"fine\"\n"
                       "[HKEY_NOWHERE\\Software\\Lost]\n"
                       "\"f\"=\"lost\"\n"
                       "[HKEY_CURRENT_USER\\Software\\\\Empty part]\n"
                       "\"g\"=\"lost too\"\n");
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Good", 0, KEY_READ, &key));
    EXPECT_EQ(std::string("4:\x0A") + kNul + kNul + kNul, Query(key, "a"));
    EXPECT_EQ("absent", Query(key, "b"));
    EXPECT_EQ("absent", Query(key, "c"));
    EXPECT_EQ("absent", Query(key, "d"));
    EXPECT_EQ("1:fine" + kNul, Query(key, "e"));
    RegCloseKey(key);
    // A header with an unknown root makes no key, neither there nor under HKEY_CURRENT_USER.
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Lost", 0, KEY_READ, &key));
}

// Restores an environment variable when the test ends.
class CEnvironmentVariable
{
public:
    // A null value means the variable is to be unset while the object lives.
    CEnvironmentVariable(const char* name, const char* value) : m_name(name)
    {
        const char* old = std::getenv(name);
        m_hadValue = old != nullptr;
        // Copied before the change, because setenv and unsetenv may invalidate the pointer that
        // getenv returned.
        m_old = old ? old : "";
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~CEnvironmentVariable()
    {
        if (m_hadValue)
            ::setenv(m_name.c_str(), m_old.c_str(), 1);
        else
            ::unsetenv(m_name.c_str());
    }

private:
    std::string m_name, m_old;
    // Tells a variable that was unset from one that was set but empty; m_old is empty in both
    // cases.
    bool m_hadValue;
};

TEST(SettingsFolder, ComesFromOurVariableThenXdgThenHome)
{
    // A folder set for tests wins over the environment, as the end of this test shows, so it must
    // be cleared before the variables can be checked.
    SetSettingsFolderForTests(nullptr);
    {
        // Both variables are set to show which one wins. Our own is taken as it stands, while the
        // XDG folder gets "pellidor" added and HOME gets ".config/pellidor".
        CEnvironmentVariable own("PELLIDOR_CONFIG_HOME", "/tmp/own");
        CEnvironmentVariable xdg("XDG_CONFIG_HOME", "/tmp/xdg");
        EXPECT_EQ("/tmp/own", GetSettingsFolder());
        EXPECT_EQ("/tmp/own/settings.ini", GetSettingsFilePath());
    }
    {
        CEnvironmentVariable own("PELLIDOR_CONFIG_HOME", nullptr);
        CEnvironmentVariable xdg("XDG_CONFIG_HOME", "/tmp/xdg");
        EXPECT_EQ("/tmp/xdg/pellidor", GetSettingsFolder());
    }
    {
        CEnvironmentVariable own("PELLIDOR_CONFIG_HOME", nullptr);
        CEnvironmentVariable xdg("XDG_CONFIG_HOME", nullptr);
        CEnvironmentVariable home("HOME", "/home/breeder");
        EXPECT_EQ("/home/breeder/.config/pellidor", GetSettingsFolder());
    }
    SetSettingsFolderForTests("/tmp/seam");
    EXPECT_EQ("/tmp/seam", GetSettingsFolder());
    SetSettingsFolderForTests(nullptr);
}

} // namespace

namespace {

TEST_F(Registry, ABatchWritesItsChangesOnceAtItsEnd)
{
    HKEY key = CreateKey(HKEY_CURRENT_USER, "Software\\B");
    const std::string before = m_folder.FileText();
    {
        CRegistryBatch outer;
        {
            // Batches nest: ending the inner one succeeds but writes nothing, and the file is
            // still the old one until the outer one ends.
            CRegistryBatch inner;
            EXPECT_EQ(ERROR_SUCCESS, SetDword(key, "one", 1));
            EXPECT_EQ(ERROR_SUCCESS, inner.End());
        }
        EXPECT_EQ(ERROR_SUCCESS, SetDword(key, "two", 2));
        EXPECT_EQ(before, m_folder.FileText());
        EXPECT_EQ(ERROR_SUCCESS, outer.End());
    }
    EXPECT_NE(std::string::npos,
              m_folder.FileText().find("\"one\"=dword:00000001\n\"two\"=dword:00000002\n"));
    RegCloseKey(key);
}

TEST_F(Registry, AFailedBatchMakesNoneOfItsChanges)
{
    HKEY key = CreateKey(HKEY_CURRENT_USER, "Software\\B");
    const std::string moved = m_folder.Path() + ".moved";
    {
        CRegistryBatch batch;
        SetDword(key, "one", 1);
        // The folder is taken away after the change was accepted, so the failure first shows in
        // End, which must then undo what the batch had done in memory.
        std::filesystem::rename(m_folder.Path(), moved);
        std::ofstream(m_folder.Path()) << "not a folder";
        EXPECT_EQ(ERROR_WRITE_FAULT, batch.End());
    }
    EXPECT_EQ("absent", Query(key, "one"));
    std::filesystem::remove(m_folder.Path());
    std::filesystem::rename(moved, m_folder.Path());
    RegCloseKey(key);
}

} // namespace

namespace {

std::vector<std::string> g_setAside;

void RecordSetAside(LPCTSTR path)
{
    g_setAside.push_back(CString(path).ToUtf8());
}

// Gives an empty string when the file cannot be opened.
std::string FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The root is not counted in the depth: a depth of 2 gives [HKEY_CURRENT_USER\a\a].
std::string DeepKeyLine(int depth)
{
    std::string line = "[HKEY_CURRENT_USER";
    for (int i = 0; i < depth; ++i)
        line += "\\a";
    return line + "]\n";
}

// A sound key ahead of the offending line. Since it is not found afterwards either, the file is
// seen to be refused as a whole and not merely cut off at the bad line.
const std::string kGoodStart = "; Pellidor settings, format 1\n"
                               "[HKEY_CURRENT_USER\\Software\\Good]\n"
                               "\"a\"=dword:00000001\n";

TEST_F(Registry, AFileBeyondTheBoundsIsSetAsideAndAFreshOneWritten)
{
    // Two depths far over the limit, one just over it, and a line just over its length. In the
    // last, "long"=" with its quotes takes 8 characters, the filler the limit less 8, and the
    // closing quote 1 more, which makes the limit plus one.
    const std::string cases[] = {
        kGoodStart + DeepKeyLine(20000),
        kGoodStart + DeepKeyLine(100000),
        kGoodStart + DeepKeyLine(kMaxSettingsKeyDepth + 1),
        // One character over, the line end not counted.
        kGoodStart + "\"long\"=\"" + std::string(kMaxSettingsLineLength - 8, 'x') + "\"\r\n",
    };
    SetSettingsSetAsideHook(RecordSetAside);
    for (const std::string& text : cases) {
        g_setAside.clear();
        m_folder.WriteFile(text);
        HKEY key = nullptr;
        EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Good", 0, KEY_READ, &key));
        // An ASSERT, because the lines below read element 0 and must not run on an empty vector.
        ASSERT_EQ(1u, g_setAside.size());
        const std::string prefix = m_folder.FilePath() + ".bad-";
        EXPECT_EQ(prefix, g_setAside[0].substr(0, prefix.size()));
        // Compared inside EXPECT_TRUE so that a mismatch does not print both texts, which run to
        // some 200,000 characters in the deepest case.
        EXPECT_TRUE(FileBytes(g_setAside[0]) == text) << "the set-aside file keeps the original bytes";
        // The file was moved away, not copied, so the next save starts from nothing and no trace
        // of the "Good" key may appear in it.
        EXPECT_FALSE(std::filesystem::exists(m_folder.FilePath()));

        key = CreateKey(HKEY_CURRENT_USER, "Software\\Fresh");
        EXPECT_EQ(ERROR_SUCCESS, SetDword(key, "n", 7));
        RegCloseKey(key);
        EXPECT_EQ("; Pellidor settings, format 1\n"
                  "[HKEY_CURRENT_USER\\Software]\n"
                  "[HKEY_CURRENT_USER\\Software\\Fresh]\n"
                  "\"n\"=dword:00000007\n",
                  m_folder.FileText());
        EXPECT_TRUE(FileBytes(g_setAside[0]) == text);
        EXPECT_EQ(1u, g_setAside.size());
    }
    // Files set aside within one second keep distinct names.
    EXPECT_EQ(std::size(cases) + 1, size_t(std::distance(std::filesystem::directory_iterator(m_folder.Path()),
                                                         std::filesystem::directory_iterator())));
}

TEST_F(Registry, AFileSetAsideBeforeAnyHookIsToldToTheFirstHook)
{
    m_folder.WriteFile(kGoodStart + DeepKeyLine(kMaxSettingsKeyDepth + 1));
    HKEY key = nullptr;
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Good", 0, KEY_READ, &key));
    // Must come before the hook is set: the report that was waiting is delivered inside that very
    // call. Setting the hook a second time brings no second report.
    g_setAside.clear();
    SetSettingsSetAsideHook(RecordSetAside);
    ASSERT_EQ(1u, g_setAside.size());
    EXPECT_TRUE(std::filesystem::exists(g_setAside[0]));
    SetSettingsSetAsideHook(RecordSetAside);
    EXPECT_EQ(1u, g_setAside.size());
}

TEST_F(Registry, FilesAtTheBoundsAreReadAndWrittenBack)
{
    const std::string deepest = DeepKeyLine(kMaxSettingsKeyDepth);
    // Exactly at the limit: "v"=" takes 5 characters and the closing quote 1, so the filler is the
    // limit less 6.
    const std::string longest = "\"v\"=\"" + std::string(kMaxSettingsLineLength - 6, 'x') + "\"\n";
    m_folder.WriteFile("; Pellidor settings, format 1\n" + deepest + longest);
    SetSettingsSetAsideHook(RecordSetAside);
    g_setAside.clear();
    std::string path = "a";
    // Starts at 1 because the path already holds one level.
    for (int i = 1; i < kMaxSettingsKeyDepth; ++i)
        path += "\\a";
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key));
    // "1:", the text and its zero.
    EXPECT_EQ(kMaxSettingsLineLength - 6 + 3, Query(key, "v").size());
    RegCloseKey(key);
    EXPECT_TRUE(g_setAside.empty());

    // The deepest key goes back into the file with every key above it.
    key = CreateKey(HKEY_CURRENT_USER, "Software");
    EXPECT_EQ(ERROR_SUCCESS, SetDword(key, "n", 1));
    RegCloseKey(key);
    const std::string written = m_folder.FileText();
    // Searching for both lines joined also shows that the long value still stands directly under
    // its own header.
    EXPECT_NE(std::string::npos, written.find(deepest + longest));
}

TEST_F(Registry, KeysAndValuesTheFileCouldNotHoldAreRefused)
{
    // Ends in a backslash, so adding "c" gives one level more than allowed, while the string by
    // itself names a key at exactly the limit.
    std::string deepest;
    for (int i = 0; i < kMaxSettingsKeyDepth; ++i)
        deepest += "b\\";
    HKEY key = nullptr;
    EXPECT_EQ(ERROR_INVALID_PARAMETER, RegCreateKeyEx(HKEY_CURRENT_USER, (deepest + "c").c_str(), 0, nullptr,
                                                      0, KEY_ALL_ACCESS, nullptr, &key, nullptr));
    // The refused call left nothing half done: not even the topmost key of the path was made.
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegOpenKeyEx(HKEY_CURRENT_USER, "b", 0, KEY_READ, &key));
    HKEY parent = CreateKey(HKEY_CURRENT_USER, deepest.c_str());
    // Depth is counted from the root and not from the handle, so a single step below the deepest
    // key is refused as well.
    EXPECT_EQ(ERROR_INVALID_PARAMETER,
              RegCreateKeyEx(parent, "c", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr));
    RegCloseKey(parent);

    // Each limit is tried from both sides: the longest name or largest value is accepted and one
    // more is refused.
    const std::string longestName(size_t(kMaxSettingsKeyNameLength), 'n');
    EXPECT_EQ(ERROR_INVALID_PARAMETER,
              RegCreateKeyEx(HKEY_CURRENT_USER, ("Software\\" + longestName + "n").c_str(), 0, nullptr, 0,
                             KEY_ALL_ACCESS, nullptr, &key, nullptr));
    key = CreateKey(HKEY_CURRENT_USER, ("Software\\" + longestName).c_str());

    const std::string longestValueName(size_t(kMaxSettingsValueNameLength), 'v');
    EXPECT_EQ(ERROR_INVALID_PARAMETER, SetDword(key, (longestValueName + "v").c_str(), 1));
    EXPECT_EQ(ERROR_SUCCESS, SetDword(key, longestValueName.c_str(), 1));
    EXPECT_EQ(ERROR_INVALID_PARAMETER,
              SetBytes(key, "big", REG_BINARY, std::string(kMaxSettingsValueSize + 1, 'x')));
    EXPECT_EQ(ERROR_SUCCESS, SetBytes(key, "big", REG_BINARY, std::string(kMaxSettingsValueSize, '\xFF')));
    RegCloseKey(key);

    // What the store accepted, the file holds and reads back whole.
    g_setAside.clear();
    SetSettingsSetAsideHook(RecordSetAside);
    SetSettingsFolderForTests(m_folder.Folder());
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, deepest.c_str(), 0, KEY_READ, &key));
    RegCloseKey(key);
    ASSERT_EQ(ERROR_SUCCESS,
              RegOpenKeyEx(HKEY_CURRENT_USER, ("Software\\" + longestName).c_str(), 0, KEY_READ, &key));
    EXPECT_EQ("3:" + std::string(kMaxSettingsValueSize, '\xFF'), Query(key, "big"));
    RegCloseKey(key);
    // An empty list shows that the limits on what is accepted agree with those on what is read:
    // values and names at their largest still make lines the loader takes.
    EXPECT_TRUE(g_setAside.empty());
}

} // namespace
