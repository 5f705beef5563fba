/*
 * Puts a name between angle brackets; a null name gives "<>".
 */
#include "text/AngleField.h"

CString MakeAngleField(LPCTSTR name)
{
    return CString("<") + (name ? name : "") + ">";
}
