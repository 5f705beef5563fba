#include "forms/render/gui/InlinePictures.h"

#include "forms/render/InlineItems.h"
#include "pictures/DibFade.h"
#include "ui/pictures/gui/PictureFileCheck.h"
#include "pictures/SharedPictureCache.h"

const CPictureObject* LoadInlinePicture(CSharedGdiCache& handle, const CString& name)
{
    CString path = name;
    if (TakeRecordPictureMark(path)) {
        path.Trim();
        path = FindRecordPictureFile(path);
        if (path.IsEmpty()) return nullptr;
    }
    // One loading for measuring and drawing alike: 300 dots per inch, unscaled, every colour kept,
    // unfaded, opaque.
    if (!handle.LookupOrAdd(path, 300, 300, 1.0, 0, 0, 0, kNoInkColourAlpha, 1.0, 0)) return nullptr;
    return handle.GetEntryObject();
}
