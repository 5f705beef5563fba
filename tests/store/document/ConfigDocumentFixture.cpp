/*
 * Both prompt hooks draw on one queue of answers and log to the current script object. The state
 * is global to this file, so one script can be active at a time.
 */
#include "tests/store/document/ConfigDocumentFixture.h"

#include "persist/UserPrompts.h"

namespace {

CScriptedQuestions* g_pScript = nullptr;
std::deque<int> g_answers;

int NextAnswer(LPCTSTR text, EAnswer defaultAnswer)
{
    g_pScript->m_questions.push_back(text);
    g_pScript->m_defaults.push_back(defaultAnswer);
    // Running out of answers declines, and the question is still recorded.
    if (g_answers.empty()) return kAnswerNo;
    const int answer = g_answers.front();
    g_answers.pop_front();
    return answer;
}

int AskYesNoCancel(LPCTSTR, LPCTSTR text, EAnswer defaultAnswer)
{
    return NextAnswer(text, defaultAnswer);
}

BOOL AskYesNo(LPCTSTR, LPCTSTR text, EAnswer defaultAnswer)
{
    return NextAnswer(text, defaultAnswer) == kAnswerYes;
}

} // namespace

CScriptedQuestions::CScriptedQuestions(std::deque<int> answers)
{
    g_pScript = this;
    g_answers = std::move(answers);
    SetAskYesNoHook(AskYesNo);
    SetAskYesNoCancelHook(AskYesNoCancel);
}

CScriptedQuestions::~CScriptedQuestions()
{
    // The hooks go first, since they write through the pointer cleared below.
    SetAskYesNoHook(nullptr);
    SetAskYesNoCancelHook(nullptr);
    g_pScript = nullptr;
}
