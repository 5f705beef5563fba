#pragma once
// CMyStatic: the static text control that dialogs and windows create for labels they fill at run
// time; one made on the heap can delete itself with its window.

#include "platform/gui/Static.h"

class CMyStatic : public CStatic
{
    DECLARE_DYNCREATE(CMyStatic)
public:
    BOOL m_bAutoDelete = FALSE;

protected:
    void PostNcDestroy() override;
};
