#pragma once
// The remembered answers of the suppressible message prompts, kept in the settings group of the
// message boxes (section "MessageBoxes", entry "Settings", one name-to-number map).

#include "persist/NameValueMap.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

// A registered suppressible prompt as its remembered answer is read and written.
struct RegisteredPrompt
{
    CString m_strName;           // its key in PromptAnswers
    UINT m_nStyle = 0;           // the message-box style word: button set, default button, icon
    UINT m_nExtendedButtons = 0; // the extended button-set word of the program's own buttons, or 0
};

// Prompt name to state: 0 or no entry, shown with the default answer of its buttons; v > 0, shown,
// the answer last given being v - 1; v < 0, not shown, the answer -v - 1 assumed. Answers are
// button ids. Filled by the first load of the settings.
extern CNameValueMap PromptAnswers;

// Reads the prompt's state from the map; either output may be null.
void GetPromptAnswer(const CNameValueMap& map, const RegisteredPrompt& prompt, BOOL* shown, int* answer);
// Stores answer + 1 when shown, else -(answer + 1), and returns it. Changing the state of a prompt
// in PromptAnswers (not in a copy being edited) marks the settings changed.
int SetPromptAnswer(CNameValueMap& map, const RegisteredPrompt& prompt, BOOL shown, int answer);
// TRUE once the user has switched the prompt off in PromptAnswers, whatever answer it remembers.
BOOL IsPromptSwitchedOff(LPCTSTR name);
// For a question asked under a new name: the state remembered in PromptAnswers under the name it was
// once asked under is kept under `name`, unless `name` has a state of its own (which the user chose
// where the program now asks), and the former name goes. Marks the settings changed when anything
// moved or went, so that the move is saved.
void MovePromptAnswer(LPCTSTR formerName, LPCTSTR name);

// The settings group of the answers; the context is ignored and the result is 0.
int ExchangeSettingsMessageBoxes(CObject* context, int direction);

// The answer a prompt's buttons make the default. Built in: the standard button sets with the
// default-button bits of the style; the dialog layer, which knows the extended button sets,
// installs its own (null puts the built-in one back).
typedef int (*DefaultPromptAnswerFunction)(UINT style, UINT extendedButtons);
void SetDefaultPromptAnswerFunction(DefaultPromptAnswerFunction function);
