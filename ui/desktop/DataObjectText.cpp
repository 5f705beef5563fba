/*
 * Moves text between CString and the byte blocks of OLE data transfer. For a copy, a caller fills
 * a source with CacheTextOnDataSource and then gives it up to PutDataSourceOnClipboard.
 */
#include "ui/desktop/DataObjectText.h"

#include "persist/GlobalMemory.h"
#include "ui/drawing/WindowUtilities.h"

#include <cstring>
#include <exception>
#include <memory>

BOOL GetTextFromDataObject(const COleDataObject* pDataObject, CString& text, UINT format)
{
    text.Empty();
    std::string bytes;
    if (!pDataObject || !pDataObject->GetData(format, bytes)) return FALSE;
    text = CString(bytes.c_str());
    return TRUE;
}

BOOL CacheTextOnDataSource(COleDataSource* pDataSource, LPCTSTR text, UINT format)
{
    if (!pDataSource || !text || !*text) return FALSE;
    // One byte more for the terminating zero, so "abc" takes 4.
    const size_t size = std::strlen(text) + 1;
    HGLOBAL block = GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, size);
    void* bytes = block ? GlobalLock(block) : nullptr;
    if (!bytes) {
        ErrorBeep();
        if (block) GlobalFree(block);
        return FALSE;
    }
    std::memcpy(bytes, text, size);
    // The source keeps its own copy of the bytes, so the block is freed here.
    pDataSource->CacheData(format, bytes, size);
    GlobalUnlock(block);
    GlobalFree(block);
    return TRUE;
}

BOOL PutDataSourceOnClipboard(COleDataSource* pDataSource)
{
    // Ownership is taken before anything can fail, so the caller must not use or delete the
    // pointer after the call, whatever the result.
    std::unique_ptr<COleDataSource> owned(pDataSource);
    if (!owned) return FALSE;
    try {
        owned->SetClipboard();
    } catch (const std::exception&) {
        return FALSE;
    }
    return TRUE;
}
