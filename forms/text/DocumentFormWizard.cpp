/*
 * Generates a catalogue of document forms by combining elements into a head row and a body and
 * composing each permitted pair as a named entry. LoadEntries builds the permitted heads once and
 * then goes through the bodies mode by mode; AddLayouts pairs a body with the heads that suit it,
 * and ComposeLayout turns the pair into sized and placed boxes. Elements are known by their index
 * in m_elements, and the rule members are bit sets, a function and a partner table over those
 * indexes, so elements and rules must be set before LoadEntries runs. Boxes made from the
 * descriptors are cached and cloned for each layout.
 */
#include "forms/text/DocumentFormWizard.h"

#include "forms/model/DocForm.h"
#include "forms/model/LayoutCodes.h"
#include "forms/text/LayoutElements.h"
#include "persist/UiServices.h"
#include "store/schema/RecordSchema.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNAMIC(CDocumentFormWizard, CDocFormType)

namespace {

constexpr int kWizardHeadHeight = 15;
// The gap between neighbouring boxes, in percent of the page.
constexpr double kBoxGap = 2;
constexpr double kFrameLineSize = 0.005;
constexpr LPCTSTR kPortrait = "Default-Portrait";
constexpr LPCTSTR kLandscape = "Default-Landscape";

struct SModeInfo
{
    LPCTSTR name;
    LPCTSTR printerPaper;
};

// Indexed by mode number, so the order must follow the mode constants. LoadEntries and
// ComposeLayout rely on the same order when they loop over modes and compare them.
constexpr SModeInfo kModes[] = {
    {"1 Box", kPortrait},
    {"2 Boxes Horizontally", kLandscape},
    {"2 Boxes Vertically", kPortrait},
    {"3 Boxes Style A", kLandscape},
    {"3 Boxes Style B", kPortrait},
    {"4 Boxes", kPortrait},
};

// The details set of one animal's details element.
constexpr int kAnimalDetailsSet = 4;
constexpr LPCTSTR kAnimalLink = "Ravo";
constexpr int kAncestorElement = 5;
constexpr int kCircularAncestorElement = 6;

constexpr UINT Bit(int element)
{
    // Holds for elements 0 to 31, which is why LoadEntries caps its count at 32.
    return 1u << element;
}

UINT SetOf(const std::vector<int>& elements)
{
    // Repeats collapse: {1, 1, 3} gives 0x0A. A repeated element must therefore be caught before
    // it joins the list, as the set no longer shows it.
    UINT set = 0;
    for (int element : elements)
        set |= Bit(element);
    return set;
}

int RefuseBothAncestorCharts(UINT elements)
{
    // Either chart passes alone, as 0x20 or 0x40; the two together, 0x60, are refused. AddLayouts
    // tests head and body joined, so the charts cannot be split between them either.
    const UINT both = Bit(kAncestorElement) | Bit(kCircularAncestorElement);
    return (elements & both) == both;
}

CBoxPositionSpec PlaceAt(int anchor, double percent, int refBoxId = 0)
{
    return CBoxPositionSpec(anchor, PercentOfPage(percent), refBoxId);
}

// A made box with the weights its element gave it.
struct SPlacedBox
{
    // Owned by the form, so the pointer is good for as long as the form lives.
    CFormBox* box;
    int id;
    double width;
    double height;
};

// Adds copies of the boxes to the form and joins their display names with "+".
template <class Element>
std::vector<SPlacedBox> AddElementBoxes(CDocForm& form, const std::vector<const Element*>& elements,
                                        CString& names)
{
    std::vector<SPlacedBox> boxes;
    for (const Element* element : elements) {
        // The cached box serves many layouts; sizes and positions are set on a clone so that it
        // stays unchanged.
        std::unique_ptr<CFormBox> box(static_cast<CFormBox*>(element->box->Clone()));
        CFormBox* made = box.get();
        // Until a layout sets real sizes, the amounts in the geometry are the element's relative
        // weights. They are read here because sizing overwrites them.
        const double width = made->m_geometry.m_width.m_amount.ToDouble();
        const double height = made->m_geometry.m_height.m_amount.ToDouble();
        // The pointer and weights were taken beforehand, since the move hands the box to the form.
        boxes.push_back({made, form.AddBox(std::move(box)), width, height});
        if (!names.IsEmpty()) names += "+";
        names += element->displayName;
    }
    return boxes;
}

void SetBoxSize(SPlacedBox& placed, const CBoxSizeSpec& width, const CBoxSizeSpec& height)
{
    placed.box->m_geometry.m_width = width;
    placed.box->m_geometry.m_height = height;
}

// The body's boxes by mode; A is the height left for the body.
void PlaceBody(std::vector<SPlacedBox>& b, int mode, double A)
{
    auto right = [](SPlacedBox& p) { p.box->m_geometry.m_x = PlaceAt(kAnchorPageEnd, 0); };
    auto bottom = [](SPlacedBox& p) { p.box->m_geometry.m_y = PlaceAt(kAnchorPageEnd, 0); };
    // The factors s and t turn width and height weights into percentages. The first box has its
    // position from ComposeLayout already, which has also checked that b holds as many boxes as
    // the mode uses.
    switch (mode) {
    case CDocumentFormWizard::kOneBox:
        SetBoxSize(b[0], PercentOfPage(100), PercentOfPage(A));
        break;
    case CDocumentFormWizard::kTwoAcross: {
        // 98 is the page width less one gap of 2. Weights 1 and 3 give s = 24.5, so widths of 24.5
        // and 73.5.
        const double s = 98 / (b[0].width + b[1].width);
        SetBoxSize(b[0], PercentOfPage(b[0].width * s), PercentOfPage(A));
        // Taking its height and top from the first box keeps the two level whatever A is.
        SetBoxSize(b[1], PercentOfPage(b[1].width * s), PercentOfBox(b[0].id, 100));
        b[1].box->m_geometry.m_y = PlaceAt(kAnchorAlignStart, 0, b[0].id);
        right(b[1]);
        break;
    }
    case CDocumentFormWizard::kTwoDown: {
        // Under a head 15 high A is 83, so two boxes of equal weight get 40.5 each, with the gap
        // of 2 between them.
        const double t = (A - kBoxGap) / (b[0].height + b[1].height);
        SetBoxSize(b[0], PercentOfPage(100), PercentOfPage(b[0].height * t));
        SetBoxSize(b[1], PercentOfBox(b[0].id, 100), PercentOfPage(b[1].height * t));
        bottom(b[1]);
        b[1].box->m_geometry.m_x = PlaceAt(kAnchorAlignStart, 0, b[0].id);
        break;
    }
    case CDocumentFormWizard::kThreeStyleA: {
        // The lower row counts with its taller box. Heights 1, 1 and 2 with A = 83 give t = 27: 27
        // for the top box, 2 for the gap and 54 for the row.
        const double t = (A - kBoxGap) / (b[0].height + std::max(b[1].height, b[2].height));
        const double s = 98 / (b[1].width + b[2].width);
        SetBoxSize(b[0], PercentOfPage(100), PercentOfPage(b[0].height * t));
        SetBoxSize(b[1], PercentOfPage(b[1].width * s), PercentOfPage(b[1].height * t));
        b[1].box->m_geometry.m_y = PlaceAt(kAnchorAfterBox, kBoxGap, b[0].id);
        b[1].box->m_geometry.m_x = PlaceAt(kAnchorAlignStart, 0, b[0].id);
        SetBoxSize(b[2], PercentOfPage(b[2].width * s), PercentOfPage(b[2].height * t));
        // Levels the lower pair by their tops, so a shorter box leaves its spare room at the
        // bottom.
        b[2].box->m_geometry.m_y = PlaceAt(kAnchorAlignStart, 0, b[1].id);
        right(b[2]);
        break;
    }
    case CDocumentFormWizard::kThreeStyleB: {
        // The right-hand column counts with its wider box: widths 1, 1 and 3 give s = 24.5, so
        // 24.5 for the left box and 73.5 for the widest on the right.
        const double s = 98 / (b[0].width + std::max(b[1].width, b[2].width));
        const double t = (A - kBoxGap) / (b[1].height + b[2].height);
        SetBoxSize(b[0], PercentOfPage(b[0].width * s), PercentOfPage(A));
        SetBoxSize(b[1], PercentOfPage(b[1].width * s), PercentOfPage(b[1].height * t));
        b[1].box->m_geometry.m_x = PlaceAt(kAnchorAfterBox, kBoxGap, b[0].id);
        b[1].box->m_geometry.m_y = PlaceAt(kAnchorAlignStart, 0, b[0].id);
        SetBoxSize(b[2], PercentOfPage(b[2].width * s), PercentOfPage(b[2].height * t));
        b[2].box->m_geometry.m_x = PlaceAt(kAnchorAlignStart, 0, b[1].id);
        // Pinned to the bottom of the page; the heights of the right-hand pair add up to A less
        // the gap, which leaves the gap between them.
        bottom(b[2]);
        break;
    }
    default: {
        // One height factor serves both rows, with the taller box of each row counting, while the
        // widths are scaled row by row.
        const double t =
            (A - kBoxGap) / (std::max(b[0].height, b[1].height) + std::max(b[2].height, b[3].height));
        const double s = 98 / (b[0].width + b[1].width);
        const double s2 = 98 / (b[2].width + b[3].width);
        SetBoxSize(b[0], PercentOfPage(b[0].width * s), PercentOfPage(b[0].height * t));
        SetBoxSize(b[1], PercentOfPage(b[1].width * s), PercentOfPage(b[1].height * t));
        right(b[1]);
        b[1].box->m_geometry.m_y = PlaceAt(kAnchorAlignStart, 0, b[0].id);
        // The lower pair shares its top: the shorter box stands that much above the bottom margin.
        const double h3 = b[2].height, h4 = b[3].height;
        SetBoxSize(b[2], PercentOfPage(h3 * s2), PercentOfPage(h3 * t));
        // With h3 = 1, h4 = 2 and t = 27 this box stands 27 above the bottom and the other at 0,
        // so both tops lie 54 above it.
        b[2].box->m_geometry.m_y = PlaceAt(kAnchorPageEnd, h3 >= h4 ? 0 : (h4 - h3) * t);
        b[2].box->m_geometry.m_x = PlaceAt(kAnchorPageStart, 0);
        SetBoxSize(b[3], PercentOfPage(b[3].width * s2), PercentOfPage(h4 * t));
        b[3].box->m_geometry.m_y = PlaceAt(kAnchorPageEnd, h4 >= h3 ? 0 : (h3 - h4) * t);
        right(b[3]);
        break;
    }
    }
}

// The wait cursor for as long as the object lives.
class CWaitCursorScope
{
public:
    CWaitCursorScope() { GetUiServices().BeginWaitCursor(); }
    // Ending the cursor in the destructor covers an exception during generation as well as a
    // normal return.
    ~CWaitCursorScope() { GetUiServices().EndWaitCursor(); }
    // A copy would end the wait cursor a second time.
    CWaitCursorScope(const CWaitCursorScope&) = delete;
    CWaitCursorScope& operator=(const CWaitCursorScope&) = delete;
};

} // namespace

