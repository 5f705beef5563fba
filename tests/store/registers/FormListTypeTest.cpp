/*
 * Checks the lists of forms and form templates that a record type keeps for each form kind. Stock
 * items come from rows added with AddBuiltInForm, whose layouts a form type makes, and from a
 * table of ready texts. Refresh brings them in: the template list holds them as placeholders with
 * empty text, which GetItemText resolves on demand and which are not stored, while a forms list
 * takes stock forms only when it is empty. The fixtures connect one list of each sort to the same
 * schema.
 */
#include "store/registers/FormListType.h"

#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "store/schema/BuiltInItems.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"
#include "tests/persist/TextConfigItem.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// A form type with two named layouts, each with a text and a picture number. Its forms are plain
// text items, so a test can compare a finished form as a string.
class CCardType : public CFormType
{
public:
    CCardType()
    {
        Reset();
        m_strName = "Cards";
        AddNamedEntry("Plain", "plain card", 21, TRUE, 0);
        AddNamedEntry("Fancy", "fancy card", 22, TRUE, 0);
    }
    CConfigItem* CreateForm() const override { return new CTextConfigItem; }
    int GetKind() const override { return kFormKindDocument; }
    // The style and the stock row's data show in the text, so a test sees what a stock form was made
    // with.
    void AdjustForm(CRegister*, CConfigItem& form, int styleId, LPARAM extra) override
    {
        // The cast is unchecked and holds because CreateForm makes items of this class.
        CString& text = static_cast<CTextConfigItem&>(form).m_text;
        if (styleId > 0) text.AppendFormat(" in style %d", styleId);
        // The number carries a pointer to the row's data text, and zero means there is none. A
        // style of 0 and an empty data text both leave the layout's text unchanged.
        const CString data(extra ? reinterpret_cast<LPCTSTR>(extra) : "");
        if (!data.IsEmpty()) text += " with " + data;
    }
};

// A record type with two stock document templates of the card type, the second also a form, and one
// naming a form type it does not hold.
class FormListTypeTest : public ::testing::Test
{
protected:
    FormListTypeTest()
        : m_templates(nullptr, kFormKindDocument, FALSE), m_forms(nullptr, kFormKindDocument, TRUE)
    {
        m_schema.RegisterItemByKind(new CCardType);
        // A row gives the template name, the form type, the layout within that type and the style
        // number; its last two texts are the data for the type and the name in the forms list.
        // This row has no form name, so it is offered as a template only, while "Fancy Card" also
        // becomes the form "My Fancy Card".
        m_schema.AddBuiltInForm(kFormKindDocument, "Plain Card", "Cards", "Plain", 0, "", 0, TRUE, TRUE, "",
                                "");
        m_schema.AddBuiltInForm(kFormKindDocument, "Fancy Card", "Cards", "Fancy", 0, "", 0, TRUE, TRUE, "",
                                "My Fancy Card");
        m_schema.AddBuiltInForm(kFormKindDocument, "Lost Card", "Missing", "Plain", 0, "", 0, TRUE, TRUE, "",
                                "Lost");
        m_templates.Connect(&m_schema, nullptr);
        m_forms.Connect(&m_schema, &m_templates);
    }
    static CString Stored(CFormListType& list)
    {
        CMemFile file;
        {
            // The inner block ends the archive, which flushes its buffer into the file before the
            // file is rewound and read.
            CArchive ar(&file, CArchive::store);
            list.Serialize(ar);
        }
        file.SeekToBegin();
        // The second list has no schema, so it can hold only what the bytes contain and no stock
        // items.
        CFormListType read(nullptr, list.GetKind(), list.IsFormsList());
        CArchive ar(&file, CArchive::load);
        ar.m_bNewFormat = TRUE; // a database that carries pictures
        read.Serialize(ar);
        CString names;
        for (POSITION pos = read.m_items.GetStartPosition(); pos;) {
            CString name, text;
            // The map hands out its items in no promised order, so the joined text is fit for
            // comparing only when at most one item is stored.
            read.m_items.GetNextAssoc(pos, name, text);
            names += name + "=" + text + ";";
        }
        return names;
    }
    // The forms list is given the template list, and both are given the schema. Members are
    // destroyed in reverse order, so keep this order.
    CRecordSchema m_schema;
    CFormListType m_templates;
    CFormListType m_forms;
};

