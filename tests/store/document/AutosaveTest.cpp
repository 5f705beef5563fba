/*
 * Drives the autosave through idle steps and a clock the tests move by hand. The first idle step
 * on a modified database arms a deadline, and a later step past that deadline saves. The database
 * stays modified afterwards, since an autosave does not stand for the user's own save. The last
 * test sends the command directly and cancels the path prompt.
 */
#include "store/document/DatabaseDocument.h"

#include "persist/PreferenceValues.h"
#include "tests/persist/RecordingUi.h"

#include <gtest/gtest.h>

namespace {

// A database whose clock the test sets, and whose saves are counted.
class CClockedDatabase : public CDatabaseDocument
{
public:
    CClockedDatabase() { SetPathName("herd.cav"); }
    LONGLONG GetCurrentSecond() const override { return m_nNow; }
    BOOL OnSaveDocument(LPCTSTR) override
    {
        EXPECT_TRUE(CDatabaseDocument::IsAutosaving());
        // Clears the flag as a completed save would, so a document still modified after an
        // autosave shows that the caller set the flag again.
        SetModifiedFlag(FALSE);
        ++m_nSaves;
        return TRUE;
    }
    LONGLONG m_nNow = 1000000;
    int m_nSaves = 0;
};

class Autosave : public ::testing::Test
{
protected:
    void SetUp() override { m_nSavedMinutes = AutoSaveMinutes; }
    // The interval is a global preference, so it is put back for the tests that follow.
    void TearDown() override { AutoSaveMinutes = m_nSavedMinutes; }

    int m_nSavedMinutes = 0;
};

TEST_F(Autosave, ArmsAtFirstIdleStepAndSavesAfterTheIntervalLeavingTheDocumentModified)
{
    AutoSaveMinutes = 5;
    CClockedDatabase doc;
    doc.SetModifiedFlag();
    EXPECT_TRUE(doc.OnIdleStep(0));
    EXPECT_TRUE(doc.IsAutosaveArmed());
    // Armed at 1000000 with five minutes, the deadline is 1000300. A step at exactly that second
    // does not save; the one at 1000301 does.
    doc.m_nNow += 5 * 60;
    doc.OnIdleStep(0);
    EXPECT_EQ(0, doc.m_nSaves); // not later than the deadline yet
    doc.m_nNow += 1;
    AutoSaveMinutes = 1; // the running deadline is kept; the next one uses the new interval
    doc.OnIdleStep(0);
    EXPECT_EQ(1, doc.m_nSaves);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(CDatabaseDocument::IsAutosaving());
    // With the interval now one minute, 61 seconds are enough to pass the next deadline.
    doc.m_nNow += 61;
    doc.OnIdleStep(0);
    EXPECT_EQ(2, doc.m_nSaves);
}

TEST_F(Autosave, NeverOfAHalfDoneStateAndNothingRepeatedOfIt)
{
    CRecordingUi ui;
    AutoSaveMinutes = 1;
    CClockedDatabase doc;
    doc.NoteUnsoundState("the paging file could not be read");
    EXPECT_TRUE(doc.OnIdleStep(0));
    for (int minute = 0; minute < 3; ++minute) {
        // Each round goes past the one-minute interval, giving the autosave three chances to save
        // or to show a message.
        doc.m_nNow += 61;
        doc.OnIdleStep(0);
    }
    EXPECT_EQ(doc.m_nSaves, 0);
    EXPECT_TRUE(ui.m_messages.empty());
}

TEST_F(Autosave, NeverWithZeroMinutesOrAnUnmodifiedDatabase)
{
    AutoSaveMinutes = 0;
    CClockedDatabase doc;
    doc.SetModifiedFlag();
    for (int step = 0; step < 3; ++step) {
        doc.m_nNow += 3600;
        doc.OnIdleStep(0);
    }
    // The interval is valid again here, so the cleared modified flag alone must hold the save
    // back.
    AutoSaveMinutes = 5;
    doc.SetModifiedFlag(FALSE);
    for (int step = 0; step < 3; ++step) {
        doc.m_nNow += 3600;
        doc.OnIdleStep(0);
    }
    EXPECT_EQ(0, doc.m_nSaves);
    EXPECT_FALSE(doc.IsAutosaveArmed());
}

TEST(AutosaveCommand, AsksForAPathUnderItsOwnTitleWhenTheDatabaseHasNone)
{
    CString askedTitle;
    const auto previousPrompt = CDocument::SetSavePrompt([&](const CString& title, CString&) {
        askedTitle = title;
        EXPECT_TRUE(CDatabaseDocument::IsAutosaving());
        // FALSE cancels the prompt, so no path is chosen.
        return FALSE;
    });
    CDatabaseDocument doc;
    doc.SetModifiedFlag();
    EXPECT_TRUE(doc.OnCmdMsg(33148, CN_COMMAND, nullptr, nullptr));
    CDocument::SetSavePrompt(previousPrompt);
    EXPECT_EQ(0, askedTitle.Find("Autosave "));
    // " Database As" is 12 characters long, so finding it at length minus 12 means that the title
    // ends with it.
    EXPECT_EQ(askedTitle.GetLength() - 12, askedTitle.Find(" Database As"));
    EXPECT_FALSE(doc.m_bAutosaved); // cancelled: nothing saved
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(CDatabaseDocument::IsAutosaving());
}

} // namespace