CDocumentFormWizard::CDocumentFormWizard(LPCTSTR name, int kindNumber)
{
    m_strName = name;
    // A title already set by the base class is kept.
    if (m_strTitle.IsEmpty()) m_strTitle = name;
    m_nDefaultImageIndex = kindNumber;
    m_strWizardCaption = NamedWizardCaption(name);
    m_nWizardDialogId = kWizardDialog;
}

void CDocumentFormWizard::SetDefaultElements()
{
    const int framed = TRUE;
    // The order of these calls fixes the element numbers, from 0 for the logo to 6 for the
    // circular ancestors. The sets, the partner table and the two ancestor constants go by these
    // numbers, so an element put in between means renumbering them.
    m_elements.Add(BuildLogoElement("Logo", "Logo", framed, 1, 1));
    m_elements.Add(BuildTextElement("Text", "Text", framed, 1, 1, "Normal", 6, ""));
    m_elements.Add(BuildMultipartTextElement("Multipart Text", "Multipart Text", framed, 1, 1, "Normal"));
    m_elements.Add(BuildDetailsElement("~Animal~'s Details", "~Animal~'s Details", framed, 1, 1,
                                       kAnimalDetailsSet, kAnimalLink));
    m_elements.Add(
        BuildPictureElement("~Animal~'s Picture", "~Animal~'s Picture", framed, 1, 1, kAnimalLink, 1));
    m_elements.Add(BuildAncestorsElement("~Animal~'s Ancestors", "~Animal~'s Ancestors", framed, 1, 1, 3,
                                         kAnimalLink, kAnimalLink, kAnimalLink, kAnimalLink));
    m_elements.Add(BuildCircularAncestorsElement("~Animal~'s Ancestors", "~Animal~'s Ancestors (Circular)",
                                                 framed, 1, 1, 3, kAnimalLink, kAnimalLink, kAnimalLink,
                                                 kAnimalLink));
    // The index of the last element, not the count; LoadEntries adds one.
    m_nHighestElement = 6;
    // Bit n stands for element n. 0x79 leaves out bits 1 and 2, so the text and the multipart text
    // may repeat in a body and appear in both head and body. 0x0F against 0x1E lets the logo open
    // a head but not follow in it, and the picture follow but not open.
    m_notRepeatedInHead = 0x7F;
    m_notRepeatedInBody = 0x79;
    m_notInBoth = 0x79;
    m_notInBody = 0x01;
    m_notInHead = 0x60;
    m_firstInHead = 0x0F;
    m_secondInHead = m_thirdInHead = m_fourthInHead = 0x1E;
    m_reject = RefuseBothAncestorCharts;
    // The details go with the picture, both ancestor charts with the text, the others with themselves.
    m_partners = {0, 1, 2, 4, 4, 1, 1};
}

