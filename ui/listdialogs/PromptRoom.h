#pragma once
// A list dialog without a prompt: the empty prompt line above the list is given to the list.

class CWnd;

// Hides the prompt and moves the list's top up to the prompt's, keeping the list's bottom; the controls
// beside the list (those whose top is level with or below the list's top, above its bottom: OK and
// Cancel at its side) move up as far, so that they stay level with it.
void GivePromptRoomToList(CWnd* pPrompt, CWnd* pList);
