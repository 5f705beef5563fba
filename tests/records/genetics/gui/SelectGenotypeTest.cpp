// The Select Genotype window: how many pages a description gives, the sheet's pages with their titles,
// continuation pages and group labels, and the displays that follow the choices made on other pages.

#include "records/genetics/gui/SelectGenotypeDlg.h"

#include "records/genetics/engine/UserGenetics.h"
#include "platform/gui/PropertySheet.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "text/Split.h"
#include "text/TermTable.h"
#include "ui/drawing/SystemColours.h"
#include "ui/controls/gui/DialogControlsInstall.h"
#include "ui/entry/EntryFields.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

CString ParseSelectionConfig(CUserGenetics& config, const CString& text)
{
    CStringArray lines;
    SplitLines(lines, text);
    std::vector<int> numbers;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        numbers.push_back(int(i) + 1);
    return config.Parse(lines, numbers);
}

// The genes come first and are section 0, the rules section 1. Tests insert their selectgenotype
// lines between the two texts, so these lines belong to the genes section, which the rules reach
// through "baseon G".
constexpr const char* kSelectionGenes = "[genes G]\ngene E E, e\ngene A A, a\n";
constexpr const char* kSelectionRules = "[rules R]\nbaseon G\nusefor all\nee say Red\nE- say Black\n";

// The cast is unchecked, so `field` has to be the index of a text field in the layout.
CString DisplayText(CEntryLayout& layout, int field)
{
    CString text;
    static_cast<CEntryTextField*>(layout.GetField(field))->GetEdit()->GetWindowText(text);
    return text;
}

class SelectGenotypeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallTermSubstitution();
        InstallDialogControls();
        RefreshSystemColours();
    }
    CMessageRecorder m_messages;
};

} // namespace

TEST_F(SelectGenotypeTest, PagesCountTabsThatElementsFollow)
{
    // A page counts only if it has elements for the given sex. In the third case the genes before
    // the tab make a page of their own, giving 2; in the fourth, tab T is followed directly by tab
    // U and adds nothing, giving 1. Elements flagged F count for sex 0 and not for sex 1.
    const struct
    {
        const char* lines;
        int sex;
        int pages;
    } kCases[] = {
        {"", 1, 0},
        {"selectgenotype genes choices=X:EE|Y:ee\nselectgenotype genotype\n", 1, 1},
        {"selectgenotype genes choices=X:EE|Y:ee\nselectgenotype tab label=T\nselectgenotype phenotype\n", 1,
         2},
        {"selectgenotype tab label=T\nselectgenotype tab label=U\nselectgenotype genes choices=X:EE|Y:ee\n",
         1, 1},
        {"selectgenotype genes flags=F choices=X:EE|Y:ee\n", 1, 0},
        {"selectgenotype genes flags=F choices=X:EE|Y:ee\n", 0, 1},
    };
    for (const auto& test : kCases) {
        // A fresh configuration for each case keeps the rules at section 1.
        CUserGenetics config;
        ASSERT_EQ(ParseSelectionConfig(config, CString(kSelectionGenes) + test.lines + kSelectionRules), "");
        EXPECT_EQ(CountSelectGenotypePages(config.GetSection(1), test.sex), test.pages) << test.lines;
    }

    // Pages of at most 13 elements are the sheet's alone: one tab of 14 is one page, a single dialog.
    CString fourteen = CString(kSelectionGenes) + "selectgenotype tab label=T\n";
    for (int i = 0; i < 14; ++i)
        fourteen += "selectgenotype button label=Clear onclick=~A\n";
    CUserGenetics config;
    ASSERT_EQ(ParseSelectionConfig(config, fourteen + kSelectionRules), "");
    EXPECT_EQ(CountSelectGenotypePages(config.GetSection(1), 1), 1);
}

