#include "pedigree/charts/DetailsAreas.h"

#include "forms/model/FormElementSet.h"
#include "forms/model/TextAreas.h"
#include "pedigree/forms/FieldMarkup.h"
#include "pedigree/forms/SubjectDetails.h"
#include "platform/base/String.h"
#include "values/StyleValue.h"

namespace {

enum EArea
{
    kCentre = 0,
    kNorth = 1,
    kNorthWest = 6,
    kSouthWest = 8,
};

// What one layout code's texts are made of, read from its option set.
class CDetailsTexts
{
public:
    CDetailsTexts(int layout, const CStyleValue& options) : m_layout(layout), m_options(options) {}

    // The subject's details placed in one area; the outer areas of the cover sheet layouts give
    // them a label column so that the values line up.
    CString InArea(int area) const
    {
        const bool labelColumn = area > 2 && m_layout != 3 && m_layout != 4;
        return BuildSubjectDetailsMarkup(
            0, m_layout, m_options, labelColumn ? kDetailsCoverSheetTabbed : kDetailsCoverSheet, TRUE, area);
    }
    CString Father() const { return Part(kDetailsFatherPlain, kDetailsList); }
    CString Mother() const { return Part(kDetailsMotherPlain, kDetailsList); }
    CString Mating() const { return Part(kDetailsMating, kDetailsCoverSheet); }
    CString Name(LPCTSTR prefix = nullptr) const
    {
        return BuildSubjectNameMarkup(m_options, m_layout, 2, prefix, "^");
    }
    bool Heading() const { return SubjectHeadingWanted(m_options, m_layout) != FALSE; }

    // Father and mother each in bold with their details below, then the mating's own details.
    CString ParentsBlock(LPCTSTR separator) const
    {
        return "{k+}{h+1}{b+}{s+}" + Name("Father") + "{k-}[e,\r\n,[m" + Father() + "]]" + separator +
               "{k+}{h+1}{b+}{s+}" + Name("Mother") + "{k-}[e,\r\n,[m" + Mother() + "]]" + "[e,\r\n\r\n,[m" +
               Mating() + "]]";
    }
    // Father over mother, each a tenth larger.
    CString ParentNames() const
    {
        return "{h+10%}" + Name("Father") + "{h-}\r\nx\r\n{h+10%}" + Name("Mother") + "{h-}";
    }

private:
    CString Part(int selection, int target) const
    {
        return BuildSubjectDetailsMarkup(selection, m_layout, m_options, target, FALSE, 0);
    }

    int m_layout;
    const CStyleValue& m_options;
};

// The text that switches to the details' own style, when there are details to follow the name.
CString DetailsStyleSwitch(LPCTSTR style, const CString& details)
{
    return details.IsEmpty() ? CString() : CString("{f") + style + "}\r\n";
}

// Every area shows the subject's details placed there; the area that holds the name leads with it.
template <typename NameText>
void FillAroundName(CTextAreas& areas, const CDetailsTexts& texts, int nameArea, LPCTSTR nameStyle,
                    LPCTSTR detailsStyle, NameText nameText)
{
    for (int area = 0; area < kTextAreaCount; ++area) {
        const CString details = texts.InArea(area);
        if (area == nameArea)
            areas.SetArea(area, nameStyle, nameText(details));
        else
            areas.SetArea(area, detailsStyle, details);
    }
}

void AnimalPedigree(CTextAreas& areas, const CDetailsTexts& texts, int layout)
{
    CString lead = "{h+10%}";
    if (layout == 2) lead = texts.Heading() ? "~Pedigree~ ~Of~\r\n{h+10%}" : "{h+40%}";
    FillAroundName(
        areas, texts, kNorth, "Pedigree - Name", "Pedigree - Details", [&](const CString& details) {
            return lead + texts.Name() + "{h-}" + DetailsStyleSwitch("Pedigree - Details", details) + details;
        });
}

// Hutch cards (a line break only when details follow) and short headers (always a colon and a break).
void NameInNorthWest(CTextAreas& areas, const CDetailsTexts& texts, int layout)
{
    const LPCTSTR style = layout == 3 ? "Label" : "Normal";
    FillAroundName(areas, texts, kNorthWest, style, style, [&](const CString& details) {
        CString afterName = ":\r\n";
        if (layout == 3) afterName = details.IsEmpty() ? "" : "\r\n";
        return "{s+}{h+20%}" + texts.Name() + "{h-}{s-}" + afterName + details;
    });
}

void CoverSheet(CTextAreas& areas, const CDetailsTexts& texts, int layout)
{
    CString heading, names;
    if (layout == 5) {
        heading = "~Pedigree~ ~Of~\r\n";
        names = "{s+}{h+20%}" + texts.Name() + "{h-}{s-}\r\n\r\n\r\n";
    } else {
        heading = layout == 9 ? "~LitterPedigree~ ~Of~\r\n" : "~TrialMatingPedigree~ ~Of~\r\n";
        names = texts.ParentNames();
    }
    if (!texts.Heading()) heading.Empty();
    FillAroundName(areas, texts, kCentre, "Pedigree Cover Sheet", "Pedigree Cover Sheet - Details",
                   [&](const CString& details) {
                       return heading + names +
                              DetailsStyleSwitch("Pedigree Cover Sheet - Details", details) + details;
                   });
}

void Certificate(CTextAreas& areas, const CDetailsTexts& texts, int layout)
{
    const bool mating = layout == 7;
    const LPCTSTR style = mating ? "Mating Cert. - Details" : "Litter Cert. - Details";
    areas.SetArea(kNorthWest, style, "<Tag>");
    areas.SetArea(kCentre, style, texts.ParentsBlock(mating ? "{v2}~WasMatedTo~{v2}" : "{v2}x{v2}"));
}

void LitterPedigreeHeading(CTextAreas& areas, const CDetailsTexts& texts, int layout)
{
    const bool litter = layout == 10;
    CString heading = litter ? "~LitterPedigree~ ~Of~\r\n" : "~TrialMatingPedigree~ ~Of~\r\n";
    if (!texts.Heading()) heading.Empty();
    areas.SetArea(kNorth, litter ? "Litter Pedigree - Heading" : "Trial Mating - Heading",
                  heading + texts.ParentNames());
    areas.SetArea(kSouthWest, litter ? "Litter Pedigree - Details" : "Trial Mating - Details",
                  "[\r\nj[e,[m~Father~: ],[m" + texts.Father() + "]]\r\n[e,[m~Mother~: ],[m" +
                      texts.Mother() + "]]\r\n" + texts.Mating() + "]");
}

} // namespace

void GenerateDetailsAreas(CTextAreas& areas, int layout, const CStyleValue& options)
{
    areas.Reset();
    const CDetailsTexts texts(layout, options);
    switch (layout) {
    case 1:
    case 2:
        AnimalPedigree(areas, texts, layout);
        break;
    case 3:
    case 4:
        NameInNorthWest(areas, texts, layout);
        break;
    case 5:
    case 9:
    case 13:
        CoverSheet(areas, texts, layout);
        break;
    case 6:
    case 11:
        areas.SetArea(kNorth, "Normal", texts.ParentsBlock("{v2}x{v2}"));
        break;
    case 7:
    case 8:
        Certificate(areas, texts, layout);
        break;
    case 10:
    case 12:
        LitterPedigreeHeading(areas, texts, layout);
        break;
    default: // no layout, or a code no form knows: nothing to show
        break;
    }
}

void InstallDetailsAreaGenerator()
{
    SetCoverSheetAreaGenerator(&GenerateDetailsAreas);
}
