#pragma once
// The logo box ("l") and the picture box ("p"): text-area boxes that store no picture themselves but
// fill their nine areas with marked-up text (the brace code p and the record's picture fields) that
// the form markup lays out and draws. Picture paths are kept as stored, backslashes included; they
// are made native only when a file is opened.

#include "forms/model/FormBox.h"

class CRegister;

// The logo shown by a logo box: the default logo of the preferences, a picture file, or a custom
// logo of nine text areas.
class CLogoSpec
{
public:
    enum ELogoMode
    {
        kDefaultLogo = 0,
        kOtherPicture = 1,
        kCustomLogo = 2,
    };

    CLogoSpec() { Reset(); }
    virtual ~CLogoSpec() = default;
    CLogoSpec(const CLogoSpec&) = default;
    CLogoSpec& operator=(const CLogoSpec&) = default;

    // The default logo, no picture, and a sample text in the centre of the custom areas.
    void Reset();
    void Assign(const CLogoSpec& other) { *this = other; }
    BOOL IsEqual(const CLogoSpec& other) const;

    // "a", the subject letter "i", the mode letter ("d", "o", "t"), the picture path and the custom
    // areas' text.
    CString WriteText() const;
    // Exactly five items beginning "a"; the mode letters and "a" for the default logo. FALSE for any
    // other text, with what was read until then kept.
    BOOL ReadText(LPCTSTR text);

    // The areas the box shows for the mode; the default logo is decided by the preferences of the
    // moment, so every default-logo box follows a change of them.
    void BuildAreaTexts(CTextAreas& areas) const;
    // The default logo while the preferences set none: the areas tell the breeder where to set it.
    BOOL IsDefaultLogoUnset() const;
    // The picture path from the first of the texts found in it (case counts) to its end, with a picture
    // extension turned into the program's own graphics file extension; nothing changes when no text
    // is found. Used when a form's pictures move to another folder.
    void RebasePicturePath(const CString* texts, int count);

    int m_logoMode = kDefaultLogo;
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
    // "a", the geometry text and the logo's text.
    CString WriteText() const override;
    BOOL ReadText(LPCTSTR text) override;
    char GetKindLetter() const override { return 'l'; }
    // The logo reset and the box named "Logo".
    void ResetContent();

    // The logo's area texts (the document-wide logo fields among them).
    void BuildAreas(CTextAreas& areas) const override { m_logoSpec.BuildAreaTexts(areas); }
    BOOL IsScreenReminder() const override { return m_logoSpec.IsDefaultLogoUnset(); }
    // The logo's picture path rebased (CLogoSpec::RebasePicturePath).
    void Notify(const CString* texts, int count) { m_logoSpec.RebasePicturePath(texts, count); }
    // The logo edited on the box's page; TRUE when it differs from the box's and was taken.
    BOOL ApplyLogoSpec(const CLogoSpec& edited);

    CLogoSpec m_logoSpec;
};

// Which of the record's four pictures a picture box shows, under an optional label.
class CBoxPictureSpec
{
public:
    CBoxPictureSpec() = default;
    virtual ~CBoxPictureSpec() = default;
    CBoxPictureSpec(const CBoxPictureSpec&) = default;
    CBoxPictureSpec& operator=(const CBoxPictureSpec&) = default;

    // Version "c": "c", the subject letter, the picture number and the label.
    CString WriteText() const;
    // Versions "a" (2 items, picture 1), "b" (3, the number) and "c" (4, the label); the subject is one
    // of the fourteen layout letters and the number 1 to 4. FALSE for anything else.
    BOOL ReadText(LPCTSTR text);
    // The centre area holds the label line, when there is a label, and the picture markup of the
    // record's picture field; every field is named after `prefix`.
    void BuildAreaTexts(CTextAreas& areas, LPCTSTR prefix) const;

    // The prefix an older text's subject code stands for: the father's for codes of groups 2 and 4.
    static CString SubjectPrefix(int subjectCode);

    int m_subjectCode = 0;   // of older texts only, folded into the box's field prefix once read
    int m_pictureNumber = 1; // 1 to 4: PictureFileName1 to PictureFileName4
    CString m_label;         // may hold angle fields
};

class CPictureBox : public CTextAreaBox
{
    DECLARE_DYNAMIC(CPictureBox)
public:
    CPictureBox() { Reset(); }

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void Reset() override;
    // Version "b": "b", the geometry text, the picture's text and the field prefix.
    CString WriteText() const override;
    // Versions "a" (no prefix) and "b"; an older subject code is folded into the prefix.
    BOOL ReadText(LPCTSTR text) override;
    char GetKindLetter() const override { return 'p'; }
    // The first picture, no label or prefix, the box named "Picture"; the subject stays.
    void ResetContent();

    // The label and the picture in the centre area.
    void BuildAreas(CTextAreas& areas) const override { m_pictureSpec.BuildAreaTexts(areas, m_fieldPrefix); }
    // The number and label edited on the box's page; TRUE when either differs and both were taken.
    BOOL ApplyPictureSettings(int pictureNumber, const CString& label);

    CBoxPictureSpec m_pictureSpec;
    CString m_fieldPrefix; // "Father", "Mother" ... for a related record's picture; empty for the record
};