void CDocumentFormWizard::LoadEntries()
{
    // Every layout of the elements is generated at once, which takes a noticeable moment.
    const CWaitCursorScope waiting;
    // The smallest of three limits, so that neither a short element list nor the 32 bits of a set
    // is overrun; the seven default elements give 7.
    const int count = std::min<int>(m_nHighestElement + 1, std::min<int>(int(m_elements.GetSize()), 32));
    auto has = [](UINT set, int element) { return (set & Bit(element)) != 0; };

    // The heads: none, then every combination of one to four elements, each position from its own set.
    const UINT positions[kMaxBoxes] = {m_firstInHead, m_secondInHead, m_thirdInHead, m_fourthInHead};
    // Starts with the empty head, which gives bodies a layout without a header.
    std::vector<std::vector<int>> heads = {{}};
    // Holds the heads of the length reached so far; each pass lengthens them by one element. The
    // default sets allow 4 heads of one element and 13 of two.
    std::vector<std::vector<int>> level = {{}};
    for (int position = 0; position < kMaxBoxes; ++position) {
        std::vector<std::vector<int>> next;
        for (const std::vector<int>& head : level) {
            for (int e = 0; e < count; ++e) {
                if (!has(positions[position], e) || has(m_notInHead, e)) continue;
                if (has(m_notRepeatedInHead, e) && has(SetOf(head), e)) continue;
                std::vector<int> longer = head;
                longer.push_back(e);
                next.push_back(longer);
                // A rejected head is left out here but stays in next, so longer heads grow from it
                // and are judged by their own sets.
                if (!Rejects(SetOf(longer))) heads.push_back(longer);
            }
        }
        level = std::move(next);
    }

    // The bodies in mode order, each with its layouts at once. A repeat of an element that may appear
    // once in a body spoils the body.
    auto fits = [&](const std::vector<int>& body, int e) {
        // The body passed in holds the elements chosen before e, so adding them one at a time is
        // what reveals a repeat.
        return !has(m_notInBody, e) && !(has(m_notRepeatedInBody, e) && has(SetOf(body), e));
    };
    // An element beyond the end of the table is its own partner.
    auto partner = [&](int e) { return e < int(m_partners.size()) ? m_partners[size_t(e)] : e; };
    for (int e = 0; e < count; ++e)
        if (fits({}, e) && !Rejects(Bit(e))) AddLayouts(heads, kOneBox, {e});
    for (int mode = kTwoAcross; mode <= kFourBoxes; ++mode) {
        for (int e1 = 0; e1 < count; ++e1) {
            if (!fits({}, e1)) continue;
            for (int e2 = 0; e2 < count; ++e2) {
                std::vector<int> body = {e1};
                if (!fits(body, e2)) continue;
                body.push_back(e2);
                // The third box is the partner of the second: with the default table e1 = 1 and e2
                // = 3 give {1, 3, 4}, the text with the details and picture.
                if (mode == kThreeStyleA || mode == kThreeStyleB) {
                    if (!fits(body, partner(e2))) continue;
                    body.push_back(partner(e2));
                } else if (mode == kFourBoxes) {
                    // The partners follow in the order of their elements, which puts them in the
                    // lower row beneath them. With the defaults e1 = 3 and e2 = 1 give {3, 1, 4,
                    // 1}: the picture under the details and a second text under the first.
                    if (!fits(body, partner(e1))) continue;
                    body.push_back(partner(e1));
                    if (!fits(body, partner(e2))) continue;
                    body.push_back(partner(e2));
                }
                if (!Rejects(SetOf(body))) AddLayouts(heads, mode, body);
            }
        }
    }
}

