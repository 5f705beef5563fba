#include "pedigree/forms/PedigreeStockTemplate.h"

#include "pedigree/forms/PedigreeColumnStyles.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"

#include <cctype>
#include <cstdlib>

int GenerationsOfMenuName(LPCTSTR menuName)
{
    const CString name(menuName);
    int start = name.GetLength() - 2;
    while (start > 0 && isdigit(static_cast<unsigned char>(name[start - 1])))
        --start;
    return atoi(name.Mid(start));
}

void RegisterPedigreeFormType(CRecordSchema& schema, CFormType* type,
                              const std::vector<CPedigreeStockTemplate>& templates,
                              const std::function<BOOL(const CPedigreeStockTemplate&)>& addTemplate)
{
    schema.RegisterItemByKind(type);
    for (const CPedigreeStockTemplate& stock : templates) {
        if (!addTemplate(stock)) continue;
        const CString name =
            type->m_strTitle + " - " + GetColumnStyleName(stock.columnStyle) + " - " + stock.menuName;
        schema.AddBuiltInForm(type->GetKind(), name, type->m_strName, stock.templateName, stock.columnStyle,
                              "", 0, TRUE, FALSE, "", "");
    }
}
