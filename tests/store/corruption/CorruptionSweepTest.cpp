#include "HerdSample.h"
#include "SampleDatabase.h"

#include "persist/RegistryKey.h"
#include "platform/base/Archive.h"
#include "platform/base/Document.h"
#include "platform/base/Exception.h"
#include "store/document/DatabaseRepair.h"
#include "tests/persist/RecordingUi.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <pthread.h>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kSweepRecords = 300;
constexpr size_t kTruncationStep = 512;
// The spread sample of an ordinary run: about this many byte changes and truncations of a sample. The
// program-saved database takes longer to open, so fewer of its variants are tried.
struct CSpread
{
    size_t m_nChanges;
    size_t m_nTruncations;
};
constexpr CSpread kTestTypeSpread = {400, 100};
constexpr CSpread kHerdSpread = {60, 20};
// A load that takes more of the processor's time has hung. The slowest damaged herd loads in under 2
// seconds under the sanitizers. Processor time, not the clock's: a machine busy with other work
// stretches a load's wall-clock time without any fault.
constexpr int kLoadLimitSeconds = 30;
constexpr const char* kDamagedFileName = "Damaged.cav";

// One damaged file: the sample with one byte replaced, or cut short.
struct CSweepVariant
{
    size_t m_nPosition = 0;
    int m_nValue = -1; // -1: the file is cut at m_nPosition
};

std::string DescribeVariant(const CSweepVariant& variant)
{
    char text[64];
    if (variant.m_nValue < 0)
        std::snprintf(text, sizeof text, "cut at %zu", variant.m_nPosition);
    else
        std::snprintf(text, sizeof text, "byte %zu set to 0x%02X", variant.m_nPosition, variant.m_nValue);
    return text;
}

// Every variant: each byte set to its complement, to 0 and to 0xFF (where that changes it), and the file
// cut at each multiple of 512 bytes below its length.
std::vector<CSweepVariant> AllVariants(const std::vector<BYTE>& file)
{
    std::vector<CSweepVariant> variants;
    for (size_t p = 0; p < file.size(); ++p) {
        for (int value : {int(BYTE(~file[p])), 0x00, 0xFF}) {
            if (value != file[p]) variants.push_back({p, value});
        }
    }
    for (size_t length = 0; length < file.size(); length += kTruncationStep)
        variants.push_back({length, -1});
    return variants;
}

// Byte changes and truncations, each evenly spread over the file.
std::vector<CSweepVariant> SpreadSample(const std::vector<CSweepVariant>& all, CSpread spread)
{
    size_t changes = 0, truncations = 0;
    for (const CSweepVariant& variant : all)
        ++(variant.m_nValue >= 0 ? changes : truncations);
    const size_t changeStride = changes > spread.m_nChanges ? changes / spread.m_nChanges : 1;
    const size_t truncationStride =
        truncations > spread.m_nTruncations ? truncations / spread.m_nTruncations : 1;
    std::vector<CSweepVariant> sample;
    size_t changed = 0, truncated = 0;
    for (const CSweepVariant& variant : all) {
        const bool taken =
            variant.m_nValue >= 0 ? changed++ % changeStride == 0 : truncated++ % truncationStride == 0;
        if (taken) sample.push_back(variant);
    }
    return sample;
}

std::vector<BYTE> ApplyVariant(const std::vector<BYTE>& file, const CSweepVariant& variant)
{
    if (variant.m_nValue < 0)
        return std::vector<BYTE>(file.begin(), file.begin() + long(variant.m_nPosition));
    std::vector<BYTE> damaged = file;
    damaged[variant.m_nPosition] = BYTE(variant.m_nValue);
    return damaged;
}

