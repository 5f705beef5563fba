// The pedigree types' page layouts: how many, under which names, which the stock-form generator is
// offered, how the header row, the chart and the footer share the printable page once laid out, and
// the animal's ready-made pedigrees made from them.

#include "forms/model/DocForm.h"
#include "forms/model/DocFormType.h"
#include "forms/model/FormLayout.h"
#include "forms/model/TextBoxes.h"
#include "forms/model/BoxFactory.h"
#include "pedigree/charts/AncestorTreeInstall.h"
#include "pedigree/charts/CircularPedigreeElement.h"
#include "pedigree/charts/CircularPedigreeFormType.h"
#include "pedigree/charts/PedigreeTreeElement.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "records/animals/AnimalSchema.h"
#include "records/animals/PedigreeHeaderLayouts.h"
#include "records/contacts/ContactSchema.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// A page of 10,000 by 10,000 units without margins, so that one percent is 100 units.
constexpr int kPage = 10000;

struct PedigreeHeaderLayouts : ::testing::Test
{
    PedigreeHeaderLayouts()
    {
        BuildPedigreeHeaderLayouts(tree, CPedigreeTreeElement());
        BuildPedigreeHeaderLayouts(circular, CCircularPedigreeElement());
    }

    // The layout read back from its stored text and laid out on the page.
    static std::unique_ptr<CDocForm> LaidOut(CFormType& type, LPCTSTR name)
    {
        auto form = std::make_unique<CDocForm>();
        CString text;
        EXPECT_TRUE(type.m_entryTexts.Lookup(name, text)) << name;
        EXPECT_TRUE(form->FromText(text)) << name;
        CResolutionOnlyDevice device(1000, 1000);
        EXPECT_TRUE(form->Layout(0, device, kPage, kPage, 0)) << name;
        return form;
    }

    // The chart's share of the printable height, in percent.
    static int ChartPercent(CFormType& type, LPCTSTR name)
    {
        const auto form = LaidOut(type, name);
        for (int i = 0; i < form->GetBoxCount(); ++i) {
            const char kind = form->GetBox(i)->GetKindLetter();
            if (kind == 'r' || kind == 'c') return form->GetBox(i)->m_layoutRect.Height() * 100 / kPage;
        }
        return -1;
    }

    CDocFormType tree;
    CDocFormType circular;
};

TEST_F(PedigreeHeaderLayouts, EachTypeHoldsThirtyOneLayoutsTheFirstWithTheSignature)
{
    for (CFormType* type : {&tree, &circular}) {
        EXPECT_EQ(type->GetEntryCount(), kPedigreeHeaderLayoutCount);
        EXPECT_EQ(type->m_defaultChoice.m_strLayoutName, "Logo+Details+Signature");
        for (LPCTSTR name :
             {"Logo+Details", "Logo+Details+ByLine", "Logo+Details+Picture+Name & Address+Signature",
              "Details+Picture", "No header boxes+Signature", "Basic header",
              "Blank header style A+Signature", "Blank header style E"})
            EXPECT_TRUE(type->HasEntry(name)) << name;
        EXPECT_FALSE(type->HasEntry("Logo+Details+ByLine+Signature"));
    }
    CDocForm form;
    CString text;
    ASSERT_TRUE(tree.m_entryTexts.Lookup("Logo+Details", text));
    ASSERT_TRUE(form.FromText(text));
    EXPECT_EQ(form.m_settings.m_printerPaperName, "Default-Landscape");
    ASSERT_TRUE(circular.m_entryTexts.Lookup("Logo+Details", text));
    ASSERT_TRUE(form.FromText(text));
    EXPECT_EQ(form.m_settings.m_printerPaperName, "Default-Portrait");
}

TEST_F(PedigreeHeaderLayouts, TheGeneratorIsOfferedTheNoHeaderLayoutOnlyWithoutItsFooter)
{
    CStringArray names;
    CDWordArray combined;
    tree.ListLayouts(names, combined);
    std::set<std::string> offered;
    for (int i = 0; i < names.GetSize(); ++i)
        offered.insert(std::string(names[i]) + (combined[i] ? " (combined)" : ""));
    const std::set<std::string> expected = {
        "Logo+Details+Signature (combined)",
        "Logo+Details (combined)",
        "Logo+Details+Picture+Signature (combined)",
        "Logo+Details+Picture (combined)",
        "Details+Signature (combined)",
        "Details (combined)",
        "Details+Picture+Signature (combined)",
        "Details+Picture (combined)",
        "No header boxes",
        "Basic header",
        "Logo+Details+ByLine (combined)",
    };
    EXPECT_EQ(offered, expected);
}

