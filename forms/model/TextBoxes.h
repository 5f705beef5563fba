#pragma once
// The two boxes whose contents are texts the user writes: the custom text box ("t"), nine areas of
// text, and the contents box ("s"), one marked-up text in one area.

#include "forms/model/FormBox.h"

// The contents of a custom text box.
class CCustomTextAreas
{
public:
    virtual ~CCustomTextAreas() = default;

    CTextAreas m_areas;
};

class CTextBox : public CTextAreaBox
{
    DECLARE_DYNAMIC(CTextBox)
public:
    CTextBox() { Reset(); }

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void Reset() override;
    // "a", the geometry text and the areas' text.
    CString WriteText() const override;
    BOOL ReadText(LPCTSTR text) override;
    char GetKindLetter() const override { return 't'; }
    void BuildAreas(CTextAreas& areas) const override { areas.CopyFrom(m_contents.m_areas); }

    CCustomTextAreas m_contents;
};

class CContentsBox : public CTextAreaBox
{
    DECLARE_DYNAMIC(CContentsBox)
public:
    // Named as given; no name or an empty one leaves the name empty.
    explicit CContentsBox(LPCTSTR name = nullptr);

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void Reset() override;
    // "a", the geometry text and the format's text.
    CString WriteText() const override;
    BOOL ReadText(LPCTSTR text) override;
    char GetKindLetter() const override { return 's'; }
    // The format's text alone, in its area with its style and justification.
    void BuildAreas(CTextAreas& areas) const override;
    // Blank lines tidied and sideways text as the format says.
    int GetAreaLayoutFlags() const override;

    void SetTextFormat(const CBoxTextFormat& format) { m_format.CopyFrom(format); }

    CBoxTextFormat m_format;
};
