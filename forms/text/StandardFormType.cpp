/*
 * Builds a template of nine chained page boxes and cuts each new form down to the pages its style
 * asks for. The constructor stores the template as text; AddPageItems then files the styles and
 * remembers the first id, from which AdjustForm works out the page count. AddPageItems must
 * therefore run before forms are adjusted whenever the ids do not start at 0.
 */
#include "forms/text/StandardFormType.h"

#include "forms/model/DocForm.h"
#include "forms/model/BoxFactory.h"
#include "store/schema/RecordSchema.h"

#include <memory>

IMPLEMENT_DYNAMIC(CStandardFormType, CDocFormType)

namespace {

// The all-zero size: a merge-fields box takes the size its fields need.
CBoxSizeSpec ZeroSize()
{
    CBoxSizeSpec spec;
    spec.m_kind = kSizeFixed;
    return spec;
}

// Page 1 at the top left margin, every further page box hanging below the one before it.
CString BuildFixedTemplate()
{
    CDocForm form;
    form.m_settings.m_printerPaperName = CDocForm::kDefaultPrinterPaper;
    // Id of the box added last, on which the next page hangs; page 1 stands at the page start and
    // does not use it.
    int previous = 0;
    for (int page = 1; page <= CStandardFormType::kMaxPages; ++page) {
        std::unique_ptr<CFormBox> box = CreateFormBox('z');
        box->m_geometry.m_name.Format("Page %d", page);
        box->m_geometry.m_x.Set(kAnchorPageStart, ZeroSize(), 0);
        box->m_geometry.m_width = ZeroSize();
        if (page == 1)
            box->m_geometry.m_y.Set(kAnchorPageStart, ZeroSize(), 0);
        else
            box->m_geometry.m_y.Set(kAnchorAfterBox, ZeroSize(), previous);
        box->m_geometry.m_height = ZeroSize();
        previous = form.AddBox(std::move(box));
    }
    return form.ToText();
}

} // namespace

CStandardFormType::CStandardFormType(LPCTSTR name)
{
    m_strName = name;
    if (m_strTitle.IsEmpty()) m_strTitle = name;
    m_nDefaultImageIndex = kKindNumber;
    AddNamedEntry(kTemplateName, BuildFixedTemplate(), -1, TRUE, 1);
    m_nWizardDialogId = kWizardDialog;
}

void CStandardFormType::AddPageItems(int maxPages, int firstId, CRecordSchema& schema)
{
    m_nFirstPageStyle = firstId;
    m_defaultChoice.m_nStyleId = firstId;
    for (int pages = 1; pages <= maxPages; ++pages) {
        CString style = "1 page";
        if (pages > 1) style.Format("%d pages", pages);
        schema.AddFormStyle(GetRuntimeClass(), style, firstId + pages - 1);
    }
}

void CStandardFormType::AdjustForm(CRegister*, CConfigItem& form, int styleId, LPARAM)
{
    auto* docForm = dynamic_cast<CDocForm*>(&form);
    if (!docForm) return;
    // The reverse of the numbering in AddPageItems: with a first id of 10, style 12 gives 12 - 10
    // + 1 = 3 pages.
    const int pages = styleId - m_nFirstPageStyle + 1;
    // A style outside the page counts (a form of the user's own template) keeps every box.
    if (pages < 1) return;
    // Boxes go from the end because each hangs below the one before it; removing an earlier one
    // would take away the anchor of its successor. A count above the number of boxes removes
    // nothing.
    while (docForm->GetBoxCount() > pages)
        docForm->RemoveBox(docForm->GetBox(docForm->GetBoxCount() - 1));
}

void AddMergeFormType(CRecordSchema& schema, int firstPageStyle)
{
    auto* merge = new CStandardFormType("Merge");
    schema.RegisterItemByKind(merge);
    merge->AddPageItems(CStandardFormType::kMaxPages, firstPageStyle, schema);
}
