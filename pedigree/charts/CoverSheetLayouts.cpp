/*
 * Builds the ready-made document forms for pedigree cover sheets by running through the
 * combinations of logo, fold, picture and reverse side. BuildCoverSheetLayouts picks the picture
 * choices that suit the layout code's subject, and BuildForm turns each combination into one form
 * while putting its name together from the optional boxes used. CPanel carries the fold decision,
 * so the placing code asks it for anchors and widths. Boxes are added in the order logo, details,
 * pictures, because the details and the first parent picture are placed by the id that AddBox
 * returned for an earlier box.
 */
#include "pedigree/charts/CoverSheetLayouts.h"

#include "forms/model/BoxSpecs.h"
#include "forms/model/CoverSheetElement.h"
#include "forms/model/DocForm.h"
#include "forms/model/PictureBoxes.h"
#include "forms/model/TextBoxes.h"
#include "pedigree/charts/BoxPlacing.h"
#include "pedigree/forms/FieldMarkup.h"

namespace {

constexpr LPCTSTR kFixedPictureFile = "SamplePictures\\SampleWatermark.pvg";
constexpr double kReverseFrameWidth = 0.005; // inches
constexpr double kReverseFrameMargin = 0.02;

// Where the boxes of one page of a cover sheet stand: the whole portrait page, or the right half
// of a landscape page as the front.
struct CPanel
{
    bool folded;
    // Folded boxes are measured from the page's right edge: at 48 percent wide they cover 52 to
    // 100 and stay clear of the fold at 50.
    int anchor() const { return folded ? kAnchorPageEnd : kAnchorPageStart; }
    double width() const { return folded ? 48 : 100; }
    // Sized for the pair of parent pictures: folded, 24 + 24 fill the panel's 48; unfolded, 49 +
    // 49 leave a gap of 2.
    double halfWidth() const { return folded ? 24 : 49; }
};

std::unique_ptr<CFormBox> ParentPicture(LPCTSTR relation, LPCTSTR name)
{
    auto box = std::make_unique<CPictureBox>();
    box->m_fieldPrefix = relation;
    box->m_geometry.m_name = name;
    return box;
}

// The picture boxes of a choice, each half the page high at the bottom, spanning the panel.
std::vector<std::unique_ptr<CFormBox>> Pictures(int picture)
{
    std::vector<std::unique_ptr<CFormBox>> boxes;
    switch (picture) {
    case kCoverFixedPicture: {
        auto logo = std::make_unique<CLogoBox>();
        logo->m_logoSpec.m_logoMode = CLogoSpec::kOtherPicture;
        logo->m_logoSpec.m_picturePath = kFixedPictureFile;
        // BuildForm copies this name into the layout's name, so it must differ from that of the
        // user's logo, which is a CLogoBox too.
        logo->m_geometry.m_name = "Fixed Picture";
        boxes.push_back(std::move(logo));
        break;
    }
    case kCoverSubjectPicture:
        boxes.push_back(std::make_unique<CPictureBox>());
        break;
    case kCoverSirePicture:
        boxes.push_back(ParentPicture("Father", "Sire Picture"));
        break;
    case kCoverDamPicture:
        boxes.push_back(ParentPicture("Mother", "Dam Picture"));
        break;
    case kCoverBothParents:
        boxes.push_back(ParentPicture("Father", "Sire Picture"));
        boxes.push_back(ParentPicture("Mother", "Dam Picture"));
        break;
    default:
        break;
    }
    return boxes;
}

std::unique_ptr<CDocForm> BuildForm(int layout, bool logo, const CPanel& panel, int picture, bool reverse,
                                    CString& name)
{
    auto form = std::make_unique<CDocForm>();
    form->m_settings.m_printerPaperName = panel.folded ? "Default-Landscape" : "Default-Portrait";
    name = panel.folded ? "Folded" : "Unfolded";

    int logoId = 0;
    if (logo) {
        auto box = std::make_unique<CLogoBox>();
        PlaceAcross(*box, panel.anchor(), 0, panel.width());
        PlaceDown(*box, kAnchorPageStart, NoDistance(), 0, 20);
        name += "+" + box->m_geometry.m_name;
        logoId = form->AddBox(std::move(box));
    }

    const bool withPicture = picture != kCoverNoPicture;
    auto details = std::make_unique<CCoverSheetElement>();
    details->m_elementSet.m_kind = layout;
    details->ResetContent();
    PlaceAcross(*details, panel.anchor(), 0, panel.width());
    // The heights keep the boxes from overlapping. Under a logo (0 to 20) the details start at 21,
    // so 28 ends them at 49 and 79 at 100; without one they start at 0 and end at 49 or 100. A
    // picture then begins at 50.
    const double detailsHeight = logo ? (withPicture ? 28 : 79) : (withPicture ? 49 : 100);
    if (logo)
        PlaceDown(*details, kAnchorAlignStart, PercentOfPage(21), logoId, detailsHeight);
    else
        PlaceDown(*details, kAnchorPageStart, NoDistance(), 0, detailsHeight);
    const int detailsId = form->AddBox(std::move(details));

    std::vector<std::unique_ptr<CFormBox>> pictures = Pictures(picture);
    for (size_t index = 0; index < pictures.size(); ++index) {
        CFormBox& box = *pictures[index];
        // A single picture spans the panel. Of a pair, the father's starts at the details' left
        // edge: when folded it covers 52 to 76 and the mother's 76 to 100.
        if (picture != kCoverBothParents)
            PlaceAcross(box, panel.anchor(), 0, panel.width());
        else if (index == 0)
            PlaceAcross(box, kAnchorAlignStart, detailsId, panel.halfWidth());
        else // from the right margin on both pages, so the pair never overlaps
            PlaceAcross(box, kAnchorPageEnd, 0, panel.halfWidth());
        PlaceDown(box, kAnchorPageEnd, NoDistance(), 0, 50);
        // The name must be read before the next line gives the box away.
        name += "+" + box.m_geometry.m_name;
        form->AddBox(std::move(pictures[index]));
    }

    // The reverse takes 0 to 48, left of the fold. With an unfolded panel it would be 100 wide and
    // cover the front, so the caller asks for it only when folded.
    if (reverse) {
        auto box = std::make_unique<CTextBox>();
        box->m_geometry.m_name = "Reverse";
        PlaceAcross(*box, kAnchorPageStart, 0, panel.width());
        PlaceDown(*box, kAnchorPageStart, NoDistance(), 0, 100);
        box->m_geometry.m_frame.SetSimple(kReverseFrameWidth, kReverseFrameMargin, 0);
        name += "+Reverse";
        form->AddBox(std::move(box));
    }
    return form;
}

} // namespace

