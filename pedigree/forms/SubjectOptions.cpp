/*
 * Turns each subject's row table into a CStyleOptionTable and hands out the one a layout needs.
 * The three getters pass their row source to one shared builder and hold the result in a local
 * static, so later calls return a reference to the same table. GetSubjectOptionCatalogue only maps
 * the layout's subject kind to a getter.
 */
#include "pedigree/forms/SubjectOptions.h"

#include "pedigree/forms/AncestorOptions.h"
#include "pedigree/forms/FieldMarkup.h"
#include "pedigree/forms/SubjectOptionRows.h"
#include "text/TermTable.h"
#include "values/StyleOptionTable.h"

#include <memory>

namespace {

std::unique_ptr<CStyleOptionTable> BuildSubjectCatalogue(const SSubjectOptionRow* (*getRows)(size_t&))
{
    auto built = std::make_unique<CStyleOptionTable>();
    CStyleOptionTable& catalogue = *built;
    size_t count = 0;
    const SSubjectOptionRow* rows = getRows(count);
    for (size_t i = 0; i < count; ++i) {
        const SSubjectOptionRow& row = rows[i];
        // Headings and separators make no option of their own; skipping them also keeps a negative
        // bit out of the mask arithmetic below.
        if (row.bit < 0) continue;
        CString group, subgroup;
        DWORD flags = GatherRowGroup(rows, i, group, subgroup);
        // Tests the catalogue's count, not i, because heading rows may come before the first
        // option.
        if (catalogue.GetCount() == 0) flags |= STYLE_STARTS_GROUP;
        ULONGLONG masks[4] = {0, 0, 0, 0};
        // One bit of a 256-bit set, so row.bit must stay below 256: bit 70 sets bit 6 of masks[1].
        masks[row.bit / 64] = ULONGLONG(1) << (row.bit % 64);
        const CString fieldLabel = SubstitutedTerms(row.fieldLabel);
        const CString secondLabel = SubstitutedTerms(row.secondFieldLabel);
        // The order must follow ESubjectOptionText. The two label pointers borrow from the strings
        // above, which have to live until AddOption returns.
        const LPCTSTR extra[CStyleOptionTable::kExtraTexts] = {
            fieldLabel, row.markup, row.plainMarkup, secondLabel, row.secondMarkup, row.secondPlainMarkup};
        // A pair's help names both labels and offers no markup to copy.
        const BOOL pair = row.secondMarkup && *row.secondMarkup;
        const CString help = pair ? BuildOptionHelpText(row.help, fieldLabel + "/" + secondLabel, nullptr)
                                  : BuildOptionHelpText(row.help, row.fieldLabel, row.markup);
        catalogue.AddOption(row.optionLabel, group.IsEmpty() ? nullptr : LPCTSTR(group),
                            subgroup.IsEmpty() ? nullptr : LPCTSTR(subgroup), masks, flags, extra, help);
    }
    return built;
}

} // namespace

const CStyleOptionTable& GetAnimalSubjectCatalogue()
{
    static const std::unique_ptr<CStyleOptionTable> catalogue = BuildSubjectCatalogue(GetAnimalSubjectRows);
    return *catalogue;
}

const CStyleOptionTable& GetLitterSubjectCatalogue()
{
    static const std::unique_ptr<CStyleOptionTable> catalogue = BuildSubjectCatalogue(GetLitterSubjectRows);
    return *catalogue;
}

const CStyleOptionTable& GetTrialMatingSubjectCatalogue()
{
    static const std::unique_ptr<CStyleOptionTable> catalogue =
        BuildSubjectCatalogue(GetTrialMatingSubjectRows);
    return *catalogue;
}

const CStyleOptionTable& GetSubjectOptionCatalogue(int layout)
{
    switch (GetPedigreeSubjectKind(layout)) {
    case kSubjectLitter:
        return GetLitterSubjectCatalogue();
    case kSubjectTrialMating:
        return GetTrialMatingSubjectCatalogue();
    default:
        return GetAnimalSubjectCatalogue();
    }
}
