#include "records/matings/MatingCertificates.h"

#include "forms/model/BoxRow.h"
#include "forms/model/CoverSheetElement.h"
#include "forms/model/DocForm.h"
#include "forms/model/PictureBoxes.h"
#include "forms/model/TextBoxes.h"
#include "pedigree/charts/PedigreeTreeElement.h"
#include "records/matings/MatingFormBoxes.h"
#include "store/schema/FormType.h"
#include "text/TermTable.h"

#include <memory>
#include <vector>

namespace {

constexpr LPCTSTR kPortrait = "Default-Portrait";

// Compass codes of text areas and contents positions.
constexpr int kAreaCentre = 0;
constexpr int kAreaNorth = 1;
constexpr int kAreaSouth = 2;
constexpr int kAreaNorthEast = 5;
constexpr int kAreaNorthWest = 6;

// The details element's layout codes.
constexpr int kMatingCertificateDetails = 7;

enum EHeaderBox
{
    kLogo,
    kPicture,
    kNameAndAddress,
    kBlank,
};

struct CHeaderBox
{
    EHeaderBox kind;
    int width;
    int gap = 0;
    bool fromRightMargin = false;
};

struct CCertificateStyle
{
    std::vector<CHeaderBox> boxes;
    // The blank styles' own name; the others are named from their boxes.
    const char* name;
    bool listed;
    bool preferred;
};

const CCertificateStyle kStyles[kMatingCertificateStyleCount] = {
    {{{kLogo, 49}, {kNameAndAddress, 49, 0, true}}, "", true, true},
    {{{kLogo, 33}, {kPicture, 32, 1}, {kNameAndAddress, 33, 1}}, "", true, true},
    {{{kLogo, 49}, {kPicture, 49, 0, true}}, "", true, false},
    {{{kLogo, 100}}, "", true, false},
    {{{kPicture, 100}}, "", true, false},
    {{{kPicture, 49}, {kNameAndAddress, 49, 0, true}}, "", true, true},
    {{{kBlank, 49}, {kBlank, 49, 2}}, "Blank header style A", false, false},
    {{{kBlank, 65}, {kBlank, 33, 2}}, "Blank header style B", false, false},
    {{{kBlank, 100}}, "Blank header style C", false, false},
};

// The mating certificate's page from the top, in percent of the printable height: the header, the
// sire's details, his ancestors (what the rest leave), the dates beside the dam's owner, the fees.
constexpr int kHeaderHeight = 15;
constexpr int kDetailsHeight = 25;
constexpr int kDatesHeight = 14;
constexpr int kFeesHeight = 4;
constexpr int kSmallGap = 1;
constexpr int kTreeGap = 3;
constexpr int kSireTree = 100 - kHeaderHeight - kSmallGap - kDetailsHeight - kSmallGap - kTreeGap -
                          kDatesHeight - kSmallGap - kFeesHeight;

constexpr LPCTSTR kDamOwner =
    "{i+}~Owner~ ~of~ ~Mother~:{i-}\r\n<MotherOwnerFullName>\r\n<MotherOwnerAddress>[e,\r\n[m~Phone~]: "
    "%,[m<MotherOwnerPhone>]][e,\r\n[m~Fax~]: %,[m<MotherOwnerFax>]][e,\r\n[m~Email~]: "
    "%,[m[u<MotherOwnerEmail>]]][e,\r\n[m~Web~]: %,[m[u<MotherOwnerWebsite>]]]";
constexpr LPCTSTR kDatesText =
    "~Matingdates~: <MatingDates>\r\n\r\n[e,[m~Offspringexpected~] %[e, "
    "(%),[m<MotherGestationPeriodDescription>]]. ,[m<ExpectedDateOfBirth>]][e,[m~Offspringreadyforsale~] "
    "%[e, (%),[m<ReadyWhenPeriod>]].,[m<ReadyWhenDate>]]\r\n\r\n~Signed~: "
    "{T10}{t}........................\r\n\r\n~Date~: {t}........................";

// The fees' text areas.
constexpr struct
{
    int area;
    LPCTSTR text;
} kFeeAreas[] = {
    {kAreaNorthWest, "[e,[m~StudFee~]: %,[m<Fee>]]"},
    {kAreaNorth, "[e,[m~Costs~]: %,[m<Costs>]][e, (%),[m<ReasonForCosts>]]"},
    {kAreaNorthEast, "[e,[m~TotalDue~]: %,[m<TotalCharge>]]"},
    {kAreaSouth, "~Pleaseadviseresults~."},
};

// The breeder and the date of birth, each a line of its own with its value in a column after the
// labels: a long breeder's name wraps within that column, and neither pushes the other off the page.
constexpr LPCTSTR kBreederAndBirth =
    "{T18}{b+}~Breeder~:{b-}{t}{L18}<MotherOwnerFullName>{L0}\r\n{b+}~DateOfBirth~:"
    "{b-}{t}{L18}<DateOfBirth>{L0}\r\n";

// The litter certificate's page from the top: the caption, the breeder's line, the litter mates, both
// parents' ancestors and an empty box at the bottom.
constexpr int kCaption = 5;
constexpr int kTop = 10;
constexpr int kLitterMates = 32;
constexpr int kBottom = 10;
constexpr int kBottomGap = 2;
constexpr int kParentsTree =
    100 - kCaption - kSmallGap - kTop - kSmallGap - kLitterMates - kSmallGap - kBottomGap - kBottom;

std::unique_ptr<CFormBox> MakeHeaderBox(EHeaderBox kind, int blankNumber)
{
    switch (kind) {
    case kLogo: {
        auto logo = std::make_unique<CLogoBox>();
        logo->ResetContent();
        return logo;
    }
    case kPicture:
        return MakeParentPicture("Picture", "Father");
    case kNameAndAddress:
        return MakeContentsBox("Name & Address", "Mating Cert. - Name & Address", kSireOwnerBlock,
                               kAreaCentre);
    default: {
        CString name;
        name.Format("Header Box %d", blankNumber);
        return MakeBlankBox(name);
    }
    }
}

CString StyleName(const CCertificateStyle& style, const CDocForm& form)
{
    if (*style.name) return style.name;
    CString name;
    for (int i = 0; i < form.GetBoxCount(); ++i) {
        if (!name.IsEmpty()) name += "+";
        name += form.GetBox(i)->m_geometry.m_name;
    }
    return name;
}

// The litter mates' table in columns of average character widths that fit the page at the details'
// size: name (room for a name of forty letters and more), sex, registration number, then the breed,
// which wraps within its own column (a hanging indent to the column, taken back at the end of the row).
CString LitterMatesText()
{
    CString text = "{T42,49,61}{b+}~Name~{b-}{t}{b+}~Sex~{b-}{t}{b+}~ShortRegistrationNo~{b-}{t}{L61}{b+}"
                   "~FullBreed~{b-}{L0}\r\n";
    for (int n = 1; n <= kLitterMateRows; ++n) {
        CString row;
        row.Format(
            "<LitterMate%dName>{t}<LitterMate%dSex>{t}<LitterMate%dRegNo>{t}{L61}<LitterMate%dAbbrevType>"
            "{L0}\r\n",
            n, n, n, n);
        text += row;
    }
    return text;
}

} // namespace

