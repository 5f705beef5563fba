#pragma once
// The command target as the GUI's classes see it: with the message-map entries of control
// notifications, WM_NOTIFY codes and window messages.

#include "platform/base/CmdTarget.h"
#include "platform/gui/MessageMap.h"
