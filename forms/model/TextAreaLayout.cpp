// The nine areas of a text-area box laid out row by row, and the palettes of their pictures.

#include "forms/model/FormLayout.h"
#include "forms/model/TextAreas.h"
#include "forms/render/TextLayout.h"

#include <algorithm>

// Ignores the text and the request and replaces whatever the layout held with a default one.
void CLayoutDevice::LayoutText(CTextLayout& layout, LPCTSTR, const CTextLayoutRequest&)
{
    layout = CTextLayout();
}

// Defined here because unique_ptr needs the complete CTextLayout to destroy it.
CTextAreaSet::CTextAreaSet() = default;
CTextAreaSet::~CTextAreaSet() = default;

CTextAreaSet::CTextAreaSet(const CTextAreaSet& other)
{
    *this = other;
}

// Layouts are cloned, so two sets never share one and each can be cleared alone. Where the source
// has no layout, the old one here is dropped.
CTextAreaSet& CTextAreaSet::operator=(const CTextAreaSet& other)
{
    if (&other == this) return *this;
    for (int area = 0; area < kTextAreaCount; ++area) {
        m_resolvedTexts[area] = other.m_resolvedTexts[area];
        m_layouts[area] =
            other.m_layouts[area] ? std::make_unique<CTextLayout>(*other.m_layouts[area]) : nullptr;
    }
    return *this;
}

void CTextAreaSet::Clear()
{
    for (CString& text : m_resolvedTexts)
        text.Empty();
    DeleteLayouts();
}

// The resolved texts stay, so Layout can build new layouts from them.
void CTextAreaSet::DeleteLayouts()
{
    for (auto& layout : m_layouts)
        layout.reset();
}

// A rotated layout keeps its extents unrotated, so they are swapped here: 100 wide and 20 high is
// reported as 20 by 100.
CSize CTextAreaSet::GetLayoutSize(int area) const
{
    const CTextLayout* layout = m_layouts[area].get();
    if (!layout) return CSize();
    return layout->m_rotated ? CSize(layout->m_extentHeight, layout->m_extentWidth)
                             : CSize(layout->m_extentWidth, layout->m_extentHeight);
}

// Reads m_resolvedTexts, so ResolveTexts must have run first. For heightLimit, spaceLeft and
// pageHeight, -1 means no limit or no paging. The result has the width of the widest single area.
CSize CTextAreaSet::Layout(const CNamedStringMap* styles, const CTextAreas& areas, CLayoutDevice& device,
                           int width, int heightLimit, int spaceLeft, int pageHeight, int flags,
                           BOOL fixedHeight)
{
    // Zero and other negative values are normalised so that they cannot be mistaken for -1, and
    // pageHeight is at least 1 before the division below.
    if (spaceLeft != -1 && spaceLeft < 1) spaceLeft = 0;
    if ((spaceLeft != -1 || pageHeight != -1) && pageHeight < 2) pageHeight = 1;
    DeleteLayouts();

    int remaining = heightLimit;
    int total = 0;
    int widest = 0;
    for (const auto& row : kTextAreaRows) {
        int rowHeight = 0;
        const bool empty = std::all_of(std::begin(row), std::end(row),
                                       [&](int area) { return m_resolvedTexts[area].IsEmpty(); });
        if (!empty && (remaining > 0 || remaining == -1)) {
            int middleWidth = 0, leftWidth = 0;
            for (int place = 0; place < 3; ++place) {
                const int area = row[place];
                int offer = width;
                // The middle area is laid out first at full width, and the sides share what it
                // leaves: width 300 with a middle of 100 offers each side 100. Without a middle,
                // the left is offered everything and the right gets the rest.
                if (place == 1 && middleWidth >= 1) offer = (width - middleWidth) / 2;
                if (place == 2) offer = middleWidth < 1 ? width - leftWidth : (width - middleWidth) / 2;
                CSize size;
                if (!m_resolvedTexts[area].IsEmpty()) {
                    m_layouts[area] = std::make_unique<CTextLayout>();
                    CTextLayoutRequest request;
                    request.markup.styles = styles;
                    request.markup.styleName = areas.m_styleNames[area];
                    request.markup.paragraphSpacing = areas.m_paragraphSpacing;
                    request.width = std::max(offer, 0);
                    request.height = remaining;
                    request.firstPageRemaining = spaceLeft;
                    request.pageHeight = pageHeight;
                    request.flags = flags;
                    device.LayoutText(*m_layouts[area], m_resolvedTexts[area], request);
                    size = GetLayoutSize(area);
                    // Alignment follows the measuring, once the layout has its lines.
                    m_layouts[area]->AlignLines(areas.m_justifications[area], FALSE);
                }
                rowHeight = std::max(rowHeight, int(size.cy));
                if (place == 0) middleWidth = size.cx;
                if (place == 1) leftWidth = size.cx;
                widest = std::max(widest, int(size.cx));
            }
            // The first page's space goes down by the row; once used up, the row ran onto later pages
            // and what is left is on the last of them.
            if (spaceLeft != -1) {
                // With pages of 100, 30 left and a row of 50, this gives -20; one page is added,
                // leaving 80. An exact fit gives 0 and so a whole new page. The result is always
                // positive, never the special -1.
                spaceLeft -= rowHeight;
                if (spaceLeft < 1)
                    spaceLeft += int((1LL - spaceLeft + pageHeight - 1) / pageHeight * pageHeight);
            }
        }
        total += rowHeight;
        // Stops at 0, since -1 would mean unlimited. With a fixed height, every row is offered the
        // full height.
        if (heightLimit != -1 && !fixedHeight) remaining = std::max(remaining - rowHeight, 0);
    }
    if (heightLimit == -1) return CSize(widest, total);
    return CSize(widest, fixedHeight ? heightLimit : std::min(total, heightLimit));
}

// Returns the sum of the changed entries, or -1 if there were none. Only layouts up to the first
// that changes something may realize in the foreground: results 0, 16 and 4 give 20, the third
// being asked with FALSE.
int CTextAreaSet::RealizePalettes(CAreaPaletteRealizer& realizer, BOOL foreground) const
{
    int changed = -1;
    for (const auto& layout : m_layouts) {
        if (!layout) continue;
        const int entries = realizer.Realize(*layout, foreground);
        if (entries > 0) {
            changed = std::max(changed, 0) + entries;
            foreground = FALSE;
        }
    }
    return changed;
}
