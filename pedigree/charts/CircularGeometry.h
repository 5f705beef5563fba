#pragma once
// The geometry of a circular pedigree: the radii of its circles in layout units, the same circles on a
// device, the angles of the sectors and the bending of a text's points from a flat box onto its sector.
// Angle 0 points straight up and angles grow clockwise; sector 0 of a ring starts at nine o'clock.

#include "platform/base/Geometry.h"

#include <cmath>

class CGenerationTextTable4;

inline constexpr double kCirclePi = 3.1415926535;
inline constexpr double kCircleTwoPi = 6.283185307;
inline constexpr double kCircleHalfPi = 1.57079632675;
inline constexpr double kCircleQuarterPi = 0.785398163375;

// Half up, as the chart rounds every length.
inline int RoundHalfUp(double value)
{
    return int(value + 0.5);
}

struct CCircularGeometry
{
    static constexpr int kCircles = 9;
    int radii[kCircles] = {}; // layout units: 0 the centre circle, the count's the outer edge
    CRect square;             // the chart, centred in the box
    int centreSide = 0;       // the square inside the centre circle that holds its text
    int lineX = 0;            // the line thickness in layout units
    int lineY = 0;
};

// The chart laid out in a box of the size: the largest even square centred in it, the centre circle
// taking what the rings' sizes leave (never less than nothing) and no circle beyond the square.
CCircularGeometry LayOutCircularChart(const CGenerationTextTable4& table, int width, int height,
                                      int xResolution, int yResolution);

// The start angle of sector `sector` of a ring of `sectors`.
inline double SectorStartAngle(int sector, int sectors)
{
    return sector * (kCircleTwoPi / sectors) - kCircleHalfPi;
}

// A point at the angle and radius around a centre, as doubles.
struct CPolarPoint
{
    double x;
    double y;
};

// The chart on a device: the square made even and square, its centre, and the circles scaled to it.
struct CCircleOnDevice
{
    CRect square; // with the offset applied
    int half = 0; // half the side
    double scale = 0;
    int cx = 0;
    int cy = 0;
    int line = 0; // the line width; 1 at least for a line that is there
    int radii[CCircularGeometry::kCircles] = {};
};
// `deviceSquare` is the chart's square converted to the device, before the offset.
CCircleOnDevice PlaceCircleOnDevice(const CCircularGeometry& geometry, int generations,
                                    const CRect& deviceSquare, CPoint offset);

// Where a sector's text goes: the band between the ring's circles less the line, and the room along its
// inner arc. A text `textWidth` × `textHeight` (device units) is squeezed to the room, centred along the
// arc and put a fifth of the spare depth below the outer edge. Its outlines are captured flat, at the
// size it was laid out, and each of their points carried onto the ring: all the texts of a ring then
// share one font, whose glyphs are made once.
class CSectorBend
{
public:
    CSectorBend(const CCircleOnDevice& circle, int ring, int sector);
    // FALSE when the ring has no room or the text no size; else the flat text `flat` (its laid-out
    // size) is mapped onto the room it gets.
    bool PlaceText(double textWidth, double textHeight, CSize flat);
    // A point of the flat text on the device.
    CPolarPoint Bend(double x, double y) const;

private:
    double m_cx, m_cy, m_inner, m_depth, m_arc, m_start, m_step, m_middleSine, m_middleCosine;
    // Once the text is placed: the turn from the sector's middle and the radius of a point of the flat
    // text, each a straight function of one of its coordinates.
    double m_turnAtLeft = 0;
    double m_turnPerUnit = 0;
    double m_radiusAtTop = 0;
    double m_radiusPerUnit = 0;
};

inline CPolarPoint PointAtAngle(double cx, double cy, double angle, double radius)
{
    return {cx + std::sin(angle) * radius, cy - std::cos(angle) * radius};
}
