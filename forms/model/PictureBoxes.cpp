/*
 * Copies, compares and resets the logo and picture boxes and passes their stored text through
 * m_kept. Reading lets m_kept fill the geometry, and writing has it produce the text from the
 * current geometry. The logo and picture members get their values from ResetContent during a read,
 * not from the text.
 */
#include "forms/model/PictureBoxes.h"

IMPLEMENT_DYNAMIC(CLogoBox, CTextAreaBox)
IMPLEMENT_DYNAMIC(CPictureBox, CTextAreaBox)

void CLogoSpec::Reset()
{
    m_customAreas.Reset();
    m_customAreas.SetArea(0, "Logo", "Sample custom logo");
    m_picturePath.Empty();
    m_logoMode = 0;
}

BOOL CLogoSpec::IsEqual(const CLogoSpec& other) const
{
    return m_customAreas.IsEqual(other.m_customAreas) && m_picturePath == other.m_picturePath &&
           m_logoMode == other.m_logoMode;
}

CConfigObject* CLogoBox::Clone() const
{
    return new CLogoBox(*this);
}

BOOL CLogoBox::IsEqual(const CConfigObject* other) const
{
    const auto* box = dynamic_cast<const CLogoBox*>(other);
    // The kept text takes part, so boxes with equal geometry and logo can still differ.
    return box && IsEqualBase(*box) && m_logoSpec.IsEqual(box->m_logoSpec) && m_kept.IsEqual(box->m_kept);
}

void CLogoBox::Reset()
{
    CTextAreaBox::Reset();
    m_kept.Reset();
    // Comes last, so that the box name it sets stands over the base reset.
    ResetContent();
}

void CLogoBox::ResetContent()
{
    m_logoSpec.Reset();
    m_geometry.m_name = "Logo";
}

CString CLogoBox::WriteText() const
{
    return m_kept.Write(m_geometry);
}

BOOL CLogoBox::ReadText(LPCTSTR text)
{
    // Resetting first keeps nothing of an earlier text when the new one is refused.
    Reset();
    return m_kept.Read(text, m_geometry);
}

CConfigObject* CPictureBox::Clone() const
{
    return new CPictureBox(*this);
}

BOOL CPictureBox::IsEqual(const CConfigObject* other) const
{
    const auto* box = dynamic_cast<const CPictureBox*>(other);
    // The subject code is compared because ResetContent leaves it alone, so two boxes may differ
    // in it after a reset.
    return box && IsEqualBase(*box) && m_pictureSpec.m_subjectCode == box->m_pictureSpec.m_subjectCode &&
           m_pictureSpec.m_pictureNumber == box->m_pictureSpec.m_pictureNumber &&
           m_pictureSpec.m_label == box->m_pictureSpec.m_label && m_fieldPrefix == box->m_fieldPrefix &&
           m_kept.IsEqual(box->m_kept);
}

void CPictureBox::Reset()
{
    CTextAreaBox::Reset();
    m_kept.Reset();
    ResetContent();
}

void CPictureBox::ResetContent()
{
    m_pictureSpec.m_pictureNumber = 1;
    m_pictureSpec.m_label.Empty();
    m_geometry.m_name = "Picture";
    m_fieldPrefix.Empty();
}

CString CPictureBox::WriteText() const
{
    return m_kept.Write(m_geometry);
}

BOOL CPictureBox::ReadText(LPCTSTR text)
{
    Reset();
    return m_kept.Read(text, m_geometry);
}
