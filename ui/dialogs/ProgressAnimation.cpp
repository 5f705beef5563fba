/*
 * Cuts a strip bitmap from the resources into an image list and steps through its frames by a
 * clock the caller supplies. A failed Load leaves no frames, and Step then does nothing.
 */
#include "ui/dialogs/ProgressAnimation.h"

#include "platform/base/Resource.h"
#include "platform/gui/Bitmap.h"

namespace {

// A bitmap file begins with "BM" and 12 more bytes before the bitmap a bitmap resource holds.
constexpr size_t kBitmapFileHeaderSize = 14;
constexpr COLORREF kTransparentColour = RGB(255, 0, 255);

} // namespace

BOOL CProgressAnimation::Load(UINT nId)
{
    Clear();
    const HINSTANCE module = AfxGetResourceHandle();
    const HRSRC resource = FindResource(module, MAKEINTRESOURCE(nId), kAnimationResourceType);
    if (!resource) return FALSE;
    const BYTE* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, resource)));
    const size_t size = SizeofResource(module, resource);
    if (!bytes || size <= kBitmapFileHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') return FALSE;
    CBitmap strip;
    if (!strip.CreateFromDib(bytes + kBitmapFileHeaderSize, size - kBitmapFileHeaderSize)) return FALSE;
    const CSize stripSize = strip.GetSize();
    // The strip's height serves as both sides of a frame: a strip 320 wide and 32 high makes ten
    // frames.
    if (!m_frames.Create(stripSize.cy, stripSize.cy, ILC_COLOR24 | ILC_MASK, 0, 0)) return FALSE;
    if (m_frames.Add(&strip, kTransparentColour) < 0) {
        Clear();
        return FALSE;
    }
    return TRUE;
}

void CProgressAnimation::Clear()
{
    m_frames.DeleteImageList();
    m_nFrame = 0;
    // -1 marks a clock not yet started, so the times passed to Step must not be negative.
    m_nLastStep = -1;
}

BOOL CProgressAnimation::Step(long long nowMilliseconds)
{
    if (!IsLoaded()) return FALSE;
    if (m_nLastStep < 0) {
        m_nLastStep = nowMilliseconds;
        return FALSE;
    }
    if (nowMilliseconds - m_nLastStep < kFrameMilliseconds) return FALSE;
    // Counted from now, not from when the frame was due: after a gap of 350 ms the animation moves
    // one frame, not three.
    m_nLastStep = nowMilliseconds;
    m_nFrame = (m_nFrame + 1) % GetFrameCount();
    return TRUE;
}

void CProgressAnimation::Draw(CDC* pDC, CPoint topLeft) const
{
    m_frames.Draw(pDC, m_nFrame, topLeft, ILD_TRANSPARENT);
}
