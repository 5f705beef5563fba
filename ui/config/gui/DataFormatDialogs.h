#pragma once
// The windows of the data formats: a format's properties (its definition, several lines for addresses
// and text pedigrees, one for phone numbers, refused until it reads) and the Configure dialog of a
// format list with its default format.

#include "platform/base/String.h"

class CDataFormatKind;
class CWnd;

// Runs the list's Configure dialog with `current` chosen; TRUE on OK, with the name chosen there in
// `selected`. On OK the format named as the default (addresses and phones only) becomes the one default.
BOOL ConfigureDataFormats(CDataFormatKind& list, LPARAM context, CWnd* pParent, LPCTSTR current,
                          CString& selected);

// Lets data formats open their properties window.
void InstallDataFormatEditor();
