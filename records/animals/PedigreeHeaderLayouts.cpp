/*
 * Builds the stock page layouts of a pedigree form type from a fixed table of header styles. For
 * each style and footer the code makes a form from a header row, a copy of the chart and an
 * optional footer line, turns it into text and registers that text under a name. The name is the
 * style's own or is put together from the header boxes. Heights are shared out so that header,
 * gaps, chart and footer add up to 100 percent. The table is built once and shared, while each
 * form is made afresh and dropped once its text is taken.
 */
#include "records/animals/PedigreeHeaderLayouts.h"

#include "forms/model/BoxRow.h"
#include "forms/model/CoverSheetElement.h"
#include "forms/model/DocForm.h"
#include "forms/model/PictureBoxes.h"
#include "forms/model/TextBoxes.h"
#include "store/schema/FormType.h"
#include "text/TermTable.h"

#include <memory>
#include <vector>

namespace {

enum EHeaderBox
{
    kLogo,
    kDetails,
    kPicture,
    kNameAndAddress,
    kBlank,
};

// One box of a header row: its width and its gap from the box before it, in percent of the printable
// width; a box placed from the right margin ends the row flush with it.
struct CHeaderBox
{
    EHeaderBox kind;
    int width;
    int gap = 0;
    bool fromRightMargin = false;
};

enum EFooter
{
    kSignatureFooter,
    kNoFooter,
    kByLineFooter,
};

// One row of the style table. A style gives two layouts, one with the signature line and one
// without a footer, unless byLineOnly is set.
struct CHeaderStyle
{
    std::vector<CHeaderBox> boxes;
    // The layout's own name; empty for a name made from the boxes' names.
    const char* name;
    // Whether the stock-form generator lists it, with and without a footer, and may combine it.
    bool offeredWithFooter;
    bool offeredWithoutFooter;
    bool combined;
    // The details element's layout code: 1 for the basic header, 2 for every other.
    int detailsKind = 2;
    // Gives the style a single layout, with the by-line. That counts as a footer, so
    // offeredWithFooter decides whether it is listed and offeredWithoutFooter is not read.
    bool byLineOnly = false;
};

// Built on the first call and kept, so the reference stays valid. Fifteen styles give two layouts
// and the by-line style one, 31 in total; adding or removing a style changes the number that
// kPedigreeHeaderLayoutCount states. In a row placed from the left, widths and gaps add up to 100,
// as 33 + 1 + 32 + 1 + 33. A box placed from the right margin leaves the rest as the gap: 33 and
// 66 leave 1.
const std::vector<CHeaderStyle>& HeaderStyles()
{
    // The basic header and the by-line style repeat the boxes of other styles. The first one's own
    // name and the second one's +ByLine ending keep their layout names distinct.
    static const std::vector<CHeaderStyle> styles = {
        {{{kLogo, 33}, {kDetails, 66, 0, true}}, "", true, true, true},
        {{{kLogo, 33}, {kDetails, 32, 1}, {kNameAndAddress, 33, 1}}, "", false, false, true},
        {{{kLogo, 33}, {kDetails, 32, 1}, {kPicture, 33, 1}}, "", true, true, true},
        {{{kLogo, 24}, {kDetails, 24, 1}, {kPicture, 24, 1}, {kNameAndAddress, 25, 1}},
         "",
         false,
         false,
         false},
        {{{kDetails, 100}}, "", true, true, true},
        {{{kDetails, 49}, {kNameAndAddress, 49, 0, true}}, "", false, false, false},
        {{{kDetails, 49}, {kPicture, 49, 0, true}}, "", true, true, true},
        {{{kDetails, 33}, {kPicture, 32, 1}, {kNameAndAddress, 33, 1}}, "", false, false, false},
        {{}, "No header boxes", false, true, false},
        {{{kDetails, 100}}, "Basic header", false, true, false, 1},
        {{{kLogo, 33}, {kDetails, 66, 0, true}}, "", true, true, true, 2, true},
        {{{kBlank, 33}, {kBlank, 32, 1}, {kBlank, 33, 1}}, "Blank header style A", false, false, false},
        {{{kBlank, 49}, {kBlank, 49, 2}}, "Blank header style B", false, false, false},
        {{{kBlank, 33}, {kBlank, 66, 1}}, "Blank header style C", false, false, false},
        {{{kBlank, 66}, {kBlank, 33, 1}}, "Blank header style D", false, false, false},
        {{{kBlank, 100}}, "Blank header style E", false, false, false},
    };
    return styles;
}

// Heights in percent of the printable height: the header and the gap below it, the footer and the
// gap above it.
constexpr int kTreeHeader = 25;
constexpr int kCircularHeader = 18;
constexpr int kHeaderGap = 1;
constexpr int kFooterHeight = 4;
constexpr int kFooterGap = 3;

constexpr int kCentre = 0;
constexpr int kWest = 4;

constexpr LPCTSTR kBreederBlock =
    "{i+}~Breeder~:{i-}\r\n<BreederFullName>\r\n<BreederAddress>[e,\r\n[m~Phone~]: "
    "%,[m<BreederPhone>]][e,\r\n"
    "[m~Fax~]: %,[m<BreederFax>]][e,\r\n[m~Email~]: %,[m[u<BreederEmail>]]][e,\r\n[m~Web~]: "
    "%,[m[u<BreederWebsite>]]]";
constexpr LPCTSTR kSignatureLine =
    "~PedigreeCertification~. ~Signed~...................................... ~Date~..................";
// Has no terms between tildes, so it is used without SubstitutedTerms.
constexpr LPCTSTR kByLine = "Printed by <$LicencedUserFullName>";

// Makes one header box, owned by the caller. detailsKind matters just for the details box and
// blankNumber just for a blank one.
std::unique_ptr<CFormBox> MakeHeaderBox(EHeaderBox kind, int detailsKind, int blankNumber)
{
    switch (kind) {
    case kLogo: {
        auto logo = std::make_unique<CLogoBox>();
        logo->ResetContent();
        return logo;
    }
    case kDetails: {
        auto details = std::make_unique<CCoverSheetElement>();
        // Set before ResetContent, so that the call runs with the layout code in place.
        details->m_elementSet.m_kind = detailsKind;
        details->ResetContent();
        SetThinFrame(*details);
        return details;
    }
    case kPicture: {
        auto picture = std::make_unique<CPictureBox>();
        picture->ResetContent();
        return picture;
    }
    case kNameAndAddress: {
        auto address = std::make_unique<CContentsBox>("Name & Address");
        // The terms are put in now, so the layout keeps the words current when it was built and
        // does not follow a later change of them.
        address->m_format.m_text = SubstitutedTerms(kBreederBlock);
        address->m_format.m_styleName = "Pedigree - Name & Address";
        address->m_format.m_position = kCentre;
        address->m_format.m_justification = kJustifyLeft;
        SetThinFrame(*address);
        return address;
    }
    // kBlank ends up here. The number tells the blank boxes of one header apart, as Header 1,
    // Header 2 and Header 3.
    default: {
        auto blank = std::make_unique<CTextBox>();
        blank->m_geometry.m_name.Format("Header %d", blankNumber);
        SetThinFrame(*blank);
        return blank;
    }
    }
}

std::unique_ptr<CContentsBox> MakeFooterLine(LPCTSTR name, const CString& text, int position)
{
    auto line = std::make_unique<CContentsBox>(name);
    line->m_format.m_styleName = "Pedigree - Signature";
    line->m_format.m_text = text;
    line->m_format.m_position = position;
    return line;
}

std::unique_ptr<CFormBox> MakeByLine()
{
    return MakeFooterLine("ByLine", kByLine, kWest);
}

// Joins the names of the boxes the form holds at the time of the call, unless the style has its
// own name. The footer's ending is added in both cases, as in "No header boxes+Signature".
CString LayoutName(const CHeaderStyle& style, const CDocForm& form, EFooter footer)
{
    CString name = style.name;
    if (name.IsEmpty())
        for (int i = 0; i < form.GetBoxCount(); ++i) {
            if (!name.IsEmpty()) name += "+";
            name += form.GetBox(i)->m_geometry.m_name;
        }
    if (footer == kSignatureFooter) name += "+Signature";
    if (footer == kByLineFooter) name += "+ByLine";
    return name;
}

struct CNamedLayout
{
    CString name;
    CString text;
};

CNamedLayout BuildLayout(const CHeaderStyle& style, EFooter footer, const CFormBox& chart, bool circular)
{
    const bool hasHeader = !style.boxes.empty();
    // Without header boxes the header and its gap are 0, and the chart gets their share.
    const int header = hasHeader ? (circular ? kCircularHeader : kTreeHeader) : 0;
    const int headerGap = hasHeader ? kHeaderGap : 0;
    const bool hasFooter = footer != kNoFooter;
    // The chart gets what is left: a tree with header and footer 100 - 25 - 1 - 7 = 67 percent, a
    // circular chart with a header and no footer 100 - 18 - 1 = 81, and a chart on its own 100.
    const int chartHeight = 100 - header - headerGap - (hasFooter ? kFooterHeight + kFooterGap : 0);

    CDocForm form;
    form.m_settings.m_printerPaperName = circular ? "Default-Portrait" : "Default-Landscape";
    std::vector<CRowBox> row;
    int blankNumber = 0;
    for (const CHeaderBox& spec : style.boxes)
        row.push_back({MakeHeaderBox(spec.kind, style.detailsKind, spec.kind == kBlank ? ++blankNumber : 0),
                       double(spec.width), double(spec.gap), spec.fromRightMargin});
    const int first = AddBoxRow(form, std::move(row), header);
    // Must come after the header row and before the chart is added, or the chart's name would
    // become part of the layout's name.
    const CString name = LayoutName(style, form, footer);

    // Cloned because the form takes ownership of its boxes, while the caller's chart is needed
    // again for the next layout.
    const int tree = AddBoxBelow(form, std::unique_ptr<CFormBox>(static_cast<CFormBox*>(chart.Clone())),
                                 first, headerGap, chartHeight);
    if (hasFooter)
        AddBoxBelow(form, footer == kByLineFooter ? MakeByLine() : MakePedigreeSignatureLine(), tree,
                    kFooterGap, kFooterHeight);
    return {name, form.ToText()};
}

} // namespace

void BuildPedigreeHeaderLayouts(CFormType& type, const CFormBox& chart)
{
    // Any kind letter other than c is laid out as a tree.
    const bool circular = chart.GetKindLetter() == 'c';
    for (const CHeaderStyle& style : HeaderStyles()) {
        std::vector<EFooter> footers = {kSignatureFooter, kNoFooter};
        if (style.byLineOnly) footers = {kByLineFooter};
        for (EFooter footer : footers) {
            const CNamedLayout layout = BuildLayout(style, footer, chart, circular);
            const bool offered = footer == kNoFooter ? style.offeredWithoutFooter : style.offeredWithFooter;
            type.AddNamedEntry(layout.name, layout.text, -1, offered, style.combined ? 1 : 0);
        }
    }
}

std::unique_ptr<CFormBox> MakePedigreeSignatureLine()
{
    return MakeFooterLine("Signature", SubstitutedTerms(kSignatureLine), kCentre);
}
