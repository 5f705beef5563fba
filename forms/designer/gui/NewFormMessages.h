#pragma once
// The advice a form gives once, the first time it is shown: its own message (a label or envelope form's
// hint) and, for a form with fields asked for at print time, what its placeholders mean. Each is queued
// to show after the display is done, under a prompt name the user may turn it off by. The shell owns the
// queue, so it installs it here at start-up; until then nothing is queued.

#include "platform/base/Types.h"

class CDocForm;

using NamedPromptQueue = void (*)(LPCTSTR promptName, LPCTSTR text);
// Returns the previous queue; null stops queueing.
NamedPromptQueue SetNamedPromptQueue(NamedPromptQueue queue);
// Queues a message, when a queue is installed.
void QueueNamedPrompt(LPCTSTR promptName, LPCTSTR text);

inline constexpr char kPlaceholderPromptName[] = "MergeFormPlaceholderMessage";

// Queues the form's own message (terms substituted) under its prompt name, then the placeholder
// message when a box of the form has placeholder fields.
void QueueNewFormMessages(const CDocForm& form);
