/*
 * Keeps a preview box in step with an edit: text changes arrive through OnChangeReflect and redraw
 * it when something shown differs. A new size, colour or flag causes no notification, so whoever
 * sets one calls UpdatePreview.
 */
#include "ui/controls/gui/MyEditEx.h"

#include "platform/gui/DC.h"
#include "platform/gui/PaintDC.h"

#include <cmath>

IMPLEMENT_DYNCREATE(CMyEditEx, CMyEdit)

namespace {

// Sizes closer than this count as the same.
constexpr double kSizeTolerance = 0.005;

} // namespace

void CMyEditEx::UpdatePreview(BOOL bForce)
{
    CString text;
    GetWindowText(text);
    text.Trim();
    if (!m_pPreview || !m_pPreview->IsPreviewWindow()) return;
    // A size going from 1.0 to 1.004 counts as unchanged, to 1.01 as changed; flags compare just
    // as zero or not.
    const bool changed = text != m_strShownText || m_crColour != m_crShownColour ||
                         std::fabs(m_dSize - m_dShownSize) > kSizeTolerance ||
                         (m_nFlags != 0) != (m_nShownFlags != 0);
    if (!bForce && !changed) return;
    m_strShownText = text;
    m_crShownColour = m_crColour;
    m_dShownSize = m_dSize;
    m_nShownFlags = m_nFlags;
    CClientDC screen(nullptr);
    m_pPreview->SetPreview(text, screen.GetDeviceCaps(LOGPIXELSX), screen.GetDeviceCaps(LOGPIXELSY), 1.0,
                           m_crColour, m_dSize, m_nFlags);
}

BOOL CMyEditEx::OnChangeReflect()
{
    // Comes before the base's checks, so changes made with completion suppressed are previewed
    // too.
    UpdatePreview(FALSE);
    return CMyEdit::OnChangeReflect();
}
