/*
 * Shows the merge-field windows over one generated herd and one list of five sample items, both
 * made on first use and kept for the rest of the run. The herd's animal register resolves field
 * keys while the items are made, and is then given to each window. The single-item dialog and the
 * sheet work on copies of items, while the common-properties dialog gets pointers to the shared
 * ones, so a change made through it would show in later calls.
 */
#include "tools/dialogshot/MergeFieldDialogs.h"

#include "merge/MergeFieldRef.h"
#include "merge/MergeKinds.h"
#include "merge/gui/MergeFieldDlg.h"
#include "merge/gui/MergeFieldPartDlg.h"
#include "merge/gui/MergeFieldsCommonDlg.h"
#include "merge/gui/MergeFieldsPage.h"
#include "resources/merge_fields.h"
#include "store/registers/Register.h"
#include "tools/dbgen/HerdDatabase.h"
#include "tools/dbgen/HerdGenerator.h"
#include "ui/dialogs/MyPropertySheet.h"

#include <deque>

namespace {

// The flag keeps the generator from running again on a herd that is already filled.
CRegister& SampleAnimals()
{
    static CHerdDatabase herd;
    static bool made = false;
    if (!made) {
        GenerateHerd(herd, {kMinHerdAnimals, 1});
        made = true;
    }
    return herd.GetRegister(kHerdAnimals);
}

// Items differ in their top edge only; left edge, width and height are fixed. With a height of
// 0.4, the title at 0.3 ends at 0.7, clear of the name at 1.2. A null or unknown field key leaves
// the field reference at its default.
CMergeItem SampleItem(const char* id, int mergeType, int rendition, const char* fieldKey, double y)
{
    CMergeItem item;
    item.m_strId = id;
    item.m_nMergeType = mergeType;
    item.m_nRendition = rendition;
    const int field = fieldKey ? SampleAnimals().FindFieldByKey(fieldKey) : 0;
    if (field > 0) item.m_nFieldRef = PackMergeFieldRef(field, 0);
    item.m_x = MergeItemInches(2.5);
    item.m_y = MergeItemInches(y);
    item.m_w = MergeItemInches(3);
    item.m_h = MergeItemInches(0.4);
    return item;
}

// The items of a registration form: a title, the name, a flag, the date asked at print time, a hidden
// total.
std::deque<CMergeItem>& SampleItems()
{
    // Adding at the end of a deque does not move its elements, so pointers to the items stay
    // valid.
    static std::deque<CMergeItem> items;
    if (items.empty()) {
        items.push_back(SampleItem("Title", kMergeCustomText, kRenditionText, nullptr, 0.3));
        items.push_back(SampleItem("Name", kMergeFieldText, kRenditionText, "Name", 1.2));
        items.push_back(SampleItem("Registered", kMergeAskFlag, kRenditionFlagGraphic, nullptr, 1.9));
        items.push_back(SampleItem("Shown", kMergeAskDate, kRenditionText, nullptr, 2.6));
        items.push_back(SampleItem("Total", kMergeAskCount, kRenditionText, nullptr, 3.3));
        // Total is the last item and index 2 is Registered. Two of the five are hidden, so the
        // items disagree on this flag.
        items.back().m_nFlags = kMergeItemHidden;
        items[2].m_nFlags = kMergeItemHidden;
    }
    return items;
}

} // namespace

std::unique_ptr<CDialog> MakeMergeFieldDialog(int nId)
{
    if (nId == IDD_MERGE_FIELD) {
        InstallMergePartPages();
        auto dialog = std::make_unique<CMergeFieldDlg>(nullptr);
        dialog->m_pRegister = &SampleAnimals();
        dialog->m_workItem = SampleItems()[2];
        // Registered is hidden in the shared list; only the dialog's copy has the flag cleared.
        dialog->m_workItem.m_nFlags = 0;
        dialog->m_strInitialId = dialog->m_workItem.m_strId;
        return dialog;
    }
    if (nId == IDD_MERGE_FIELDS_COMMON) {
        auto dialog = std::make_unique<CMergeFieldsCommonDlg>(nullptr);
        dialog->m_pRegister = &SampleAnimals();
        for (CMergeItem& item : SampleItems())
            dialog->m_targets.push_back(&item);
        return dialog;
    }
    return nullptr;
}

std::unique_ptr<CPropertySheet> MakeMergeFieldsSheet(int nPageId)
{
    if (nPageId != IDD_MERGE_FIELDS_PAGE) return nullptr;
    auto sheet = std::make_unique<CMyPropertySheet>("Page Box Properties");
    sheet->m_bOwnPages = TRUE;
    // Nothing here deletes the page: m_bOwnPages, set above, makes the sheet its owner.
    auto* page = new CMergeFieldsPage(&SampleAnimals());
    for (const CMergeItem& item : SampleItems())
        page->m_itemList.Add(std::make_unique<CMergeItem>(item));
    sheet->AddPage(page);
    return sheet;
}
