// The five-generation pedigree certificate of the animal's stock forms, "Table, Logo+Details+Signature -
// 5 G", made as the form list makes it and laid out for animals of a generated herd: the header, the
// ancestor table and the signature line where the page division puts them, and a table of 62 cells in
// five columns, left to right, each parent spanning its two parents.

#include "forms/designer/gui/DocFormPages.h"
#include "forms/designer/gui/DocFormWnd.h"
#include "forms/model/DocForm.h"
#include "forms/model/FormElementSet.h"
#include "pedigree/charts/AncestorSlots.h"
#include "pedigree/charts/AncestorTreeInstall.h"
#include "pedigree/charts/DetailsAreas.h"
#include "pedigree/charts/PedigreeTreeElement.h"
#include "pedigree/charts/gui/AncestorTreePainter.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"
#include "platform/gui/ReferencePrinter.h"
#include "store/document/RegisterDatabase.h"
#include "store/namedlists/NamedItemType.h"
#include "store/namedlists/PrinterPaperConfig.h"
#include "store/namedlists/PrinterPaperConfigKind.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/schema/FormType.h"
#include "tests/support/ModalDialogs.h"
#include "tools/dbgen/HerdDatabase.h"
#include "tests/pedigree/charts/gui/StockFormHerd.h"
#include "tools/dbgen/HerdGenerator.h"
#include "forms/render/gui/FormBoxPainter.h"

#include <gtest/gtest.h>

namespace {

// Opens the form window's drawing to the test.
class CCertificateWnd : public CDocFormWnd
{
public:
    using CDocFormWnd::OnDraw;
};

// Works on stock forms from a generated herd that is built once for the suite. CertificateText
// makes the form's text by its list name; one test draws it in a window and checks the table's
// cells, the other lays it out for a printer and checks the shares of the page.
class PedigreeCertificate : public testing::Test
{
protected:
    static void SetUpTestSuite() { s_herd = MakeStockFormHerd().release(); }
    static void TearDownTestSuite()
    {
        delete s_herd;
        s_herd = nullptr;
    }
    // These installs fill global hooks that TearDown clears after each test, so they have to be
    // repeated before each one and cannot move to the suite's setup.
    void SetUp() override
    {
        InstallAncestorTreeElement();
        InstallAncestorTreePainter();
        InstallDetailsAreaGenerator();
    }
    void TearDown() override
    {
        InstallBoxKindPainter('r', nullptr);
        InstallFormBoxMaker('r', nullptr);
        SetCoverSheetAreaGenerator(nullptr);
    }

    // The certificate's text, as the forms list makes the stock form.
    static CString CertificateText()
    {
        CRegister& animals = s_herd->GetRegister(kHerdAnimals);
        CFormListType forms(&animals, kFormKindDocument, TRUE);
        forms.Connect(animals.GetSchema(), nullptr);
        // The form is found by its full name, so this has to match the list's spelling exactly.
        // The middle part comes from the style's own name, and the rest names the table, the
        // header parts and the five generations.
        const CString name = "Pedigree - " + GetColumnStyleName(kColumnVariety | kColumnRegNos) +
                             " - Table, Logo+Details+Signature - 5 G";
        int image = 0;
        CString text;
        EXPECT_TRUE(forms.MakeStockFormByName(0, name, image, text)) << name;
        return text;
    }

    static CHerdDatabase* s_herd;
};

CHerdDatabase* PedigreeCertificate::s_herd = nullptr;

TEST_F(PedigreeCertificate, FiveColumnsOfSixtyTwoCellsUnderTheHeaderAboveTheSignature)
{
    const CString text = CertificateText();
    CDocForm form;
    ASSERT_TRUE(form.FromText(text));
    EXPECT_EQ(form.m_settings.m_printerPaperName, "Default-Landscape");
    for (LPCTSTR box : {"Logo", "Details", "Ancestors", "Signature"})
        EXPECT_NE(form.FindBox(box), nullptr) << box;
    // Looks at the form parsed straight from the text, before a window or a record is involved.
    // The loop below reads the window's own form instead.
    const auto* stored = dynamic_cast<const CPedigreeTreeElement*>(form.FindBox("Ancestors"));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->m_style.m_nGenerations, 5);
    EXPECT_EQ(stored->m_style.m_gridStyle, kGridTable);

