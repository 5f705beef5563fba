// The ready-made forms a new database comes with, one of each family, as the forms area shows them
// for a cavy of a generated herd, kept against pictures looked at by eye: the watermark pale behind
// the tree, the decorative heading in the copperplate logo, the stud card, the inbreeding analysis's
// table, the agreement's heading, and the ancestors analysis, reverse pedigree and breedings reports;
// and the report forms listed and drawn for each record type with ancestors (tests/support/PagePictures.h
// compares the pictures).

#include "tests/app/gui/ProgramTest.h"

#include "app/gui/FormsArea.h"
#include "app/gui/RecordTypeBar.h"
#include "forms/designer/gui/DocFormView.h"
#include "forms/designer/gui/ZoomGeometry.h"
#include "forms/text/gui/TextFormView.h"
#include "reports/ReportFormTypes.h"
#include "resources/record_list.h"
#include "store/document/DocSettings.h"
#include "store/registers/Register.h"
#include "store/schema/FormType.h"
#include "text/TermTable.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/PagePictures.h"
#include "platform/gui/PaintDC.h"

#include <QImage>

namespace {

struct CStockLook
{
    const char* form;
    const char* golden;
};

constexpr CStockLook kStockLooks[] = {
    {"Pedigree - 4 G With Watermark", "stock-pedigree-watermark.png"},
    {"Pedigree - 3 G Copperplate - With Signature, Watermark", "stock-pedigree-copperplate.png"},
    {"Stud Card - Front - Left Aligned Black Text - Normal Margins", "stock-stud-card.png"},
    {"Inbreeding Analysis - Coefficient To 8 G", "stock-inbreeding-analysis.png"},
    {"Agreements - Sale Agreement, Fancy Style", "stock-sale-agreement.png"},
    {"Ancestors - Document Forms - 8 G Analysis, By % Of Blood", "stock-ancestors-analysis.png"},
    {"Descendants - Document Forms - Reverse Pedigrees - 4 G By ~DateOfBirth~", "stock-reverse-pedigree.png"},
    {"Breedings - Document Forms - By Opposite Parent", "stock-breedings.png"},
};

class StockFormLooks : public ProgramTest
{
};

TEST_F(StockFormLooks, OneFormOfEachFamilyLooksAsItWasLookedAtByEye)
{
    ASSERT_NO_FATAL_FAILURE(StartOnHerd("Stock.vdb", 300, 1));
    CMainFrame& frame = *m_app.GetMainFrame();
    frame.MoveWindow(0, 0, 1280, 800);
    frame.SendMessage(WM_COMMAND, ID_GOTO_ANIMALS);
    PumpPending();
    auto& area = *DYNAMIC_DOWNCAST(CFormsArea, frame.m_wndSplitter.GetPane(0, 1));
    auto& forms = *DYNAMIC_DOWNCAST(CFormsView, area.GetCurrentPageWnd());
    auto* view = DYNAMIC_DOWNCAST(CDocFormView, forms.GetPageWnd(CFormsView::kDocumentPage));
    ASSERT_NE(view, nullptr);
    // Each form whole on the screen, as the database keeps the zoom for the record type.
    CRegister* animals = view->m_context.GetRegister();
    ASSERT_NE(animals, nullptr);
    m_app.GetDocument()->GetSettings()->SetZoom(animals->GetTypeIndex(), kZoomWholePage);
    m_app.GetDocument()->UpdateAllViews(nullptr);
    for (const CStockLook& look : kStockLooks) {
        const CString name = SubstitutedTerms(look.form);
        forms.ChooseForm(kFormKindDocument, name);
        PumpPending();
        ASSERT_EQ(view->m_displayedFormName, name);
        ASSERT_NE(view->m_wndForm.GetForm(), nullptr) << look.form << " is laid out";
        ExpectLooksAsKept(view->m_wndForm.GetQWidget()->grab().toImage(), look.golden);
    }
}

// Every listed report form of the kind, by its title as the forms list shows it.
std::vector<CString> ReportFormTitles(int kind, BOOL forAnimals)
{
    std::vector<CString> titles;
    std::vector<CReportFormType> types = AncestorsFormTypes();
    for (const std::vector<CReportFormType>& more : {DescendantsFormTypes(), BreedingsFormTypes(forAnimals)})
        types.insert(types.end(), more.begin(), more.end());
    // Each family lists its document forms first, then its text forms.
    for (size_t i = kind == kFormKindDocument ? 0 : 1; i < types.size(); i += 2)
        for (const CReportStockForm& form : types[i].forms)
            titles.push_back(SubstitutedTerms(types[i].caption + " - " + form.listTitle));
    return titles;
}

TEST_F(StockFormLooks, EachRecordTypeWithAncestorsListsItsReportFormsAndDrawsThemForItsRecord)
{
    ASSERT_NO_FATAL_FAILURE(StartOnHerd("Reports.vdb", 120, 3));
    CMainFrame& frame = *m_app.GetMainFrame();
    for (const UINT command : {UINT(ID_GOTO_ANIMALS), UINT(ID_GOTO_MATINGS), UINT(ID_GOTO_TRIAL_MATINGS)}) {
        frame.SendMessage(WM_COMMAND, command);
        PumpPending();
        auto& area = *DYNAMIC_DOWNCAST(CFormsArea, frame.m_wndSplitter.GetPane(0, 1));
        auto& forms = *DYNAMIC_DOWNCAST(CFormsView, area.GetCurrentPageWnd());
        auto* document = DYNAMIC_DOWNCAST(CDocFormView, forms.GetPageWnd(CFormsView::kDocumentPage));
        auto* text = DYNAMIC_DOWNCAST(CTextFormView, forms.GetPageWnd(CFormsView::kTextPage));
        ASSERT_TRUE(document && text) << command;
        ASSERT_NE(document->m_context.GetRecord(), CRecordListView::kNoRecord) << command;
        CFormsMenuList& menu = document->GetFormMenuList();
        auto listed = [&menu](LPCTSTR name, int kind) {
            for (int id = menu.GetFirstCommandId(); id < menu.GetFirstCommandId() + menu.GetItemCount(); ++id)
                if (auto* item = dynamic_cast<CFormMenuItem*>(menu.GetItemByCommand(id));
                    item && item->GetFormName() == name && item->GetExtra() == kind)
                    return true;
            return false;
        };
        const BOOL animals = command == ID_GOTO_ANIMALS;
        for (const CString& title : ReportFormTitles(kFormKindDocument, animals)) {
            EXPECT_TRUE(listed(title, kFormKindDocument)) << LPCTSTR(title);
            forms.ChooseForm(kFormKindDocument, title);
            PumpPending();
            EXPECT_EQ(document->m_displayedFormName, title);
            const CDocForm* shown = document->m_wndForm.GetForm();
            ASSERT_NE(shown, nullptr) << LPCTSTR(title) << " is laid out";
            EXPECT_GT(shown->GetBoxCount(), 0) << LPCTSTR(title);
        }
        for (const CString& title : ReportFormTitles(kFormKindText, animals)) {
            EXPECT_TRUE(listed(title, kFormKindText)) << LPCTSTR(title);
            forms.ChooseForm(kFormKindText, title);
            PumpPending();
            EXPECT_EQ(text->m_displayedFormName, title);
            {
                CClientDC dc(&text->m_wndForm);
                ASSERT_TRUE(text->m_wndForm.LayOut(dc)) << LPCTSTR(title);
            }
            // The heading, a blank line and the report: the field was evaluated, not printed as it is.
            const CStringArray& lines = text->m_wndForm.GetLines();
            ASSERT_GT(lines.GetSize(), 3) << LPCTSTR(title);
            for (const CString& line : lines)
                EXPECT_EQ(line.Find('<'), -1) << LPCTSTR(title) << ": " << LPCTSTR(line);
        }
    }
}

} // namespace
