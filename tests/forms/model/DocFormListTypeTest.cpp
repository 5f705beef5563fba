#include "forms/model/DocFormListType.h"

#include "forms/model/DocForm.h"
#include "store/registers/Register.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(DocFormListType, ANewItemOfEitherListReadsBackAsAnEmptyDocumentForm)
{
    for (BOOL forms : {TRUE, FALSE}) {
        const CDocFormListType list(nullptr, forms);
        EXPECT_EQ(list.GetSingularName(), forms ? "Form" : "Template");
        EXPECT_EQ(list.m_items.GetHashTableSize(), forms ? 103u : 10007u);
        const std::unique_ptr<CObject> made(list.GetItemClass()->CreateObject());
        auto* item = dynamic_cast<CDocForm*>(made.get());
        ASSERT_TRUE(item);
        CDocForm read;
        ASSERT_TRUE(read.FromText(item->ToText()));
        EXPECT_EQ(read.GetBoxCount(), 0);
        EXPECT_EQ(read.GetNextBoxId(), 1);
        EXPECT_EQ(read.m_settings.m_printerPaperName, "Default-Portrait");
    }
}

TEST(DocFormListType, OnceInstalledEveryRegisterKeepsItsDocumentFormsInThem)
{
    const FormListTypeMaker previous = SetFormListTypeMaker(nullptr);
    InstallDocumentFormLists();
    CRegister reg;
    SetFormListTypeMaker(previous);
    EXPECT_TRUE(reg.GetFormListType(kFormKindDocument).IsKindOf(RUNTIME_CLASS(CDocFormListType)));
    EXPECT_TRUE(reg.GetTemplateListType(kFormKindDocument).IsKindOf(RUNTIME_CLASS(CDocFormListType)));
    EXPECT_FALSE(reg.GetFormListType(kFormKindText).IsKindOf(RUNTIME_CLASS(CDocFormListType)));
    EXPECT_TRUE(reg.GetFormListType(kFormKindText).IsKindOf(RUNTIME_CLASS(CFormListType)));
}

} // namespace
