#include "persist/ConfigItem.h"

#include "text/CaseConversion.h"

IMPLEMENT_DYNAMIC(CConfigItem, CConfigObject)

CString CConfigItem::GetPropertiesTip(LPCTSTR kindName) const
{
    // The name is an argument of the format, never part of it: kind names may carry user terms.
    CString tip;
    tip.Format("Click here to view/update the properties of the selected %s.",
               ApplyCaseConversion(kindName ? kindName : "", CaseConversionLower).GetString());
    return tip;
}

CString CConfigItem::GetPropertiesCaption(LPCTSTR kindName) const
{
    return CString(kindName) + " Properties";
}
