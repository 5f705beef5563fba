// Dialog templates in both layouts.

#include "fuzz/FuzzTarget.h"
#include "platform/base/DialogTemplate.h"

void FuzzOneInput(const BYTE* data, size_t size)
{
    CDialogTemplate dialog;
    // What was read must write back: the GUI layer builds from the description.
    if (dialog.Read(data, size)) dialog.Write(dialog.m_bExtended);
}

std::vector<FuzzBytes> FuzzSeeds()
{
    CDialogTemplate dialog;
    dialog.m_dwStyle = 0x40; // with a font
    dialog.m_cx = 200;
    dialog.m_cy = 100;
    dialog.m_strCaption = "Find";
    dialog.m_nPointSize = 8;
    dialog.m_strFaceName = "MS Shell Dlg";
    CDialogTemplateItem button;
    button.m_nClassOrdinal = 0x80;
    button.m_strText = "OK";
    button.m_nId = 1;
    CDialogTemplateItem edit;
    edit.m_strClass = "RICHEDIT";
    edit.m_nTextOrdinal = 101;
    edit.m_data = {1, 2, 3, 4};
    dialog.m_items = {button, edit};
    return {dialog.Write(FALSE), dialog.Write(TRUE)};
}