std::vector<CCoverSheetLayout> BuildCoverSheetLayouts(int layout)
{
    static const int kAnimalPictures[] = {kCoverNoPicture, kCoverFixedPicture, kCoverSubjectPicture};
    static const int kParentPictures[] = {kCoverNoPicture, kCoverFixedPicture, kCoverSirePicture,
                                          kCoverDamPicture, kCoverBothParents};
    const bool animal = GetPedigreeSubjectKind(layout) == kSubjectAnimal;
    std::vector<int> pictures;
    if (animal)
        pictures.assign(std::begin(kAnimalPictures), std::end(kAnimalPictures));
    else
        pictures.assign(std::begin(kParentPictures), std::end(kParentPictures));

    std::vector<CCoverSheetLayout> layouts;
    for (bool logo : {false, true})
        for (bool folded : {false, true})
            for (int picture : pictures)
                for (bool reverse : {false, true}) {
                    // This leaves three variants for each logo and picture choice, so an animal
                    // gets 2 x 3 x 3 = 18 layouts and a mating 2 x 3 x 5 = 30.
                    if (reverse && !folded) continue;
                    CCoverSheetLayout entry;
                    entry.form = BuildForm(layout, logo, CPanel{folded}, picture, reverse, entry.name);
                    // Four entries qualify for either kind of subject: two pictures, each without
                    // and with the reverse. A sire or dam picture alone does not.
                    entry.allStyles = folded && logo &&
                                      (picture == kCoverFixedPicture || picture == kCoverSubjectPicture ||
                                       picture == kCoverBothParents);
                    layouts.push_back(std::move(entry));
                }
    return layouts;
}
