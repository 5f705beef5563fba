/*
 * Checks several independent helpers: sorting choice items by keys packed into a DWORD, listing
 * the picture files of a folder, holding text that ends in two zeros, reducing text to letters and
 * digits, and recording what command update handlers set. The sorting tests go through
 * SortedChoices, which turns the sorted items into short texts such as "x3". The recorder test
 * sends an update through a real message map, so the handlers write into the recorder as they
 * would into any CCmdUI.
 */
#include "persist/AlphanumericKey.h"
#include "persist/CmdUIRecorder.h"
#include "persist/DoubleZeroText.h"
#include "persist/FieldChoiceItem.h"
#include "persist/PictureFileList.h"
#include "persist/PtrArrayEx.h"
#include "platform/base/MessageMap.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

CFieldChoiceItem MakeChoice(LPCTSTR name, int first)
{
    CFieldChoiceItem item;
    item.m_strName = name;
    item.m_nFirst = first;
    return item;
}

// Sorts copies of the items and gives their names and first numbers, in the sorted order.
std::vector<std::string> SortedChoices(const std::vector<CFieldChoiceItem>& items, DWORD sortKeys)
{
    // The pointer array does not own its items, so this vector has to live until the order is
    // read. Holding them by unique_ptr keeps their addresses fixed while the vector grows.
    std::vector<std::unique_ptr<CFieldChoiceItem>> owned;
    CPtrArrayEx array;
    for (const CFieldChoiceItem& item : items) {
        owned.push_back(std::make_unique<CFieldChoiceItem>(item));
        array.Add(owned.back().get());
    }
    SortFieldChoiceItems(&array, sortKeys);
    std::vector<std::string> order;
    for (INT_PTR i = 0; i < array.GetSize(); ++i) {
        const auto* item = static_cast<const CFieldChoiceItem*>(array.GetAt(i));
        // The number is appended because names that differ only in case, or not at all, could not
        // show how a tie was settled.
        order.push_back(item->m_strName.Str() + std::to_string(item->m_nFirst));
    }
    return order;
}

} // namespace

TEST(FieldChoiceItems, SortByEachKeyAndDirection)
{
    const std::vector<CFieldChoiceItem> names = {MakeChoice("Beta", 0), MakeChoice("alpha", 0)};
    // Case is ignored: by character code "Beta" would come before "alpha".
    EXPECT_EQ(SortedChoices(names, kChoiceSortByName), (std::vector<std::string>{"alpha0", "Beta0"}));
    // The name key is 0x20 in the top byte; adding either 0x40 or 0x80 to it reverses the order.
    EXPECT_EQ(SortedChoices(names, 0x60000000), (std::vector<std::string>{"Beta0", "alpha0"}));
    EXPECT_EQ(SortedChoices(names, 0xA0000000), (std::vector<std::string>{"Beta0", "alpha0"}));

    // A tie on the name falls through to the next key byte, here the first number.
    const std::vector<CFieldChoiceItem> numbers = {MakeChoice("x", 3), MakeChoice("X", 1),
                                                   MakeChoice("x", 2)};
    // Keys are taken from the highest byte down. 0x20 finds the three names equal, then 0x08
    // orders them by first number; in 0x88 the added 0x80 reverses that key alone.
    EXPECT_EQ(SortedChoices(numbers, 0x20080000), (std::vector<std::string>{"X1", "x2", "x3"}));
    EXPECT_EQ(SortedChoices(numbers, 0x20880000), (std::vector<std::string>{"x3", "x2", "X1"}));
}

TEST(FieldChoiceItems, ComparisonKeysAndNoKeys)
{
    // Name and first number are equal, so any difference below must come from the second text or
    // the second number, and these point in opposite directions.
    CFieldChoiceItem a = MakeChoice("same", 1);
    CFieldChoiceItem b = MakeChoice("same", 1);
    a.m_strSecond = "b";
    b.m_strSecond = "a";
    a.m_nSecond = 1;
    b.m_nSecond = 2;
    EXPECT_EQ(CompareFieldChoiceItems(a, b, 0), 0);
    EXPECT_GT(CompareFieldChoiceItems(a, b, 0x10), 0);       // second texts
    EXPECT_LT(CompareFieldChoiceItems(a, b, 0x01), 0);       // no text or first-number bit: second numbers
    EXPECT_EQ(CompareFieldChoiceItems(a, b, 0x00200008), 0); // zero bytes skipped, both keys tie
    // 0x20 ties on the name, then 0x90 is the second-text key 0x10 with 0x80 added, which turns
    // the greater result above into a lesser one.
    EXPECT_LT(CompareFieldChoiceItems(a, b, 0x00002090), 0); // a descending second-text key
    SortFieldChoiceItems(nullptr, kChoiceSortByName);        // nothing to sort, nothing happens
}

