#pragma once
// Text in transfer: read from a data object (a drop or the clipboard), offered on a data source for a
// drag or the clipboard, and a filled data source put on the clipboard.

#include "platform/base/String.h"
#include "platform/gui/OleData.h"

// Empties the text; TRUE with the format's characters up to their first zero when the object offers
// the format, else FALSE.
BOOL GetTextFromDataObject(const COleDataObject* pDataObject, CString& text, UINT format = CF_TEXT);
// Offers the text and its terminating zero in the format; FALSE (with a beep when memory fails) for
// a null or empty text.
BOOL CacheTextOnDataSource(COleDataSource* pDataSource, LPCTSTR text, UINT format = CF_TEXT);
// Puts the source's data on the clipboard and takes the source over (it is deleted on every path);
// FALSE when the clipboard refused it.
BOOL PutDataSourceOnClipboard(COleDataSource* pDataSource);
