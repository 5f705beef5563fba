// The built-in layouts of the herd's forms shown in the forms area for a record of a generated herd: a
// pedigree of each header family, the mating and litter certificates, the litter pedigree, a contact's
// label and envelope. Each lays out inside its page; with PELLIDOR_SHOTS set each is pictured.

#include "tests/app/gui/ProgramTest.h"

#include "app/RecordTypes.h"
#include "app/gui/FormsArea.h"
#include "app/gui/RecordTypeBar.h"
#include "forms/designer/gui/DocFormView.h"
#include "forms/model/DocForm.h"
#include "forms/model/DocFormType.h"
#include "pedigree/charts/CircularPedigreeElement.h"
#include "pedigree/charts/PedigreeTreeElement.h"
#include "platform/gui/WindowPicture.h"
#include "records/animals/PedigreeHeaderLayouts.h"
#include "records/matings/MatingCertificates.h"
#include "records/matings/PairPedigreeLayouts.h"
#include "resources/main_window.h"
#include "resources/record_list.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "tests/support/GuiTestSupport.h"
#include "tools/dbgen/HerdDatabase.h"
#include "tools/dbgen/HerdGenerator.h"
#include "ui/recordview/RecordListView.h"

#include <QImage>

#include <cstdlib>
#include <string>

namespace {

class BuiltInLayoutsLook : public ProgramTest
{
protected:
    // Looked up on every call and not kept, so that after a Go To command the caller gets the page
    // that is current then.
    CFormsArea& Area() { return *DYNAMIC_DOWNCAST(CFormsArea, Frame().m_wndSplitter.GetPane(0, 1)); }
    CFormsView& ShownForms() { return *DYNAMIC_DOWNCAST(CFormsView, Area().GetCurrentPageWnd()); }

    void StartOnHerd()
    {
        const CString path = m_files.Path("Layouts.vdb");
        {
            // The inner scope destroys the generated herd once it is saved, so the program opens
            // the finished file with no other copy of the database alive.
            CHerdDatabase herd;
            GenerateHerd(herd, CHerdOptions{300, 7});
            herd.Save(path);
        }
        ASSERT_TRUE(m_app.InitInstance());
        ASSERT_TRUE(m_app.OpenDatabase(path));
        PumpPending();
        Frame().ShowWindow(SW_SHOWNORMAL);
        // A fixed size, set before any form is shown, keeps the pictures alike from run to run.
        Frame().MoveWindow(CRect(0, 0, 1280, 900));
        PumpPending();
    }

    // The layout as a form of the record type, shown for its current record: every box laid out
    // within the page. Pictured as `shot` when PELLIDOR_SHOTS is set.
    void Show(UINT gotoCommand, int registerIndex, LPCTSTR formName, const CString& text, int imageIndex,
              const char* shot)
    {
        SCOPED_TRACE(formName);
        CDatabaseDocument& doc = *m_app.GetDocument();
        // The form has to be in the register under its name before ChooseForm can find it; the
        // update after it, with no sender left out, tells every view about the new entry.
        doc.GetRegister(registerIndex)
            ->GetFormListType(kFormKindDocument)
            .SetItem(formName, text, imageIndex);
        doc.UpdateAllViews(nullptr);
        // SendMessage returns when the command has been handled, but work it posted is still
        // queued; pumping lets the switch finish before a form is chosen in the new page.
        Frame().SendMessage(WM_COMMAND, gotoCommand);
        PumpPending();
        ShownForms().ChooseForm(kFormKindDocument, formName);
        PumpPending();
        // Gives null when the current form is shown by another kind of view, which the next line
        // turns into a fatal failure.
        auto* view = DYNAMIC_DOWNCAST(CDocFormView, ShownForms().GetCurrentFormView());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->m_displayedFormName, formName);
        const CDocForm* form = view->m_wndForm.GetForm();
        ASSERT_NE(form, nullptr);
        // Fatal, because box rectangles mean nothing until the layout is valid.
        ASSERT_TRUE(form->m_layout.layoutValid);
        const CFormLayoutResults& page = form->m_layout;
        for (int i = 0; i < form->GetBoxCount(); ++i) {
            const CRect& box = form->GetBox(i)->m_layoutRect;
            // Box and margin coordinates share the page's origin, so the right limit is left
            // margin plus printable width, with one unit allowed for rounding: margin 10 and width
            // 100 accept a right edge up to 111.
            EXPECT_GE(box.left, page.margins.left) << i;
            EXPECT_LE(box.right, page.margins.left + page.printableWidth + 1) << i;
            EXPECT_LE(box.bottom, page.margins.top + page.printableHeight + 1) << i;
        }
        // getenv returns null when the variable is unset, and no picture is taken. A box outside
        // its limits does not prevent the picture, as those checks are not fatal.
        if (const char* folder = std::getenv("PELLIDOR_SHOTS"))
            WindowPicture(Frame()).save(QString::fromUtf8(folder) + "/" + shot + ".png");
    }

