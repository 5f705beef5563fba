#pragma once
// The angle-bracket field placeholder of form markup and record name templates: "<Name>".

#include "platform/base/String.h"

CString MakeAngleField(LPCTSTR name);
