#pragma once
// The elements a document form wizard composes its layouts from, each described by one line of text:
// the box name, the name shown in layout names, a frame flag, width and height weights, an element
// code and the code's parameters, separated by ";". The writers make such descriptors (terms
// substituted); CreateElementBox makes the form box one describes.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <memory>

class CFormBox;

CString BuildLogoElement(LPCTSTR boxName, LPCTSTR displayName, BOOL framed, int widthWeight,
                         int heightWeight);
// Positioning 0 to 8 as the contents box has it; an empty style or text is written as an empty field.
CString BuildTextElement(LPCTSTR boxName, LPCTSTR displayName, BOOL framed, int widthWeight, int heightWeight,
                         LPCTSTR styleName, int positioning, LPCTSTR text);
CString BuildMultipartTextElement(LPCTSTR boxName, LPCTSTR displayName, BOOL framed, int widthWeight,
                                  int heightWeight, LPCTSTR styleName);
// The details set by its number, written as its layout code letter; `link` names the record link.
CString BuildDetailsElement(LPCTSTR boxName, LPCTSTR displayName, BOOL framed, int widthWeight,
                            int heightWeight, int detailsSet, LPCTSTR link);
CString BuildPictureElement(LPCTSTR boxName, LPCTSTR displayName, BOOL framed, int widthWeight,
                            int heightWeight, LPCTSTR link, int pictureNumber);
CString BuildAncestorsElement(LPCTSTR boxName, LPCTSTR displayName, BOOL framed, int widthWeight,
                              int heightWeight, int generations, LPCTSTR link1, LPCTSTR link2, LPCTSTR link3,
                              LPCTSTR link4);
CString BuildCircularAncestorsElement(LPCTSTR boxName, LPCTSTR displayName, BOOL framed, int widthWeight,
                                      int heightWeight, int generations, LPCTSTR link1, LPCTSTR link2,
                                      LPCTSTR link3, LPCTSTR link4);

// The box a descriptor makes, its width and height fixed amounts equal to its weights (which the
// wizard reads back), framed by lines of `frameLineSize` inches when the element is framed; the
// display name is field 2, or the box's name when that is empty. None for an unknown element code.
std::unique_ptr<CFormBox> CreateElementBox(LPCTSTR descriptor, double frameLineSize, CString& displayName);