    CRegister& animals = s_herd->GetRegister(kHerdAnimals);
    const int newest = animals.m_allocated.GetHighestMember();
    // The newest animal has its ancestors recorded; the first is a founder, every ancestor missing.
    for (const int record : {newest, animals.m_allocated.NextMember(-1)}) {
        // Adds the animal's number to a failure inside the loop, since the same checks run for
        // both animals.
        SCOPED_TRACE(testing::Message() << "animal " << record);
        CCertificateWnd window;
        ASSERT_TRUE(window.CreateEx(0, RegisterFormWindowClass(), "certificate", WS_POPUP,
                                    CRect(0, 0, 1100, 850), nullptr, 0));
        // The text comes first, then the record that fills it; the page rectangle is read only
        // after both.
        window.SetFormText(text, FALSE);
        window.SetRecord(&animals, record);
        ASSERT_NE(window.GetForm(), nullptr);
        const CRect page = window.GetPageRect(0);
        CDC memory;
        CBitmap bitmap;
        ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
        // Sized to the page's right and bottom edge plus 20 pixels, so the page fits whatever its
        // offset in the window.
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, page.right + 20, page.bottom + 20));
        CBitmap* previous = memory.SelectObject(&bitmap);
        // Painting into memory is what leaves the cell layout in the tree element, so the checks
        // below depend on this call although the picture itself is not examined.
        window.OnDraw(&memory);
        // The old bitmap has to go back first: the new one is declared after the device context
        // and so is destroyed before it, and a bitmap must not be deleted while selected.
        memory.SelectObject(previous);

        const auto* tree = dynamic_cast<const CPedigreeTreeElement*>(window.GetForm()->FindBox("Ancestors"));
        ASSERT_NE(tree, nullptr);
        // Drawn, not "Too Small To Show".
        const CAncestorLayout& layout = tree->m_drawLayout;
        ASSERT_TRUE(layout.m_valid);
        EXPECT_GT(tree->m_preparedWidth, 0);
        EXPECT_GT(tree->m_preparedHeight, 0);
        // The five generations add up to 2 + 4 + 8 + 16 + 32 = 62 cells.
        ASSERT_EQ(layout.m_cellRects.size(), 62u);
        for (int g = 1; g < 5; ++g)
            EXPECT_GT(layout.m_columnX[g], layout.m_columnX[g - 1]) << g;
        // Stops at generation 3, since the fifth and last column has no parents beside it in the
        // table.
        for (int g = 0; g < 4; ++g) {
            for (int i = 0; i < AncestorsInGeneration(g); ++i) {
                const CRect& parent = layout.m_cellRects[size_t(AncestorSlot(g, i))];
                // The parents of ancestor i stand at 2i and 2i + 1 one generation on: for
                // generation 0 and i = 1 these are places 2 and 3 of generation 1.
                const CRect& sire = layout.m_cellRects[size_t(AncestorSlot(g + 1, 2 * i))];
                const CRect& dam = layout.m_cellRects[size_t(AncestorSlot(g + 1, 2 * i + 1))];
                EXPECT_LT(parent.right, sire.right) << g << "/" << i;
                EXPECT_LT(sire.top, dam.top) << g << "/" << i;
                // Together with the check on the lower edge, this says that a cell spans both its
                // parents' cells, with one pixel of play at either end.
                EXPECT_LE(parent.top, sire.top + 1) << g << "/" << i;
                EXPECT_GE(parent.bottom, dam.bottom - 1) << g << "/" << i;
            }
        }
        if (record == newest) SaveShot(&window, "pedigree_certificate_5g");
        window.DestroyWindow();
    }
    // Names and details in the five-generation styles, from the parents outwards.
    EXPECT_EQ(AncestorTextStyleName(5, 0, kAncestorName), "5G - Parents Name");
    // Generations count from 0 here, so 4 is the fifth and outermost column.
    EXPECT_EQ(AncestorTextStyleName(5, 4, kAncestorName), "5G - GGGG-P Name");
}

TEST_F(PedigreeCertificate, ThePageIsDividedAsTheCertificateIsDescribed)
{
    CRegister& animals = s_herd->GetRegister(kHerdAnimals);
    CReferencePrinterDC printer(EReferencePaper::A4);
    // Laid out for the newest animal on an A4 reference printer, so the rectangles measured below
    // belong to a filled form and not to an empty one.
    const auto laid =
        LayOutDocForm(animals, animals.m_allocated.GetHighestMember(), CertificateText(), printer);
    ASSERT_TRUE(laid);
    // A missing box is reported by name and yields an empty rectangle, so the remaining checks
    // still run and show what else is wrong.
    const auto rect = [&](LPCTSTR name) {
        const CFormBox* box = laid->FindBox(name);
        EXPECT_NE(box, nullptr) << name;
        return box ? box->m_layoutRect : CRect();
    };
    const CRect logo = rect("Logo"), details = rect("Details"), tree = rect("Ancestors"),
                signature = rect("Signature");
    // The shares of the printable width and height, the header's 25 % to the signature's 4 %.
    const double width = tree.Width(), height = signature.bottom - logo.top;
    // Turns pixels into a percentage of the table's width: with a table 2000 wide, a logo of 660
    // gives 33. The logo's 33 and the details' 66 leave about 1 for the gap between them.
    const auto across = [&](int pixels) { return 100.0 * pixels / width; };
    const auto down = [&](int pixels) { return 100.0 * pixels / height; };
    EXPECT_EQ(logo.left, tree.left);
    EXPECT_NEAR(across(logo.Width()), 33, 0.5);
    EXPECT_NEAR(across(details.Width()), 66, 0.5);
    EXPECT_NEAR(details.right, tree.right, 1);
    EXPECT_EQ(details.top, logo.top);
    EXPECT_EQ(details.Height(), logo.Height());
    // Going down the page, header 25, gap 1, table 67, gap 3 and signature 4 add up to 100, since
    // the height runs from the logo's top to the signature's bottom.
    EXPECT_NEAR(down(logo.Height()), 25, 0.5);
    EXPECT_NEAR(down(tree.top - logo.bottom), 1, 0.5);
    EXPECT_NEAR(down(tree.Height()), 67, 0.5);
    EXPECT_NEAR(down(signature.top - tree.bottom), 3, 0.5);
    EXPECT_NEAR(down(signature.Height()), 4, 0.5);
    EXPECT_EQ(signature.left, tree.left);
    EXPECT_EQ(signature.Width(), tree.Width());
    // For eyes: the page as PNG and PDF where the pictures of the tests go.
    const CString folder = ShotFolder();
    // Without a folder for pictures nothing is written, and the test ends with the measurements
    // above.
    if (!folder.IsEmpty()) {
        EXPECT_TRUE(SaveDocFormAsPng(*laid, folder + "/pedigree_certificate_5g_page.png", 150));
        EXPECT_TRUE(SaveDocFormAsPdf(*laid, folder + "/pedigree_certificate_5g.pdf", "Pedigree Certificate"));
    }
}

} // namespace
