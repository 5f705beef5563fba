/*
 * Writes one-line descriptors of layout elements and makes form boxes from them. The Build
 * functions join the same six common fields, append the parameters of their element code and
 * substitute terms over the finished line. CreateElementBox goes the other way: it splits a line
 * at ";", lets the code choose the maker of the box, then sets the name, size and frame from the
 * common fields. The two directions share no state and agree only through the order of the fields,
 * so a parameter moved in a writer must move in the maker that reads it too.
 */
#include "forms/text/LayoutElements.h"

#include "forms/model/BoxFactory.h"
#include "forms/model/CoverSheetElement.h"
#include "forms/model/FrameStyle.h"
#include "forms/model/KeptBoxes.h"
#include "forms/model/LayoutCodes.h"
#include "forms/model/PictureBoxes.h"
#include "forms/model/TextBoxes.h"
#include "text/Split.h"
#include "text/TermTable.h"

#include <cstdlib>

namespace {

constexpr LPCTSTR kElementStyle = "Normal";
// Serves both as a text position and as an index into the areas of a multipart box.
constexpr int kNorthWestArea = 6;
constexpr double kFramePadding = 0.02;
constexpr LPCTSTR kDesignModeText =
    "To change this text, use Design Mode:\r\n1. Select {b+}Design Mode{b-} from the "
    "{b+}Form{b-} menu.\r\n2. Double-click this text.";

// Indexes into the split descriptor. The order must match the format string in CommonFields, and
// kCommonFieldCount (6) is also the index of the first parameter.
enum ECommonField
{
    kBoxName,
    kDisplayName,
    kFrame,
    kWidthWeight,
    kHeightWeight,
    kCode,
    kCommonFieldCount,
};

// Null names become empty fields, but the code is formatted unchecked and must not be null. Box
// name "Head", no display name, framed, weights 66 and 15 and code "L" give "Head;;t;66;15;L".
CString CommonFields(LPCTSTR boxName, LPCTSTR displayName, BOOL framed, int widthWeight, int heightWeight,
                     LPCTSTR code)
{
    CString text;
    text.Format("%s;%s;%s;%d;%d;%s", boxName ? boxName : "", displayName ? displayName : "",
                framed ? "t" : "f", widthWeight, heightWeight, code);
    return text;
}

// Terms are substituted after joining, so they are replaced in the box and display names as well
// as in the parameters.
CString WithParameters(CString text, std::initializer_list<CString> parameters)
{
    for (const CString& parameter : parameters)
        text += ";" + parameter;
    return SubstitutedTerms(text);
}

CString NumberField(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

// The parameter n (from 0), or the empty text when the descriptor stops before it.
CString Parameter(const CStringArray& fields, int n)
{
    const int at = kCommonFieldCount + n;
    return at < fields.GetSize() ? fields[at] : CString();
}

// Only an empty text takes the fallback; a text that does not start with a number gives 0 from
// atoi.
int NumberOr(const CString& text, int fallback)
{
    return text.IsEmpty() ? fallback : std::atoi(text);
}

// Style, position and text each have their own default. BuildTextElement always writes a position,
// so the north-west default serves only descriptors that leave that field empty or stop before it.
std::unique_ptr<CFormBox> MakeTextElement(const CStringArray& fields)
{
    auto box = std::make_unique<CContentsBox>("Text");
    box->m_format.Reset();
    const CString style = Parameter(fields, 0);
    box->m_format.m_styleName = style.IsEmpty() ? CString(kElementStyle) : style;
    box->m_format.m_position = NumberOr(Parameter(fields, 1), kNorthWestArea);
    const CString text = Parameter(fields, 2);
    box->m_format.m_text = text.IsEmpty() ? CString(kDesignModeText) : text;
    box->m_format.m_justification = kJustifyLeft;
    return box;
}

std::unique_ptr<CFormBox> MakeMultipartElement(const CStringArray& fields)
{
    auto box = std::make_unique<CTextBox>();
    const CString style = Parameter(fields, 0);
    // Every area gets the style, though only the north-west one starts with a text.
    for (CString& name : box->m_contents.m_areas.m_styleNames)
        name = style.IsEmpty() ? CString(kElementStyle) : style;
    box->m_contents.m_areas.m_texts[kNorthWestArea] = kDesignModeText;
    return box;
}

std::unique_ptr<CFormBox> MakeDetailsElement(const CStringArray& fields)
{
    auto box = std::make_unique<CCoverSheetElement>();
    int detailsSet = 0;
    // A code that does not parse leaves the box with the kind it was constructed with.
    if (ParseKindCode(Parameter(fields, 0), detailsSet)) box->m_elementSet.m_kind = detailsSet;
    box->m_fieldPrefix = Parameter(fields, 1);
    return box;
}

std::unique_ptr<CFormBox> MakePictureElement(const CStringArray& fields)
{
    auto box = std::make_unique<CPictureBox>();
    box->m_fieldPrefix = Parameter(fields, 0);
    box->m_pictureSpec.m_pictureNumber = NumberOr(Parameter(fields, 1), 1);
    box->m_pictureSpec.m_label = "<ShortTitledName>";
    return box;
}

// A chart of its generations whose halves show the ancestors the four texts name.
std::unique_ptr<CFormBox> MakeChartElement(char letter, const CStringArray& fields)
{
    CChartSubject subject;
    // The parameters are read in the order in which the two ancestor writers put them: generations
    // in field 6, link1 to link4 in fields 7 to 10. A missing generation count becomes 0.
    subject.generations = NumberOr(Parameter(fields, 0), 0);
    subject.sides.fatherPrefix = Parameter(fields, 1);
    subject.sides.fatherCaretPrefix = Parameter(fields, 2);
    subject.sides.motherPrefix = Parameter(fields, 3);
    subject.sides.motherCaretPrefix = Parameter(fields, 4);
    return CreateChartElement(letter, subject);
}

// Codes match in either case. An empty code, as a descriptor of fewer than six fields yields,
// matches none and gives no box.
std::unique_ptr<CFormBox> MakeElementBox(const CString& code, const CStringArray& fields)
{
    if (code.CompareNoCase("L") == 0) return std::make_unique<CLogoBox>();
    if (code.CompareNoCase("ST") == 0) return MakeTextElement(fields);
    if (code.CompareNoCase("T") == 0) return MakeMultipartElement(fields);
    if (code.CompareNoCase("D") == 0) return MakeDetailsElement(fields);
    if (code.CompareNoCase("P") == 0) return MakePictureElement(fields);
    if (code.CompareNoCase("RA") == 0) return MakeChartElement('r', fields);
    if (code.CompareNoCase("CA") == 0) return MakeChartElement('c', fields);
    return nullptr;
}

CBoxSizeSpec FixedInches(int amount)
{
    CBoxSizeSpec spec;
    spec.m_kind = kSizeFixed;
    spec.m_amount = MakeMeasurement(amount);
    return spec;
}

} // namespace

CString BuildLogoElement(LPCTSTR boxName, LPCTSTR displayName, BOOL framed, int widthWeight, int heightWeight)
{
    return WithParameters(CommonFields(boxName, displayName, framed, widthWeight, heightWeight, "L"), {});
}

CString BuildTextElement(LPCTSTR boxName, LPCTSTR displayName, BOOL framed, int widthWeight, int heightWeight,
                         LPCTSTR styleName, int positioning, LPCTSTR text)
{
    return WithParameters(CommonFields(boxName, displayName, framed, widthWeight, heightWeight, "ST"),
                          {styleName ? styleName : "", NumberField(positioning), text ? text : ""});
}

CString BuildMultipartTextElement(LPCTSTR boxName, LPCTSTR displayName, BOOL framed, int widthWeight,
                                  int heightWeight, LPCTSTR styleName)
{
    return WithParameters(CommonFields(boxName, displayName, framed, widthWeight, heightWeight, "T"),
                          {styleName ? styleName : ""});
}

CString BuildDetailsElement(LPCTSTR boxName, LPCTSTR displayName, BOOL framed, int widthWeight,
                            int heightWeight, int detailsSet, LPCTSTR link)
{
    // KindCode writes the set as the text that ParseKindCode turns back into a number in
    // MakeDetailsElement.
    return WithParameters(CommonFields(boxName, displayName, framed, widthWeight, heightWeight, "D"),
                          {KindCode(detailsSet), link ? link : ""});
}

CString BuildPictureElement(LPCTSTR boxName, LPCTSTR displayName, BOOL framed, int widthWeight,
                            int heightWeight, LPCTSTR link, int pictureNumber)
{
    return WithParameters(CommonFields(boxName, displayName, framed, widthWeight, heightWeight, "P"),
                          {link ? link : "", NumberField(pictureNumber)});
}

CString BuildAncestorsElement(LPCTSTR boxName, LPCTSTR displayName, BOOL framed, int widthWeight,
                              int heightWeight, int generations, LPCTSTR link1, LPCTSTR link2, LPCTSTR link3,
                              LPCTSTR link4)
{
    return WithParameters(CommonFields(boxName, displayName, framed, widthWeight, heightWeight, "RA"),
                          {NumberField(generations), link1 ? link1 : "", link2 ? link2 : "",
                           link3 ? link3 : "", link4 ? link4 : ""});
}

CString BuildCircularAncestorsElement(LPCTSTR boxName, LPCTSTR displayName, BOOL framed, int widthWeight,
                                      int heightWeight, int generations, LPCTSTR link1, LPCTSTR link2,
                                      LPCTSTR link3, LPCTSTR link4)
{
    return WithParameters(CommonFields(boxName, displayName, framed, widthWeight, heightWeight, "CA"),
                          {NumberField(generations), link1 ? link1 : "", link2 ? link2 : "",
                           link3 ? link3 : "", link4 ? link4 : ""});
}

std::unique_ptr<CFormBox> CreateElementBox(LPCTSTR descriptor, double frameLineSize, CString& displayName)
{
    CStringArray fields;
    // Empty fields must be kept because the fields are found by position: in "Head;;t;66;15;L" the
    // "t" would otherwise slip into the display name's place.
    SplitStringAt(descriptor, fields, ';', SplitKeepEmpty | SplitTrim);
    // Padding lets the common fields be indexed without a range check; a weight missing from a
    // short descriptor then reads as 0. Parameters are not padded, so Parameter checks the range
    // itself.
    while (fields.GetSize() < kCommonFieldCount)
        fields.Add(CString());
    std::unique_ptr<CFormBox> box = MakeElementBox(fields[kCode], fields);
    // displayName is left untouched on this path.
    if (!box) return nullptr;
    CBoxGeometry& geometry = box->m_geometry;
    // Without a name in the descriptor the box keeps the one its maker gave it. This must come
    // before displayName is set, which falls back to the resulting name.
    if (!fields[kBoxName].IsEmpty()) geometry.m_name = fields[kBoxName];
    geometry.m_width = FixedInches(std::atoi(fields[kWidthWeight]));
    geometry.m_height = FixedInches(std::atoi(fields[kHeightWeight]));
    // The comparison is case-sensitive, and any value but "t" leaves the frame as the maker left
    // it.
    if (fields[kFrame] == "t") geometry.m_frame.SetSimple(frameLineSize, kFramePadding, CFrameLine().colour);
    displayName = fields[kDisplayName].IsEmpty() ? geometry.m_name : fields[kDisplayName];
    return box;
}