TEST_F(PedigreeHeaderLayouts, TheChartTakesWhatTheHeaderAndFooterLeave)
{
    const struct
    {
        CFormType* type;
        LPCTSTR name;
        int percent;
    } cases[] = {
        {&tree, "Logo+Details", 74},         {&tree, "Logo+Details+Signature", 67},
        {&circular, "Logo+Details", 81},     {&circular, "Logo+Details+Signature", 74},
        {&tree, "No header boxes", 100},     {&circular, "No header boxes+Signature", 93},
        {&tree, "Blank header style C", 74}, {&circular, "Basic header+Signature", 74},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChartPercent(*c.type, c.name), c.percent)
            << (c.type == &tree ? "tree " : "circular ") << c.name;

    // Without a header the chart starts at the top margin; the signature line is 3 % below it.
    const auto bare = LaidOut(tree, "No header boxes+Signature");
    ASSERT_EQ(bare->GetBoxCount(), 2);
    EXPECT_EQ(bare->GetBox(0)->m_layoutRect.top, 0);
    const CFormBox* signature = bare->FindBox("Signature");
    ASSERT_NE(signature, nullptr);
    EXPECT_EQ(signature->m_layoutRect.top - bare->GetBox(0)->m_layoutRect.bottom, 300);
    EXPECT_EQ(signature->m_layoutRect.Height(), 400);
}

// Every header row spans the printable width exactly, its boxes as high as its first.
TEST_F(PedigreeHeaderLayouts, EachHeaderRowAddsUpToTheFullWidth)
{
    for (CFormType* type : {&tree, &circular}) {
        POSITION pos = type->m_entryTexts.GetStartPosition();
        while (pos) {
            CString name, text;
            type->m_entryTexts.GetNextAssoc(pos, name, text);
            if (name.Find("No header boxes") == 0) continue;
            const auto form = LaidOut(*type, name);
            int covered = 0;
            int right = 0;
            const CRect first = form->GetBox(0)->m_layoutRect;
            for (int i = 0; i < form->GetBoxCount(); ++i) {
                const CFormBox* box = form->GetBox(i);
                if (box->GetKindLetter() == 'r' || box->GetKindLetter() == 'c') break;
                const CRect& rect = box->m_layoutRect;
                EXPECT_EQ(rect.top, first.top) << name << " " << i;
                EXPECT_EQ(rect.Height(), first.Height()) << name << " " << i;
                covered += rect.Width() + (i ? rect.left - right : rect.left);
                right = rect.right;
            }
            EXPECT_EQ(covered, kPage) << LPCTSTR(name);
            EXPECT_EQ(right, kPage) << LPCTSTR(name);
        }
    }
    // Style 0: the logo a third, the details two thirds against the right margin.
    const auto logoDetails = LaidOut(tree, "Logo+Details");
    EXPECT_EQ(logoDetails->GetBox(0)->m_layoutRect.Width(), 3300);
    EXPECT_EQ(logoDetails->GetBox(1)->m_layoutRect.left, 3400);
    EXPECT_EQ(logoDetails->GetBox(0)->m_layoutRect.Height(), 2500);
    EXPECT_EQ(LaidOut(circular, "Logo+Details")->GetBox(0)->m_layoutRect.Height(), 1800);
}

TEST_F(PedigreeHeaderLayouts, TheBreedersBlockAndSignatureKeepTheWordsOfStartUp)
{
    const CString kept = SubstitutedTerms("~Breeder~");
    AddTerm("Breeder", "Bred by", 0);
    CDocFormType type;
    BuildPedigreeHeaderLayouts(type, CPedigreeTreeElement());
    AddTerm("Breeder", kept, 0);
    CDocForm form;
    CString text;
    ASSERT_TRUE(type.m_entryTexts.Lookup("Details+Name & Address+Signature", text));
    ASSERT_TRUE(form.FromText(text));
    const auto* address = dynamic_cast<const CContentsBox*>(form.FindBox("Name & Address"));
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->m_format.m_text.Find("{i+}Bred by:{i-}\r\n<BreederFullName>"), 0);
    EXPECT_EQ(address->m_format.m_styleName, "Pedigree - Name & Address");
    const auto* signature = dynamic_cast<const CContentsBox*>(form.FindBox("Signature"));
    ASSERT_NE(signature, nullptr);
    EXPECT_EQ(signature->m_format.m_text.Find('~'), -1);
    EXPECT_EQ(signature->m_format.m_position, 0);

    ASSERT_TRUE(type.m_entryTexts.Lookup("Logo+Details+ByLine", text));
    ASSERT_TRUE(form.FromText(text));
    const auto* byLine = dynamic_cast<const CContentsBox*>(form.FindBox("ByLine"));
    ASSERT_NE(byLine, nullptr);
    EXPECT_EQ(byLine->m_format.m_text, "Printed by <$LicencedUserFullName>");
    EXPECT_EQ(byLine->m_format.m_position, 4);
}

} // namespace

