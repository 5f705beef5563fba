#pragma once
// Pictures named in laid-out text, loaded through the process-wide picture cache: their natural size
// when the text is measured, and the picture itself when it is drawn.

#include "platform/base/String.h"

class CPictureObject;
class CSharedGdiCache;

// The named picture held by the handle, loaded when not cached; null for a name that does not load.
// A name marked as coming from a record loads only by the rule for names from records.
const CPictureObject* LoadInlinePicture(CSharedGdiCache& handle, const CString& name);
