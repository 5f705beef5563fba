/*
 * Generates the page layouts for the pedigree of a pair by combining a table of header styles with
 * two header depths and an optional signature line. For each combination a form is built from top
 * to bottom (header row, ancestor tree, signature), named, turned into text and registered with
 * the form type. The litter and trial-mating entry points run the same generator and differ only
 * in the pair settings they pass.
 */
#include "records/matings/PairPedigreeLayouts.h"

#include "forms/model/BoxRow.h"
#include "forms/model/CoverSheetElement.h"
#include "forms/model/DocForm.h"
#include "forms/model/PictureBoxes.h"
#include "forms/model/TextBoxes.h"
#include "pedigree/charts/PedigreeTreeElement.h"
#include "records/animals/PedigreeHeaderLayouts.h"
#include "records/matings/MatingFormBoxes.h"
#include "store/schema/FormType.h"

#include <vector>

namespace {

enum EPairHeaderBox
{
    kPairLogo,
    kPairDetails,
    kSirePicture,
    kDamPicture,
    kSireOwner,
    kPairBlank,
};

// Width and gap are percentages of the row, the gap lying before the box. A box placed from the
// right margin has no gap of its own; what the row leaves over separates it: 28 and 71 leave 1, 73
// and 25 leave 2.
struct CPairHeaderBox
{
    EPairHeaderBox kind;
    int width;
    int gap = 0;
    bool fromRightMargin = false;
};

struct CPairHeaderStyle
{
    std::vector<CPairHeaderBox> boxes;
    // The no-header and blank styles' own name; the others are named from their boxes.
    const char* name;
    // Offered to the wizards (without a name-and-address box, not blank), and among the standard
    // combinations there (with the normal header and no signature).
    bool listed;
    bool preferred;
};

// In the other rows widths and gaps add up to exactly 100, as in 28+1+42+1+28, so widening one box
// means narrowing another. The order of the styles is the order of registration within each depth.
const std::vector<CPairHeaderStyle>& PairHeaderStyles()
{
    static const std::vector<CPairHeaderStyle> styles = {
        {{{kPairLogo, 28}, {kPairDetails, 71, 0, true}}, "", true, true},
        {{{kPairLogo, 28}, {kPairDetails, 42, 1}, {kSireOwner, 28, 1}}, "", false, false},
        {{{kPairLogo, 28}, {kPairDetails, 42, 1}, {kSirePicture, 28, 1}}, "", true, true},
        {{{kPairLogo, 28}, {kPairDetails, 42, 1}, {kDamPicture, 28, 1}}, "", true, false},
        {{{kPairLogo, 19}, {kPairDetails, 39, 1}, {kSirePicture, 19, 1}, {kSireOwner, 20, 1}},
         "",
         false,
         false},
        {{{kPairLogo, 19}, {kPairDetails, 39, 1}, {kDamPicture, 19, 1}, {kSireOwner, 20, 1}},
         "",
         false,
         false},
        {{{kPairLogo, 20}, {kPairDetails, 39, 1}, {kSirePicture, 19, 1}, {kDamPicture, 19, 1}},
         "",
         true,
         true},
        {{{kPairDetails, 73}, {kSirePicture, 25, 0, true}}, "", true, true},
        {{{kPairDetails, 73}, {kDamPicture, 25, 0, true}}, "", true, false},
        {{{kPairDetails, 43}, {kSirePicture, 27, 1}, {kSireOwner, 28, 1}}, "", false, false},
        {{{kPairDetails, 43}, {kDamPicture, 27, 1}, {kSireOwner, 28, 1}}, "", false, false},
        {{{kPairDetails, 50}, {kSirePicture, 24, 1}, {kDamPicture, 24, 1}}, "", true, true},
        {{{kPairDetails, 100}}, "", true, true},
        {{{kPairDetails, 73}, {kSireOwner, 25, 0, true}}, "", false, false},
        {{}, "No header boxes", true, false},
        {{{kPairBlank, 33}, {kPairBlank, 32, 1}, {kPairBlank, 33, 1}}, "Blank header style A", false, false},
        {{{kPairBlank, 49}, {kPairBlank, 49, 2}}, "Blank header style B", false, false},
        {{{kPairBlank, 33}, {kPairBlank, 66, 1}}, "Blank header style C", false, false},
        {{{kPairBlank, 66}, {kPairBlank, 33, 1}}, "Blank header style D", false, false},
        {{{kPairBlank, 100}}, "Blank header style E", false, false},
    };
    return styles;
}

// Heights in percent of the printable height.
constexpr int kNormalHeader = 25;
constexpr int kDeepHeader = 32;
constexpr int kBelowHeader = 1;
constexpr int kSignatureHeight = 4;
constexpr int kAboveSignature = 3;

// What sets the two pairings' layouts apart.
struct CPairKind
{
    int detailsKind;
    LPCTSTR addressStyle;
};

// The caller owns the new box. The number is used for blank boxes only, and since these are the
// default case, a new kind without a case of its own would also come out blank.
std::unique_ptr<CFormBox> MakePairHeaderBox(EPairHeaderBox kind, const CPairKind& pair, int blankNumber)
{
    switch (kind) {
    case kPairLogo: {
        auto logo = std::make_unique<CLogoBox>();
        logo->ResetContent();
        return logo;
    }
    case kPairDetails:
        return MakeDetailsBox(pair.detailsKind, true);
    case kSirePicture:
        return MakeParentPicture("Sire Picture", "Father");
    case kDamPicture:
        return MakeParentPicture("Dam Picture", "Mother");
    case kSireOwner:
        return MakeContentsBox("Name & Address", pair.addressStyle, kSireOwnerBlock, 0);
    default: {
        CString name;
        name.Format("Header %d", blankNumber);
        return MakeBlankBox(name);
    }
    }
}

void AddPairPedigreeLayouts(CFormType& type, const CPairKind& pair)
{
    // Two depths, twenty styles and two signature choices make the 80 of kPairPedigreeLayoutCount,
    // which must change along with the table. Normal headers all come before deep ones, and each
    // style comes with its signature first.
    for (bool deep : {false, true})
        for (const CPairHeaderStyle& style : PairHeaderStyles())
            for (bool signature : {true, false}) {
                CDocForm form;
                form.m_settings.m_printerPaperName = "Default-Landscape";
                const bool hasHeader = !style.boxes.empty();
                // Without header boxes both the header height and the gap below it are zero,
                // leaving the tree the whole top of the page.
                const int header = hasHeader ? (deep ? kDeepHeader : kNormalHeader) : 0;
                const int gap = hasHeader ? kBelowHeader : 0;
                const int footer = signature ? kAboveSignature + kSignatureHeight : 0;

                std::vector<CRowBox> row;
                int blankNumber = 0;
                // Only blank boxes advance the counter, so they are named "Header 1", "Header 2"
                // and so on from the left.
                for (const CPairHeaderBox& spec : style.boxes)
                    row.push_back(
                        {MakePairHeaderBox(spec.kind, pair, spec.kind == kPairBlank ? ++blankNumber : 0),
                         double(spec.width), double(spec.gap), spec.fromRightMargin});
                const int first = AddBoxRow(form, std::move(row), header);
                // The name is joined from the boxes now in the form, with "+" between them. This
                // must happen before the tree is added, or the tree's name would become part of
                // it.
                CString name = style.name;
                if (name.IsEmpty())
                    for (int i = 0; i < form.GetBoxCount(); ++i)
                        name += (i ? "+" : "") + form.GetBox(i)->m_geometry.m_name;

                // The tree takes what is left of the height: with a normal header and a signature
                // 100 - 7 - 1 - 25 = 67, with a deep one 60; without header and signature all 100.
                const int tree = AddBoxBelow(form, MakeParentsTree("Father", "Mother", false), first, gap,
                                             100 - footer - gap - header);
                if (signature) {
                    AddBoxBelow(form, MakePedigreeSignatureLine(), tree, kAboveSignature, kSignatureHeight);
                    name += "+Signature";
                }
                // Suffixes follow a fixed order, for example "Blank header style A+Signature (deep
                // header)".
                if (deep) name += " (deep header)";
                // Without header boxes the signature line alone is not offered.
                const bool listed = style.listed && !(!hasHeader && signature);
                const bool preferred = style.preferred && !deep && !signature;
                // The type is given the form as text, so the form and its boxes can end with this
                // round of the loop.
                type.AddNamedEntry(name, form.ToText(), -1, listed, preferred ? 1 : 0);
            }
}

} // namespace

void AddLitterPedigreeLayouts(CFormType& type)
{
    AddPairPedigreeLayouts(type, {10, "Litter Pedigree - Name & Address"});
}

void AddTrialMatingPedigreeLayouts(CFormType& type)
{
    AddPairPedigreeLayouts(type, {12, "Trial Mating - Name & Address"});
}
