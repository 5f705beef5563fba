#pragma once
// The "Merge" form type every record type offers: document forms of merge-fields boxes, one box per
// printed page. Its one template, "Fixed", stacks nine page boxes; a new form keeps as many of them as
// the page-count style chosen names.

#include "forms/model/DocFormType.h"

class CRecordSchema;

class CStandardFormType : public CDocFormType
{
    DECLARE_DYNAMIC(CStandardFormType)
public:
    static constexpr UINT kWizardDialog = 524; // IDD_MERGE_FORM_WIZARD
    static constexpr int kKindNumber = 84;
    static constexpr int kMaxPages = 9;
    static constexpr LPCTSTR kTemplateName = "Fixed";

    explicit CStandardFormType(LPCTSTR name);

    // Files the page-count styles with the schema: "1 page", then "%d pages", under consecutive ids
    // from `firstId`. The first is the type's default style.
    void AddPageItems(int maxPages, int firstId, CRecordSchema& schema);
    // Removes page boxes from the end of the new form until the chosen style's number of pages remain.
    void AdjustForm(CRegister* reg, CConfigItem& form, int styleId, LPARAM extra) override;

private:
    // The id of the "1 page" style.
    int m_nFirstPageStyle = 0;
};

// Files a "Merge" type with the schema and its nine page-count styles from `firstPageStyle`.
void AddMergeFormType(CRecordSchema& schema, int firstPageStyle = 0);
