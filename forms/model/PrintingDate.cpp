/*
 * Hands out one shared date, created on first call, by writable reference.
 */
#include "forms/model/PrintingDate.h"

#include "values/PartialDate.h"

CPartialDate& CurrentPrintDate()
{
    static CPartialDate date;
    return date;
}
