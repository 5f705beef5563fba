#pragma once
// Whether the file a picture field names holds a picture, for the pages that take one: a name that
// the user may keep must show as a picture somewhere, not only as an empty preview.

#include "platform/base/String.h"

class CDataExchange;

// Whether the file (a relative name is looked for in the picture folders) is a regular file within
// the picture caps holding a picture that the preview shows (one of Qt's image formats) or that the
// picture object loads (metafiles and sealed pictures among them).
BOOL IsPictureFile(const CString& name);

// The rule for picture names that come from records rather than from the designer: only a relative
// name without ".." steps, found in one of the picture folders, naming a regular file that holds a
// picture, is taken. The full path found, or empty when the name does not pass.
CString FindRecordPictureFile(const CString& name);

// On saving, fails the exchange with "<label> '<name>' is not a picture." (the label "file" when
// empty, as the path's own messages have it) when the name, trimmed, names a regular file that holds
// no picture. An empty name, or one that names nothing, passes: the
// path's own checks ask about those.
void DdxPictureContent(CDataExchange* pDX, const CString& name, LPCTSTR label);
