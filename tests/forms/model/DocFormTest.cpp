#include "forms/model/DocForm.h"

#include "forms/model/BoxFactory.h"
#include "forms/model/KeptBoxes.h"
#include "forms/model/PictureBoxes.h"
#include "forms/model/TextBoxes.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "tests/forms/model/DecodedItems.h"
#include "tests/store/registers/RegisterFixtures.h"
#include "text/NumberText.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace {

std::unique_ptr<CFormBox> NamedBox(LPCTSTR name)
{
    auto box = std::make_unique<CTextBox>();
    box->m_geometry.m_name = name;
    return box;
}

// A box text of the kind with the geometry's id and, when `refId` is not 0, a horizontal position
// after that box.
CString BoxText(char letter, int id, int refId = 0)
{
    std::unique_ptr<CFormBox> box = CreateFormBox(letter);
    box->m_geometry.m_id = id;
    if (refId) box->m_geometry.m_x.m_anchor = kAnchorAfterBox, box->m_geometry.m_x.m_refBoxId = refId;
    return CString(letter, 1) + box->WriteText();
}

// A variant "b" form text of the box texts, with the count as given.
CString FormText(std::initializer_list<CString> boxTexts, LPCTSTR count = nullptr)
{
    CStringArray items;
    for (LPCTSTR item : {"b", "a1,1,a"})
        items.Add(item);
    CDocForm empty;
    items.Add(empty.m_settings.WriteText());
    items.Add("f");
    items.Add(count ? CString(count) : IntToString(int(boxTexts.size())));
    for (const CString& text : boxTexts)
        items.Add(text);
    return EncodeStringList(items);
}

// A geometry text of version "a" (14 items, the frame as width, padding and colour) with the id.
CString VersionAGeometry(int id)
{
    CBoxGeometry geometry;
    geometry.m_id = id;
    CStringArray items = DecodedItems(geometry.WriteText());
    items.SetSize(14);
    items[0] = "a";
    items[8] = "0.01 in";
    items[9] = "0 in";
    return EncodeStringList(items);
}

int g_editorCalls = 0;
EDocFormSettingsPage g_editorPage = kFormSettingsSheet;

int ChangeAndCancel(CDocForm& working, EDocFormSettingsPage page, CWnd*, LPCTSTR, LPARAM, BOOL)
{
    ++g_editorCalls;
    g_editorPage = page;
    working.m_settings.m_description = "changed";
    working.m_nPictureKind = 9;
    working.AddBox(NamedBox("New"));
    return 2;
}

int ChangeAndConfirm(CDocForm& working, EDocFormSettingsPage page, CWnd* parent, LPCTSTR text, LPARAM context,
                     BOOL isForm)
{
    ChangeAndCancel(working, page, parent, text, context, isForm);
    return 1;
}

} // namespace

TEST(DocForm, NewFormHasNoBoxesAndTheDefaultPrinterPaper)
{
    const std::unique_ptr<CObject> made(RUNTIME_CLASS(CDocForm)->CreateObject());
    const auto* form = dynamic_cast<const CDocForm*>(made.get());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->GetBoxCount(), 0);
    EXPECT_EQ(form->GetNextBoxId(), 1);
    EXPECT_EQ(form->m_settings.m_printerPaperName, "Default-Portrait");
    EXPECT_EQ(form->m_nPictureKind, -1);
    EXPECT_EQ(form->GetKind(), CFormListItem::kDocumentForm);
}

TEST(DocForm, IdsAreNeverGivenTwice)
{
    CDocForm form;
    EXPECT_EQ(form.AddBox(NamedBox("A")), 1);
    EXPECT_EQ(form.AddBox(NamedBox("B")), 2);
    EXPECT_EQ(form.AddBox(NamedBox("C")), 3);
    EXPECT_TRUE(form.RemoveBox(form.GetBox(1)));
    EXPECT_EQ(form.AddBox(NamedBox("D")), 4);
    EXPECT_EQ(form.GetBox(1)->m_geometry.m_name, "C");
    const CTextBox stranger;
    EXPECT_FALSE(form.RemoveBox(&stranger));
    EXPECT_EQ(form.GetBoxCount(), 3);
}

