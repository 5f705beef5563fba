#pragma once
// CGdiObject: the base of the drawing objects. It owns its handle: destroying the object deletes the
// handle's data, though a device context that has it selected keeps drawing with its own copy.

#include "platform/base/Object.h"
#include "platform/gui/GdiTypes.h"

#include <memory>

class CGdiObject : public CObject
{
    DECLARE_DYNAMIC(CGdiObject)
public:
    CGdiObject() = default;
    ~CGdiObject() override;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ m_hObject = nullptr;

    operator HGDIOBJ() const { return m_hObject; }
    HGDIOBJ GetSafeHandle() const { return m_hObject; }

    // The object that owns the handle, or a wrapper of the right class kept until the handle is deleted
    // (stock objects keep theirs for good); null for null or stale handles.
    static CGdiObject* FromHandle(HGDIOBJ handle);

    BOOL Attach(HGDIOBJ handle);
    HGDIOBJ Detach();
    // Deletes the handle's data; stock objects are only let go.
    BOOL DeleteObject();

    // Copies the LOGPEN, LOGBRUSH, LOGFONT or BITMAP into `object` (at most `count` bytes); returns the
    // bytes copied, or the size needed when `object` is null.
    int GetObject(int count, LPVOID object) const;
    UINT GetObjectType() const;
    BOOL CreateStockObject(int index);
    BOOL UnrealizeObject() { return m_hObject != nullptr; }

protected:
    // Gives the object a new handle for `data`, deleting the one it had.
    BOOL AttachNewData(std::shared_ptr<struct CGdiData> data);
};

HGDIOBJ GetStockObject(int index);
BOOL DeleteObject(HGDIOBJ handle);
int GetObject(HGDIOBJ handle, int count, LPVOID object);
UINT GetObjectType(HGDIOBJ handle);