// Ends the process, naming the variant, when one load spends more processor time than the limit: a hang
// must fail the sweep rather than stall it.
class CLoadWatchdog
{
public:
    CLoadWatchdog() : m_thread([this] { Watch(); }) {}
    ~CLoadWatchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_bStop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    // Called on the thread that loads, whose processor time is watched.
    void Start(const std::string& what)
    {
        std::lock_guard lock(m_mutex);
        m_what = what;
        if (pthread_getcpuclockid(pthread_self(), &m_loaderClock) != 0)
            m_loaderClock = CLOCK_PROCESS_CPUTIME_ID;
        m_started = ProcessorTime();
        m_bLoading = true;
    }
    void Stop()
    {
        std::lock_guard lock(m_mutex);
        m_bLoading = false;
    }

private:
    std::chrono::nanoseconds ProcessorTime() const
    {
        timespec now{};
        clock_gettime(m_loaderClock, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    }

    void Watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_bStop) {
            m_wake.wait_for(lock, std::chrono::milliseconds(200));
            if (m_bLoading && ProcessorTime() - m_started > std::chrono::seconds(kLoadLimitSeconds)) {
                std::fprintf(stderr, "Load of the sample with %s took over %d seconds of processor time\n",
                             m_what.c_str(), kLoadLimitSeconds);
                std::abort();
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bStop = false;
    bool m_bLoading = false;
    std::string m_what;
    clockid_t m_loaderClock = CLOCK_PROCESS_CPUTIME_ID;
    std::chrono::nanoseconds m_started{};
    std::thread m_thread;
};

struct CSweepOutcome
{
    int m_nVariants = 0;
    int m_nOpenRefused = 0;   // the load road failed with its message
    int m_nBrowseRefused = 0; // opened, then a damaged record raised the file-format error
    int m_nClean = 0;         // opened and every record read
    int m_nRepaired = 0;      // opened inconsistent or old, checked and repaired, then every record read
    int m_nNotices = 0;       // what databases that opened told the user (an old writer's notice)
};

class CorruptionSweep : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedRootPath = GetRegistryRootPath();
        m_savedRootKey = GetRegistryRootKey();
        SetRegistryRoot("Software\\Quilbo Ltd\\Pellidor Cavy 1", HKEY_CURRENT_USER);
        m_previousReporter = CDocument::SetErrorReporter(
            [this](const CString& text) { m_reports.push_back(text.GetString()); });
        // The repair log of a database that opens inconsistent is no refusal.
        m_previousLogViewer = SetRepairLogViewer([](const CStringArray&, LPCTSTR, UINT) {});
    }
    void TearDown() override
    {
        CDocument::SetErrorReporter(m_previousReporter);
        SetRepairLogViewer(m_previousLogViewer);
        SetRegistryRoot(m_savedRootPath, m_savedRootKey);
    }

    // Writes the damaged file and opens it through the document's load road, then reads everything it
    // holds. Anything but a clear refusal or a database that opens ends the test: an exception of
    // another kind escapes, a crash or sanitizer report ends the process, a hang the watchdog.
    template <class TDatabase> void Load(const std::vector<BYTE>& bytes, CSweepOutcome& outcome)
    {
        const std::filesystem::path path = m_folder / kDamagedFileName;
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
        ++outcome.m_nVariants;
        TDatabase doc;
        const size_t shownBefore = ReportCount();
        if (!doc.OnOpenDocument(CString::FromUtf8(path.string()))) {
            ++outcome.m_nOpenRefused;
            return;
        }
        outcome.m_nNotices += int(ReportCount() - shownBefore);
        // A database found inconsistent while it was read, or written by an older writer, is checked and
        // repaired by the open road, which leaves it modified; a clean one opens unmodified.
        const bool repaired = doc.IsModified();
        try {
            doc.Browse();
            ++(repaired ? outcome.m_nRepaired : outcome.m_nClean);
        } catch (CException&) {
            ++outcome.m_nBrowseRefused;
        }
    }

    template <class TDatabase>
    CSweepOutcome Sweep(const std::vector<BYTE>& file, const std::vector<CSweepVariant>& variants)
    {
        CSweepOutcome outcome;
        CLoadWatchdog watchdog;
        for (const CSweepVariant& variant : variants) {
            watchdog.Start(DescribeVariant(variant));
            Load<TDatabase>(ApplyVariant(file, variant), outcome);
            watchdog.Stop();
        }
        return outcome;
    }

    template <class TDatabase>
    void SweepSample(const std::vector<BYTE>& file, CSpread spread, const char* what);

    size_t ReportCount() const { return m_reports.size() + m_ui.m_messages.size(); }
    // Format errors are shown through the user interface services, other failures through the
    // document's error reporter.
    std::vector<std::string> Reports() const
    {
        std::vector<std::string> reports = m_reports;
        for (const CShownMessage& message : m_ui.m_messages)
            reports.push_back(message.m_text);
        return reports;
    }

    CRecordingUi m_ui;
    std::vector<std::string> m_reports;
    CDocument::Reporter m_previousReporter;
    CRepairLogViewer m_previousLogViewer;
    CTempSettingsFolder m_settingsFolder;
    CString m_savedRootPath;
    HKEY m_savedRootKey = nullptr;
    CScratchFolder m_folder;
};