TEST_F(FormListTypeTest, StockTemplatesArePlaceholdersThatAreNeverStored)
{
    m_templates.Refresh();
    ASSERT_EQ(m_templates.GetCount(), 2); // the row of the missing type is skipped
    EXPECT_EQ(m_templates.m_items["Plain Card"], "");
    // A placeholder has no text but does carry a picture, here the one of the layout its row
    // names.
    EXPECT_EQ(m_templates.GetPicture("Plain Card"), 21);
    EXPECT_EQ(m_templates.GetPicture("Fancy Card"), 22);
    EXPECT_EQ(Stored(m_templates), "");
    EXPECT_EQ(m_templates.GetCount(), 2); // still held after the save

    // With a text of its own the item is no longer a placeholder and gets stored. "Fancy Card" is
    // still one and stays out.
    m_templates.SetItem("Plain Card", "my plain card", 21);
    EXPECT_EQ(Stored(m_templates), "Plain Card=my plain card;");
}

TEST_F(FormListTypeTest, ResettingKeepsAChangedStockTemplateOnlyWhenAskedNotTo)
{
    m_templates.Refresh();
    m_templates.SetItem("Plain Card", "my plain card", 21);
    // FALSE drops only the items without text, so the changed template survives and Refresh puts
    // back the rest.
    m_templates.RemovePlaceholders(FALSE);
    m_templates.Refresh();
    EXPECT_EQ(m_templates.m_items["Plain Card"], "my plain card");
    EXPECT_TRUE(m_templates.HasItem("Fancy Card"));

    // TRUE drops the changed stock template too, and Refresh then brings it back as an empty
    // placeholder.
    m_templates.RemovePlaceholders(TRUE);
    m_templates.Refresh();
    EXPECT_EQ(m_templates.m_items["Plain Card"], "");
    EXPECT_EQ(m_templates.GetCount(), 2);
}

TEST_F(FormListTypeTest, AnEmptyFormsListIsRefilledAndAListWithAnItemIsLeftAlone)
{
    m_forms.Refresh();
    // "Plain Card" has no form name, and the type of "Lost Card" is not registered, which leaves
    // one form. Unlike a template, it is held with its finished text.
    ASSERT_EQ(m_forms.GetCount(), 1);
    EXPECT_EQ(m_forms.m_items["My Fancy Card"], "fancy card");
    EXPECT_EQ(m_forms.GetPicture("My Fancy Card"), 22);

    m_forms.RemoveAll();
    // One item of any name is enough to keep the stock forms out, so "My Fancy Card" does not
    // return.
    m_forms.SetItem("Mine", "mine", 0);
    m_forms.Refresh();
    EXPECT_EQ(m_forms.GetCount(), 1);
    EXPECT_TRUE(m_forms.HasItem("Mine"));
}

