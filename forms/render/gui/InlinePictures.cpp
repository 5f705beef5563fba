#include "forms/render/gui/InlinePictures.h"

#include "pictures/DibFade.h"
#include "pictures/SharedPictureCache.h"

const CPictureObject* LoadInlinePicture(CSharedGdiCache& handle, const CString& name)
{
    // One loading for measuring and drawing alike: 300 dots per inch, unscaled, every colour kept,
    // unfaded, opaque.
    if (!handle.LookupOrAdd(name, 300, 300, 1.0, 0, 0, 0, kNoInkColourAlpha, 1.0, 0)) return nullptr;
    return handle.GetEntryObject();
}
