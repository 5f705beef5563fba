#pragma once
// Prompts: messages the user may switch off. Each is registered once at start-up under its name with a
// description and the buttons of its box; its remembered answer lives in the prompt-answer store
// (persist/PromptAnswers.h), which Configure Message Prompts edits.

#include "persist/PromptAnswers.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <memory>
#include <vector>

class CMessagePrompt
{
public:
    // Compared case-sensitively.
    CString m_strName;
    // A sentence describing the prompt, "\n", then its short title; terms already substituted.
    CString m_strDescription;
    UINT m_nType = 0;
    UINT m_nExtFlags = 0;
    // For a warning whose work goes on once the user has switched it off (its callers then go on
    // without asking, whatever it remembers): the answer that stands for going on, IDYES, which the box
    // remembers and Configure Message Prompts shows; 0 for a prompt whose remembered answer counts.
    int m_nGoOnAnswer = 0;

    // The prompt as the answer store knows it.
    RegisteredPrompt AsRegistered() const;
    // The short title (the second line), or the whole description when it has no second line.
    CString GetListText() const;
    // The first line of the description.
    CString GetSentence() const;
};

// Registers a prompt (in order; no duplicate check). The description's term placeholders ("~Breed~")
// are substituted now.
void RegisterMessagePrompt(LPCTSTR lpszName, LPCTSTR lpszDescription, UINT nType, UINT nExtFlags = 0);
// The prompts in registration order.
const std::vector<std::unique_ptr<CMessagePrompt>>& GetMessagePrompts();
// The registered prompt of this name, or null.
const CMessagePrompt* FindMessagePrompt(LPCTSTR lpszName);
BOOL HasMessagePrompts();
// Tests: exchanges the registered prompts with `prompts`, so that a case can run with none and put
// the program's back after.
void SwapMessagePromptsForTests(std::vector<std::unique_ptr<CMessagePrompt>>& prompts);

// TRUE when the prompt is to be shown (no answer stored, or one that still shows it); FALSE when the
// user switched it off. pnAnswer gets 0 when it is shown, else the remembered answer.
BOOL ShouldShowMessagePrompt(LPCTSTR lpszName, int* pnAnswer = nullptr);

// The prompts of the program, registered by the application's start-up in this order: the thirty of
// its initialisation and Find+Replace's warning about spaces, then the exit prompt about saving the
// settings.
void RegisterProgramPrompts();
void RegisterSaveSettingsPrompt();
