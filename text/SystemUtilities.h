#pragma once
// Small system utilities: the form of a path handed to an external program, a derived file name,
// the text limit of multi-line edits, and an n-th root.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// The path in the form to hand to another program. Programs are started here with an argument
// list, never through a command line, so any path passes as it is: the path itself when something
// exists there, else the empty text.
CString ShortPathName(LPCTSTR path);

// The file name with the extension after its LAST full stop replaced ("cavies.2024.vdb" with "txt"
// gives "cavies.2024.txt"); the empty text when the name has no extension. A full stop in a folder
// name is not an extension.
CString ReplaceExtension(LPCTSTR fileName, LPCTSTR extension);

// The longest text a multi-line edit takes: 4,194,304 characters.
int MaxEditTextLength();

// The n-th root of x: e to the power of ln x / n. x positive, n not 0.
double NthRoot(int n, double x);
