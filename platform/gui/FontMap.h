#pragma once
// Windows face names, as resources and forms give them, mapped to faces installed here with the same
// metrics, so that texts measure and lay out as they were designed.

#include "platform/base/Types.h"

#include <QFont>
#include <QString>

// The installed family that stands in for `face` (compared without regard to case); an unknown face
// is returned as it is, and an empty or null one becomes the sans-serif stand-in.
QString MapFaceName(LPCTSTR face);

// A font for widgets and painting in pixels. heightPixels < 0 is the character height (em size),
// > 0 the cell height (ascent plus descent: the largest font whose lines fit it), 0 a default size.
// weight is FW_* (0 = normal).
QFont MakeQFont(LPCTSTR face, int heightPixels, int weight, bool italic, bool underline);
