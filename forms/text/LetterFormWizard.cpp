/*
 * Builds the layouts of a letter form type from a table and gives new forms their standard text.
 * The constructor picks the table rows that suit its picture kind; for each, BuildLayout assembles
 * the boxes in a temporary CDocForm, whose text becomes a named entry of the type. AdjustForm
 * later puts the chosen style's text into the "Text" box of a form. AddLetterFormType registers a
 * finished type and files its styles and stock forms.
 */
#include "forms/text/LetterFormWizard.h"

#include "forms/model/DocForm.h"
#include "forms/model/PictureBoxes.h"
#include "forms/model/TextBoxes.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include <memory>

// Each class needs its own runtime class because AddLetterFormType files the styles under it; two
// letter types sharing one would have their styles filed together.
IMPLEMENT_DYNAMIC(CLetterFormWizard, CDocFormType)
IMPLEMENT_DYNAMIC(CPrimaryLetterFormWizard, CLetterFormWizard)
IMPLEMENT_DYNAMIC(CSecondaryLetterFormWizard, CLetterFormWizard)

namespace {

// The name-and-address box sits in the north-east of its area, the text in the north-west.
constexpr int kNorthEast = 5;
constexpr int kNorthWest = 6;
constexpr LPCTSTR kLetterStyle = "Letter";
constexpr LPCTSTR kPictureLabel = "<ShortTitledName>";
// In percent of the page. Together with the 85 percent of the "Text" box it fills the page, so the
// two numbers change together.
constexpr double kHeadHeight = 15;

// kOwnPicture here is a kind of box, not the picture kind of the same name in CLetterFormWizard,
// which is why that one is written with its class below.
enum EHeadBox
{
    kLogo,
    kAddress,
    kOwnPicture,
    kFatherPicture,
    kMotherPicture,
};

// One box of a letter head. Its top is at the top margin; horizontally it stands at a margin or beside
// another box of the head (`xRef`, an index into the head); its height is 15 percent of the page, or
// the whole height of another box of the head (`heightRef`).
struct SHeadBox
{
    EHeadBox kind;
    int xAnchor;
    // Must be the index of an earlier box in the row, since BuildLayout knows only the ids of
    // boxes already added; the same holds for heightRef.
    int xRef;
    // Distance from the anchor in percent of the page, as the width is.
    double xAmount;
    double width;
    int heightRef;
};

// Cannot be 0, which is the index of the first box.
constexpr int kNone = -1;
constexpr int kLeft = kAnchorPageStart;
constexpr int kRight = kAnchorPageEnd;

struct SLetterLayout
{
    LPCTSTR name;
    // Bit n set: built for picture kind n.
    unsigned pictureKinds;
    int boxCount;
    // The capacity matches the ids array in BuildLayout, so a fourth box needs both enlarged.
    SHeadBox boxes[3];
};

// Bits 0, 1 and 2, one for each picture kind. Kind 2 tests bit value 4 and so gets the three
// layouts for all kinds and the six with parents' pictures, nine in all.
constexpr unsigned kAllKinds = 7;
constexpr unsigned kOwn = 1u << CLetterFormWizard::kOwnPicture;
constexpr unsigned kParents = 1u << CLetterFormWizard::kParentPictures;

// In the order of their numbers: the first one built is the default layout.
constexpr SLetterLayout kLayouts[] = {
    {"Logo box only", kAllKinds, 1, {{kLogo, kLeft, kNone, 0, 100, kNone}}},
    {"Logo & Address boxes",
     kAllKinds,
     2,
     {{kLogo, kLeft, kNone, 0, 66, kNone}, {kAddress, kRight, kNone, 0, 33, 0}}},
    {"Address box only", kAllKinds, 1, {{kAddress, kLeft, kNone, 0, 100, kNone}}},
    {"Logo & Picture boxes",
     kOwn,
     2,
     {{kLogo, kLeft, kNone, 0, 66, kNone}, {kOwnPicture, kRight, kNone, 0, 33, 0}}},
    {"Logo & ~Father~ Picture boxes",
     kParents,
     2,
     {{kLogo, kLeft, kNone, 0, 66, kNone}, {kFatherPicture, kRight, kNone, 0, 33, 0}}},
    {"Logo & ~Mother~ Picture boxes",
     kParents,
     2,
     {{kLogo, kLeft, kNone, 0, 66, kNone}, {kMotherPicture, kRight, kNone, 0, 33, 0}}},
    {"Logo & ~Father~ & ~Mother~ Picture boxes",
     kParents,
     3,
     {{kLogo, kLeft, kNone, 0, 32, kNone},
      {kMotherPicture, kRight, kNone, 0, 33, 0},
      {kFatherPicture, kAnchorBeforeBox, 1, 1, 33, 1}}},
    {"Picture & Logo boxes",
     kOwn,
     2,
     {{kOwnPicture, kLeft, kNone, 0, 49, kNone}, {kLogo, kRight, kNone, 0, 49, kNone}}},
    {"~Father~ Picture & Logo boxes",
     kParents,
     2,
     {{kFatherPicture, kLeft, kNone, 0, 49, kNone}, {kLogo, kRight, kNone, 0, 49, kNone}}},
    {"~Mother~ Picture & Logo boxes",
     kParents,
     2,
     {{kMotherPicture, kLeft, kNone, 0, 49, kNone}, {kLogo, kRight, kNone, 0, 49, kNone}}},
    {"~Father~ & ~Mother~ Picture & Logo boxes",
     kParents,
     3,
     {{kFatherPicture, kLeft, kNone, 0, 33, kNone},
      {kMotherPicture, kAnchorAfterBox, 0, 1, 33, kNone},
      {kLogo, kRight, kNone, 0, 32, kNone}}},
};

std::unique_ptr<CFormBox> MakePicture(LPCTSTR name, LPCTSTR fieldPrefix)
{
    auto picture = std::make_unique<CPictureBox>();
    picture->m_geometry.m_name = name;
    picture->m_fieldPrefix = fieldPrefix;
    picture->m_pictureSpec.m_label = kPictureLabel;
    return picture;
}

// The mother's picture leaves the switch for the last return, so every path gives a box. The
// prefix is empty for the record's own picture and names the parent for the others.
std::unique_ptr<CFormBox> MakeHeadBox(EHeadBox kind, const CString& address)
{
    switch (kind) {
    case kLogo:
        return std::make_unique<CLogoBox>();
    case kAddress: {
        auto box = std::make_unique<CContentsBox>("Name & Address");
        box->m_format.Reset();
        box->m_format.m_position = kNorthEast;
        box->m_format.m_styleName = kLetterStyle;
        box->m_format.m_justification = kJustifyLeft;
        box->m_format.m_text = address;
        return box;
    }
    case kOwnPicture:
        return MakePicture("Picture", "");
    case kFatherPicture:
        return MakePicture("Sire Picture", "Father");
    case kMotherPicture:
        break;
    }
    return MakePicture("Dam Picture", "Mother");
}

// The head's boxes, then the "Text" box below the logo (or, without one, the name-and-address box).
CString BuildLayout(const SLetterLayout& layout, const CString& address)
{
    CDocForm form;
    form.m_settings.m_printerPaperName = CDocForm::kDefaultPrinterPaper;
    int ids[3] = {};
    int textAnchor = 0;
    for (int n = 0; n < layout.boxCount; ++n) {
        const SHeadBox& spec = layout.boxes[n];
        std::unique_ptr<CFormBox> box = MakeHeadBox(spec.kind, address);
        CBoxGeometry& geometry = box->m_geometry;
        // In the layout of logo and both parents, the mother's box comes second so that the
        // father's can refer to it: his xRef 1 gives her id, and he stands 1 percent before her.
        // Across the page that makes 32 + 1 + 33 + 1 + 33 = 100.
        geometry.m_x.Set(spec.xAnchor, PercentOfPage(spec.xAmount), spec.xRef == kNone ? 0 : ids[spec.xRef]);
        geometry.m_y.Set(kAnchorPageStart, PercentOfPage(0), 0);
        geometry.m_width = PercentOfPage(spec.width);
        geometry.m_height =
            spec.heightRef == kNone ? PercentOfPage(kHeadHeight) : PercentOfBox(ids[spec.heightRef], 100);
        // The form takes the box over here, so its geometry must be complete by now. The id
        // returned is what later boxes refer to.
        ids[n] = form.AddBox(std::move(box));
        // A logo takes the anchor wherever it stands in the row, an address box only while there
        // is none, and a picture never does. A new table row therefore needs a logo or an address
        // box.
        if (spec.kind == kLogo || (spec.kind == kAddress && !textAnchor)) textAnchor = ids[n];
    }

    auto text = std::make_unique<CContentsBox>("Text");
    text->m_geometry.m_allowPageSpanning = 1;
    text->m_geometry.m_stretchHeight = 1;
    text->m_geometry.m_x.Set(kAnchorPageStart, PercentOfPage(0), 0);
    text->m_geometry.m_width = PercentOfPage(100);
    text->m_geometry.m_y.Set(kAnchorAfterBox, PercentOfPage(0), textAnchor);
    text->m_geometry.m_height = PercentOfPage(85);
    text->m_format.Reset();
    text->m_format.m_position = kNorthWest;
    text->m_format.m_styleName = kLetterStyle;
    text->m_format.m_justification = kJustifyLeft;
    form.AddBox(std::move(text));
    return form.ToText();
}

} // namespace

