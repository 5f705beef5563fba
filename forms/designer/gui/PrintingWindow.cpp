#include "forms/designer/gui/PrintingWindow.h"

#include "forms/model/DocForm.h"
#include "resources/form_views.h"
#include "ui/entry/GenericEntryDlg.h"

#include <vector>

BOOL CPrintingWindow::Run(CDocForm& form, const CPrintingContext& context, CWnd* parent, LPCTSTR caption,
                          BOOL test)
{
    int own = 0, common = 0;
    if (parent || test) {
        for (int i = 0; i < form.GetBoxCount(); ++i) {
            own += form.GetBox(i)->HasOwnPrintingItems() ? 1 : 0;
            common += form.GetBox(i)->HasCommonPrintingItems() ? 1 : 0;
        }
    }
    const int pages = own + (common > 0 ? 1 : 0);
    const int flags = parent ? kPrintingWithWindow : kPrintingWithoutWindow;
    if (pages == 0) return test ? FALSE : RunWithoutWindow(form, context, flags);
    if (pages == 1) return RunDialog(form, context, parent, caption, test, flags);
    return RunSheet(form, context, parent, caption, test, flags, common);
}

INT_PTR CPrintingWindow::ShowDialog(CGenericEntryDlg& dialog)
{
    return dialog.DoModal();
}

INT_PTR CPrintingWindow::ShowSheet(CGenericEntrySheet& sheet)
{
    return sheet.DoModal();
}

BOOL CPrintingWindow::RunWithoutWindow(CDocForm& form, const CPrintingContext& context, int flags)
{
    for (int i = 0; i < form.GetBoxCount(); ++i)
        if (!form.GetBox(i)->AddPrintingItems(context, nullptr, flags + kPrintingOwnItems, nullptr))
            return FALSE;
    for (int i = 0; i < form.GetBoxCount(); ++i)
        if (!form.GetBox(i)->ReadPrintingItems(context, nullptr, flags + kPrintingOwnItems, nullptr))
            return FALSE;
    return TRUE;
}

BOOL CPrintingWindow::RunDialog(CDocForm& form, const CPrintingContext& context, CWnd* parent,
                                LPCTSTR caption, BOOL test, int flags)
{
    CGenericEntryDlg dialog(parent);
    const int both = flags + kPrintingOwnItems + kPrintingCommonItems;
    for (int i = 0; i < form.GetBoxCount(); ++i)
        if (!form.GetBox(i)->AddPrintingItems(context, &dialog.m_layout, both, caption)) return FALSE;
    dialog.m_strCaption = caption ? caption : "";
    if (ShowDialog(dialog) != IDOK) return test;
    if (test) return TRUE;
    for (int i = 0; i < form.GetBoxCount(); ++i)
        if (!form.GetBox(i)->ReadPrintingItems(context, &dialog.m_layout, both, caption)) return FALSE;
    return TRUE;
}

BOOL CPrintingWindow::RunSheet(CDocForm& form, const CPrintingContext& context, CWnd* parent, LPCTSTR caption,
                               BOOL test, int flags, int common)
{
    CGenericEntrySheet sheet(caption, parent);
    CGenericEntryPage* commonPage = nullptr;
    if (common > 0) {
        commonPage = sheet.AddEntryPage();
        if (!commonPage) return FALSE;
        commonPage->m_strTitle = LoadedString(IDS_PRINTING_OTHER_RECORDS);
        for (int i = 0; i < form.GetBoxCount(); ++i)
            if (!form.GetBox(i)->AddPrintingItems(context, &commonPage->m_layout,
                                                  flags + kPrintingCommonItems, caption))
                return FALSE;
        // The sheet opens on the first box's page; the common questions come last to mind.
        sheet.m_psh.nStartPage = 1;
    }
    std::vector<std::pair<CFormBox*, CGenericEntryPage*>> ownPages;
    for (int i = 0; i < form.GetBoxCount(); ++i) {
        CFormBox* box = form.GetBox(i);
        if (!box->HasOwnPrintingItems()) continue;
        CGenericEntryPage* page = sheet.AddEntryPage();
        if (!page) return FALSE;
        page->m_strTitle = box->m_geometry.m_name;
        if (!box->AddPrintingItems(context, &page->m_layout, flags + kPrintingOwnItems, caption))
            return FALSE;
        ownPages.emplace_back(box, page);
    }
    if (ShowSheet(sheet) != IDOK) return test;
    if (test) return TRUE;
    if (commonPage) {
        for (int i = 0; i < form.GetBoxCount(); ++i)
            if (!form.GetBox(i)->ReadPrintingItems(context, &commonPage->m_layout,
                                                   flags + kPrintingCommonItems, caption))
                return FALSE;
    }
    for (const auto& [box, page] : ownPages)
        if (!box->ReadPrintingItems(context, &page->m_layout, flags + kPrintingOwnItems, caption))
            return FALSE;
    return TRUE;
}
