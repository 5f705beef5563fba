#pragma once
// The map from a name to a number that settings keep as one text: the remembered answers of the
// message prompts, the column extents of the list windows.

#include "platform/base/Map.h"
#include "platform/base/String.h"

class CNameValueMap : public CMapEx<CString, LPCTSTR, int, int>
{
};
