#pragma once
// The application's share of idle time: every open database document (the breeding database and
// both lookup databases alike) takes its step (autosave when due, a step of the index check).

#include "platform/base/Types.h"

// Calls every live registers document's idle step, in list order, each whatever the others answered;
// TRUE when any asks to be called again.
BOOL StepOpenDocuments(LONG idleCount);
// Whether the message is one of the mouse messages (client area 0x200 to 0x209, non-client area 0xA0
// to 0xA9) that leave the idle count running, so that moving the pointer does not restart the steps.
BOOL IsIdleCountKeepingMessage(UINT message);
