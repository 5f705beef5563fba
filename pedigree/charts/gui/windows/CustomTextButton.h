#pragma once
// CCustomTextButton: the "Change" button of a generation row on the ancestor tree's Ancestors page.
// While the row's "Advanced" box is ticked the generation shows a custom text of nine areas, which
// the button edits in the Custom Text dialog; otherwise it chooses the row's option set as usual.

#include "forms/model/TextAreas.h"
#include "ui/styles/gui/StyleDescBox.h"

class CPedigreeTreeConfigPage;
class CWnd;

// Edits the areas in the nine-area text dialog under the caption; TRUE on OK.
using CustomTextEditor = BOOL (*)(CWnd* pParent, LPCTSTR lpszCaption, CTextAreas& areas);
// The Custom Text dialog installs itself here at start-up; none installed leaves custom texts as they are.
void SetCustomTextEditor(CustomTextEditor editor);
// Runs the installed editor on a copy of `stored` until it gives something to store (TRUE) or is
// cancelled: an all-empty text is refused with `emptyWarning`, and the editing starts afresh from the
// stored text.
BOOL EditCustomTextAreas(CWnd* pParent, CTextAreas& stored, LPCTSTR emptyWarning);

class CCustomTextButton : public CStyleDescBox
{
public:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // Runs the editor on a copy of the generation's custom text until it gives something to store or
    // is cancelled: an all-empty text is refused, and the editing starts afresh from the stored text.
    void EditCustomText();

    CPedigreeTreeConfigPage* m_pOwner = nullptr;
    int m_nGeneration = -1;
};
