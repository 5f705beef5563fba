#include "platform/gui/GdiObject.h"

#include "platform/gui/Bitmap.h"
#include "platform/gui/Brush.h"
#include "platform/gui/DibSection.h"
#include "platform/gui/DibSectionData.h"
#include "platform/gui/Font.h"
#include "platform/gui/GdiData.h"
#include "platform/gui/Palette.h"
#include "platform/gui/Pen.h"
#include "platform/gui/Rgn.h"

#include <cstring>
#include <unordered_map>

IMPLEMENT_DYNAMIC(CGdiObject, CObject)

namespace {

// The tables live until the process ends (never destroyed), so that static drawing objects of the
// program may be destroyed in any order at exit.

// The C++ object that owns each handle, for FromHandle.
std::unordered_map<HGDIOBJ, CGdiObject*>& Owners()
{
    static auto* owners = new std::unordered_map<HGDIOBJ, CGdiObject*>;
    return *owners;
}

// Wrappers made by FromHandle for handles no object owns; they never delete their handle and go when it
// is deleted.
std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject>>& Wrappers()
{
    static auto* wrappers = new std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject>>;
    return *wrappers;
}

std::unique_ptr<CGdiObject> MakeWrapper(UINT type)
{
    switch (type) {
    case OBJ_PEN:
        return std::make_unique<CPen>();
    case OBJ_BRUSH:
        return std::make_unique<CBrush>();
    case OBJ_FONT:
        return std::make_unique<CFont>();
    case OBJ_BITMAP:
        return std::make_unique<CBitmap>();
    case OBJ_REGION:
        return std::make_unique<CRgn>();
    case OBJ_PAL:
        return std::make_unique<CPalette>();
    default:
        return nullptr;
    }
}

void DropWrapper(HGDIOBJ handle)
{
    auto& wrappers = Wrappers();
    const auto it = wrappers.find(handle);
    if (it == wrappers.end()) return;
    // The wrapper may be the very object whose DeleteObject got here: it is kept until the next one goes.
    static auto* retired = new std::unique_ptr<CGdiObject>;
    it->second->m_hObject = nullptr;
    *retired = std::move(it->second);
    wrappers.erase(it);
}

template <class T> int CopyOut(const T& value, int count, LPVOID object)
{
    if (!object) return int(sizeof(T));
    const int n = std::min(count, int(sizeof(T)));
    if (n <= 0) return 0;
    std::memcpy(object, &value, size_t(n));
    return n;
}

} // namespace

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ handle)
{
    const CGdiDataPtr data = FindGdiData(handle);
    if (!data) return nullptr;
    if (const auto it = Owners().find(handle); it != Owners().end()) return it->second;
    auto& wrappers = Wrappers();
    if (const auto it = wrappers.find(handle); it != wrappers.end()) return it->second.get();
    std::unique_ptr<CGdiObject> wrapper = MakeWrapper(data->m_nType);
    if (!wrapper) return nullptr;
    wrapper->m_hObject = handle;
    CGdiObject* result = wrapper.get();
    wrappers.emplace(handle, std::move(wrapper));
    return result;
}

BOOL CGdiObject::Attach(HGDIOBJ handle)
{
    if (!handle) return FALSE;
    DeleteObject();
    m_hObject = handle;
    Owners()[handle] = this;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    const HGDIOBJ handle = m_hObject;
    if (handle) {
        const auto it = Owners().find(handle);
        if (it != Owners().end() && it->second == this) Owners().erase(it);
    }
    m_hObject = nullptr;
    return handle;
}

BOOL CGdiObject::DeleteObject()
{
    const HGDIOBJ handle = Detach();
    return handle ? ::DeleteObject(handle) : FALSE;
}

BOOL CGdiObject::AttachNewData(std::shared_ptr<CGdiData> data)
{
    const HGDIOBJ handle = RegisterGdiData(std::move(data));
    return handle ? Attach(handle) : FALSE;
}

int CGdiObject::GetObject(int count, LPVOID object) const
{
    return ::GetObject(m_hObject, count, object);
}

UINT CGdiObject::GetObjectType() const
{
    return ::GetObjectType(m_hObject);
}

BOOL CGdiObject::CreateStockObject(int index)
{
    const HGDIOBJ handle = ::GetStockObject(index);
    return handle ? Attach(handle) : FALSE;
}

HGDIOBJ GetStockObject(int index)
{
    return index >= 0 ? StockObjectHandle(index) : nullptr;
}

BOOL DeleteObject(HGDIOBJ handle)
{
    const CGdiDataPtr data = FindGdiData(handle);
    if (!data) return FALSE;
    if (data->m_bStock) return TRUE;
    // A device context that still has the object selected keeps drawing with its own reference to the
    // data; only the handle goes.
    if (const auto it = Owners().find(handle); it != Owners().end())
        it->second->m_hObject = nullptr, Owners().erase(it);
    DropWrapper(handle);
    UnregisterGdiData(handle);
    return TRUE;
}

namespace {

// A DIB section answers a BITMAP with its padded rows and pixels, or the whole DIBSECTION when asked for
// that much.
int GetDibSectionObject(const CGdiData& data, int count, LPVOID object)
{
    const CDibSectionData& dib = *data.m_pDib;
    DIBSECTION section{};
    section.dsBm = BITMAP{
        0, dib.Width(), dib.Height(), LONG(dib.m_nStride), 1, dib.m_header.biBitCount, dib.m_pBits.get()};
    section.dsBmih = dib.m_header;
    std::copy(dib.m_masks, dib.m_masks + 3, section.dsBitfields);
    if (object && count >= int(sizeof section)) return CopyOut(section, count, object);
    return CopyOut(section.dsBm, count, object);
}

} // namespace

int GetObject(HGDIOBJ handle, int count, LPVOID object)
{
    const CGdiDataPtr data = FindGdiData(handle);
    if (!data) return 0;
    switch (data->m_nType) {
    case OBJ_PEN:
        return CopyOut(data->m_pen, count, object);
    case OBJ_BRUSH:
        return CopyOut(data->m_brush, count, object);
    case OBJ_FONT:
        return CopyOut(data->m_font, count, object);
    case OBJ_BITMAP: {
        if (data->m_pDib) return GetDibSectionObject(*data, count, object);
        const LONG width = data->m_image.width();
        const BITMAP bitmap{0,
                            width,
                            data->m_image.height(),
                            LONG((width * data->m_nBitsPixel + 15) / 16 * 2),
                            1,
                            data->m_nBitsPixel,
                            nullptr};
        return CopyOut(bitmap, count, object);
    }
    case OBJ_PAL: {
        const WORD entries = WORD(data->m_palette.size());
        return CopyOut(entries, count, object);
    }
    default:
        return 0;
    }
}

UINT GetObjectType(HGDIOBJ handle)
{
    const CGdiDataPtr data = FindGdiData(handle);
    return data ? data->m_nType : 0;
}
