#pragma once
// The one message shown when a file fails to load or save: "Error loading <name>. " (or saving)
// followed by what went wrong, in the program's message box with the exclamation icon.

#include "platform/base/Exception.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

// Shows nothing without an exception, for a CUserException (the user has been told already) and
// for a file-format exception without a message text. A file-format exception gives its own text;
// an archive exception at the end of the file, or with a bad index, class or schema, "Unexpected
// file format."; a file exception the text of its cause (missing file, access denied, disk full)
// or else its own message; anything else the default message id's text. The id shown is the help
// context. Never raises.
void ReportLoadSaveError(LPCTSTR fileName, const CException* exception, BOOL saving, UINT defaultMessageId);