TEST_F(FormListTypeTest, StockFormsAreMadeByName)
{
    int image = 0;
    CString text = "stale";
    EXPECT_TRUE(m_templates.MakeStockFormByName(0, "Fancy Card", image, text));
    EXPECT_EQ(text, "fancy card");
    EXPECT_EQ(image, 22);
    // With 1 as the first argument the call still succeeds and gives the picture, but the text
    // comes back empty.
    EXPECT_TRUE(m_templates.MakeStockFormByName(1, "Fancy Card", image, text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(image, 22);
    // Filled again to show that a failed call clears the text instead of leaving the old one.
    text = "stale";
    EXPECT_FALSE(m_templates.MakeStockFormByName(0, "No Such Card", image, text));
    EXPECT_EQ(text, "");
    // The row exists here, but its form type cannot be found, and that fails like an unknown name.
    EXPECT_FALSE(m_templates.MakeStockFormByName(0, "Lost Card", image, text));
}

TEST_F(FormListTypeTest, AStockFormIsMadeInTheStyleItsRowNumbers)
{
    // The row's style number arrives in AdjustForm as styleId, which adds " in style 2" to the
    // "plain card" of the layout. Rows added after the lists were connected are found as well.
    m_schema.AddBuiltInForm(kFormKindDocument, "Bold Card", "Cards", "Plain", 2, "", 0, TRUE, TRUE, "", "");
    int image = 0;
    CString text;
    EXPECT_TRUE(m_templates.MakeStockFormByName(0, "Bold Card", image, text));
    EXPECT_EQ(text, "plain card in style 2");
    // The row's data text reaches the type, which makes of the layout what it says.
    m_schema.AddBuiltInForm(kFormKindDocument, "Wide Card", "Cards", "Plain", 0, "", 0, TRUE, TRUE, "t5", "");
    EXPECT_TRUE(m_templates.MakeStockFormByName(0, "Wide Card", image, text));
    EXPECT_EQ(text, "plain card with t5");
}

// Stock forms kept in the program: the second is offered under two names, the third only at a Windows
// level the program never reports below.
const CTemplateTableEntry kStockCards[] = {
    {"Show Card", "show card text", nullptr, kFormKindDocument, "Show Card", 0, 41},
    {"Card - Custom - Split", "split card text", nullptr, kFormKindDocument, "Card - Split", 0, 38},
    {"Card - Custom - Newer", "newer card text", nullptr, kFormKindDocument, "Card - Newer", 0x200, 81},
    {"Text Card", "text card text", nullptr, kFormKindText, "Text Card", 0, 47},
};

class StockFormListTest : public FormListTypeTest
{
protected:
    // The count has to match the number of rows in kStockCards.
    StockFormListTest() { m_schema.SetTemplateTable(kStockCards, 4); }
};

TEST_F(StockFormListTest, ANewFormsListHoldsTheBuiltInAndStockFormsByFormName)
{
    m_forms.Refresh();
    // One built-in form and the three document cards; the text card belongs to another kind.
    ASSERT_EQ(m_forms.GetCount(), 4);
    EXPECT_EQ(m_forms.m_items["My Fancy Card"], "fancy card");
    // The first pair spells out its type so that the braced ones after it can take the same type.
    for (const auto& [name, picture] :
         {std::pair<LPCTSTR, int>{"Show Card", 41}, {"Card - Split", 38}, {"Card - Newer", 81}}) {
        ASSERT_TRUE(m_forms.HasItem(name)) << name;
        EXPECT_EQ(m_forms.m_items[name], "") << name; // fetched from the program when needed
        EXPECT_EQ(m_forms.GetPicture(name), picture) << name;
    }
    EXPECT_EQ(m_forms.GetItemText("Card - Split"), "split card text");
    // The forms list knows a stock card by its form name only, and the template list by its
    // template name only, so a name from the other list gives empty text.
    EXPECT_EQ(m_forms.GetItemText("Card - Custom - Split"), "");
    EXPECT_EQ(m_forms.GetItemText("My Fancy Card"), "fancy card");
    EXPECT_EQ(m_forms.GetItemText("Text Card"), ""); // another kind's
}

TEST_F(StockFormListTest, AFormsListHoldingOneFormOfItsOwnGetsNoStockForm)
{
    m_forms.SetItem("Mine", "mine", 0);
    m_forms.Refresh();
    EXPECT_EQ(m_forms.GetCount(), 1);
}

TEST_F(StockFormListTest, TemplatesAreOfferedAndReadUnderTheirTemplateNames)
{
    m_templates.Refresh();
    // Two built-in rows whose type is registered, plus the three document cards.
    EXPECT_EQ(m_templates.GetCount(), 5);
    EXPECT_TRUE(m_templates.HasItem("Card - Custom - Split"));
    EXPECT_FALSE(m_templates.HasItem("Card - Split"));
    EXPECT_EQ(m_templates.GetPicture("Card - Custom - Newer"), 81);
    EXPECT_EQ(m_templates.GetItemText("Card - Custom - Split"), "split card text");
    EXPECT_EQ(m_templates.GetItemText("Show Card"), "show card text");
    EXPECT_EQ(m_templates.GetItemText("Card - Split"), "");
    // The list holds this one without text, and its form type makes the text when it is asked for.
    EXPECT_EQ(m_templates.GetItemText("Plain Card"), "plain card");
}

TEST_F(StockFormListTest, AUsersItemOfAStockNameHidesTheStockOne)
{
    // Refresh does not put a placeholder over an item that exists, so the text stays and the
    // picture remains 3 instead of the card's 38.
    m_templates.SetItem("Card - Custom - Split", "my split card", 3);
    m_templates.Refresh();
    EXPECT_EQ(m_templates.GetItemText("Card - Custom - Split"), "my split card");
    EXPECT_EQ(m_templates.GetPicture("Card - Custom - Split"), 3);
}

TEST_F(StockFormListTest, AnEmptyTemplateThatIsNeitherBuiltInNorStockGoesAtTheNextRefresh)
{
    // Empty text marks an item as a placeholder. Refresh finds no stock item of this name behind
    // it and removes it, so an item of the user's own needs a text to last.
    m_templates.SetItem("Orphan", "", 0);
    m_templates.Refresh();
    EXPECT_FALSE(m_templates.HasItem("Orphan"));
    EXPECT_TRUE(m_templates.HasItem("Show Card"));
}

TEST(FormListTypeSizes, BucketCountsByListAndKind)
{
    // Forms lists have the same bucket count for each kind, while the count of a template list
    // depends on its kind.
    for (int kind = 0; kind < kFormKindCount; ++kind)
        EXPECT_EQ(CFormListType(nullptr, kind, TRUE).m_items.GetHashTableSize(), 103u);
    EXPECT_EQ(CFormListType(nullptr, kFormKindDocument, FALSE).m_items.GetHashTableSize(), 10007u);
    EXPECT_EQ(CFormListType(nullptr, kFormKindText, FALSE).m_items.GetHashTableSize(), 1009u);
    EXPECT_EQ(CFormListType(nullptr, kFormKindHtml, FALSE).m_items.GetHashTableSize(), 503u);
}

TEST(FormListTypeWords, DocumentListsNameTheirItems)
{
    // The words depend only on the kind and on whether it is a forms list, so no schema is needed.
    const CFormListType forms(nullptr, kFormKindDocument, TRUE);
    const CFormListType templates(nullptr, kFormKindDocument, FALSE);
    EXPECT_EQ(forms.GetSingularName(), "Form");
    EXPECT_EQ(forms.GetPluralName(), "Forms");
    EXPECT_EQ(templates.GetSingularName(), "Template");
    EXPECT_EQ(templates.GetPluralName(), "Templates");
    EXPECT_EQ(templates.GetHelpText(), "A document form template is a standard 'pattern' or style from which "
                                       "document forms may be created.");
}

TEST(FormListTypeWords, TextListsNameTheirItemsAndTellWhatTextFormsAreFor)
{
    const CFormListType forms(nullptr, kFormKindText, TRUE);
    const CFormListType templates(nullptr, kFormKindText, FALSE);
    EXPECT_EQ(forms.GetSingularName(), "Form");
    EXPECT_EQ(templates.GetPluralName(), "Templates");
    EXPECT_EQ(templates.GetHelpText(),
              "A text form template is a standard 'pattern' or style from which text forms "
              "may be created.");
    // The first sentence and its space take 67 characters, the two line breaks 4 and the "W" 1,
    // which makes 72. Only the start and the end of this long text are checked, so its middle may
    // change freely.
    EXPECT_EQ(forms.GetHelpText().Left(72),
              "A text form is a form layout which produces simple formatted text. "
              "\r\n\r\nW");
    const CString ending = "if you wish to produce a textual pedigree to email to someone.";
    EXPECT_EQ(forms.GetHelpText().Right(ending.GetLength()), ending);
}

} // namespace
