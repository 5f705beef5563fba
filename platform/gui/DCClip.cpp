// Clipping: a region in device pixels; none means the whole surface.

#include "platform/gui/DCImpl.h"
#include "platform/gui/Rgn.h"

namespace {

// Stores the new clip and marks it dirty in one step, then returns its kind. An empty region stays
// a set clip that lets nothing through, whereas an unset one leaves the whole surface open.
int SetClip(CDC::CImpl& d, QRegion region)
{
    d.m_state.m_clip = std::move(region);
    d.m_bClipDirty = true;
    return RegionKind(*d.m_state.m_clip);
}

} // namespace

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    if (!m_hDC) return ERROR;
    CImpl& d = *m_pImpl;
    // With no clip set, the surface's bounds stand in for it, so the first call already yields a
    // clip limited to the surface.
    const QRegion current = d.m_state.m_clip ? *d.m_state.m_clip : QRegion(d.Bounds());
    return SetClip(d, current.intersected(d.ToDeviceRect(left, top, right, bottom)));
}

int CDC::IntersectClipRect(LPCRECT rect)
{
    return rect ? IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom) : ERROR;
}

int CDC::ExcludeClipRect(int left, int top, int right, int bottom)
{
    if (!m_hDC) return ERROR;
    CImpl& d = *m_pImpl;
    // Subtraction needs a region to cut from, hence the bounds when no clip is set.
    const QRegion current = d.m_state.m_clip ? *d.m_state.m_clip : QRegion(d.Bounds());
    return SetClip(d, current.subtracted(d.ToDeviceRect(left, top, right, bottom)));
}

int CDC::ExcludeClipRect(LPCRECT rect)
{
    return rect ? ExcludeClipRect(rect->left, rect->top, rect->right, rect->bottom) : ERROR;
}

int CDC::SelectClipRgn(CRgn* region)
{
    return SelectClipRgn(region, RGN_COPY);
}

// The given region is combined as it stands, in device pixels, while the rectangle calls map
// logical coordinates first. Each ERROR return leaves the current clip unchanged.
int CDC::SelectClipRgn(CRgn* region, int mode)
{
    if (!m_hDC) return ERROR;
    CImpl& d = *m_pImpl;
    // A null region is accepted only with RGN_COPY, where it removes the clip.
    if (mode == RGN_COPY && !region) {
        d.m_state.m_clip.reset();
        d.m_bClipDirty = true;
        return SIMPLEREGION;
    }
    if (!region || !region->GetSafeHandle()) return ERROR;
    const QRegion given = region->GetQRegion();
    const QRegion current = d.m_state.m_clip ? *d.m_state.m_clip : QRegion(d.Bounds());
    switch (mode) {
    case RGN_COPY:
        return SetClip(d, given);
    case RGN_AND:
        return SetClip(d, current.intersected(given));
    case RGN_OR:
        return SetClip(d, current.united(given));
    case RGN_XOR:
        return SetClip(d, current.xored(given));
    case RGN_DIFF:
        return SetClip(d, current.subtracted(given));
    default:
        return ERROR;
    }
}

// Returns 1 with the clip copied into the region, 0 with the region untouched when no clip is set,
// and -1 on failure.
int CDC::GetClipRgn(CRgn* region) const
{
    if (!m_hDC || !region) return -1;
    const std::optional<QRegion>& clip = m_pImpl->m_state.m_clip;
    if (!clip) return 0;
    return region->SetQRegion(*clip) == ERROR ? -1 : 1;
}

int CDC::GetClipBox(LPRECT rect) const
{
    if (!m_hDC || !rect) return ERROR;
    const QRegion visible = m_pImpl->VisibleRegion();
    const QRect box = visible.boundingRect();
    if (box.isEmpty()) {
        *rect = RECT{0, 0, 0, 0};
        return NULLREGION;
    }
    // QRect's right and bottom are inclusive, RECT's exclusive: ten pixels from 5 end at 14,
    // giving 15.
    RECT logical{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    // In modes with y upwards the logical top comes out above the bottom, as Windows gives it.
    DPtoLP(&logical);
    *rect = logical;
    return RegionKind(visible);
}
