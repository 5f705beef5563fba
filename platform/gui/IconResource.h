#pragma once
// Icons from icon resources: an RT_GROUP_ICON directory names the RT_ICON images of each size, which
// Qt reads once they are put back together as an icon file.

#include "platform/base/Types.h"

#include <QCursor>
#include <QIcon>

// The icon of this group resource; a null icon when it is missing, when the directory claims more
// entries than it holds, or when one of its images is missing or shorter than the directory says.
QIcon LoadIconResource(HINSTANCE hModule, LPCTSTR lpszResourceName);

// The cursor of this group resource: its first image, with the hot spot the image keeps. FALSE when
// the group or its image is missing or cut short, or the image does not read.
BOOL LoadCursorResource(HINSTANCE hModule, LPCTSTR lpszResourceName, QCursor& cursor);
