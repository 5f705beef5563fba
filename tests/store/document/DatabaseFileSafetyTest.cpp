// What a save may never do to a database, through the database document's own save: take the
// database, or another database, for one of its versions; mix two databases of one folder; let two
// copies of the program work on one database; open up a private file, write over a read-only one,
// or replace a symbolic link by a plain file.

#include "store/document/DatabaseDocument.h"

#include "persist/PreferenceValues.h"
#include "platform/base/File.h"
#include "platform/base/FileLock.h"
#include "store/document/DatabaseFileSave.h"
#include "tests/store/document/DatabaseFolderFixture.h"
#include "tests/support/OrdinaryUser.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <csignal>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using CFolder = std::map<std::string, std::string>;

// Works on real files in a scratch folder. Snapshot shows what a save did to the whole folder and
// SavedBytes gives the contents to expect, so a test compares complete folders and not just the
// file it saved.
class DatabaseFileSafety : public DatabaseFolderFixture
{
protected:
    CString Path(const std::string& name) const { return m_folder.Path(name); }
    // The folder's files but lock files, byte for byte.
    CFolder Snapshot() const
    {
        CFolder files;
        // Lock files come and go with the documents that hold them, so they would upset a
        // comparison of databases and versions.
        for (const std::string& name : m_folder.Names())
            if (!IsLockFileName(CString::FromUtf8(name))) files[name] = ReadBytes(Path(name));
        return files;
    }
    // What the document writes, from a save elsewhere.
    std::string SavedBytes(CDatabaseDocument& doc) const
    {
        // The folder lasts only for this call, so the file is read before the function returns.
        CScratchFolder elsewhere;
        EXPECT_TRUE(doc.OnSaveDocument(elsewhere.Path("x.cav")));
        return ReadBytes(elsewhere.Path("x.cav"));
    }
};

// Versions take the database's name with its last character a digit: a name that ends in a digit
// shares them with other databases (one a year, a database and its copy) or is itself another's
// version, so it keeps none, and no other file is ever touched; the breeder hears so once, with a
// name that would keep them.
TEST_F(DatabaseFileSafety, ANameEndingInADigitKeepsNoVersionsAndLeavesEveryOtherFileAlone)
{
    // The term supplies the extension that the message suggests, as in "Herd.db2.vdb".
    AddTerm("ext", "vdb", 0);
    const struct
    {
        const char* m_saved;
        int m_nVersions;
        CFolder m_files;
        const char* m_told; // the name a version would take; none when nothing is told
    } cases[] = {
        {"Show.2025", 2, {{"Show.2021", "2021"}, {"Show.2022", "2022"}, {"Show.2025", "2025"}}, "Show.2021"},
        {"Show.2025", 9, {{"Show.2021", "2021"}, {"Show.2022", "2022"}, {"Show.2025", "2025"}}, "Show.2021"},
        {"Herd.db2", 2, {{"Herd.db1", "copy"}, {"Herd.db2", "herd"}}, "Herd.db1"},
        {"Herd.db1", 2, {{"Herd.db1", "herd"}, {"Herd.db2", "copy"}}, "Herd.db2"},
        {"Herd.ca1", 2, {{"Herd.cav", "database"}, {"Herd.ca1", "v1"}, {"Herd.ca2", "v2"}}, "Herd.ca2"},
        {"Herd.db2", 0, {{"Herd.db1", "copy"}, {"Herd.db2", "herd"}}, nullptr},
    };
    for (const auto& c : cases) {
        // A new document for each row, so the notice that is given once is due again.
        CDatabaseDocument doc;
        // Taken before the folder and the messages are cleared, so nothing of this extra save
        // stays in the case.
        const std::string saved = SavedBytes(doc);
        m_folder.Clear();
        m_ui.m_messages.clear();
        for (const auto& [name, bytes] : c.m_files)
            m_folder.Write(name, bytes);
        // The files as they were, with only the saved one replaced. For Show.2025 keeping 2,
        // rotation would have written over Show.2021 and Show.2022; here both must keep their
        // bytes.
        CFolder expected = c.m_files;
        expected[c.m_saved] = saved;
        BackupCount = c.m_nVersions;
        const std::string label = std::string(c.m_saved) + " keeping " + std::to_string(c.m_nVersions);
        // The second save finds a file written by the first, which is when a version would be due,
        // and it must not repeat the notice.
        for (int save = 1; save <= 2; ++save) {
            ASSERT_TRUE(doc.OnSaveDocument(Path(c.m_saved))) << label;
            EXPECT_TRUE(Snapshot() == expected) << label << ", save " << save;
        }
        // With no versions asked for, nothing is withheld, so nothing is said.
        if (!c.m_told) {
            EXPECT_TRUE(m_ui.m_messages.empty()) << label;
            continue;
        }
        // One message after two saves.
        ASSERT_EQ(1u, m_ui.m_messages.size()) << label;
        EXPECT_EQ("No previous versions of " + std::string(c.m_saved) +
                      " are kept, because its name ends in a digit: a previous version would take a name "
                      "such as " +
                      c.m_told +
                      ", which may belong to another database.\n\nTo keep previous versions, save the "
                      "database under a name that ends in a letter, such as " +
                      c.m_saved + ".vdb.",
                  m_ui.m_messages[0].m_text)
            << label;
    }
    GetTermTable().RemoveKey("ext");
}

