#include "persist/PromptAnswers.h"

#include "persist/SettingsGroups.h"

CNameValueMap PromptAnswers;

namespace {

// The buttons of the standard sets, first to last, by the set's number in the style's low bits:
// OK; OK, Cancel; Abort, Retry, Ignore; Yes, No, Cancel; Yes, No; Retry, Cancel.
int StandardDefaultAnswer(UINT style, UINT extendedButtons)
{
    static const int kSets[6][3] = {{1, 0, 0}, {1, 2, 0}, {3, 4, 5}, {6, 7, 2}, {6, 7, 0}, {4, 2, 0}};
    const UINT set = style & 0x0F;
    if (set >= 6) return 1;
    const UINT button = (style >> 8) & 0x0F;
    return button < 3 && kSets[set][button] ? kSets[set][button] : kSets[set][0];
}

DefaultPromptAnswerFunction g_defaultAnswer = StandardDefaultAnswer;

} // namespace

void SetDefaultPromptAnswerFunction(DefaultPromptAnswerFunction function)
{
    g_defaultAnswer = function ? function : StandardDefaultAnswer;
}

void GetPromptAnswer(const CNameValueMap& map, const RegisteredPrompt& prompt, BOOL* shown, int* answer)
{
    int state = 0;
    map.Lookup(prompt.m_strName, state);
    // Worked out in 64 bits: the state comes from the settings file and may be any number.
    const long long value = state;
    if (shown) *shown = value >= 0;
    if (answer)
        *answer = value == 0 ? g_defaultAnswer(prompt.m_nStyle, prompt.m_nExtendedButtons)
                             : int(value > 0 ? value - 1 : -value - 1);
}

int SetPromptAnswer(CNameValueMap& map, const RegisteredPrompt& prompt, BOOL shown, int answer)
{
    BOOL wasShown;
    int previous;
    GetPromptAnswer(map, prompt, &wasShown, &previous);
    const int stored = int(shown ? DWORD(answer) + 1 : DWORD(0) - (DWORD(answer) + 1));
    map[prompt.m_strName] = stored;
    if (&map == &PromptAnswers && (!wasShown != !shown || previous != answer)) SettingsChanged = TRUE;
    return stored;
}

BOOL IsPromptSwitchedOff(LPCTSTR name)
{
    RegisteredPrompt prompt;
    prompt.m_strName = name ? name : "";
    BOOL shown = TRUE;
    GetPromptAnswer(PromptAnswers, prompt, &shown, nullptr);
    return !shown;
}

void MovePromptAnswer(LPCTSTR formerName, LPCTSTR name)
{
    int former = 0;
    if (!formerName || !name || !PromptAnswers.Lookup(formerName, former)) return;
    PromptAnswers.RemoveKey(formerName);
    int own = 0;
    if (former != 0 && !PromptAnswers.Lookup(name, own)) PromptAnswers[name] = former;
    SettingsChanged = TRUE;
}

int ExchangeSettingsMessageBoxes(CObject* context, int direction)
{
    ExchangeMapSetting(nullptr, direction, "MessageBoxes", "Settings", nullptr, PromptAnswers, nullptr);
    return 0;
}
