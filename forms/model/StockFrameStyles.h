#pragma once
// The sixty named frame styles the frame editor offers as standard styles. The table is built on
// first use and never changes; the editor recognises a stored frame as a row by comparing every
// field, so stored frames depend on these values.

#include "forms/model/FrameStyle.h"
#include "platform/base/String.h"

int GetStockFrameStyleCount();
// Rows 0 to GetStockFrameStyleCount() - 1; any other index gives row 0.
const CFrameStyle& GetStockFrameStyle(int index);
const CString& GetStockFrameStyleName(int index);
// The first row whose name equals the text without regard to case, or nullptr.
const CFrameStyle* FindStockFrameStyle(LPCTSTR name);
