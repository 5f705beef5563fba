/*
 * Sends a click on a generation's button either to the usual option chooser or, when that
 * generation has custom text, to a text editor installed as a function pointer. The loop that runs
 * the editor and refuses empty texts is shared with other pages that hold text areas.
 */
#include "pedigree/charts/gui/windows/CustomTextButton.h"

#include "pedigree/charts/gui/windows/PedigreeTreeConfigPage.h"
#include "platform/gui/Messages.h"
#include "ui/dialogs/MessageHelpers.h"

namespace {

// Being a local static, the pointer is initialised on first use, so installing an editor does not
// depend on the order of start-up.
CustomTextEditor& InstalledEditor()
{
    static CustomTextEditor editor = nullptr;
    return editor;
}

} // namespace

void SetCustomTextEditor(CustomTextEditor editor)
{
    InstalledEditor() = editor;
}

BOOL CCustomTextButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const bool clicked = message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED;
    // The owner and the generation are tested before the owner is asked, as a button not yet
    // assigned has a null owner and generation -1.
    if (!clicked || !m_pOwner || m_nGeneration < 0 || !m_pOwner->HasCustomText(m_nGeneration))
        return CStyleDescBox::OnChildNotify(message, wParam, lParam, pResult);
    EditCustomText();
    if (pResult) *pResult = 0;
    return TRUE;
}

BOOL EditCustomTextAreas(CWnd* pParent, CTextAreas& stored, LPCTSTR emptyWarning)
{
    const CustomTextEditor editor = InstalledEditor();
    if (!editor) return FALSE;
    for (;;) {
        CTextAreas copy = stored;
        if (!editor(pParent, "Custom Text", copy)) return FALSE;
        if (!copy.AllTextsEmpty()) {
            stored = copy;
            return TRUE;
        }
        ShowWarningMsg(nullptr, 0, "%s", emptyWarning);
    }
}

void CCustomTextButton::EditCustomText()
{
    EditCustomTextAreas(GetParent(), m_pOwner->m_customTexts[m_nGeneration],
                        "You have not given any data for this generation.\n\nThis does not make sense!");
}
