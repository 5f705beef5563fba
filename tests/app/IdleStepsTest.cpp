#include "app/IdleSteps.h"

#include "store/document/RegistersDocument.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A document that notes the idle counts it was given and answers as told.
class CCountingDocument : public CRegistersDocument
{
public:
    explicit CCountingDocument(BOOL answer) : m_bAnswer(answer) {}
    BOOL OnIdleStep(LONG idleCount) override
    {
        m_counts.push_back(idleCount);
        return m_bAnswer;
    }
    BOOL m_bAnswer;
    std::vector<LONG> m_counts;
};

} // namespace

TEST(IdleSteps, EveryOpenDocumentStepsAndAnyMayAskForMore)
{
    // The open database and the two lookup databases.
    CCountingDocument database(FALSE);
    CCountingDocument breeds(TRUE);
    CCountingDocument titles(FALSE);
    EXPECT_TRUE(StepOpenDocuments(0));
    breeds.m_bAnswer = FALSE;
    EXPECT_FALSE(StepOpenDocuments(7));
    for (const CCountingDocument* document : {&database, &breeds, &titles})
        EXPECT_EQ(document->m_counts, (std::vector<LONG>{0, 7}));
}

TEST(IdleSteps, MouseMessagesKeepTheIdleCountAndKeysDoNot)
{
    for (UINT message : {0x200u, 0x209u, 0xA0u, 0xA9u})
        EXPECT_TRUE(IsIdleCountKeepingMessage(message)) << message;
    for (UINT message : {0x100u /* key down */, 0x19Fu, 0x20Au /* wheel */, 0x9Fu, 0xAAu})
        EXPECT_FALSE(IsIdleCountKeepingMessage(message)) << message;
}
