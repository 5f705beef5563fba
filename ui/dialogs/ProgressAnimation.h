#pragma once
// CProgressAnimation: the frames a progress window steps through while its operation runs. An animation
// is a resource of the program's own type "ANIMATION": a bitmap file whose picture is a strip of square
// frames side by side, magenta transparent. It may share its number with an icon.

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"
#include "platform/gui/ImageList.h"

class CDC;

inline constexpr char kAnimationResourceType[] = "ANIMATION";

class CProgressAnimation
{
public:
    // The time each frame is shown, in milliseconds.
    static constexpr long long kFrameMilliseconds = 100;

    // FALSE, with the animation empty, when the program has no animation of that number or its bitmap
    // holds no whole frame.
    BOOL Load(UINT nId);
    void Clear();
    BOOL IsLoaded() const { return m_frames.GetImageCount() > 0; }
    int GetFrameCount() const { return m_frames.GetImageCount(); }
    int GetFrame() const { return m_nFrame; }
    CSize GetFrameSize() const { return m_frames.GetImageSize(); }

    // Moves on to the next frame, after the last one the first, once a frame's time has passed since
    // the last move (the first call only starts the clock). `nowMilliseconds` is any clock that does
    // not go back. TRUE when the frame changed.
    BOOL Step(long long nowMilliseconds);
    // The current frame with its top-left corner at the point.
    void Draw(CDC* pDC, CPoint topLeft) const;

private:
    CImageList m_frames;
    int m_nFrame = 0;
    long long m_nLastStep = -1;
};