TEST_F(CorruptionSweep, TheUndamagedSampleOpensWithEveryRecord)
{
    const std::vector<BYTE> file = MakeSampleDatabaseFile(kSweepRecords);
    CSweepOutcome outcome;
    Load<CSampleDatabase>(file, outcome);
    EXPECT_EQ(1, outcome.m_nClean);
    CSampleDatabase doc;
    doc.LoadBytes(file);
    EXPECT_EQ(kSweepRecords, doc.Browse());
    EXPECT_EQ(1, doc.m_register.GetIndexCount());
    EXPECT_TRUE(Reports().empty());
}

// Ignores stored check values for as long as it lives.
class CCheckValuesIgnored
{
public:
    CCheckValuesIgnored() { IgnoreCheckValuesForTests(TRUE); }
    ~CCheckValuesIgnored() { IgnoreCheckValuesForTests(FALSE); }
    CCheckValuesIgnored(const CCheckValuesIgnored&) = delete;
    CCheckValuesIgnored& operator=(const CCheckValuesIgnored&) = delete;
};

// Each variant of the spread sample, or of every variant with PELLIDOR_CORRUPTION_SWEEP=full in the
// environment (scripts/corruption-sweep.sh), ends in a refusal with its message or a database that opens;
// once as the file stands, where most damage stops at a check value, and once with the check values taken
// as right, so that damaged counts, lengths and links meet the readers themselves.
template <class TDatabase>
void CorruptionSweep::SweepSample(const std::vector<BYTE>& file, CSpread spread, const char* what)
{
    const std::vector<CSweepVariant> all = AllVariants(file);
    const char* mode = std::getenv("PELLIDOR_CORRUPTION_SWEEP");
    const bool full = mode && std::string(mode) == "full";
    const std::vector<CSweepVariant> variants = full ? all : SpreadSample(all, spread);

    const CSweepOutcome outcome = Sweep<TDatabase>(file, variants);

    // Each refusal of the load road told the user why; a failure other than a format error names the
    // file it met.
    EXPECT_EQ(size_t(outcome.m_nOpenRefused + outcome.m_nNotices), Reports().size());
    for (const std::string& report : m_reports)
        EXPECT_NE(std::string::npos, report.find(kDamagedFileName)) << report;
    // A cut at 0 is an empty file and a damaged header tag cannot read as a database.
    EXPECT_GT(outcome.m_nOpenRefused, 0);
    std::printf(
        "Corruption sweep (%s, %s) of a %zu-byte %s: %d variants of %zu, %d refused "
        "on open, %d refused on reading a record, %d opened clean, %d opened after check and repair\n",
        full ? "full" : "spread sample", what, file.size(), TDatabase::kDescription, outcome.m_nVariants,
        all.size(), outcome.m_nOpenRefused, outcome.m_nBrowseRefused, outcome.m_nClean, outcome.m_nRepaired);
}

TEST_F(CorruptionSweep, EveryDamagedFileIsRefusedOrOpens)
{
    SweepSample<CSampleDatabase>(MakeSampleDatabaseFile(kSweepRecords), kTestTypeSpread,
                                 "check values compared");
}

TEST_F(CorruptionSweep, EveryDamagedFileIsRefusedOrOpensPastTheCheckValues)
{
    const CCheckValuesIgnored ignored;
    SweepSample<CSampleDatabase>(MakeSampleDatabaseFile(kSweepRecords), kTestTypeSpread,
                                 "check values ignored");
}

TEST_F(CorruptionSweep, TheProgramSavedHerdOpensWithEveryRecordOfEveryType)
{
    const std::vector<BYTE> file = MakeHerdSampleFile();
    CSweepOutcome outcome;
    Load<CHerdSample>(file, outcome);
    EXPECT_EQ(1, outcome.m_nClean);
    EXPECT_TRUE(Reports().empty());
    CHerdSample doc;
    ASSERT_TRUE(doc.OnOpenDocument(CString::FromUtf8((m_folder / kDamagedFileName).string())));
    for (int type = 0; type < kHerdRegisterCount; ++type)
        EXPECT_GT(doc.CountRecords(type), 0) << "register " << type;
}

TEST_F(CorruptionSweep, EveryDamagedHerdIsRefusedOrOpens)
{
    SweepSample<CHerdSample>(MakeHerdSampleFile(), kHerdSpread, "check values compared");
}

TEST_F(CorruptionSweep, EveryDamagedHerdIsRefusedOrOpensPastTheCheckValues)
{
    const CCheckValuesIgnored ignored;
    SweepSample<CHerdSample>(MakeHerdSampleFile(), kHerdSpread, "check values ignored");
}

} // namespace
