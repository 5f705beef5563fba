#pragma once
// What a generated form element (the pedigree cover sheet element and its kin) shows in its nine
// text areas: the kind of content and its style settings, from which the areas are generated, or
// the user's own areas instead.

#include "forms/model/TextAreas.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "values/StyleValue.h"

#include <functional>

class CFormElementSet
{
public:
    CFormElementSet() { Reset(); }
    virtual ~CFormElementSet() = default;
    CFormElementSet(const CFormElementSet&) = default;
    CFormElementSet& operator=(const CFormElementSet&) = default;

    // Own areas reset, not custom, style empty, kind 0.
    void Reset();
    void CopyFrom(const CFormElementSet& other) { *this = other; }
    // Custom taken as on or off; equal styles, kinds and own areas.
    BOOL IsEqual(const CFormElementSet& other) const;

    // Form "d": the kind's letter, the style text, the custom flag and the own areas' text.
    CString WriteText() const;
    // Forms "a", "b" and "d" of five items and "c" of eight, each with its own form of the style.
    // FALSE for anything else, with the object reset but for its kind, which it keeps.
    BOOL ReadText(LPCTSTR text);

    // The nine areas to show: the own areas when custom, else those generated from the kind and style;
    // then `fieldPrefix` put into every field of their texts.
    void BuildTextAreas(CTextAreas& out, LPCTSTR fieldPrefix) const;

    int m_custom = 0; // flag: the element shows its own areas
    CTextAreas m_ownAreas;
    CStyleValue m_style;
    int m_kind = 0; // a pedigree layout code, stored by its letter
};

// The generator of the nine areas of a kind and style. The pedigree charts install the cover sheet's;
// until then generated areas stay reset.
using CCoverSheetAreaGenerator = std::function<void(CTextAreas& out, int kind, const CStyleValue& style)>;
void SetCoverSheetAreaGenerator(CCoverSheetAreaGenerator generator);
