/*
 * Expands a logo choice into marked-up area texts and stores it as a five-item list, itself the
 * third item of the box's text. CLogoBox leaves storing, comparing and expanding the logo to its
 * CLogoSpec. The default logo is not copied into the box: its areas are built from the preference
 * flags at each call.
 */
#include "forms/model/PictureBoxes.h"

#include "forms/model/LayoutCodes.h"
#include "persist/CommaText.h"
#include "persist/PreferenceValues.h"
#include "pictures/PictureObject.h"

IMPLEMENT_DYNAMIC(CLogoBox, CTextAreaBox)

namespace {

constexpr int kLogoSpecItems = 5;
constexpr int kLogoBoxItems = 3;
constexpr LPCTSTR kLogoVersion = "a";
constexpr LPCTSTR kLogoStyle = "Logo";
// The mode letters in mode order.
const LPCTSTR kLogoModeLetters[] = {"d", "o", "t"};

constexpr int kNorthEastArea = 5;
constexpr int kSouthWestArea = 8;

} // namespace

void CLogoSpec::Reset()
{
    m_customAreas.Reset();
    m_customAreas.SetArea(0, kLogoStyle, "Sample custom logo");
    m_picturePath.Empty();
    m_logoMode = kDefaultLogo;
}

BOOL CLogoSpec::IsEqual(const CLogoSpec& other) const
{
    // The path and the custom areas count even when the mode does not show them, so two default
    // logos with different stored paths are unequal.
    return m_customAreas.IsEqual(other.m_customAreas) && m_picturePath == other.m_picturePath &&
           m_logoMode == other.m_logoMode;
}

CString CLogoSpec::WriteText() const
{
    CStringArray items;
    items.Add(kLogoVersion);
    items.Add(LayoutCodeToLetter(0)); // the subject of the logo is the record itself
    // The range test keeps the index inside the three letters; any other mode is written as an
    // empty item, which ReadText refuses.
    items.Add(m_logoMode >= kDefaultLogo && m_logoMode <= kCustomLogo ? kLogoModeLetters[m_logoMode] : "");
    items.Add(m_picturePath);
    items.Add(m_customAreas.ToText());
    return EncodeStringList(items);
}

BOOL CLogoSpec::ReadText(LPCTSTR text)
{
    Reset();
    CStringArray items;
    // The count is tested before any item is indexed.
    if (!DecodeStringList(text, items) || items.GetSize() != kLogoSpecItems || items[0] != kLogoVersion)
        return FALSE;
    // Item 1, the subject, is not examined: a logo is always the record's own.
    const CString& mode = items[2];
    // The letter "a" reads as the default logo too, but WriteText puts out "d" for it.
    if (mode == "t")
        m_logoMode = kCustomLogo;
    else if (mode == "o")
        m_logoMode = kOtherPicture;
    else if (mode == "d" || mode == "a")
        m_logoMode = kDefaultLogo;
    else
        return FALSE;
    m_picturePath = items[3];
    return m_customAreas.FromText(items[4]);
}

BOOL CLogoSpec::IsDefaultLogoUnset() const
{
    // These are the conditions under which BuildAreaTexts falls through to the reminder text; the
    // two must change together.
    return m_logoMode == kDefaultLogo && !DefaultLogoIsText && !DefaultLogoIsPath;
}

void CLogoSpec::BuildAreaTexts(CTextAreas& areas) const
{
    // Areas the mode does not fill stay empty, and an unknown mode leaves them all so.
    areas.Reset();
    switch (m_logoMode) {
    case kDefaultLogo:
        // With both a text and a picture set, each gets an area of its own; with just one of them,
        // the single field in area 0 stands for either.
        if (DefaultLogoIsText && DefaultLogoIsPath) {
            areas.SetArea(kNorthEastArea, kLogoStyle, "{p<$LogoPath>}");
            areas.SetArea(kSouthWestArea, kLogoStyle, "<$LogoText>");
        } else if (DefaultLogoIsText || DefaultLogoIsPath) {
            areas.SetArea(0, kLogoStyle, "<$Logo>");
        } else {
            // A reminder on screen alone (CFormBox::IsScreenReminder).
            areas.SetArea(0, kLogoStyle,
                          "*** Logo not set - select Preferences from the Configure menu to set it ***");
        }
        break;
    case kOtherPicture:
        // The path goes in as stored: a file name is no place for term placeholders.
        areas.m_texts[0] = "{p" + m_picturePath + "}";
        break;
    case kCustomLogo:
        areas.CopyFrom(m_customAreas);
        break;
    default:
        break;
    }
}

void CLogoSpec::RebasePicturePath(const CString* texts, int count)
{
    // The order of the texts decides, not their position in the path. With the text "Pictures\",
    // the path "C:\Old\Pictures\logo.bmp" is found at 7 and becomes "Pictures\logo.bmp" before its
    // extension is handled. An empty text counts as not found.
    for (int i = 0; i < count; ++i) {
        const int found = texts[i].IsEmpty() ? -1 : m_picturePath.Find(texts[i]);
        if (found < 0) continue;
        m_picturePath = m_picturePath.Mid(found);
        MakeCompanionFileName(m_picturePath);
        return;
    }
}

CConfigObject* CLogoBox::Clone() const
{
    return new CLogoBox(*this);
}

BOOL CLogoBox::IsEqual(const CConfigObject* other) const
{
    const auto* box = dynamic_cast<const CLogoBox*>(other);
    return box && IsEqualBase(*box) && m_logoSpec.IsEqual(box->m_logoSpec);
}

void CLogoBox::Reset()
{
    // The base goes first, so that the name given by ResetContent is the one that stands.
    CTextAreaBox::Reset();
    ResetContent();
}

void CLogoBox::ResetContent()
{
    m_logoSpec.Reset();
    m_geometry.m_name = "Logo";
}

CString CLogoBox::WriteText() const
{
    return WriteBoxItems(kLogoVersion, {m_logoSpec.WriteText()});
}

BOOL CLogoBox::ReadText(LPCTSTR text)
{
    Reset();
    CStringArray items;
    // The logo's text is touched only once the box items have been accepted.
    return ReadBoxItems(text, kLogoVersion, kLogoBoxItems, items) && m_logoSpec.ReadText(items[2]);
}

BOOL CLogoBox::ApplyLogoSpec(const CLogoSpec& edited)
{
    if (m_logoSpec.IsEqual(edited)) return FALSE;
    m_logoSpec.Assign(edited);
    return TRUE;
}