void CDocumentFormWizard::AddLayouts(const std::vector<std::vector<int>>& heads, int mode,
                                     const std::vector<int>& body)
{
    const UINT bodySet = SetOf(body);
    CStringArray bodyElements;
    for (int e : body)
        bodyElements.Add(m_elements[e]);
    for (const std::vector<int>& head : heads) {
        const UINT headSet = SetOf(head);
        // With the default 0x79 details in both head and body drop the pair, while text in both
        // passes. The joined set is tested again because a refused combination may be split
        // between the two.
        if ((headSet & bodySet & m_notInBoth) || Rejects(headSet | bodySet)) continue;
        CStringArray headElements;
        for (int e : head)
            headElements.Add(m_elements[e]);
        // The empty paper name leaves the choice of paper to ComposeLayout.
        ComposeLayout("", kWizardHeadHeight, headElements, mode, bodyElements);
    }
}

const CDocumentFormWizard::SElementBox* CDocumentFormWizard::FindElementBox(const CString& descriptor)
{
    if (descriptor.IsEmpty()) return nullptr;
    const auto [at, added] = m_elementBoxes.try_emplace(std::string(LPCTSTR(descriptor)));
    // A descriptor that yields no box stays in the cache with a null box, so its creation is not
    // tried again.
    if (added) at->second.box = CreateElementBox(descriptor, kFrameLineSize, at->second.displayName);
    // Points into the cache. Callers gather several of these while new entries are added, so the
    // container must keep its elements in place.
    return at->second.box ? &at->second : nullptr;
}

