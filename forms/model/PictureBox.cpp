/*
 * Builds the markup for one of a record's numbered picture fields, and reads and writes the
 * settings that choose it. The picture's text is a list nested in the box's text, each with its
 * own version letter. On reading, a subject code is folded into the box's field prefix and
 * cleared, so the prefix alone then names the related record.
 */
#include "forms/model/PictureBoxes.h"

#include "forms/model/LayoutCodes.h"
#include "persist/CommaText.h"
#include "text/NumberText.h"
#include "text/TermTable.h"

IMPLEMENT_DYNAMIC(CPictureBox, CTextAreaBox)

namespace {

constexpr int kFirstPicture = 1;
constexpr int kLastPicture = 4;
// The subject codes from which on the picture is the father's (groups 2 and 4).
constexpr int kFirstFatherSubject = 6;
constexpr LPCTSTR kFatherPrefix = "Father";
constexpr LPCTSTR kPictureBoxVersion = "b";

// The picture markup: the note when the record has no file name, else the picture of the file,
// the file name's commas and underscores protected.
constexpr LPCTSTR kPictureMarkupFormat = "[e*** Picture Not Given For This ~Animal~ ***,{p%%},[u[m%s]]]";

} // namespace

CString CBoxPictureSpec::SubjectPrefix(int subjectCode)
{
    // Codes 6 to 13 give "Father"; 0 to 5 and anything out of range give no prefix.
    return subjectCode >= kFirstFatherSubject && subjectCode < kLayoutCodeCount ? kFatherPrefix : "";
}

CString CBoxPictureSpec::WriteText() const
{
    CStringArray items;
    items.Add("c");
    // Code 0 is written as "i". CPictureBox::ReadText leaves the code at 0, so a box that was read
    // stores its relation in the prefix alone.
    items.Add(LayoutCodeToLetter(m_subjectCode));
    items.Add(IntToString(m_pictureNumber));
    items.Add(m_label);
    return EncodeStringList(items);
}

BOOL CBoxPictureSpec::ReadText(LPCTSTR text)
{
    // The subject code is not reset here: it keeps its earlier value unless a valid letter is
    // read.
    m_pictureNumber = kFirstPicture;
    m_label.Empty();
    CStringArray items;
    if (!DecodeStringList(text, items) || items.GetSize() == 0) return FALSE;
    const CString& version = items[0];
    // Each version must have exactly its own item count, which makes the later items safe to index
    // once the version is known.
    const bool versionA = version == "a" && items.GetSize() == 2;
    const bool versionB = version == "b" && items.GetSize() == 3;
    const bool versionC = version == "c" && items.GetSize() == 4;
    if (!(versionA || versionB || versionC) || !LetterToLayoutCode(items[1], m_subjectCode)) return FALSE;
    if (versionA) return TRUE;
    // The number goes through a local, so a refused one leaves the first picture selected.
    int number = 0;
    if (!ParseInt(items[2], number) || number < kFirstPicture || number > kLastPicture) return FALSE;
    m_pictureNumber = number;
    if (versionC) m_label = items[3];
    return TRUE;
}

void CBoxPictureSpec::BuildAreaTexts(CTextAreas& areas, LPCTSTR prefix) const
{
    areas.Reset();
    const CString fieldPrefix = prefix ? prefix : "";
    CString text;
    if (!m_label.IsEmpty()) {
        CString label = m_label;
        // Each field in the label gets the prefix: with "Father", "<Name> at show" becomes
        // "<FatherName> at show".
        if (!fieldPrefix.IsEmpty()) label.Replace("<", "<" + fieldPrefix);
        text = "{fPicture Label}" + label + "\r\n";
    }
    CString field;
    // The prefix "Father" and picture 2 give "<FatherPictureFileName2>".
    field.Format("<%sPictureFileName%d>", LPCTSTR(fieldPrefix), m_pictureNumber);
    CString markup;
    // The doubled percent sign comes out as one, so the picture part reads "{p%}" with the field
    // inside "[u[m...]]" after it.
    markup.Format(kPictureMarkupFormat, LPCTSTR(field));
    CString substituted;
    // Terms are substituted in the markup alone; the label is put in front without passing through
    // the term table.
    SubstituteTerms(markup, substituted);
    areas.m_texts[0] = text + substituted;
}

CConfigObject* CPictureBox::Clone() const
{
    auto* copy = new CPictureBox(*this);
    // Clearing the code does not make the copy differ, since IsEqual leaves the subject code out.
    copy->m_pictureSpec.m_subjectCode = 0;
    return copy;
}

BOOL CPictureBox::IsEqual(const CConfigObject* other) const
{
    const auto* box = dynamic_cast<const CPictureBox*>(other);
    return box && IsEqualBase(*box) && m_pictureSpec.m_pictureNumber == box->m_pictureSpec.m_pictureNumber &&
           m_pictureSpec.m_label == box->m_pictureSpec.m_label && m_fieldPrefix == box->m_fieldPrefix;
}

void CPictureBox::Reset()
{
    CTextAreaBox::Reset();
    ResetContent();
}

void CPictureBox::ResetContent()
{
    m_pictureSpec.m_pictureNumber = kFirstPicture;
    m_pictureSpec.m_label.Empty();
    m_geometry.m_name = "Picture";
    m_fieldPrefix.Empty();
}

CString CPictureBox::WriteText() const
{
    return WriteBoxItems(kPictureBoxVersion, {m_pictureSpec.WriteText(), m_fieldPrefix});
}

BOOL CPictureBox::ReadText(LPCTSTR text)
{
    Reset();
    CStringArray items;
    // Decoded here just for the version letter, which picks the count ReadBoxItems has to find:
    // four items for "b", three for "a", which has no prefix.
    if (!DecodeStringList(text, items) || items.GetSize() == 0) return FALSE;
    const bool versionB = items[0] == "b";
    if (!ReadBoxItems(text, versionB ? "b" : "a", versionB ? 4 : 3, items) ||
        !m_pictureSpec.ReadText(items[2]))
        return FALSE;
    m_fieldPrefix = versionB ? items[3] : CString();
    if (m_pictureSpec.m_subjectCode != 0) {
        // The code's prefix is appended to the stored one: "Mother" with the subject letter "z"
        // (code 6) gives "MotherFather". The code is then cleared, or writing and reading the box
        // again would append it twice.
        m_fieldPrefix += CBoxPictureSpec::SubjectPrefix(m_pictureSpec.m_subjectCode);
        m_pictureSpec.m_subjectCode = 0;
    }
    return TRUE;
}

BOOL CPictureBox::ApplyPictureSettings(int pictureNumber, const CString& label)
{
    if (m_pictureSpec.m_pictureNumber == pictureNumber && m_pictureSpec.m_label == label) return FALSE;
    // The number is taken as given; it has to be 1 to 4, or ReadText will refuse the text written
    // from it.
    m_pictureSpec.m_pictureNumber = pictureNumber;
    m_pictureSpec.m_label = label;
    return TRUE;
}
