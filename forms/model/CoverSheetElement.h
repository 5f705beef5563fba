#pragma once
// The cover sheet element ("d"): a text-area box whose nine areas come from its content settings,
// generated for its kind or the user's own, with the fields of their texts given a prefix so that the
// element can show a related record.

#include "forms/model/FormBox.h"
#include "forms/model/FormElementSet.h"

class CCoverSheetElement : public CTextAreaBox
{
    DECLARE_DYNAMIC(CCoverSheetElement)
public:
    CCoverSheetElement() { Reset(); }

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void Reset() override;
    // "b", the geometry text, the content settings' text and the field prefix.
    CString WriteText() const override;
    // Versions "b" (4 items) and "a" (3 items, no prefix).
    BOOL ReadText(LPCTSTR text) override;
    char GetKindLetter() const override { return 'd'; }
    // The content settings reset but for their kind, the box named "Details", no prefix.
    void ResetContent();
    void BuildAreas(CTextAreas& areas) const override { m_elementSet.BuildTextAreas(areas, m_fieldPrefix); }

    CFormElementSet m_elementSet;
    CString m_fieldPrefix;
};
