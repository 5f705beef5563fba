#include "tools/savekill/KillLoop.h"

#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "platform/base/FileLock.h"
#include "store/document/DatabaseFileSave.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/RecordSchema.h"
#include "tools/dbgen/HerdDatabase.h"
#include "tools/dbgen/HerdGenerator.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

namespace {

constexpr const char* kKillDatabaseName = "herd.cav";
// Previous versions kept by every save of the loop.
constexpr int kKillBackupCount = 2;
// One animal in this many is renamed by each save.
constexpr int kKillChangeStride = 20;
constexpr const char* kKillCountMark = " #";
// Timed saves, for the save time reported (their median: the time a save takes varies several times
// over with the disk's load) and the changes a whole save makes, among which the kills are aimed.
constexpr int kKillTimedSaves = 3;

using CKillDigest = std::vector<std::pair<int, std::size_t>>;
// Inode, size and modification time.
using CKillFileIdentity = std::tuple<ino_t, off_t, time_t, long>;

// The mark the saving child sends for each change its save makes to the disk, by CFileChange::EKind:
// open, write, set length, flush, rename, link, unlink, folder flush. The save's end is 'E'.
constexpr char kChangeMarks[] = "owtfrkud";
constexpr char kSaveBeginsMark = 'S';
constexpr char kSaveEndsMark = 'E';
constexpr char kFlushMark = 'f';
constexpr char kRenameMark = 'r';
constexpr char kFolderFlushMark = 'd';

// The update stamps a change writes: the child's and the parent's changes are made at different moments.
constexpr int kKillUpdateStamps[] = {438, 439};

bool IsKillUpdateStamp(int fieldId)
{
    return std::find(std::begin(kKillUpdateStamps), std::end(kKillUpdateStamps), fieldId) !=
           std::end(kKillUpdateStamps);
}

// Record by record: the register's type, the record number and a hash of the text of every stored field
// that holds a value, but the update stamps.
CKillDigest DigestOf(CHerdDatabase& database)
{
    CKillDigest digest;
    for (int t = 0; t < kHerdTypeCount; ++t) {
        CRegister& reg = database.GetRegister(t);
        const CRecordSchema& schema = *reg.GetSchema();
        int visited = 0;
        for (int r = reg.m_allocated.NextMember(0); r != CRegister::kNoRecord;
             r = reg.m_allocated.NextMember(r + 1)) {
            CRecord* pRecord = reg.GetRecord(r);
            std::string text;
            for (INT_PTR i = 0; i < schema.m_storedFields.GetSize(); ++i) {
                const int fieldId = int(schema.m_storedFields[i]);
                CString field;
                if (IsKillUpdateStamp(fieldId)) continue;
                // A value marked empty is not stored: it reads as none once the file is open again.
                const CFieldType* pValue = pRecord->PeekFieldValue(fieldId, 0);
                if (pValue && !pRecord->IsFieldEmpty(fieldId, 0)) pValue->GetCanonicalText(field);
                text += field.ToUtf8();
                text += '\x1F';
            }
            digest.emplace_back(t << 20 | r, std::hash<std::string>()(text));
            if (++visited % 1000 == 0) reg.ReleaseLoadedClusters(FALSE);
        }
    }
    return digest;
}

// Every save of the loop: the count after the name of one animal in kKillChangeStride goes up by
// one, through a transaction, as the program changes records.
void ChangeRecords(CHerdDatabase& database)
{
    CRegister& animals = database.GetRegister(kHerdAnimals);
    CRegisterTable& table = database.GetDocument().GetRegisterTable();
    BeginTableTransaction(table, 0);
    std::vector<int> numbers;
    for (int r = animals.m_allocated.NextMember(0); r != CRegister::kNoRecord;
         r = animals.m_allocated.NextMember(r + 1))
        if (r % kKillChangeStride == 0) numbers.push_back(r);
    for (const int r : numbers) {
        CRecord* pCopy = animals.BeginUpdate(r);
        CString name = pCopy->GetFieldText(kHerdAnimalName, 0);
        int count = 0;
        const int mark = name.Find(kKillCountMark);
        if (mark >= 0) {
            count = std::atoi(LPCTSTR(name) + mark + 2);
            name = name.Left(mark);
        }
        CString counted;
        counted.Format("%s%s%d", LPCTSTR(name), kKillCountMark, count + 1);
        pCopy->SetFieldText(kHerdAnimalName, counted);
        animals.CommitUpdate(pCopy);
    }
    EndTableTransaction(table, TRUE, 0, TRUE);
}

std::string Describe(const CException& e)
{
    return std::string(e.GetErrorMessage().ToUtf8());
}

// The child: opens, changes, tells the parent that the save begins and each change the save makes to
// the disk, saves, ends without cleaning up.
[[noreturn]] void RunChild(const CString& path, int signalFd)
{
    int status = 0;
    try {
        CHerdDatabase database;
        database.Open(path);
        ChangeRecords(database);
        if (::write(signalFd, &kSaveBeginsMark, 1) != 1) ::_exit(3);
        RecordFileChangesForTests([signalFd](const CFileChange& change) {
            if (::write(signalFd, &kChangeMarks[change.m_kind], 1) != 1) ::_exit(3);
        });
        database.Save(path, kKillBackupCount);
        RecordFileChangesForTests(nullptr);
        if (::write(signalFd, &kSaveEndsMark, 1) != 1) ::_exit(3);
    } catch (...) {
        status = 1;
    }
    ::_exit(status);
}

struct CChild
{
    pid_t pid = -1;
    int readFd = -1;
};

CChild StartChild(const CString& path)
{
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        RunChild(path, fds[1]);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

// Waits until the child says that its save begins; FALSE when it ended first.
bool SaveBegins(const CChild& child)
{
    char begins = 0;
    return ::read(child.readFd, &begins, 1) == 1 && begins == kSaveBeginsMark;
}

// Reads the marks of the child's changes until it has reported `count` of them (all, when negative),
// its save has ended or it has gone. TRUE when the save has ended.
bool ReadChanges(const CChild& child, std::string& marks, int count = -1)
{
    char mark = 0;
    while ((count < 0 || int(marks.size()) < count) && ::read(child.readFd, &mark, 1) == 1) {
        if (mark == kSaveEndsMark) return true;
        marks += mark;
    }
    return false;
}

// The part of the save a kill fell in, from the changes the save had made; `renames` is the number of
// renames a whole save makes after flushing its new file, the last of them putting it in place.
EKillLanding Landing(const std::string& marks, bool ended, int renames)
{
    if (ended) return kKilledAfterTheSaveEnded;
    const size_t flushed = marks.find(kFlushMark);
    if (flushed == std::string::npos)
        return marks.empty() ? kKilledBeforeAnyChange : kKilledWritingTheNewFile;
    if (marks.find(kFolderFlushMark, flushed) != std::string::npos) return kKilledAfterFolderFlush;
    const int done = int(std::count(marks.begin() + long(flushed), marks.end(), kRenameMark));
    return done < renames ? kKilledRotatingVersions : kKilledBeforeFolderFlush;
}

// The child's exit status, or -signal when a signal ended it.
int Reap(CChild& child)
{
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    ::close(child.readFd);
    child = {};
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

} // namespace

const char* KillLandingName(int landing)
{
    static const char* const kNames[kKillLandingCount] = {
        "before the save changed anything",
        "while the new file was made and written",
        "while the previous versions rotated",
        "with the new file in place, before the folder flush",
        "after the folder flush",
        "after the save had ended",
    };
    return landing >= 0 && landing < kKillLandingCount ? kNames[landing] : "";
}

CKillLoopResult RunKillLoop(const CKillLoopOptions& options)
{
    CKillLoopResult result;
    namespace fs = std::filesystem;
    fs::create_directories(options.folder);
    const fs::path file = fs::path(options.folder) / kKillDatabaseName;
    const CString path = CString::FromUtf8(file.string());
    // A kill may leave the database's lock file and what its save was writing, nothing else.
    const std::set<std::string> allowed = {kKillDatabaseName,
                                           std::string(GetDatabaseVersionPath(kKillDatabaseName, 1).ToUtf8()),
                                           std::string(GetDatabaseVersionPath(kKillDatabaseName, 2).ToUtf8()),
                                           std::string(GetLockFileName(kKillDatabaseName).ToUtf8())};
    auto isLeftover = [&](const std::string& name) {
        return IsDatabaseSaveLeftover(path, CString::FromUtf8(name)) != FALSE;
    };
    auto fail = [&](const std::string& what) { result.failures.push_back(what); };

    try {
        if (!fs::exists(file)) {
            CHerdDatabase database;
            CHerdOptions herd;
            herd.animals = options.animals;
            herd.seed = options.seed;
            GenerateHerd(database, herd);
            database.Save(path, kKillBackupCount);
        }
        // The state on disk and the one a completed save of the child gives, from the database as
        // it was read.
        CKillDigest before, after;
        auto takeStates = [&](CHerdDatabase& database) {
            before = DigestOf(database);
            ChangeRecords(database);
            after = DigestOf(database);
        };
        auto readStates = [&]() {
            CHerdDatabase database;
            database.Open(path);
            takeStates(database);
        };
        readStates();

        // Timed saves without a kill: the span from the child's first signal to its last, and the
        // changes the save makes to the disk.
        std::vector<double> timedSeconds;
        std::string wholeSave;
        for (int timed = 0; timed < kKillTimedSaves; ++timed) {
            CChild child = StartChild(path);
            if (!SaveBegins(child)) {
                fail("the child did not reach its save");
                Reap(child);
                return result;
            }
            const auto start = std::chrono::steady_clock::now();
            wholeSave.clear();
            const bool ended = ReadChanges(child, wholeSave);
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (Reap(child) != 0 || !ended) fail("a timed save failed");
            timedSeconds.push_back(seconds);
            readStates();
        }
        const size_t flushed = wholeSave.find(kFlushMark);
        const int renames =
            flushed == std::string::npos
                ? 0
                : int(std::count(wholeSave.begin() + long(flushed), wholeSave.end(), kRenameMark));
        result.saveChanges = int(wholeSave.size());

        // The files that opened, so that a version linked to one of them is not read again.
        std::set<CKillFileIdentity> opened;
        auto identityOf = [](const CString& name) {
            struct stat info;
            if (::stat(name.ToUtf8().c_str(), &info) != 0) return CKillFileIdentity{};
            return CKillFileIdentity{info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
        };
        // The database file as each completed save left it, oldest first: version 1 is a hard link to
        // the database as the save found it, so each version is one of these files, and the next save
        // keeps the last two as its versions 1 and 2.
        std::vector<CKillFileIdentity> herds = {identityOf(GetDatabaseVersionPath(path, 2)),
                                                identityOf(GetDatabaseVersionPath(path, 1)),
                                                identityOf(path)};
        std::mt19937 random(options.seed);
        std::sort(timedSeconds.begin(), timedSeconds.end());
        result.saveSeconds = timedSeconds[timedSeconds.size() / 2];
        // The kill comes as soon as the child has made a random number of its save's changes, none
        // to all but the last; where it fell is read from the changes it had made when it died. Half
        // the kills are aimed past the new file's writes, which outnumber the few renames and flushes
        // where a save is most easily broken.
        const int lastChange = std::max(0, result.saveChanges - 1);
        std::uniform_int_distribution<int> anywhere(0, lastChange);
        const int writesEnd = flushed == std::string::npos ? 0 : std::min(int(flushed), lastChange);
        std::uniform_int_distribution<int> pastTheWrites(writesEnd, lastChange);
        for (int kill = 0; kill < options.kills; ++kill) {
            const std::string label = "kill " + std::to_string(kill + 1) + ": ";
            CChild child = StartChild(path);
            if (!SaveBegins(child)) {
                fail(label + "the child did not reach its save");
                Reap(child);
                continue;
            }
            std::string marks;
            bool ended = ReadChanges(child, marks, kill % 2 ? pastTheWrites(random) : anywhere(random));
            ::kill(child.pid, SIGKILL);
            if (!ended) ended = ReadChanges(child, marks);
            const int status = Reap(child);
            ++result.kills;
            const EKillLanding landing = Landing(marks, ended, renames);
            ++result.landed[landing];
            if (status != 0 && status != -SIGKILL)
                fail(label + "the child failed with status " + std::to_string(status));

            for (const auto& entry : fs::directory_iterator(options.folder)) {
                const std::string name = entry.path().filename().string();
                if (!allowed.count(name) && !isLeftover(name)) fail(label + "left behind " + name);
            }
            for (int k = 1; k <= kKillBackupCount; ++k) {
                const CString version = GetDatabaseVersionPath(path, k);
                struct stat info;
                if (::stat(version.ToUtf8().c_str(), &info) != 0) continue;
                // A version is the database of an earlier round by a hard link (or a copy of one
                // already read); the same file unchanged is not read again.
                const CKillFileIdentity identity{info.st_ino, info.st_size, info.st_mtim.tv_sec,
                                                 info.st_mtim.tv_nsec};
                if (!opened.insert(identity).second) continue;
                try {
                    CHerdDatabase database;
                    database.Open(version);
                } catch (CException& e) {
                    fail(label + "version " + std::to_string(k) + " does not open: " + Describe(e));
                }
            }
            bool read = false;
            try {
                CHerdDatabase database;
                database.Open(path);
                read = true;
                struct stat info;
                if (::stat(file.c_str(), &info) == 0)
                    opened.insert({info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec});
                const CKillDigest now = DigestOf(database);
                const char* state = now == before ? "before" : now == after ? "after" : nullptr;
                if (now == before)
                    ++result.before;
                else if (now == after)
                    ++result.after;
                else
                    fail(label + "the database is neither the state before nor the state after the save");
                // A killed save that replaced the database stands as a completed one.
                if (identityOf(path) != herds.back()) herds.push_back(identityOf(path));
                if (options.progress)
                    options.progress(label + (state ? state : "neither") + ", killed " +
                                     KillLandingName(landing));
                takeStates(database);

                // The next save runs to its end and keeps the versions it would have kept had the
                // killed one never begun (or, where that one replaced the database, had it ended):
                // the database as it found it, and the version before that, each once.
                CChild next = StartChild(path);
                std::string nextMarks;
                const bool saved = SaveBegins(next) && ReadChanges(next, nextMarks);
                if (Reap(next) != 0 || !saved) fail(label + "the next save failed");
                if (identityOf(GetDatabaseVersionPath(path, 1)) != herds.back())
                    fail(label + "after the next save, version 1 is not the database it found");
                if (identityOf(GetDatabaseVersionPath(path, 2)) != herds[herds.size() - 2])
                    fail(label + "after the next save, version 2 is not the version before it");
                herds.push_back(identityOf(path));
                for (const auto& entry : fs::directory_iterator(options.folder))
                    if (isLeftover(entry.path().filename().string()))
                        fail(label + "an interrupted save's file is still there after the next save");
                // The database now holds the state after that save, and the next kill's save changes it
                // once more.
                takeStates(database);
            } catch (CException& e) {
                fail(label + (read ? "the next change failed: " : "the database does not open: ") +
                     Describe(e));
                return result;
            }
        }

    } catch (CException& e) {
        fail("the loop stopped: " + Describe(e));
    }
    return result;
}
