/*
 * Frees the control after its window is gone, if m_bAutoDelete is set.
 */
#include "ui/dialogs/MyStatic.h"

IMPLEMENT_DYNCREATE(CMyStatic, CStatic)

void CMyStatic::PostNcDestroy()
{
    CStatic::PostNcDestroy();
    if (m_bAutoDelete) delete this;
}