void BuildMatingCertificateForms(CFormType& type)
{
    for (const CCertificateStyle& style : kStyles) {
        CDocForm form;
        form.m_settings.m_printerPaperName = kPortrait;
        std::vector<CRowBox> row;
        int blankNumber = 0;
        for (const CHeaderBox& spec : style.boxes)
            row.push_back({MakeHeaderBox(spec.kind, spec.kind == kBlank ? ++blankNumber : 0),
                           double(spec.width), double(spec.gap), spec.fromRightMargin});
        const int header = AddBoxRow(form, std::move(row), kHeaderHeight);
        const CString name = StyleName(style, form);

        const int details = AddBoxBelow(form, MakeDetailsBox(kMatingCertificateDetails, false), header,
                                        kSmallGap, kDetailsHeight);
        const int tree =
            AddBoxBelow(form, MakeParentsTree("Father", "Father", true), details, kSmallGap, kSireTree);
        const int dates =
            AddBoxBelow(form, MakeContentsBox("Dates", "Mating Cert. - Dates", kDatesText, kAreaCentre), tree,
                        kTreeGap, kDatesHeight, 49);
        AddBoxBelow(form,
                    MakeContentsBox(SubstitutedTerms("~Mother~ Owner"), "Mating Cert. - Owner Details",
                                    kDamOwner, kAreaCentre),
                    tree, kTreeGap, kDatesHeight, 49, true);
        auto fees = MakeBlankBox("Fees");
        for (const auto& area : kFeeAreas)
            fees->m_contents.m_areas.SetArea(area.area, "Mating Cert. - Fees", area.text);
        AddBoxBelow(form, std::move(fees), dates, kSmallGap, kFeesHeight);

        type.AddNamedEntry(name, form.ToText(), -1, style.listed, style.preferred ? 1 : 0);
    }
}

void BuildLitterCertificateForm(CFormType& type)
{
    CDocForm form;
    form.m_settings.m_printerPaperName = kPortrait;
    const int caption = AddBoxBelow(
        form, MakeContentsBox("Caption", "Litter Cert. - Caption", "Litter Certificate", kAreaCentre, false),
        0, 0, kCaption);
    const int top =
        AddBoxBelow(form, MakeContentsBox("Top", "Litter Cert. - Details", kBreederAndBirth, kAreaNorthWest),
                    caption, kSmallGap, kTop);
    const int mates = AddBoxBelow(
        form, MakeContentsBox("Litter Mates", "Litter Cert. - Details", LitterMatesText(), kAreaNorthWest),
        top, kSmallGap, kLitterMates);
    const int tree =
        AddBoxBelow(form, MakeParentsTree("Father", "Mother", false), mates, kSmallGap, kParentsTree);
    AddBoxBelow(form, MakeContentsBox("Bottom", "Litter Cert. - Details", "", kAreaNorthWest), tree,
                kBottomGap, kBottom);
    type.AddNamedEntry("Standard", form.ToText(), -1, TRUE, 1);
}