// pictureKind must be 0 to 2: a kind of 3 would test bit value 8, which no row has, and leave the
// type without layouts.
CLetterFormWizard::CLetterFormWizard(LPCTSTR name, LPCTSTR addressMarkup, int pictureKind, StyleText text)
    : m_text(text)
{
    m_strName = name;
    if (m_strTitle.IsEmpty()) m_strTitle = name;
    m_nDefaultImageIndex = kKindNumber;
    m_strWizardCaption = NamedWizardCaption(name);
    // A stock form's second name reads "<type> - <name>", as the forms remembered for printing do.
    m_strTitlePrefix = name;
    const CString address = SubstitutedTerms(addressMarkup);
    for (const SLetterLayout& layout : kLayouts)
        if (layout.pictureKinds & (1u << pictureKind))
            AddNamedEntry(layout.name, BuildLayout(layout, address), -1, TRUE, 1);
    m_nWizardDialogId = kWizardDialog;
}

// Does nothing to a form that is not a CDocForm, or when the type was made without a text
// function.
void CLetterFormWizard::AdjustForm(CRegister*, CConfigItem& form, int styleId, LPARAM)
{
    auto* docForm = dynamic_cast<CDocForm*>(&form);
    if (!docForm || !m_text) return;
    docForm->SetTextBoxText(SubstitutedTerms(m_text(styleId)));
}

// `letter` is still used after it is registered, so it must outlive that call. With no styles only
// the type itself is filed, and its default style stays as it was.
void AddLetterFormType(CRecordSchema& schema, CLetterFormWizard* letter,
                       const std::vector<SLetterStyle>& styles)
{
    schema.RegisterItemByKind(letter);
    if (!styles.empty()) letter->m_defaultChoice.m_nStyleId = styles.front().id;
    for (const SLetterStyle& style : styles) {
        schema.AddFormStyle(letter->GetRuntimeClass(), style.name, style.id);
        schema.AddBuiltInForm(kFormKindDocument, letter->m_strName + " - " + style.name, letter->m_strName,
                              letter->m_defaultChoice.m_strLayoutName, style.id, "", 0, TRUE, FALSE, "", "");
    }
}