// A save may put a new file in place of the old one, so the mode and the group have to be carried
// over; a read-only file is refused before that.
TEST_F(DatabaseFileSafety, PrivateRightsAndTheGroupStayAndAReadOnlyFileIsRefused)
{
    CDatabaseDocument doc;
    BackupCount = 1;
    m_folder.Write("Private.cav", "old");
    fs::permissions(m_folder / "Private.cav", fs::perms::owner_read | fs::perms::owner_write);
    // Giving a file to a group the user is not in takes the superuser, so the group is checked
    // only then.
    const bool root = ::geteuid() == 0;
    const gid_t group = 4321;
    if (root) {
        // An owner of -1 leaves the owner unchanged.
        ASSERT_EQ(0, ::chown((m_folder / "Private.cav").c_str(), uid_t(-1), group));
    }
    ASSERT_TRUE(doc.OnSaveDocument(Path("Private.cav")));
    struct stat info;
    ASSERT_EQ(0, ::stat((m_folder / "Private.cav").c_str(), &info));
    // The mask drops the file type and keeps the permission bits, including set-id and sticky.
    EXPECT_EQ(0600u, info.st_mode & 07777);
    if (root) {
        EXPECT_EQ(group, info.st_gid);
    }

    m_folder.Write("Shown.cav", "kept");
    fs::permissions(m_folder / "Shown.cav",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The save before cleared the flag; it is set again to see that the refusal leaves it.
    doc.SetModifiedFlag();
    // The superuser could write this file anyway, and replacing a file needs rights on the folder
    // only, so the refusal has to come from the file's mode.
    EXPECT_FALSE(doc.OnSaveDocument(Path("Shown.cav")));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ("kept", ReadBytes(Path("Shown.cav")));
    ASSERT_FALSE(m_ui.m_messages.empty());
    EXPECT_EQ("Shown.cav is read-only, so it cannot be saved over.\n\nUse Save As to save the database under "
              "another name.",
              m_ui.m_messages.back().m_text);
    // The refusal does not spoil the document: the same one saves under another name.
    EXPECT_TRUE(doc.OnSaveDocument(Path("Shown copy.cav")));
}

TEST_F(DatabaseFileSafety, ASaveThroughASymbolicLinkWritesTheFileItNamesAndKeepsTheLink)
{
    CDatabaseDocument doc;
    const std::string saved = SavedBytes(doc);
    BackupCount = 1;
    fs::create_directory(m_folder / "data");
    m_folder.Write("data/Herd.cav", "old");
    fs::create_symlink(m_folder / "data/Herd.cav", m_folder / "Herd.cav");
    ASSERT_TRUE(doc.OnSaveDocument(Path("Herd.cav")));
    // A rename onto the link's own name would have put a plain file here.
    EXPECT_TRUE(fs::is_symlink(m_folder / "Herd.cav"));
    EXPECT_EQ(saved, ReadBytes(Path("data/Herd.cav")));
    // The version stands beside the real file and takes its name, not the link's.
    EXPECT_EQ("old", ReadBytes(Path("data/Herd.ca1")));
    EXPECT_FALSE(fs::exists(m_folder / "Herd.ca1"));
}

TEST_F(DatabaseFileSafety, ADatabaseInAReadOnlyFolderOpensAndItsSaveFailsWithoutATrace)
{
    // The superuser passes over folder permissions, so the body runs as an ordinary user; a text
    // comes back when that was not possible, and the test is then skipped.
    const std::string whyNot = RunAsOrdinaryUser(m_folder.Folder(), [&](const fs::path& folder) {
        const fs::path cd = folder / "cd";
        const CString herd = CString::FromUtf8((cd / "Herd.cav").string());
        fs::create_directory(cd);
        {
            // The block ends the first document and with it its lock, before the folder loses its
            // write permission.
            CDatabaseDocument first;
            ASSERT_TRUE(first.OnSaveDocument(herd));
        }
        // Without write permission on the folder, neither a lock file nor a new file can be made
        // in it, although Herd.cav itself stays readable.
        fs::permissions(cd, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        CDatabaseDocument doc;
        ASSERT_TRUE(doc.OnOpenDocument(herd));
        doc.SetModifiedFlag();
        EXPECT_FALSE(doc.OnSaveDocument(herd));
        EXPECT_EQ(1u, m_reports.size());
        EXPECT_TRUE(doc.IsModified());
        // Given back before the listing, and so that the scratch folder can be removed afterwards.
        fs::permissions(cd, fs::perms::owner_all);
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(cd))
            names.push_back(entry.path().filename().string());
        // Neither a lock file nor a half-written file is left.
        EXPECT_EQ(std::vector<std::string>{"Herd.cav"}, names);
    });
    if (!whyNot.empty()) GTEST_SKIP() << whyNot;
}

// Opening a pipe for reading waits until someone writes to it, so the kind of file has to be found
// out before the open. Open and save must give the same refusal.
TEST_F(DatabaseFileSafety, SaveAsOntoAPipeOrADeviceIsRefusedAsOpeningItIsAndWritesNothing)
{
    CDatabaseDocument doc;
    std::vector<CString> targets = {m_folder.Pipe("Pipe.cav")};
    // Judged by what the link names, so a link to a pipe is refused like the pipe.
    fs::create_symlink(m_folder / "Pipe.cav", m_folder / "Link.cav");
    targets.push_back(Path("Link.cav"));
    // Copies of the system's nodes in the scratch folder: the real /dev is never touched.
    const CString device = m_folder.CharacterDevice("Null.cav", "/dev/null");
    if (!device.IsEmpty()) targets.push_back(device);
    // Taken after every target exists, so that any later difference comes from a save.
    const std::vector<std::string> names = m_folder.Names();
    for (const CString& target : targets) {
        CDatabaseDocument opened;
        EXPECT_FALSE(opened.OnOpenDocument(target)) << target.ToUtf8();
        ASSERT_FALSE(m_ui.m_messages.empty());
        const CString refusal = CString(m_ui.m_messages.back().m_text);
        EXPECT_EQ(refusal, target + " is not a file: it is a folder, a device or a pipe.");

        // Drops the refusal of the open, so the one message counted below is the save's.
        m_ui.m_messages.clear();
        struct stat before;
        // lstat looks at the entry itself and not at what a link names, so a replaced link would
        // show as another inode or mode.
        ASSERT_EQ(0, ::lstat(target.ToUtf8().c_str(), &before));
        doc.SetModifiedFlag();
        EXPECT_FALSE(doc.OnSaveDocument(target)) << target.ToUtf8();
        EXPECT_TRUE(doc.IsModified());
        ASSERT_EQ(1u, m_ui.m_messages.size()) << target.ToUtf8();
        EXPECT_EQ(CString(m_ui.m_messages[0].m_text), refusal);
        struct stat after;
        ASSERT_EQ(0, ::lstat(target.ToUtf8().c_str(), &after));
        EXPECT_EQ(before.st_ino, after.st_ino) << target.ToUtf8();
        EXPECT_EQ(before.st_mode, after.st_mode) << target.ToUtf8();
        EXPECT_EQ(names, m_folder.Names())
            << "nothing beside " << target.ToUtf8() << ", not even a lock file";
        m_ui.m_messages.clear();
    }
    EXPECT_TRUE(m_reports.empty());
    // Skips only after the pipe and the link have been checked.
    if (device.IsEmpty()) GTEST_SKIP() << "a device node could not be made here (mknod needs CAP_MKNOD)";
}

// The file is already in place when the flush of its folder fails, so the save succeeds and clears
// the modified flag; the doubt is told as a message.
TEST_F(DatabaseFileSafety, AFolderThatCannotBeFlushedIsSaidAndTheSaveStands)
{
    CDatabaseDocument doc;
    doc.SetModifiedFlag();
    {
        CFileFaultScope failing(CFileFault::folderFlush, 1);
        EXPECT_TRUE(doc.OnSaveDocument(Path("Herd.cav")));
    }
    EXPECT_FALSE(doc.IsModified());
    ASSERT_EQ(1u, m_ui.m_messages.size());
    EXPECT_EQ("The database was saved, but the system could not confirm that the change reached the disk, so "
              "it may not survive a power cut.",
              m_ui.m_messages[0].m_text);
}

// Runs body in a child process, which ends with the status body returns.
template <class Body> pid_t Fork(Body body)
{
    const pid_t pid = ::fork();
    // _exit ends the child here, without the rest of the test or the fixture's clean-up, which
    // would act on the folder shared with the parent. An exit status carries 8 bits, so body must
    // return 0 to 255.
    if (pid == 0) ::_exit(int(body()));
    return pid;
}
// The highest exit status, well clear of the counts up to 40 that a worker returns.
constexpr int kChildFailed = 255;

int ExitStatus(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal gives 128 plus its number, as shells do: 137 for SIGKILL, which is
    // 9.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Each process fills its files with its own letter, so a byte of the other database, or a file cut
// short, shows in the comparison.
TEST_F(DatabaseFileSafety, TwoProgramsSavingTwoDatabasesInOneFolderKeepThemApart)
{
    constexpr int kSaves = 40;
    auto saver = [&](const std::string& name, char fill) {
        // The name and the letter are copied, because the parameters of saver are gone by the time
        // the returned lambda runs.
        return [&, name, fill] {
            for (int save = 0; save < kSaves; ++save) {
                const std::string bytes(200000, fill);
                SaveDatabaseFile(Path(name), 2, FALSE, [&](CFile& file) {
                    // Written in two halves, which gives the other process a chance to come in
                    // between.
                    file.Write(bytes.data(), UINT(bytes.size() / 2));
                    file.Write(bytes.data(), UINT(bytes.size() / 2));
                });
            }
            return 0;
        };
    };
    const pid_t alpha = Fork(saver("Alpha.cav", 'a'));
    const pid_t beta = Fork(saver("Beta.cav", 'b'));
    ASSERT_EQ(0, ExitStatus(alpha));
    ASSERT_EQ(0, ExitStatus(beta));
    const CFolder files = Snapshot();
    // Two databases with two versions each make six; a leftover working file would make more.
    ASSERT_EQ(6u, files.size());
    for (const auto& [name, bytes] : files) {
        EXPECT_EQ(std::string(200000, name[0] == 'A' ? 'a' : 'b'), bytes) << name;
    }
}

TEST_F(DatabaseFileSafety, ADatabaseOpenInAnotherProgramIsRefusedUntilThatProgramEnds)
{
    {
        CDatabaseDocument first;
        first.GetAutoCompleteTerms().Add("first");
        ASSERT_TRUE(first.OnSaveDocument(Path("Herd.cav")));
    }
    // The pipe tells the parent when the child has made its attempt to open the database.
    int ready[2];
    ASSERT_EQ(0, ::pipe(ready));
    // The child keeps its document, and with it the lock, while it is paused; it ends only when it
    // is killed.
    const pid_t holder = Fork([&] {
        CDatabaseDocument other;
        const bool opened = other.OnOpenDocument(Path("Herd.cav"));
        (void)!::write(ready[1], "r", 1);
        ::pause();
        return opened ? 0 : 1;
    });
    char signal = 0;
    // Blocks until the child has written. Without it, the parent might get to the database first.
    ASSERT_EQ(1, ::read(ready[0], &signal, 1));

    CDatabaseDocument doc;
    doc.GetAutoCompleteTerms().Add("mine");
    doc.SetModifiedFlag();
    EXPECT_FALSE(doc.OnOpenDocument(Path("Herd.cav")));
    // The save is refused like the open, since it would write over the database that the other
    // process has open.
    EXPECT_FALSE(doc.OnSaveDocument(Path("Herd.cav")));
    const std::string refusal = "Herd.cav is open in another copy of ~AppName~.\n\nClose it there first: two "
                                "copies working on one database would lose each other's changes.";
    ASSERT_EQ(2u, m_ui.m_messages.size());
    EXPECT_EQ(refusal, m_ui.m_messages[0].m_text);
    EXPECT_EQ(refusal, m_ui.m_messages[1].m_text);
    // Nothing of the database that was open went.
    EXPECT_EQ(1, doc.GetAutoCompleteTerms().GetSize());
    EXPECT_TRUE(doc.IsModified());

    // The lock goes with the program however it ends.
    ::kill(holder, SIGKILL);
    // Waits until the process is really gone, so its lock is released before the next open.
    ExitStatus(holder);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_TRUE(doc.OnOpenDocument(Path("Herd.cav")));
    EXPECT_TRUE(doc.GetFileLock().Locks(Path("Herd.cav")));
}

TEST_F(DatabaseFileSafety, TwoProgramsOpeningOneDatabaseInTurnLoseNoChange)
{
    {
        CDatabaseDocument first;
        ASSERT_TRUE(first.OnSaveDocument(Path("Herd.cav")));
    }
    // Also the most a worker can count, which fits into an exit status.
    constexpr int kRounds = 40;
    // Each round that opens adds a term of its own and saves; a refused one must say why. A worker
    // ends with the number of terms it added.
    auto worker = [&](char who) {
        // The letter is copied, because the parameter of worker is gone when the lambda runs in
        // the child.
        return [&, who] {
            CDatabaseDocument doc;
            int added = 0;
            for (int round = 0; round < kRounds; ++round) {
                const size_t messages = m_ui.m_messages.size();
                if (!doc.OnOpenDocument(Path("Herd.cav"))) {
                    // The count is compared first, so back() is read only when this round added a
                    // message.
                    if (m_ui.m_messages.size() != messages + 1 ||
                        m_ui.m_messages.back().m_text.find("is open in another copy") == std::string::npos)
                        return kChildFailed;
                    continue;
                }
                // The letter and the round, such as a7, make each term unique across both workers.
                doc.GetAutoCompleteTerms().Add(CString(who) + CString(std::to_string(round).c_str()));
                if (!doc.OnSaveDocument(Path("Herd.cav"))) return kChildFailed;
                // Starting a new document lets go of the database, so the other worker can have
                // its turn.
                doc.OnNewDocument();
                ++added;
            }
            return added;
        };
    };
    const pid_t a = Fork(worker('a'));
    const pid_t b = Fork(worker('b'));
    const int addedByA = ExitStatus(a), addedByB = ExitStatus(b);
    ASSERT_NE(kChildFailed, addedByA);
    ASSERT_NE(kChildFailed, addedByB);

    CDatabaseDocument result;
    ASSERT_TRUE(result.OnOpenDocument(Path("Herd.cav")));
    // Every round that opened the database added its term to what the rounds before it had saved.
    const CStringArray& terms = result.GetAutoCompleteTerms();
    std::set<std::string> seen;
    for (int i = 0; i < terms.GetSize(); ++i)
        seen.insert(std::string(terms[i].GetString()));
    // No term appears twice.
    EXPECT_EQ(size_t(terms.GetSize()), seen.size());
    // A save over the other's work would lose terms: with 30 added by one worker and 25 by the
    // other, 55 must be there.
    EXPECT_EQ(size_t(addedByA + addedByB), seen.size());
    // Guards against a run in which every open was refused and the sums agree at zero.
    EXPECT_GT(addedByA + addedByB, 0);
}

// The lock name puts a dot before the name and ".lock" after it: 1 + 250 + 5 is 256, one too many.
// The lock must still keep a second process out under such a name.
TEST_F(DatabaseFileSafety, TwoProgramsCannotBothOpenADatabaseWhoseNameFillsAFileName)
{
    // 250 bytes: the lock file's marks would take its name past the 255 a file name may have.
    const std::string name = std::string(246, 'H') + ".cav";
    {
        CDatabaseDocument first;
        ASSERT_TRUE(first.OnSaveDocument(Path(name)));
    }
    int ready[2];
    ASSERT_EQ(0, ::pipe(ready));
    // As with a short name, the child holds the database open until it is killed.
    const pid_t holder = Fork([&] {
        CDatabaseDocument other;
        const bool opened = other.OnOpenDocument(Path(name));
        (void)!::write(ready[1], "r", 1);
        ::pause();
        return opened ? 0 : 1;
    });
    char signal = 0;
    ASSERT_EQ(1, ::read(ready[0], &signal, 1));
    const std::string before = ReadBytes(Path(name));

    CDatabaseDocument doc;
    doc.GetAutoCompleteTerms().Add("mine");
    EXPECT_FALSE(doc.OnOpenDocument(Path(name)));
    EXPECT_FALSE(doc.OnSaveDocument(Path(name)));
    EXPECT_EQ(before, ReadBytes(Path(name)));
    ASSERT_EQ(2u, m_ui.m_messages.size());
    for (const auto& message : m_ui.m_messages) {
        // With a start position of 0, rfind tests only whether the message begins with this text.
        EXPECT_EQ(0u, message.m_text.rfind(name + " is open in another copy of ", 0)) << message.m_text;
    }
    ::kill(holder, SIGKILL);
    // This status shows that the child was still running, with its document open, up to the kill.
    EXPECT_EQ(128 + SIGKILL, ExitStatus(holder));
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST_F(DatabaseFileSafety, ADatabaseWhoseLockCannotBeHadIsNeitherOpenedNorSavedOverAndTheUserIsToldWhy)
{
    {
        // The lock file must go with this document, as the link made below takes its name and
        // cannot be created over an existing file.
        CDatabaseDocument first;
        ASSERT_TRUE(first.OnSaveDocument(Path("Herd.cav")));
    }
    const std::string before = ReadBytes(Path("Herd.cav"));
    m_folder.Write("elsewhere", "kept");
    // Following this link would lock or write a file that has nothing to do with the database.
    fs::create_symlink(m_folder / "elsewhere", m_folder / ".Herd.cav.lock");

    CDatabaseDocument doc;
    doc.GetAutoCompleteTerms().Add("mine");
    doc.SetModifiedFlag();
    EXPECT_FALSE(doc.OnOpenDocument(Path("Herd.cav")));
    EXPECT_FALSE(doc.OnSaveDocument(Path("Herd.cav")));
    // Nothing of the database that was open went, and nothing was written anywhere.
    EXPECT_EQ(1, doc.GetAutoCompleteTerms().GetSize());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(before, ReadBytes(Path("Herd.cav")));
    EXPECT_EQ("kept", ReadBytes(Path("elsewhere")));
    const std::string refusal = "Herd.cav cannot be opened for changes: something that is not a lock file "
                                "stands where its lock file .Herd.cav.lock goes, and it is never followed."
                                "\n\nRemove it, then try again.";
    ASSERT_EQ(2u, m_ui.m_messages.size());
    EXPECT_EQ(refusal, m_ui.m_messages[0].m_text);
    EXPECT_EQ(refusal, m_ui.m_messages[1].m_text);

    // Another user's lock file, which this user may not even read: it may be in use.
    if (::geteuid() != 0) return; // making another user's file takes the superuser
    // Removes the link itself; the file it names stays.
    fs::remove(m_folder / ".Herd.cav.lock");
    m_folder.Write(".Herd.cav.lock", "");
    // Two different ordinary ids, so the user in the child has no rights from owning the lock
    // file.
    constexpr uid_t kOwner = 65534, kUser = 65533;
    ASSERT_EQ(0, ::chown((m_folder / ".Herd.cav.lock").c_str(), kOwner, kOwner));
    ASSERT_EQ(0, ::chmod((m_folder / ".Herd.cav.lock").c_str(), 0600));
    // The folder and the database are opened to everyone, which leaves the lock file as the only
    // obstacle.
    ASSERT_EQ(0, ::chmod(m_folder.Path().ToUtf8().c_str(), 0777));
    ASSERT_EQ(0, ::chmod(Path("Herd.cav").ToUtf8().c_str(), 0666));
    const pid_t other = Fork([&] {
        // The group is changed first, because after setuid the process no longer has the right to
        // do it.
        if (::setgid(kUser) != 0 || ::setuid(kUser) != 0) return kChildFailed;
        CDatabaseDocument theirs;
        // The child starts with a copy of the two messages recorded above, so its own refusal is
        // the third.
        const bool refused = !theirs.OnOpenDocument(Path("Herd.cav")) && m_ui.m_messages.size() == 3 &&
                             m_ui.m_messages.back().m_text.find("its lock file .Herd.cav.lock may not be "
                                                                "opened") != std::string::npos;
        return refused ? 0 : 1;
    });
    EXPECT_EQ(0, ExitStatus(other));
}

} // namespace