    // Returns a value, so it cannot use a fatal assertion; a missing name is recorded as a failure
    // and yields an empty text.
    static CString Entry(CFormType& type, LPCTSTR name)
    {
        CString text;
        EXPECT_TRUE(type.m_entryTexts.Lookup(name, text)) << name;
        return text;
    }
};

TEST_F(BuiltInLayoutsLook, EachLayoutLaysOutInsideItsPageForARecordOfTheHerd)
{
    ASSERT_NO_FATAL_FAILURE(StartOnHerd());

    CDocFormType tree, circular;
    // The same builder fills both types, differing only in the chart element it is given. Layout
    // names are therefore looked up in the type each table row points to.
    BuildPedigreeHeaderLayouts(tree, CPedigreeTreeElement());
    BuildPedigreeHeaderLayouts(circular, CCircularPedigreeElement());
    const struct
    {
        CFormType* type;
        LPCTSTR layout;
        const char* shot;
    } pedigrees[] = {
        {&tree, "Logo+Details+Signature", "pedigree-logo-details-signature"},
        {&tree, "Logo+Details+Picture+Name & Address", "pedigree-logo-details-picture-address"},
        {&tree, "Details+Picture", "pedigree-details-picture"},
        {&tree, "Logo+Details+ByLine", "pedigree-byline"},
        {&tree, "Basic header", "pedigree-basic-header"},
        {&tree, "No header boxes+Signature", "pedigree-no-header"},
        {&tree, "Blank header style A+Signature", "pedigree-blank-header-a"},
        {&circular, "Details+Picture+Signature", "circular-pedigree-details-picture"},
    };
    // The prefix makes the stored name, such as "Layout - Basic header", while Entry looks up the
    // name without it. The macro ends the loop at the first layout that fails fatally.
    for (const auto& pedigree : pedigrees)
        ASSERT_NO_FATAL_FAILURE(Show(ID_GOTO_ANIMALS, kAnimalRecords, CString("Layout - ") + pedigree.layout,
                                     Entry(*pedigree.type, pedigree.layout), 41, pedigree.shot));

    CDocFormType mating, litter, pairs;
    BuildMatingCertificateForms(mating);
    BuildLitterCertificateForm(litter);
    AddLitterPedigreeLayouts(pairs);
    // These three go into the same register under different names, so each is added beside the
    // others and then chosen by name.
    ASSERT_NO_FATAL_FAILURE(Show(ID_GOTO_MATINGS, kMatingRecords, "Mating Certificate",
                                 Entry(mating, "Logo+Picture+Name & Address"), 47, "mating-certificate"));
    ASSERT_NO_FATAL_FAILURE(Show(ID_GOTO_MATINGS, kMatingRecords, "Litter Certificate",
                                 Entry(litter, "Standard"), 47, "litter-certificate"));
    ASSERT_NO_FATAL_FAILURE(Show(ID_GOTO_MATINGS, kMatingRecords, "Litter Pedigree",
                                 Entry(pairs, "Logo+Details+Sire Picture+Dam Picture+Signature"), 41,
                                 "litter-pedigree"));

    // The contact's ready-made label on the label sheet and its envelope with the logo.
    CRegister& contacts = *m_app.GetDocument()->GetRegister(kContactRecords);
    // The cast is not checked at run time: the list for document forms must really be a
    // CFormListType, which is what offers MakeStockFormByName.
    const auto& stock = static_cast<CFormListType&>(contacts.GetFormListType(kFormKindDocument));
    for (const auto& [name, shot] :
         {std::pair{"Label - Name & Address & Phone", "contact-label"},
          std::pair{"Envelope - Name & Address & Country & Logo", "contact-envelope"}}) {
        int image = -1;
        CString text;
        // Fills in both the image index and the text that Show stores, so a name that is not found
        // must stop the test before Show is reached.
        ASSERT_TRUE(stock.MakeStockFormByName(0, name, image, text)) << name;
        ASSERT_NO_FATAL_FAILURE(Show(ID_GOTO_CONTACTS, kContactRecords, name, text, image, shot));
    }
}

} // namespace