TEST_F(SelectGenotypeTest, SheetContinuesFullPagesAndFollowsOtherPages)
{
    CString lines = kSelectionGenes;
    lines += "selectgenotype tab label=Colours group=Main\n"
             "selectgenotype genes label=Extension: choices=X:EE|Y:ee\n";
    // With the genes line above, the first tab gets 1 + 13 = 14 elements, one more than a page
    // takes, so the last button moves to a page titled "Colours 2".
    for (int i = 0; i < 13; ++i)
        lines += "selectgenotype button label=Clear onclick=~A\n";
    lines +=
        "selectgenotype tab label=Other\nselectgenotype genes \"label=Agouti gene:\" choices=X:AA|Y:aa\n";
    lines += kSelectionRules;
    CUserGenetics config;
    ASSERT_EQ(ParseSelectionConfig(config, lines), "");

    CSelectGenotypeRequest request(nullptr);
    request.m_nSex = 1;
    request.m_pRulesSection = &config.GetSection(1);
    request.m_pGenesSection = &config.GetSection(0);
    std::vector<CString> titles;
    std::vector<size_t> counts;
    // The pages exist only while the sheet runs, so the callback copies out what it sees and the
    // checks follow after Run.
    CString continuationGroup, phenotypeBefore, phenotypeAfter;
    WhenDialogShows([&](CDialog* dialog) {
        auto* sheet = dynamic_cast<CSelectGenotypeSheet*>(dialog);
        if (!sheet) return;
        for (int i = 0; i < sheet->GetEntryPageCount(); ++i) {
            auto* page = static_cast<CSelectGenotypePage*>(sheet->GetEntryPage(i));
            titles.push_back(page->m_strTitle);
            counts.push_back(page->m_model.m_elements.size());
        }
        auto* first = static_cast<CSelectGenotypePage*>(sheet->GetEntryPage(0));
        auto* second = static_cast<CSelectGenotypePage*>(sheet->GetEntryPage(1));
        auto* last = static_cast<CSelectGenotypePage*>(sheet->GetEntryPage(2));
        // Only the tab line names the group, so finding it on the first field of the second page
        // shows that the continuation takes it over.
        continuationGroup = second->m_layout.GetField(second->m_model.m_fieldIndexes[0])->m_strGroup;
        sheet->SetActivePage(2);
        // Pending events are handled before the display is read, so that it shows the state after
        // the page change.
        QCoreApplication::processEvents();
        // Nothing has been chosen yet, so gene E stands at its first choice, EE, and the rule "E-"
        // gives Black. The display is no element of the description: this page counts only one.
        phenotypeBefore = DisplayText(last->m_layout, last->m_model.m_nPhenotypeField);
        sheet->SetActivePage(0);
        QCoreApplication::processEvents();
        first->m_layout.SetChoice(first->m_model.m_fieldIndexes[0], "Y");
        // The page is told of the change by hand, as setting the choice from code stands in for
        // the user's click. Y means ee, which the rules call Red.
        first->OnFieldChanged(first->m_model.m_fieldIndexes[0]);
        sheet->SetActivePage(2);
        QCoreApplication::processEvents();
        phenotypeAfter = DisplayText(last->m_layout, last->m_model.m_nPhenotypeField);
        SaveShot(sheet, "select-genotype-sheet");
        ClickButton(sheet, IDOK);
    });
    EXPECT_EQ(request.Run(), 1);
    EXPECT_EQ(titles, (std::vector<CString>{"Colours", "Colours 2", "Other"}));
    EXPECT_EQ(counts, (std::vector<size_t>{13, 1, 1}));
    EXPECT_EQ(continuationGroup, "Main");
    EXPECT_EQ(phenotypeBefore, "Black");
    EXPECT_EQ(phenotypeAfter, "Red");
    // The ee comes from the choice on the first page; the Agouti choice was left alone and gives
    // its first value, AA.
    EXPECT_EQ(request.m_genotype.ToText(config.GetSection(0)), "ee AA");
}
