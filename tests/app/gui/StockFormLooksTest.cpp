// The ready-made forms a new database comes with, one of each family, as the forms area shows them
// for a cavy of a generated herd, kept against pictures looked at by eye: the watermark pale behind
// the tree, the decorative heading in the copperplate logo, the stud card, the inbreeding analysis's
// table and the agreement's heading (tests/support/PagePictures.h compares them).

#include "tests/app/gui/ProgramTest.h"

#include "app/gui/FormsArea.h"
#include "app/gui/RecordTypeBar.h"
#include "forms/designer/gui/DocFormView.h"
#include "forms/designer/gui/ZoomGeometry.h"
#include "resources/record_list.h"
#include "store/document/DocSettings.h"
#include "store/registers/Register.h"
#include "store/schema/FormType.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/PagePictures.h"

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
        forms.ChooseForm(kFormKindDocument, look.form);
        PumpPending();
        ASSERT_EQ(view->m_displayedFormName, look.form);
        ASSERT_NE(view->m_wndForm.GetForm(), nullptr) << look.form << " is laid out";
        ExpectLooksAsKept(view->m_wndForm.GetQWidget()->grab().toImage(), look.golden);
    }
}

} // namespace