void CDocumentFormWizard::ComposeLayout(LPCTSTR printerPaper, int headHeight, const CStringArray& head,
                                        int mode, const CStringArray& body)
{
    // Descriptors without a box are dropped. A head then has fewer boxes, but a body falls short
    // of its mode's number and the layout is given up below.
    auto elementsOf = [this](const CStringArray& descriptors) {
        std::vector<const SElementBox*> elements;
        for (const CString& descriptor : descriptors)
            if (const SElementBox* element = FindElementBox(descriptor)) elements.push_back(element);
        return elements;
    };
    CDocForm form;
    CString paper = printerPaper ? printerPaper : "";

    CString headNames;
    std::vector<SPlacedBox> headBoxes = AddElementBoxes(form, elementsOf(head), headNames);
    const CString headName = headBoxes.empty() ? CString("No header") : "Header-" + headNames;
    if (!headBoxes.empty()) {
        double weights = 0;
        for (const SPlacedBox& placed : headBoxes)
            weights += placed.width;
        // n boxes and the n - 1 gaps between them fill the width.
        const double unit = (102 - kBoxGap * double(headBoxes.size())) / weights;
        for (size_t n = 0; n < headBoxes.size(); ++n) {
            SPlacedBox& placed = headBoxes[n];
            CBoxGeometry& geometry = placed.box->m_geometry;
            // Three boxes of weight 1 share 96, so each is 32 wide and the two gaps make up 100.
            geometry.m_width = PercentOfPage(placed.width * unit);
            if (n == 0) {
                geometry.m_x = PlaceAt(kAnchorPageStart, 0);
                geometry.m_y = PlaceAt(kAnchorPageStart, 0);
                geometry.m_height = PercentOfPage(headHeight);
            } else {
                // Each later box follows its left neighbour but takes its top and height from the
                // first, which alone carries the head's height.
                geometry.m_x = PlaceAt(kAnchorAfterBox, kBoxGap, headBoxes[n - 1].id);
                geometry.m_y = PlaceAt(kAnchorAlignStart, 0, headBoxes[0].id);
                geometry.m_height = PercentOfBox(headBoxes[0].id, 100);
            }
        }
        // A full head of four boxes asks for landscape ahead of the mode's own paper, but not
        // ahead of a paper the caller named.
        if (headBoxes.size() == kMaxBoxes && paper.IsEmpty()) paper = kLandscape;
    }

    CString bodyName;
    std::vector<SPlacedBox> bodyBoxes = AddElementBoxes(form, elementsOf(body), bodyName);
    const int needed = mode == kOneBox ? 1 : mode <= kTwoDown ? 2 : mode <= kThreeStyleB ? 3 : 4;
    // Must come before the first body box is used. It also keeps mode within kModes, and on return
    // the unfinished form is discarded without an entry.
    if (mode < kOneBox || mode > kFourBoxes || int(bodyBoxes.size()) != needed) return;
    // A head of 15 leaves 100 - 15 - 2 = 83.
    const double A = headBoxes.empty() ? 100 : 100 - headHeight - kBoxGap;
    CBoxGeometry& first = bodyBoxes[0].box->m_geometry;
    first.m_x = PlaceAt(kAnchorPageStart, 0);
    first.m_y =
        headBoxes.empty() ? PlaceAt(kAnchorPageStart, 0) : PlaceAt(kAnchorAfterBox, kBoxGap, headBoxes[0].id);
    PlaceBody(bodyBoxes, mode, A);
    if (paper.IsEmpty()) paper = kModes[mode].printerPaper;

    form.m_settings.m_printerPaperName = paper;
    // Boxes cloned from one element may share a name, so the names are settled before the form is
    // written out as text.
    form.MakeBoxNamesUnique();
    // With display names "Logo" and "Text" a name reads "Header-Logo+Text - Body-1 Box - Text".
    AddNamedEntry(headName + " - Body-" + kModes[mode].name + " - " + bodyName, form.ToText(), -1, TRUE, 0);
}

void AddCustomDocumentFormType(CRecordSchema& schema, void (*addElements)(CDocumentFormWizard& wizard))
{
    auto* wizard = new CDocumentFormWizard("Custom Form", CDocumentFormWizard::kKindNumber);
    wizard->m_strTitle = "Custom Forms";
    wizard->m_strSingularName = "Custom Form";
    wizard->m_strPluralName = "Custom Forms";
    // The wizard is handed over as a raw pointer and is not deleted here; the lines below go on
    // using it, so it must outlive the registration.
    schema.RegisterItemByKind(wizard);
    // The caller's elements replace the default set. A callback must therefore also set the
    // highest element and the rules that LoadEntries reads.
    if (addElements)
        addElements(*wizard);
    else
        wizard->SetDefaultElements();
    schema.AddFormStyle(wizard->GetRuntimeClass(), "FixedStyle", 0);
}
