// A power cut in the middle of a save, not only a killed program: every state the disk may hold after
// the cut, as the file seam recorded the save's writes, flushes and renames, holds the database as it
// was or as it was saved, never neither. PELLIDOR_POWER_CUT=full in the environment tries a larger
// database, every choice of up to ten unflushed writes at each cut and a larger sample beyond.

#include "store/document/DatabaseDocument.h"

#include "persist/PreferenceValues.h"
#include "platform/base/File.h"
#include "tests/store/document/DatabaseFolderFixture.h"
#include "tests/store/document/PowerCutStates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr const char* kPowerCutDatabase = "Herd.cav";
// Enough terms that the database takes several of the archive's 64 KB writes.
constexpr int kPowerCutTerms = 8000;
constexpr int kPowerCutTermsFull = 30000;
// At a cut with more unflushed writes than this, a random sample of their subsets stands in.
constexpr int kExhaustiveWrites = 6;
constexpr int kExhaustiveWritesFull = 10;
constexpr int kSampledSubsets = 64;
constexpr int kSampledSubsetsFull = 512;

bool FullPowerCutRun()
{
    const char* mode = std::getenv("PELLIDOR_POWER_CUT");
    return mode && std::string(mode) == "full";
}

void FillTerms(CDatabaseDocument& doc, const char* stem, int count)
{
    doc.GetAutoCompleteTerms().RemoveAll();
    for (int n = 0; n < count; ++n) {
        CString term;
        term.Format("%s term %d", stem, n);
        doc.GetAutoCompleteTerms().Add(term);
    }
    doc.SetModifiedFlag();
}

struct CPowerCutOutcome
{
    long states = 0;
    long old = 0;
    long saved = 0;
    long neither = 0;
};

class PowerCut : public DatabaseFolderFixture
{
protected:
    void SetUp() override
    {
        DatabaseFolderFixture::SetUp();
        BackupCount = 2;
    }
    void TearDown() override
    {
        RecordFileChangesForTests(nullptr);
        DatabaseFolderFixture::TearDown();
    }

    // The save of the document over the database, every change it made to the disk recorded.
    std::vector<CFileChange> RecordedSave(CDatabaseDocument& doc)
    {
        std::vector<CFileChange> changes;
        RecordFileChangesForTests([&changes](const CFileChange& change) { changes.push_back(change); });
        const BOOL saved = doc.OnSaveDocument(m_folder.Path(kPowerCutDatabase));
        RecordFileChangesForTests(nullptr);
        EXPECT_TRUE(saved);
        return changes;
    }

    CPowerCutOutcome Sweep(const CPowerCutStates& states, const std::string& old, const std::string& saved)
    {
        const bool full = FullPowerCutRun();
        CPowerCutOutcome outcome;
        outcome.states =
            states.Visit(full ? kExhaustiveWritesFull : kExhaustiveWrites,
                         full ? kSampledSubsetsFull : kSampledSubsets, 1, [&](const CFolderState& state) {
                             const auto at = state.find(kPowerCutDatabase);
                             if (at != state.end() && *at->second == old)
                                 ++outcome.old;
                             else if (at != state.end() && *at->second == saved)
                                 ++outcome.saved;
                             else
                                 ++outcome.neither;
                         });
        return outcome;
    }
};

TEST_F(PowerCut, EveryStateACutMayLeaveHoldsTheOldOrTheNewDatabase)
{
    const int terms = FullPowerCutRun() ? kPowerCutTermsFull : kPowerCutTerms;
    // A database with two previous versions, so that the save rotates them too.
    CDatabaseDocument doc;
    for (const char* stem : {"first", "second", "old"}) {
        FillTerms(doc, stem, terms);
        ASSERT_TRUE(doc.OnSaveDocument(m_folder.Path(kPowerCutDatabase)));
    }
    const std::string old = ReadBytes(m_folder.Path(kPowerCutDatabase));
    CPowerCutStates states(m_folder.Path().ToUtf8());
    FillTerms(doc, "new", terms + terms / 2);
    const std::vector<CFileChange> changes = RecordedSave(doc);
    const std::string saved = ReadBytes(m_folder.Path(kPowerCutDatabase));
    CPowerCutStates careless = states;
    states.Follow(changes);

    const CPowerCutOutcome outcome = Sweep(states, old, saved);
    EXPECT_EQ(0, outcome.neither);
    EXPECT_GT(outcome.old, 0);
    EXPECT_GT(outcome.saved, 0);
    std::printf("Power cut: a save of %zu bytes over %zu made %d changes; %ld states: %ld the old database, "
                "%ld the new one, %ld neither\n",
                saved.size(), old.size(), states.GetChangeCount(), outcome.states, outcome.old, outcome.saved,
                outcome.neither);

    // Both databases open.
    for (const std::string* bytes : {&old, &saved}) {
        CDatabaseDocument opened;
        ASSERT_TRUE(opened.OnOpenDocument(m_folder.Write("Opened.cav", *bytes)));
        EXPECT_EQ(bytes == &old ? terms : terms + terms / 2, int(opened.GetAutoCompleteTerms().GetSize()));
    }

    // The sweep sees a save that puts its file in place before the file's bytes are on the disk.
    std::vector<CFileChange> unflushed = changes;
    std::erase_if(unflushed, [](const CFileChange& change) { return change.m_kind == CFileChange::flush; });
    careless.Follow(unflushed);
    EXPECT_GT(Sweep(careless, old, saved).neither, 0);
}

} // namespace
