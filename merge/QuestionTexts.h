#pragma once
// What every asking kind does alike when it puts its question: whether the run asks at all, and the
// question's texts expanded for the record being output.

#include "merge/MergeDataSource.h"

struct SQuestionTexts
{
    CString prompt;
    CString popupHelp;
    CString group;
};

// A question list is given and the run acts on the kinds' own questions.
inline BOOL AsksOwnQuestion(const SMergeEvaluation& eval)
{
    return eval.pQuestions && (eval.flags & kEvalOwnQuestion);
}

inline SQuestionTexts ExpandQuestionTexts(const CMergeDataSource& source, const SMergeEvaluation& eval)
{
    return {CMergeDataSource::ExpandForRecord(source.m_strPrompt, eval.pRegister, eval.nRecord),
            CMergeDataSource::ExpandForRecord(source.m_strPopupHelp, eval.pRegister, eval.nRecord),
            CMergeDataSource::ExpandForRecord(source.m_strGroupText, eval.pRegister, eval.nRecord)};
}
