#pragma once
// CStylePage: a page of the style chooser, which knows its sheet (the sheet holds the style value the
// pages edit).

#include "ui/dialogs/MyPropertyPage.h"

class CStyleSheet;

class CStylePage : public CMyPropertyPage
{
public:
    CStylePage(UINT nIDTemplate, CStyleSheet* pSheet) : CMyPropertyPage(nIDTemplate), m_pStyleSheet(pSheet) {}

    CStyleSheet* m_pStyleSheet;
};
