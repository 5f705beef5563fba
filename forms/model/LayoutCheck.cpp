/*
 * Measures the laid-out rectangles of a form's boxes against the printable area and against each
 * other, and turns the findings into one message. CheckFormLayout collects box names per kind of
 * problem, then has AppendLayoutProblem add a line for each kind that has boxes, so the order of
 * those calls is the order of the lines.
 */
#include "forms/model/LayoutCheck.h"

#include "forms/model/DocForm.h"
#include "persist/BitArray.h"

void AppendLayoutProblem(CString& message, int count, LPCTSTR area, const CStringArray& boxNames)
{
    if (count <= 0) return;
    if (!message.IsEmpty()) message += "\n";
    CString line;
    line.Format("- %d %s ", count, count < 2 ? "box overlaps" : "boxes overlap");
    line += area;
    line += " (";
    for (int i = 0; i < boxNames.GetSize(); ++i) {
        if (i > 0) line += ", ";
        line += boxNames[i];
    }
    message += line + ")";
}

CString CheckFormLayout(const CDocForm& form, int formWidth, int pageHeight)
{
    // The page height is a divisor below, so zero has to leave here.
    if (!form.m_layout.layoutValid || pageHeight <= 0) return CString();
    const int count = form.GetBoxCount();
    CStringArray left, right, bottom;
    CBitArray overlaps;
    overlaps.SetSize(DWORD(count));
    for (int i = 0; i < count; ++i) {
        const CFormBox& box = *form.GetBox(i);
        const CRect& rect = box.m_layoutRect;
        if (rect.left < 0) left.Add(box.m_geometry.m_name);
        // A right edge equal to formWidth still fits. In the page test below, a box from 900 to
        // 1000 on pages 1000 high gives 900 / 1000 = 0 and 999 / 1000 = 0, so it stays on one
        // page.
        if (rect.right > formWidth) right.Add(box.m_geometry.m_name);
        // Bottom is exclusive: a box ending exactly on a page break stays on its page.
        if (rect.top / pageHeight != (rect.bottom - 1) / pageHeight && !box.m_geometry.m_allowPageSpanning)
            bottom.Add(box.m_geometry.m_name);
        // Bits mark the boxes, so a box counts once however many others it overlaps: three boxes
        // lying on each other give 3, not 6.
        for (int j = 0; j < count; ++j) {
            CRect common;
            if (j == i || !common.IntersectRect(rect, form.GetBox(j)->m_layoutRect)) continue;
            overlaps.SetBit(DWORD(i), TRUE);
            overlaps.SetBit(DWORD(j), TRUE);
        }
    }
    CString message;
    AppendLayoutProblem(message, int(left.GetSize()), "the left page margin", left);
    AppendLayoutProblem(message, int(right.GetSize()), "the right page margin", right);
    AppendLayoutProblem(message, int(bottom.GetSize()), "the bottom page margin", bottom);
    CStringArray overlapping;
    for (int i = 0; i < count; ++i)
        if (overlaps.GetBit(DWORD(i))) overlapping.Add(form.GetBox(i)->m_geometry.m_name);
    AppendLayoutProblem(message, overlaps.GetSetCount(), "with each other", overlapping);
    return message;
}
