#pragma once
// The program's help: a folder of HTML pages installed beside the program, one page "<topic>.html" per
// topic and "index.html" as its first page, opened in the user's browser. A help request names a
// dialog's context (131072 plus its resource id) or a topic; contexts that share a page map to it.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// Help requests: show the page of an id, or the help's first page.
inline constexpr UINT kHelpContext = 1;
inline constexpr UINT kHelpFinder = 11;
// A dialog's context is this plus its resource id.
inline constexpr UINT kHelpDialogContextBase = 131072;
// The topic of Help > Frequently Asked Questions.
inline constexpr UINT kFaqTopic = 176073;

// The topic an id shows: its row in the help topic table, else the id itself.
UINT MapHelpTopic(UINT id);

// The help folder in the program folder: the first that exists of "<base>-Help-<spelling>-Extended",
// "<base>-Help-<spelling>", then the same with the other spelling ("AmericanEnglish" or
// "BritishEnglish"); the last of them when none exists.
CString FindHelpFolder(LPCTSTR programFolder, LPCTSTR baseName, BOOL americanEnglish);

// The page to open for a request: the topic's page, or the first page for the finder request or a
// topic without a page of its own; empty for any other request.
CString HelpPagePath(LPCTSTR helpFolder, UINT id, UINT request);
