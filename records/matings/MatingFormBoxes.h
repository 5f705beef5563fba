#pragma once
// The boxes the ready-made mating forms (certificates and litter pedigrees) are built of: framed text
// boxes, a parent's picture, the details element and the pedigree tree of one or both parents.

#include "platform/base/String.h"

#include <memory>

class CContentsBox;
class CCoverSheetElement;
class CPedigreeTreeElement;
class CPictureBox;
class CTextBox;

// The sire's owner's name, address and numbers, as the certificates and litter pedigrees head them.
extern const LPCTSTR kSireOwnerBlock;

// A contents box of the text style, its text's terms substituted, left-justified at the position (a
// compass code); framed thinly unless told otherwise.
std::unique_ptr<CContentsBox> MakeContentsBox(LPCTSTR name, LPCTSTR style, LPCTSTR text, int position,
                                              bool framed = true);
// A thinly framed text box of empty areas.
std::unique_ptr<CTextBox> MakeBlankBox(LPCTSTR name);
// The first picture of the parent reached through the link prefix ("Father", "Mother"), captioned with
// its short titled name.
std::unique_ptr<CPictureBox> MakeParentPicture(LPCTSTR name, LPCTSTR parentPrefix);
// The details element of the layout code.
std::unique_ptr<CCoverSheetElement> MakeDetailsBox(int kind, bool framed);
// A three-generation tree in the default column style: the first half of every generation the
// ancestors of `firstHalf`, the second half those of `secondHalf`; with `throughPaths` both also lead
// the paths of their halves (the tree of one parent shown across the whole chart).
std::unique_ptr<CPedigreeTreeElement> MakeParentsTree(LPCTSTR firstHalf, LPCTSTR secondHalf,
                                                      bool throughPaths);
