#include "tools/dialogshot/EntryDialogs.h"

#include "resources/entry_layout.h"
#include "ui/entry/EntryFields.h"
#include "ui/entry/GenericEntryDlg.h"

namespace {

CStringArray SampleTexts(std::initializer_list<const char*> texts)
{
    CStringArray array;
    for (const char* text : texts)
        array.Add(text);
    return array;
}

// Two bands: texts, a date, an amount, a number and a choice with a free entry beside a group of flags
// and a choice as radio buttons; below them a note and a button.
void AddSampleFields(CEntryLayout& layout)
{
    const CStringArray varieties = SampleTexts({"Self", "Agouti", "Dalmatian", "Other"});
    const CStringArray codes = SampleTexts({"S", "A", "D", ""});
    const CStringArray sexes = SampleTexts({"Boar", "Sow"});
    CPartialDate born;
    born.Set(2025, 4, 12, TRUE);
    CCurrencyAmount price;
    price.FromDouble(25.5);
    price.m_bHasValue = TRUE;
    layout.AddTextField("Name", nullptr, 0, nullptr, "Hillcrest Amber", 16, 0, 0);
    layout.AddDateField("Born", nullptr, kEntryOptional, nullptr, born);
    layout.AddAmountField("Price", nullptr, kEntryOptional | kEntryPositiveAllowed, nullptr, price);
    layout.AddNumberField("Litter size", nullptr, kEntryOptional, nullptr, 3, 1, 12);
    layout.AddChoiceField("Variety", nullptr, 0, nullptr, varieties, nullptr, "Himalayan", 10, &codes, 8,
                          nullptr);
    layout.AddFlagField("Shown", nullptr, kEntryNewColumn | kEntrySeparator | kEntryOpensGroup, "Showing", 1,
                        nullptr, nullptr, nullptr);
    layout.AddFlagField("Class", nullptr, kEntryFlagRadios | kEntryOptional, nullptr, 0, "Adult", "Junior",
                        "Unknown");
    layout.AddChoiceField("Sex", nullptr, kEntryChoiceRadios | kEntryRadiosAcross | kEntryClosesGroup,
                          nullptr, sexes, nullptr, "Sow", 0, nullptr, 0, nullptr);
    layout.AddMultiLineField("Notes", nullptr, kEntryNewBand | kEntrySeparator | kEntryOptional, nullptr,
                             "Best of breed, spring show", 40, 3, 0, -1);
    layout.AddButtonField("Pedigree...", nullptr, 0, nullptr);
}

} // namespace

std::unique_ptr<CDialog> MakeGenericEntryDialog()
{
    auto dialog = std::make_unique<CGenericEntryDlg>();
    dialog->SetCaptionF("%s", "Cavy Details");
    AddSampleFields(dialog->m_layout);
    return dialog;
}

std::unique_ptr<CPropertySheet> MakeGenericEntrySheet(int nPageId)
{
    if (nPageId < IDD_ENTRY_PAGE_FIRST || nPageId > IDD_ENTRY_PAGE_LAST) return nullptr;
    auto sheet = std::make_unique<CGenericEntrySheet>("Print Hutch Cards");
    std::vector<CGenericEntryPage*> pages;
    const int shown = nPageId - IDD_ENTRY_PAGE_FIRST;
    for (int i = 0; i <= std::max(shown, 2); ++i) {
        CGenericEntryPage* page = sheet->AddEntryPage();
        page->m_strTitle.Format("Part %d", i + 1);
        if (i == shown)
            AddSampleFields(page->m_layout);
        else
            page->m_layout.AddTextField("Heading", nullptr, kEntryOptional, nullptr, "Spring Show", 20, 0, 0);
        pages.push_back(page);
    }
    FitSheetToEntryPages(*sheet, pages);
    sheet->SetActivePage(shown);
    return sheet;
}
