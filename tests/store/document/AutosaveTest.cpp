#include "store/document/DatabaseDocument.h"

#include "persist/PreferenceValues.h"
#include "tests/persist/RecordingUi.h"

#include <gtest/gtest.h>

namespace {

// A database whose clock the test sets, and whose autosaves are counted.
class CClockedDatabase : public CDatabaseDocument
{
public:
    LONGLONG GetCurrentSecond() const override { return m_nNow; }
    LONGLONG m_nNow = 1000000;
};

class Autosave : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_nSavedMinutes = AutoSaveMinutes;
        m_previous = CDatabaseDocument::SetAutosaveCommand([this](CDatabaseDocument& doc) {
            EXPECT_TRUE(CDatabaseDocument::IsAutosaving());
            doc.SetModifiedFlag(FALSE); // what a save does
            ++m_nSaves;
        });
    }
    void TearDown() override
    {
        AutoSaveMinutes = m_nSavedMinutes;
        CDatabaseDocument::SetAutosaveCommand(m_previous);
    }

    int m_nSavedMinutes = 0;
    int m_nSaves = 0;
    CDatabaseDocument::AutosaveCommand m_previous;
};

TEST_F(Autosave, ArmsAtFirstIdleStepAndSavesAfterTheIntervalLeavingTheDocumentModified)
{
    AutoSaveMinutes = 5;
    CClockedDatabase doc;
    doc.SetModifiedFlag();
    EXPECT_TRUE(doc.OnIdleStep(0));
    EXPECT_TRUE(doc.IsAutosaveArmed());
    doc.m_nNow += 5 * 60;
    doc.OnIdleStep(0);
    EXPECT_EQ(0, m_nSaves); // not later than the deadline yet
    doc.m_nNow += 1;
    AutoSaveMinutes = 1; // the running deadline is kept; the next one uses the new interval
    doc.OnIdleStep(0);
    EXPECT_EQ(1, m_nSaves);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(CDatabaseDocument::IsAutosaving());
    doc.m_nNow += 61;
    doc.OnIdleStep(0);
    EXPECT_EQ(2, m_nSaves);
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
    AutoSaveMinutes = 5;
    doc.SetModifiedFlag(FALSE);
    for (int step = 0; step < 3; ++step) {
        doc.m_nNow += 3600;
        doc.OnIdleStep(0);
    }
    EXPECT_EQ(0, m_nSaves);
    EXPECT_FALSE(doc.IsAutosaveArmed());
}

} // namespace
