#pragma once
// The logo box ("l") and the picture box ("p"): text-area boxes that fill their areas with a logo or a
// picture of the record. Their own items are kept as read (`CKeptBoxText`) until their readers come;
// their contents hold the values of a new box.

#include "forms/model/FormBox.h"

class CLogoSpec
{
public:
    CLogoSpec() { Reset(); }
    virtual ~CLogoSpec() = default;

    // The default logo, no picture, and a sample text in the centre of the custom areas.
    void Reset();
    BOOL IsEqual(const CLogoSpec& other) const;

    int m_logoMode = 0; // 0 the default logo, 1 a picture file, 2 the custom areas
    CTextAreas m_customAreas;
    CString m_picturePath;
};

class CLogoBox : public CTextAreaBox
{
    DECLARE_DYNAMIC(CLogoBox)
public:
    CLogoBox() { Reset(); }

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void Reset() override;
    CString WriteText() const override;
    BOOL ReadText(LPCTSTR text) override;
    char GetKindLetter() const override { return 'l'; }
    // The picture choice reset and the box named "Logo".
    void ResetContent();

    CLogoSpec m_logoSpec;

private:
    CKeptBoxText m_kept{"a"};
};

// Which picture of which record a picture box shows.
struct CBoxPictureSpec
{
    int m_subjectCode = 0;
    int m_pictureNumber = 1;
    CString m_label;
};

class CPictureBox : public CTextAreaBox
{
    DECLARE_DYNAMIC(CPictureBox)
public:
    CPictureBox() { Reset(); }

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void Reset() override;
    CString WriteText() const override;
    BOOL ReadText(LPCTSTR text) override;
    char GetKindLetter() const override { return 'p'; }
    // The first picture, no label or prefix, the box named "Picture"; the subject stays.
    void ResetContent();

    CBoxPictureSpec m_pictureSpec;
    CString m_fieldPrefix;

private:
    CKeptBoxText m_kept{"b"};
};
