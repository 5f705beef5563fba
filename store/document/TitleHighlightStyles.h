#pragma once
// The title highlight styles of the open breeding database, for what draws and prints animals' names
// by the style named in their title highlight style field: the text value's output elements (through
// the schema's renderer, installed here) and the record lists' colours. An import's source database
// is never the one asked.

#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "text/ColourText.h"

class CNamedStringMap;

// The styles of the open breeding database; null when none is open or it keeps no styles.
const CNamedStringMap* GetOpenDatabaseTitleHighlightStyles();
// The colour of the named style of the open breeding database; 0xFF000000 for none.
COLORREF GetOpenDatabaseTitleHighlightColour(const CString& style);
// Makes the text value's title highlight elements render the open breeding database's styles.
void InstallTitleHighlightRenderer();
