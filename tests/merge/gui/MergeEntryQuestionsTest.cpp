/*
 * Prepares two prompt sources that name the same alternate record, once for each pairing of
 * optional and required, and checks that they end up sharing one record field in the layout.
 */
#include "merge/gui/MergeEntryQuestions.h"

#include "merge/MergeDataSource.h"
#include "tests/merge/MergeSourceFixtures.h"
#include "ui/entry/EntryFields.h"
#include "ui/entry/EntryLayout.h"

#include <gtest/gtest.h>

TEST(MergeEntryQuestions, ItemsOnOneAlternateRecordShareARequiredQuestionUnlessAllAreOptional)
{
    for (const auto& [firstOptional, secondOptional] :
         {std::pair{true, true}, {true, false}, {false, true}, {false, false}}) {
        CMergeTestDocument doc;
        CEntryLayout layout(nullptr, FALSE);
        CMergeEntryQuestions questions(layout);
        SMergeEvaluation eval;
        eval.pRegister = &doc.m_register;
        eval.nRecord = 1;
        eval.pQuestions = &questions;
        eval.flags = kEvalAlternateQuestion | kEvalPrepare;
        CPromptSource first, second;
        for (auto [source, optional] : {std::pair{&first, firstOptional}, {&second, secondOptional}}) {
            source->m_nAlternateRecord = 3;
            source->m_nFlags = kSourceUseAlternateRecord | (optional ? kSourceOptional : 0);
            int flagValue = kMergeFlagNotGiven;
            CString text;
            ASSERT_TRUE(source->Prepare(eval, flagValue, text));
        }
        // Both sources name alternate record 3, so the second Prepare has to find the field the
        // first one added; both then hold question id 0.
        ASSERT_EQ(1, layout.GetFieldCount());
        EXPECT_EQ(&doc.m_second, static_cast<CEntryRecordField*>(layout.GetField(0))->m_pRegister);
        EXPECT_EQ(0, first.m_nAlternateQuestionId);
        EXPECT_EQ(0, second.m_nAlternateQuestionId);
        // One required source makes the shared question required, whichever of the two is prepared
        // first, hence both mixed pairs.
        EXPECT_EQ(firstOptional && secondOptional, bool(layout.GetField(0)->HasFlag(kEntryOptional)));
    }
}