namespace {

// The animal's ready-made pedigree forms are made from these layouts: the five-generation certificate
// the breeders hand over with an animal holds the logo, the details, the tree and the signature line.
// The chart boxes read back as the charts' elements, as in the program, for one test alone.
struct CChartsInstalled
{
    CChartsInstalled() { InstallAncestorTreeElement(); }
    ~CChartsInstalled()
    {
        InstallFormBoxMaker('r', nullptr);
        InstallFormBoxMaker('c', nullptr);
    }
};

// The animal's stock form of that title as the forms list makes it, with its boxes' names.
std::unique_ptr<CDocForm> MadeStockForm(LPCTSTR title, std::vector<std::string>& boxes)
{
    CRegisterTable table;
    CRegister contacts, animals;
    contacts.Attach(table, ContactSchema());
    animals.Attach(table, AnimalSchema());
    const CRecordSchema& schema = AnimalSchema();
    const CBuiltInForm* stock = nullptr;
    for (int i = 0; i < schema.GetBuiltInFormCount(kFormKindDocument) && !stock; ++i)
        if (schema.GetBuiltInForm(kFormKindDocument, i).m_strTitle == title)
            stock = &schema.GetBuiltInForm(kFormKindDocument, i);
    EXPECT_NE(stock, nullptr) << title;
    if (!stock) return nullptr;
    int image = -1;
    CString text;
    EXPECT_TRUE(static_cast<CFormListType&>(animals.GetFormListType(kFormKindDocument))
                    .MakeStockForm(0, *stock, image, text));
    auto form = std::make_unique<CDocForm>();
    EXPECT_TRUE(form->FromText(text));
    for (int i = 0; i < form->GetBoxCount(); ++i)
        boxes.push_back(std::string(form->GetBox(i)->m_geometry.m_name));
    return form;
}

TEST(AnimalPedigreeForms, TheReadyMadePedigreesStandOnTheHeaderLayouts)
{
    const CChartsInstalled installed;
    const CRecordSchema& schema = AnimalSchema();
    const CFormType* type = schema.FindFormType(kFormKindDocument, "Pedigree");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->GetEntryCount(), kPedigreeHeaderLayoutCount);

    std::vector<std::string> boxes;
    const auto form = MadeStockForm("Pedigree - 5 G Grid, Logo, Signature, Reg. No.s", boxes);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Logo", "Details", "Ancestors", "Signature"}));
    const auto* tree = dynamic_cast<const CPedigreeTreeElement*>(form->FindBox("Ancestors"));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->m_style.m_nGenerations, 5);
}

// The circular pedigree is offered by New Form beside the tree, with the same 31 layouts on portrait
// paper, its wizard's own caption, and its two ready-made forms under the names older databases knew.
TEST(AnimalPedigreeForms, TheCircularPedigreeIsOfferedWithItsLayoutsAndReadyMadeForms)
{
    const CChartsInstalled installed;
    const CRecordSchema& schema = AnimalSchema();
    std::vector<CString> names;
    for (CObject* object : schema.m_formTypes[kFormKindDocument])
        names.push_back(static_cast<const CFormType*>(object)->m_strName);
    const auto pedigree = std::find(names.begin(), names.end(), CString("Pedigree"));
    ASSERT_NE(pedigree, names.end());
    ASSERT_NE(pedigree + 1, names.end());
    EXPECT_EQ(pedigree[1], "Circular Pedigree");

    auto* type =
        dynamic_cast<CCircularPedigreeFormType*>(schema.FindFormType(kFormKindDocument, "Circular Pedigree"));
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->GetHeadingLayout(), 2);
    EXPECT_EQ(type->m_nDefaultImageIndex, 40);
    EXPECT_EQ(type->m_strTitle, "Pedigree - Circular Pedigree");
    EXPECT_EQ(type->GetWizardTitle(TRUE), "Circular Pedigree Wizard");
    EXPECT_EQ(type->GetEntryCount(), kPedigreeHeaderLayoutCount);

    // The default count of each offered layout, in the field sets that offer them.
    const CString plain = "Circular Pedigree - " + GetColumnStyleName(kColumnVariety) + " - ";
    const CBuiltInForm* details = schema.FindBuiltInForm(kFormKindDocument, plain + "Logo+Details - 3 G");
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->m_strOption, "Default-Portrait");
    EXPECT_EQ(details->m_strExtra, "3");
    EXPECT_EQ(schema.FindBuiltInForm(kFormKindDocument, plain + "Logo+Details - 5 G"), nullptr);

    std::vector<std::string> boxes;
    const auto picture = MadeStockForm("Pedigree - Circular Pedigree - 4 G Picture, Inbreeding", boxes);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Details", "Picture", "Ancestors"}));
    const auto* chart = dynamic_cast<const CCircularPedigreeElement*>(picture->FindBox("Ancestors"));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->m_table.m_nGenerations, 4);

    boxes.clear();
    const auto bare = MadeStockForm("Pedigree - Circular Pedigree - 5 G No Header", boxes);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Ancestors"}));
    chart = dynamic_cast<const CCircularPedigreeElement*>(bare->FindBox("Ancestors"));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->m_table.m_nGenerations, 5);
    EXPECT_DOUBLE_EQ(chart->m_table.m_totalWidth.ToDouble(), 36);
    EXPECT_EQ(bare->m_settings.m_printerPaperName, "Default-Portrait");
}

} // namespace