TEST(DocForm, FindsBoxesByNameAndId)
{
    CDocForm form;
    form.AddBox(NamedBox("Text"));
    form.AddBox(NamedBox("Name"));
    form.AddBox(NamedBox("Name"));
    int index = 7;
    EXPECT_EQ(form.FindBox("Name", &index), form.GetBox(1));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(form.FindBox("name", &index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(form.FindTextBox(), form.GetBox(0));

    for (UINT id : {1u, 3u, 4u}) {
        const int linear = form.FindIndexById(id);
        form.BuildIdIndex();
        EXPECT_EQ(form.FindIndexById(id), linear) << id;
        form.DropIdIndex();
    }
    // With a repeated id the walk finds the first box, the index the last.
    form.GetBox(2)->m_geometry.m_id = 2;
    EXPECT_EQ(form.FindIndexById(2), 1);
    form.BuildIdIndex();
    EXPECT_EQ(form.FindBoxById(2, &index), form.GetBox(2));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(form.FindBoxById(9, &index), nullptr);
    EXPECT_EQ(index, -1);
    // Removing a box rebuilds a built index.
    EXPECT_TRUE(form.RemoveBox(form.GetBox(0)));
    EXPECT_EQ(form.FindIndexById(2), 1);
}

TEST(DocForm, MakeBoxNamesUniqueNumbersTheLaterRepeats)
{
    CDocForm form;
    for (LPCTSTR name : {"A", "B", "A", "A", "A(2)"})
        form.AddBox(NamedBox(name));
    form.MakeBoxNamesUnique();
    // A renamed box is not compared again: the last box repeats the third one's new name.
    const LPCTSTR expected[] = {"A", "B", "A(2)", "A(3)", "A(2)(2)"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(form.GetBox(i)->m_geometry.m_name, expected[i]) << i;
}

TEST(DocForm, EqualityLeavesOutTheNextIdButNotThePictureKind)
{
    CDocForm one;
    one.AddBox(NamedBox("A"));
    CDocForm two;
    two.Assign(one);
    EXPECT_TRUE(one.IsEqual(&two));
    one.AddBox(NamedBox("B"));
    one.RemoveBox(one.GetBox(1));
    EXPECT_NE(one.GetNextBoxId(), two.GetNextBoxId());
    EXPECT_TRUE(one.IsEqual(&two));
    two.m_nPictureKind = 3;
    EXPECT_FALSE(one.IsEqual(&two));
    const std::unique_ptr<CConfigObject> clone(two.Clone());
    EXPECT_TRUE(two.IsEqual(clone.get()));
    // The same geometry in a box of another kind is another box.
    two.m_nPictureKind = -1;
    auto contents = std::make_unique<CContentsBox>("A");
    contents->m_geometry.m_id = 1;
    CDocForm three;
    three.AddBox(std::move(contents));
    EXPECT_FALSE(one.IsEqual(&three));
}

TEST(DocForm, TheTextBoxTakesTextAndTrimFlag)
{
    CDocForm form;
    form.SetTextBoxText("lost");
    EXPECT_EQ(form.GetBoxCount(), 0);
    form.AddBox(std::make_unique<CContentsBox>("Text"));
    form.SetTextBoxText("Born <DateOfBirth>");
    form.SetTextBoxFlag();
    const auto* box = static_cast<const CContentsBox*>(form.FindTextBox());
    EXPECT_EQ(box->m_format.m_text, "Born <DateOfBirth>");
    EXPECT_EQ(box->m_format.m_suppressBlankLines, 1);
}

TEST(DocForm, EditSettingsCopiesBackOnlyOnOk)
{
    CDocForm form;
    form.AddBox(NamedBox("A"));
    CDocForm before;
    before.Assign(form);

    SetDocFormSettingsEditor(nullptr);
    EXPECT_FALSE(form.Edit(nullptr, "Form", FALSE, 0, 1));

    SetDocFormSettingsEditor(ChangeAndCancel);
    g_editorCalls = 0;
    EXPECT_FALSE(form.Edit(nullptr, "Form", FALSE, 0, 0x2001));
    EXPECT_EQ(g_editorCalls, 1);
    EXPECT_EQ(g_editorPage, kFormSettingsWatermark);
    EXPECT_TRUE(form.IsEqual(&before));
    EXPECT_EQ(form.GetNextBoxId(), 2);

    SetDocFormSettingsEditor(ChangeAndConfirm);
    EXPECT_TRUE(form.EditSettings(nullptr, "Form", 0, TRUE, 0));
    EXPECT_EQ(g_editorPage, kFormSettingsSheet);
    EXPECT_EQ(form.m_settings.m_description, "changed");
    EXPECT_EQ(form.m_nPictureKind, 9);
    EXPECT_EQ(form.GetBoxCount(), 2);
    SetDocFormSettingsEditor(nullptr);

    EXPECT_EQ(DocFormSettingsPage(0x1000 | 0x4000), kFormSettingsPrinterPaper);
    EXPECT_EQ(DocFormSettingsPage(0x4000), kFormSettingsPageBorder);
    // A new item comes from the wizards, none of which is installed here.
    EXPECT_FALSE(form.Edit(nullptr, "Form", TRUE, 0, 1));
}

TEST(DocForm, PrepareForRecordResolvesTheBoxesAndTheWatermark)
{
    CRegisterTable table;
    CRegister reg;
    reg.Attach(table, TestRegisterSchema());
    FillTestRegister(reg, 3);
    CDocForm form;
    form.AddBox(std::make_unique<CLogoBox>());
    auto* logo = static_cast<CLogoBox*>(form.GetBox(0));
    logo->m_logoSpec.m_logoMode = CLogoSpec::kCustomLogo;
    logo->m_logoSpec.m_customAreas.m_texts[1] = "<Name>";
    form.m_settings.m_watermarkFile = "crest.bmp";
    form.m_settings.m_watermarkFieldCode = "<Name>.jpg";
    form.PrepareForRecord(&reg, 2);
    EXPECT_EQ(logo->m_areaLayout.m_resolvedTexts[1], "R2");
    EXPECT_EQ(form.m_watermarkFile, "crest.bmp");

    form.m_settings.m_watermarkFromFile = 0;
    form.PrepareForRecord(&reg, 2);
    EXPECT_EQ(form.m_watermarkFile, "R2.jpg");
    form.PrepareForRecord(&reg, 3); // no such record
    EXPECT_EQ(form.m_watermarkFile, "<Name>.jpg");
    form.PrepareForRecord(nullptr, 2);
    EXPECT_EQ(form.m_watermarkFile, "<Name>.jpg");
}

TEST(FormTemplateText, BoxlessFormWritesFiveItemsAndReadsBack)
{
    CDocForm form;
    form.m_settings.m_description = "Plain";
    const CStringArray items = DecodedItems(form.ToText());
    ASSERT_EQ(items.GetSize(), 5);
    EXPECT_EQ(items[0], "b");
    EXPECT_EQ(items[1], "a1,1,a");
    EXPECT_EQ(items[3], "f");
    EXPECT_EQ(items[4], "0");
    CDocForm read;
    read.m_reservedFlag = 2;
    ASSERT_TRUE(read.FromText(form.ToText()));
    EXPECT_TRUE(read.IsEqual(&form));
    EXPECT_EQ(read.m_reservedFlag, 0);
    EXPECT_EQ(read.GetNextBoxId(), 1);
}

TEST(FormTemplateText, EveryKindOfBoxReadsBackInOrder)
{
    CDocForm form;
    for (char letter : {'t', 's', 'l', 'p', 'd', 'c', 'r', 'z'})
        form.AddBox(CreateFormBox(letter));
    form.m_reservedFlag = 1;
    CDocForm read;
    read.m_nPictureKind = 4;
    ASSERT_TRUE(read.FromText(form.ToText()));
    EXPECT_EQ(read.m_nPictureKind, 4);
    read.m_nPictureKind = -1;
    EXPECT_TRUE(read.IsEqual(&form));
    EXPECT_EQ(read.m_reservedFlag, 1);
    EXPECT_EQ(read.GetNextBoxId(), 9);
    EXPECT_EQ(read.ToText(), form.ToText());
}

TEST(FormTemplateText, ReservedFlagIsWrittenAsATriStateCode)
{
    for (auto [flag, code] : {std::pair{0, "f"}, {1, "t"}, {2, "i"}}) {
        CDocForm form;
        form.m_reservedFlag = flag;
        EXPECT_EQ(DecodedItems(form.ToText())[3], code);
        CDocForm read;
        ASSERT_TRUE(read.FromText(form.ToText()));
        EXPECT_EQ(read.m_reservedFlag, flag);
    }
}

TEST(FormTemplateText, OneBoxFormGathersTheFlagAndCountLengths)
{
    CDocForm form;
    form.AddBox(std::make_unique<CTextBox>());
    const CString text = form.ToText();
    const CString settings = form.m_settings.WriteText();
    const CString box = "t" + form.GetBox(0)->WriteText();
    EXPECT_EQ(text, "a6,1,6," + IntToString(settings.GetLength()) + ",2:1," + IntToString(box.GetLength()) +
                        ",ba1,1,a" + settings + "f1" + box);
    EXPECT_EQ(box.Left(6), "ta3,1,");
}

TEST(FormTemplateText, VariantAHasNoReservedFlag)
{
    CStringArray items = DecodedItems(FormText({BoxText('t', 3), BoxText('s', 7)}));
    items.RemoveAt(3);
    items[0] = "a";
    ASSERT_EQ(items.GetSize(), 2 + 4);
    CDocForm form;
    form.m_reservedFlag = 1;
    ASSERT_TRUE(form.FromText(EncodeStringList(items)));
    EXPECT_EQ(form.m_reservedFlag, 0);
    EXPECT_EQ(form.GetBoxCount(), 2);
    EXPECT_EQ(form.GetNextBoxId(), 8);
    items.Add(BoxText('t', 9));
    EXPECT_FALSE(form.FromText(EncodeStringList(items)));
}

TEST(FormTemplateText, MalformedTextsAreRefused)
{
    const CString box = BoxText('t', 1);
    struct Case
    {
        CString text;
        LPCTSTR why;
    } cases[] = {
        {"", "empty"},
        {"not a list", "undecodable"},
        {FormText({box}, "2"), "count above the items"},
        {FormText({box, box}, "1"), "count below the items"},
        {FormText({box}, "-1"), "negative count"},
        {FormText({box}, "1x"), "count not a number"},
        {FormText({box}, "99999999999"), "count beyond an int"},
        {FormText({"t"}), "a kind letter alone"},
        {FormText({"x" + box.Mid(1)}), "unknown kind"},
        {FormText({"T" + box.Mid(1)}), "kind letter case"},
        {FormText({"tnot a box"}), "box text refused"},
        {"c5,1,6,0,1,1,ba1,1,a0", "variant c"},
        {"a3,1,6,0,aa1,1,a", "variant a of three items"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(CDocForm().FromText(c.text)) << c.why;

    CStringArray items = DecodedItems(FormText({}));
    items[1] = "a2,1,1,aa";
    EXPECT_FALSE(CDocForm().FromText(EncodeStringList(items))) << "base text of two items";
    items = DecodedItems(FormText({}));
    items[2] = "a2,1,4,aName";
    items[3] = "t";
    ASSERT_TRUE(CDocForm().FromText(EncodeStringList(items))) << "print settings of version a";
    items[2] = "d2,1,4,dName";
    EXPECT_FALSE(CDocForm().FromText(EncodeStringList(items))) << "print settings of version d with 2";
    items = DecodedItems(FormText({}));
    items[3] = "yes";
    EXPECT_FALSE(CDocForm().FromText(EncodeStringList(items))) << "reserved flag of three letters";
}

TEST(FormTemplateText, AFaultInABoxKeepsTheBoxesReadBeforeIt)
{
    CDocForm form;
    EXPECT_FALSE(form.FromText(FormText({BoxText('t', 1), "x"})));
    EXPECT_EQ(form.GetBoxCount(), 1);
    EXPECT_FALSE(form.FromText(FormText({BoxText('t', 1), "tbad"})));
    EXPECT_EQ(form.GetBoxCount(), 2);
}

TEST(FormTemplateText, ReferencesMustNameABoxOfTheForm)
{
    CDocForm form;
    ASSERT_TRUE(form.FromText(FormText({BoxText('t', 3, 3), BoxText('t', 7, 3)})));
    EXPECT_EQ(form.GetNextBoxId(), 8);

    EXPECT_FALSE(form.FromText(FormText({BoxText('t', 3), BoxText('t', 7, 5)})));
    EXPECT_EQ(form.GetBoxCount(), 0);
    EXPECT_EQ(form.GetNextBoxId(), 1);

    // A size as a percentage of another box names it too.
    std::unique_ptr<CFormBox> box = CreateFormBox('t');
    box->m_geometry.m_id = 1;
    ASSERT_TRUE(box->m_geometry.m_height.FromText("ab4,50%"));
    EXPECT_FALSE(form.FromText(FormText({"t" + box->WriteText()})));
    ASSERT_TRUE(box->m_geometry.m_height.FromText("ab1,50%"));
    EXPECT_TRUE(form.FromText(FormText({"t" + box->WriteText()})));
}

TEST(FormTemplateText, AnIdThatLeavesNoNextIdIsRefused)
{
    CDocForm form;
    EXPECT_FALSE(form.FromText(FormText({BoxText('t', INT_MAX)})));
    EXPECT_EQ(form.GetBoxCount(), 0);
    ASSERT_TRUE(form.FromText(FormText({BoxText('t', INT_MAX - 1)})));
    EXPECT_EQ(form.GetNextBoxId(), INT_MAX);
}

TEST(FormTemplateText, RemovingTheHighestBoxLowersTheNextIdOnceReadAgain)
{
    CDocForm form;
    form.AddBox(NamedBox("A"));
    form.AddBox(NamedBox("B"));
    form.RemoveBox(form.GetBox(1));
    EXPECT_EQ(form.GetNextBoxId(), 3);
    CDocForm read;
    ASSERT_TRUE(read.FromText(form.ToText()));
    EXPECT_EQ(read.GetNextBoxId(), 2);
}

TEST(FormTemplateText, OlderBuiltInShapesRead)
{
    // Variant "a" with print settings of version "d", a cover sheet element and an ancestor tree,
    // each with a geometry of version "a".
    CStringArray settings = DecodedItems(CPrintSettings().WriteText());
    settings.SetSize(23);
    settings[0] = "d";
    settings[1] = "Default-Portrait";
    CStringArray cover = DecodedItems(CreateFormBox('d')->WriteText());
    cover[1] = VersionAGeometry(1);
    CStringArray tree;
    for (LPCTSTR item : {"c", "", "x", "y"})
        tree.Add(item);
    tree[1] = VersionAGeometry(2);
    CStringArray items;
    items.Add("a");
    items.Add("a1,1,a");
    items.Add(EncodeStringList(settings));
    items.Add("2");
    items.Add("d" + EncodeStringList(cover));
    items.Add("r" + EncodeStringList(tree));
    const CString text = EncodeStringList(items);
    ASSERT_EQ(text.Left(7), "a6,1,6,");
    CDocForm form;
    ASSERT_TRUE(form.FromText(text));
    ASSERT_EQ(form.GetBoxCount(), 2);
    EXPECT_EQ(form.GetBox(0)->GetKindLetter(), 'd');
    EXPECT_EQ(form.GetBox(1)->GetKindLetter(), 'r');
    EXPECT_EQ(form.GetNextBoxId(), 3);
    // The tree's own items are kept; the form now writes variant "b".
    CDocForm again;
    ASSERT_TRUE(again.FromText(form.ToText()));
    EXPECT_TRUE(again.IsEqual(&form));
    EXPECT_EQ(DecodedItems(form.ToText())[0], "b");
}
