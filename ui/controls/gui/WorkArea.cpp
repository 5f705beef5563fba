/*
 * Asks the system afresh on each call, so nothing here goes stale.
 */
#include "ui/controls/gui/WorkArea.h"

#include "platform/gui/SystemParameters.h"

CRect GetWorkArea()
{
    CRect area;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}
