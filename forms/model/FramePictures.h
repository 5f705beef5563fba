#pragma once
// The picture files that lines and corners of frames take their picture elements from: the folders
// "BorderStyles" (lines) and "CornerStyles" (corners) of the program's installed data folder. An
// element E serves an edge or corner through the file named E plus the compass suffix ("_n", "_nw",
// ...) when there is one, else the file named E; a file's name before its first full stop counts.
// The folders are read afresh on every call.

#include "platform/base/Array.h"
#include "platform/base/String.h"

// The full path of the picture of a line element for the edge of that compass code (1 top, 2 bottom,
// 3 right, 4 left), or the empty text.
CString FindBorderPictureFile(LPCTSTR element, int edgeCode);
// Likewise for a corner (5 north-east, 6 north-west, 7 south-east, 8 south-west).
CString FindCornerPictureFile(LPCTSTR element, int cornerCode);
// The element choices: the pictures' names without their compass suffixes, then the shape names,
// sorted (case-sensitive) and each once. A missing folder gives only the shape names.
void ListBorderPictureNames(CStringArray& list);
void ListCornerPictureNames(CStringArray& list);