TEST(ListPictureFiles, GroupedByExtensionInTheFileTypesOrder)
{
    CScratchFolder scratch;
    for (const char* name : {"b.jpeg", "c.jpg", "a.BMP", "notes.txt", "d.pdf", "e.wmf"})
        scratch.Write(name, "");
    // A folder with a picture extension must not be listed as a file.
    std::filesystem::create_directory(scratch.Path("folder.bmp").ToUtf8());

    CStringArray names;
    // Shows that the list is replaced and not added to.
    names.Add("left over");
    ListPictureFiles(scratch.Path(), names);
    std::vector<std::string> listed;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        listed.push_back(names[i].Str());
    // The order is by type, not by name: c.jpg precedes b.jpeg. The extension matches in any case,
    // and notes.txt is left out.
    EXPECT_EQ(listed, (std::vector<std::string>{"a.BMP", "c.jpg", "b.jpeg", "e.wmf", "d.pdf"}));

    // A folder that does not exist gives an empty list, and the names from the previous call are
    // gone.
    ListPictureFiles(scratch.Path("missing"), names);
    EXPECT_EQ(names.GetSize(), 0);
}

TEST(DoubleZeroText, HoldsTheTextWithTwoZeros)
{
    CDoubleZeroText text;
    text.Set("abcde");
    // The size counts both closing zeros: 5 + 2.
    ASSERT_EQ(text.GetSize(), 7u);
    // Both strings are built with a length of 7, since a comparison of plain C strings would stop
    // at the first zero.
    EXPECT_EQ(std::string(text.GetBuffer(), 7), std::string("abcde\0\0", 7));

    // Empty or null text leaves no buffer at all, rather than one holding just two zeros.
    text.Set("");
    EXPECT_EQ(text.GetSize(), 0u);
    EXPECT_EQ(text.GetBuffer(), nullptr);
    text.Set("x");
    text.Set(nullptr);
    EXPECT_EQ(text.GetBuffer(), nullptr);
    text.Set("x");
    text.Clear();
    EXPECT_EQ(text.GetSize(), 0u);
}

TEST(MakeAlphanumericKey, KeepsLettersAndDigitsUpperCased)
{
    EXPECT_EQ(MakeAlphanumericKey("United States of America"), "UNITEDSTATESOFAMERICA");
    EXPECT_EQ(MakeAlphanumericKey("U.K."), "UK");
    EXPECT_EQ(MakeAlphanumericKey("St. Kitts & Nevis 2\xE9"), "STKITTSNEVIS2"); // no letters beyond ASCII
    EXPECT_EQ(MakeAlphanumericKey(nullptr), "");
}

namespace {

constexpr UINT ID_RADIO = 200;
constexpr UINT ID_LABELLED = 201;

// Command target whose update handlers set fixed values on the CCmdUI they are given. The command
// handlers are empty because only the updates are tested.
class CRecordedTarget : public CCmdTarget
{
public:
    void OnRadio() {}
    void OnLabelled() {}
    void OnUpdateRadio(CCmdUI* cmdUI) { cmdUI->SetRadio(1); }
    void OnUpdateLabelled(CCmdUI* cmdUI)
    {
        cmdUI->Enable(TRUE);
        cmdUI->SetCheck(2);
        cmdUI->SetText("Shown");
    }

    DECLARE_MESSAGE_MAP()
};

// Ties each id to a command handler and an update handler; OnCmdMsg chooses between them by the
// notification code.
BEGIN_MESSAGE_MAP(CRecordedTarget, CCmdTarget)
ON_COMMAND(ID_RADIO, &CRecordedTarget::OnRadio)
ON_UPDATE_COMMAND_UI(ID_RADIO, &CRecordedTarget::OnUpdateRadio)
ON_COMMAND(ID_LABELLED, &CRecordedTarget::OnLabelled)
ON_UPDATE_COMMAND_UI(ID_LABELLED, &CRecordedTarget::OnUpdateLabelled)
END_MESSAGE_MAP()

} // namespace

TEST(CmdUIRecorder, RecordsWhatTheUpdateHandlersSet)
{
    CRecordedTarget target;
    CCmdUIRecorder radio;
    radio.m_nID = ID_RADIO;
    // The recorder travels as the extra argument and reaches the handler as its CCmdUI. Without a
    // handled message the checks below would only see the recorder's initial values.
    ASSERT_TRUE(target.OnCmdMsg(ID_RADIO, int(CN_UPDATE_COMMAND_UI), &radio, nullptr));
    EXPECT_EQ(radio.m_nCheck, 1);
    EXPECT_TRUE(radio.m_bRadio);

    CCmdUIRecorder labelled;
    labelled.m_nID = ID_LABELLED;
    ASSERT_TRUE(target.OnCmdMsg(ID_LABELLED, int(CN_UPDATE_COMMAND_UI), &labelled, nullptr));
    EXPECT_TRUE(labelled.m_bEnabled);
    // SetCheck(2) must be kept as 2, not reduced to a yes or no, and unlike SetRadio it leaves the
    // radio flag clear.
    EXPECT_EQ(labelled.m_nCheck, 2);
    EXPECT_FALSE(labelled.m_bRadio);
    EXPECT_EQ(labelled.m_strText, "Shown");
    // A null text replaces "Shown" with an empty one.
    labelled.SetText(nullptr);
    EXPECT_EQ(labelled.m_strText, "");
}
