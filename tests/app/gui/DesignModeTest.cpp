// Form > Design Mode on the form each record type shows first: the form is drawn for designing and its
// view's status bar says so, and choosing it again gives the form back as it was.

#include "tests/app/gui/ProgramTest.h"

#include "app/gui/FormsArea.h"
#include "forms/designer/gui/DocFormView.h"
#include "platform/gui/WindowPicture.h"
#include "resources/form_views.h"
#include "resources/record_list.h"
#include "tests/support/GuiTestSupport.h"
#include "ui/lists/gui/RecordListWnd.h"

#include <QImage>

namespace {

// Reaches the form view now on show, so that its picture and status text can be compared before,
// during and after design mode.
class DesignModeTest : public ProgramTest
{
protected:
    // Null when any step fails, such as a page of another class being current, so the result is
    // checked before use.
    CDocFormView* ShownDocumentForm()
    {
        auto* area = DYNAMIC_DOWNCAST(CFormsArea, Frame().m_wndSplitter.GetPane(0, 1));
        auto* forms = area ? DYNAMIC_DOWNCAST(CFormsView, area->GetCurrentPageWnd()) : nullptr;
        return forms ? DYNAMIC_DOWNCAST(CDocFormView, forms->GetCurrentFormView()) : nullptr;
    }
};

TEST_F(DesignModeTest, EveryRecordTypesFormShowsItIsBeingDesigned)
{
    StartOnHerd("Design.vdb", kMinHerdAnimals, 5);
    for (UINT goTo :
         {ID_GOTO_CONTACTS, ID_GOTO_ANIMALS, ID_GOTO_MATINGS, ID_GOTO_VACCINATIONS, ID_GOTO_TRIAL_MATINGS,
          ID_GOTO_VET_RECORDS, ID_GOTO_APPOINTMENTS, ID_GOTO_ACCOUNTS, ID_GOTO_SHOWS}) {
        Command(goTo);
        PumpPending();
        // Looked up again for each record type, as going to another may show a different view.
        CDocFormView* view = ShownDocumentForm();
        ASSERT_NE(view, nullptr) << goTo;
        ASSERT_TRUE(Enabled(ID_FORM_DESIGN_MODE)) << goTo;
        // The reference picture, taken before the mode is switched on: the designing picture must
        // differ from it and the last one must equal it.
        const QImage browsing = WindowPicture(view->m_wndForm);
        EXPECT_STREQ(view->m_wndStatusBar.GetText(0), "Document") << goTo;

        Command(ID_FORM_DESIGN_MODE);
        PumpPending();
        EXPECT_TRUE(IsFormBeingDesigned()) << goTo;
        EXPECT_STREQ(view->m_wndStatusBar.GetText(0), "Design") << goTo;
        EXPECT_NE(WindowPicture(view->m_wndForm), browsing) << "the boxes are drawn for designing: " << goTo;

        // The same command switches the mode off, which the next record type also relies on: its
        // reference picture and its Document text are taken as browsing.
        Command(ID_FORM_DESIGN_MODE);
        PumpPending();
        EXPECT_FALSE(IsFormBeingDesigned()) << goTo;
        EXPECT_STREQ(view->m_wndStatusBar.GetText(0), "Document") << goTo;
        EXPECT_EQ(WindowPicture(view->m_wndForm), browsing) << goTo;
    }
}

} // namespace
