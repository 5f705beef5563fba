/*
 * Routes each drawing call for a form box to the painter installed under the box's kind letter.
 * Without one, placeholders fall to the base class painter and contents to the text area painter.
 * Painters are looked up again on every call, so installing or removing one takes effect at the
 * next box drawn.
 */
#include "forms/render/gui/FormBoxPainter.h"

#include "forms/model/FormBox.h"

#include <map>

namespace {

std::map<char, CBoxPainter*>& KindPainters()
{
    // Built on first use, so painters can be installed during static initialisation. The map holds
    // plain pointers and deletes none.
    static std::map<char, CBoxPainter*> painters;
    return painters;
}

CBoxPainter* FindKindPainter(const CFormBox& box)
{
    const auto found = KindPainters().find(box.GetKindLetter());
    return found == KindPainters().end() ? nullptr : found->second;
}

} // namespace

void InstallBoxKindPainter(char letter, CBoxPainter* painter)
{
    if (painter)
        KindPainters()[letter] = painter;
    else
        KindPainters().erase(letter);
}

void CFormBoxPainter::DrawPlaceholder(CDC& dc, const CFormBox& box, CPoint offset, const CRect& device,
                                      const CRect& visible, int flags)
{
    if (CBoxPainter* painter = FindKindPainter(box))
        painter->DrawPlaceholder(dc, box, offset, device, visible, flags);
    else
        CBoxPainter::DrawPlaceholder(dc, box, offset, device, visible, flags);
}

void CFormBoxPainter::DrawContents(CDC& dc, const CFormBox& box, CPoint offset, const CRect& inner,
                                   const CRect& visible, int flags)
{
    if (CBoxPainter* painter = FindKindPainter(box))
        painter->DrawContents(dc, box, offset, inner, visible, flags);
    else
        m_textAreas.DrawContents(dc, box, offset, inner, visible, flags);
}
