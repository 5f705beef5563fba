/*
 * Checks the stored text, copying and comparison of CHtmlFormTemplate, and that a CRegister keeps
 * its HTML forms and templates in lists of that item type. The register part depends on a global
 * list type maker, which must be in place while the register is constructed and is put back
 * afterwards.
 */
#include "forms/model/DocFormListType.h"
#include "forms/model/HtmlFormItemKind.h"
#include "forms/model/HtmlFormTemplate.h"
#include "persist/CommaText.h"
#include "store/registers/Register.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

CString StoredText(std::initializer_list<const char*> items)
{
    CStringArray list;
    for (const char* item : items)
        list.Add(item);
    return EncodeStringList(list);
}

TEST(HtmlFormTemplate, StoredAsFourItemsAndReadBack)
{
    CHtmlFormTemplate empty;
    // The list has 4 items with lengths 1, twice 6, and 0, followed by their characters run
    // together: "a", "a1,1,a", "a1,1,a" and the empty markup.
    EXPECT_STREQ(empty.ToText(), "a4,1,2:6,0,aa1,1,aa1,1,a");

    CHtmlFormTemplate form;
    form.m_nPictureKind = 7;
    form.m_strMarkup = "\\<b><Name>\\</b>";
    CHtmlFormTemplate read;
    ASSERT_TRUE(read.FromText(form.ToText()));
    EXPECT_EQ(read.m_strMarkup, form.m_strMarkup);
    EXPECT_EQ(read.ToText(), form.ToText());
    EXPECT_EQ(read.GetKind(), CFormListItem::kHtmlForm);
}

TEST(HtmlFormTemplate, MalformedTextsAreRefusedAndLeaveTheItemEmpty)
{
    // The cases are a fifth item, an unknown leading letter, a nested base text holding "b", and
    // text that is no list.
    for (const CString& text :
         {StoredText({"a", "a1,1,a", "a1,1,a", "x", "y"}), StoredText({"b", "a1,1,a", "a1,1,a", "x"}),
          StoredText({"a", "a1,1,b", "a1,1,a", "x"}), CString("not a list")}) {
        CHtmlFormTemplate form;
        // Old markup is set first, so a refused read has to clear it and not merely leave it.
        form.m_strMarkup = "old";
        EXPECT_FALSE(form.FromText(text)) << text;
        EXPECT_TRUE(form.m_strMarkup.IsEmpty()) << text;
    }
}

TEST(HtmlFormTemplate, EqualOnlyWithTheSameIdAndMarkup)
{
    CHtmlFormTemplate form;
    form.m_nPictureKind = 3;
    form.m_strMarkup = "<Name>";
    const std::unique_ptr<CConfigObject> copy(form.Clone());
    EXPECT_TRUE(form.IsEqual(copy.get()));
    // Only the number changes here, so it must take part in the comparison; the last case differs
    // only in the case of a markup letter.
    static_cast<CHtmlFormTemplate&>(*copy).m_nPictureKind = 4;
    EXPECT_FALSE(form.IsEqual(copy.get()));
    CHtmlFormTemplate other;
    other.m_nPictureKind = 3;
    other.m_strMarkup = "<name>";
    EXPECT_FALSE(form.IsEqual(&other));
}

TEST(HtmlFormItemKind, EveryRegisterKeepsItsHtmlFormsAsHtmlFormItems)
{
    // Passing null hands back the current maker so that it can be restored later.
    const FormListTypeMaker previous = SetFormListTypeMaker(nullptr);
    InstallDocumentFormLists();
    // Construct the register between installing and restoring the maker; its lists are examined
    // after the maker is gone.
    CRegister reg;
    SetFormListTypeMaker(previous);
    for (BOOL forms : {TRUE, FALSE}) {
        CConfigListType& list =
            forms ? reg.GetFormListType(kFormKindHtml) : reg.GetTemplateListType(kFormKindHtml);
        ASSERT_TRUE(list.IsKindOf(RUNTIME_CLASS(CHtmlFormItemKind)));
        EXPECT_EQ(list.GetSingularName(), forms ? "Form" : "Template");
        EXPECT_EQ(list.m_items.GetHashTableSize(), forms ? 103u : 503u);
        // CreateObject returns a new object that the caller must delete, hence the unique_ptr.
        const std::unique_ptr<CObject> made(list.GetItemClass()->CreateObject());
        EXPECT_TRUE(dynamic_cast<CHtmlFormTemplate*>(made.get()));
    }
}

} // namespace
