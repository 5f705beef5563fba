#pragma once
// A path taken out of a DC once it is ended (CDC::TakePath), kept as the DC made it, in device units and
// unrounded, so that its points can be moved (CDC::WarpPath: text bent along a ring, say) and the path
// filled on that DC (CDC::FillPath) without being read back into whole logical units and built again.

#include <memory>

class QPainterPath;

// Moves a point given in a DC's logical units to where it is to be drawn, in the same units.
class CPointWarp
{
public:
    virtual ~CPointWarp() = default;
    virtual void Warp(double& x, double& y) const = 0;
};

class CTakenPath
{
public:
    CTakenPath();
    ~CTakenPath();
    CTakenPath(CTakenPath&& other) noexcept;
    CTakenPath& operator=(CTakenPath&& other) noexcept;

    bool IsEmpty() const;

private:
    friend class CDC;
    std::unique_ptr<QPainterPath> m_path;
};
