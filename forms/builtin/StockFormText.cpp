/*
 * Finds a form's text as a raw resource and copies it out; a failed step yields an empty string.
 */
#include "forms/builtin/StockFormText.h"

#include "platform/base/Resource.h"

#include <string>

CString LoadStockFormText(LPCTSTR folder, int number)
{
    CString name;
    name.Format("STOCKFORM_%s_%02d", folder, number);
    const HINSTANCE module = AfxGetResourceHandle();
    const HRSRC resource = FindResource(module, name, RT_RCDATA);
    const HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const char* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    // Raw resource data need not end in a zero, so the length comes from SizeofResource.
    return bytes ? CString(std::string(bytes, SizeofResource(module, resource))) : CString();
}
