#pragma once
// The markup of one picture in an HTML pedigree: an img element whose source is the animal's picture
// field, or a blank cell when the field is empty. The field's value reaches the attribute through the
// HTML form's expansion, which escapes it.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// `relationPrefix` names the animal ("" itself, "Father", "MotherFather"...). With `useFileName` the
// source is `sourcePrefix` followed by the picture's file name (a published page's picture folder),
// otherwise the picture's full path. A width or height of 0 or less writes no such attribute;
// `trailing` follows the img element.
CString BuildHtmlPictureMarkup(LPCTSTR relationPrefix, LPCTSTR fieldName, BOOL useFileName,
                               LPCTSTR sourcePrefix, int width, int height, LPCTSTR trailing);
