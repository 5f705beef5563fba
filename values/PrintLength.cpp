/*
 * Turns inches into a fixed decimal, choosing its precision before converting.
 */
#include "values/PrintLength.h"

CFixedDecimal PrintLength(double inches)
{
    CFixedDecimal length;
    length.m_nDecimals = kPrintLengthDecimals;
    length.FromDouble(inches);
    return length;
}
