// Cover sheets laid out for a record on the reference printer: the folded animal sheet's front on the
// right half with the logo above the name and the reverse box on the left half; the unfolded mating
// sheet's parents' pictures side by side; every box on the paper. With PELLIDOR_SHOTS the pages are
// written as PDF for eyes.

#include "forms/designer/gui/DocFormPages.h"
#include "forms/model/DocForm.h"
#include "forms/model/FormElementSet.h"
#include "pedigree/charts/CoverSheetFormType.h"
#include "pedigree/charts/DetailsAreas.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "platform/gui/ReferencePrinter.h"
#include "store/document/RegisterDatabase.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "tests/support/ModalDialogs.h"
#include "tools/dbgen/HerdDatabase.h"
#include "tools/dbgen/HerdGenerator.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

class CoverSheetPrint : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_herd = new CHerdDatabase;
        GenerateHerd(*s_herd, {100, 1});
    }
    static void TearDownTestSuite()
    {
        delete s_herd;
        s_herd = nullptr;
    }
    void SetUp() override { InstallDetailsAreaGenerator(); }
    void TearDown() override { SetCoverSheetAreaGenerator(nullptr); }

    // The cover sheet of the layout for the register's last record, laid out on A4.
    static std::unique_ptr<CDocForm> LaidOut(int herdRegister, LPCTSTR layout, bool landscape)
    {
        CRegister& reg = s_herd->GetRegister(herdRegister);
        auto* type = dynamic_cast<CCoverSheetFormType*>(
            reg.GetSchema()->FindFormType(kFormKindDocument, "Pedigree Cover Sheet"));
        EXPECT_NE(type, nullptr);
        if (!type) return nullptr;
        CString text;
        int image = 0;
        type->MakeFormFromChoice(0, &reg, {layout, kColumnVariety}, text, image, 0);
        const CString scratch = CString::FromUtf8(QDir::tempPath().toStdString()) + "/cover_sheet_layout.pdf";
        CReferencePrinterDC printer(EReferencePaper::A4, scratch, landscape);
        auto laid = LayOutDocForm(reg, reg.m_allocated.GetHighestMember(), text, printer);
        QDir().remove(QString::fromStdString(scratch.ToUtf8()));
        return laid;
    }
    static CRect BoxRect(const CDocForm& form, LPCTSTR name)
    {
        const CFormBox* box = form.FindBox(name);
        EXPECT_NE(box, nullptr) << name;
        return box ? box->m_layoutRect : CRect();
    }
    static void ExpectOnThePaper(const CDocForm& form)
    {
        for (int i = 0; i < form.GetBoxCount(); ++i) {
            const CRect rect = form.GetBox(i)->m_layoutRect;
            EXPECT_GE(rect.left, 0) << form.GetBox(i)->m_geometry.m_name;
            EXPECT_GE(rect.top, 0) << form.GetBox(i)->m_geometry.m_name;
        }
    }
    // The page as PDF, on paper turned as the sheet is laid out (pdftoppm makes it a picture).
    static void SaveForEyes(const CDocForm& form, const char* name, bool landscape)
    {
        const CString folder = ShotFolder();
        if (folder.IsEmpty()) return;
        CReferencePrinterDC dc(EReferencePaper::A4, folder + "/" + name + ".pdf", landscape);
        ASSERT_GT(dc.StartDoc("Pedigree Cover Sheet"), 0);
        ASSERT_GT(dc.StartPage(), 0);
        const CSize page(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        const CRect sheet(CPoint(0, 0), page);
        DrawDocFormPage(dc, form, 0, page, sheet, sheet);
        dc.EndPage();
        EXPECT_GT(dc.EndDoc(), 0);
    }

    static CHerdDatabase* s_herd;
};

CHerdDatabase* CoverSheetPrint::s_herd = nullptr;

TEST_F(CoverSheetPrint, FoldedTheFrontIsTheRightHalfAndTheReverseTheLeft)
{
    const auto laid = LaidOut(kHerdAnimals, "Folded+Logo+Picture+Reverse", true);
    ASSERT_TRUE(laid);
    const CRect logo = BoxRect(*laid, "Logo"), details = BoxRect(*laid, "Details"),
                picture = BoxRect(*laid, "Picture"), reverse = BoxRect(*laid, "Reverse");
    EXPECT_GT(reverse.Width(), 0);
    EXPECT_LT(reverse.right, details.left) << "the fold between inside and front";
    EXPECT_EQ(logo.left, details.left);
    EXPECT_LT(logo.bottom, details.top) << "the logo above the name";
    EXPECT_LE(details.bottom, picture.top);
    EXPECT_GT(details.Width(), details.Height() / 4);
    ExpectOnThePaper(*laid);
    SaveForEyes(*laid, "cover_sheet_folded_logo_picture_reverse", true);
}

TEST_F(CoverSheetPrint, UnfoldedTheParentsPicturesSideBySide)
{
    const auto laid = LaidOut(kHerdMatings, "Unfolded+Sire Picture+Dam Picture", false);
    ASSERT_TRUE(laid);
    const CRect details = BoxRect(*laid, "Details"), sire = BoxRect(*laid, "Sire Picture"),
                dam = BoxRect(*laid, "Dam Picture");
    CRect overlap;
    EXPECT_FALSE(overlap.IntersectRect(sire, dam)) << "the pictures side by side";
    EXPECT_EQ(sire.left, details.left);
    EXPECT_LT(sire.right, dam.left);
    EXPECT_EQ(sire.top, dam.top);
    EXPECT_LE(details.bottom, sire.top);
    ExpectOnThePaper(*laid);
    SaveForEyes(*laid, "cover_sheet_unfolded_parents_pictures", false);
}

} // namespace
