#include "pedigree/charts/BoxPlacing.h"

#include "forms/model/FormBox.h"

CBoxSizeSpec NoDistance()
{
    return GetStandardSizeSpec(kStandardFullPage + 1);
}

void PlaceAcross(CFormBox& box, int anchor, int refBoxId, double widthPercent)
{
    box.m_geometry.m_x.Set(anchor, NoDistance(), refBoxId);
    box.m_geometry.m_width = PercentOfPage(widthPercent);
}

void PlaceDown(CFormBox& box, int anchor, const CBoxSizeSpec& distance, int refBoxId, double heightPercent)
{
    box.m_geometry.m_y.Set(anchor, distance, refBoxId);
    box.m_geometry.m_height = PercentOfPage(heightPercent);
}
