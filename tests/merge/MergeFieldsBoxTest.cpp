// The merge-fields box: its stored text, and an output run's passes that prepare the items and resolve
// their values, references between items in any order, a circle of references reported once.

#include "merge/MergeFieldsBox.h"
#include "forms/model/BoxFactory.h"
#include "forms/model/DocForm.h"
#include "forms/model/KeptBoxes.h"
#include "merge/MergeKinds.h"
#include "persist/CommaText.h"
#include "tests/merge/MergeSourceFixtures.h"
#include "tests/merge/PackedList.h"
#include "tests/merge/QuestionFixtures.h"
#include "tests/persist/RecordingUi.h"

#include <gtest/gtest.h>

namespace {

// A Custom-Text item whose text is `text` (references to other items as "?Id").
CMergeItem& AddCustom(CMergeFieldsBox& box, const char* id, const char* text)
{
    // The item lives on the heap and the list takes over its pointer, so the returned reference
    // stays good after the move, for as long as the box keeps the item.
    auto item = std::make_unique<CMergeItem>();
    item->m_strId = id;
    item->m_nMergeType = kMergeCustomText;
    item->m_sources.customText.m_strText = text;
    CMergeItem& added = *item;
    box.m_items.Add(std::move(item));
    return added;
}

// The merge type is left at a new item's default, which is Ask-Text. The Id doubles as the prompt.
CMergeItem& AddAskText(CMergeFieldsBox& box, const char* id)
{
    auto item = std::make_unique<CMergeItem>();
    item->m_strId = id;
    item->m_sources.askText.m_strPrompt = id;
    CMergeItem& added = *item;
    box.m_items.Add(std::move(item));
    return added;
}

// Runs both passes in their required order; the && keeps ResolveData from running when PrepareData
// has failed. With no register, record or question object, it suits only items whose text needs
// none of them.
BOOL RunWithoutWindow(CMergeFieldsBox& box, DWORD flags = kEvalOwnQuestion)
{
    return box.PrepareData(nullptr, kMergeNoRecord, nullptr, flags, "Sale") &&
           box.ResolveData(nullptr, kMergeNoRecord, nullptr, flags, "Sale");
}

} // namespace

TEST(MergeFieldsBox, TextReadsBackAndOnlyItsOwnVersionReads)
{
    CMergeFieldsBox box;
    EXPECT_EQ("Page", box.m_geometry.m_name);
    AddCustom(box, "Greeting", "Hello");
    CMergeFieldsBox back;
    ASSERT_TRUE(back.ReadText(box.WriteText()));
    EXPECT_TRUE(back.IsEqual(&box));
    std::unique_ptr<CConfigObject> clone(box.Clone());
    EXPECT_TRUE(box.IsEqual(clone.get()));

    // The valid text is taken apart so that each refused text below differs from it in one respect
    // only: an extra element, another version letter, or one unreadable part.
    CStringArray list;
    ASSERT_TRUE(DecodeStringList(box.WriteText(), list));
    ASSERT_EQ(3, list.GetSize());
    EXPECT_FALSE(back.ReadText(Packed({"a", list[1], list[2], ""}))) << "4 elements";
    EXPECT_FALSE(back.ReadText(Packed({"b", list[1], list[2]})));
    EXPECT_FALSE(back.ReadText(Packed({"a", "no geometry", list[2]})));
    EXPECT_FALSE(back.ReadText(Packed({"a", list[1], "no items"})));
    ASSERT_TRUE(back.ReadText(Packed({"a", list[1]}))) << "a box written before its items were read";
    EXPECT_EQ(0, back.m_items.GetCount());
}

TEST(MergeFieldsBox, TheKeptBoxWritesWhatTheBoxReadsAndTheMakerIsInstalled)
{
    // Both classes must agree on the text, since a form may hold either one, depending on whether
    // a maker is installed for 'z'.
    CKeptMergeFieldsBox kept;
    CMergeFieldsBox box;
    ASSERT_TRUE(box.ReadText(kept.WriteText()));
    EXPECT_EQ(kept.WriteText(), CMergeFieldsBox().WriteText()) << "a new box writes the same text either way";

    InstallMergeFieldsBox();
    std::unique_ptr<CFormBox> made = CreateFormBox('z');
    EXPECT_NE(nullptr, dynamic_cast<CMergeFieldsBox*>(made.get()));
    // A null maker brings back the kept box as the result for 'z'. It also undoes the
    // installation, which would otherwise last into later tests in the same process.
    InstallFormBoxMaker('z', nullptr);
    EXPECT_NE(nullptr, dynamic_cast<CKeptMergeFieldsBox*>(CreateFormBox('z').get()));
}

TEST(MergeFieldsBox, ABoxWithoutItemsAsksNothingAndResolves)
{
    // With no items, both passes must succeed without a register and without putting a question,
    // so a caller needs no special case for an empty box.
    CMergeFieldsBox box;
    CNotedQuestions questions;
    EXPECT_FALSE(box.HasAskItems());
    EXPECT_FALSE(box.UsesOtherRecords());
    EXPECT_TRUE(box.PrepareData(nullptr, kMergeNoRecord, &questions, kEvalOwnQuestion, "Sale"));
    EXPECT_TRUE(box.ResolveData(nullptr, kMergeNoRecord, &questions, kEvalOwnQuestion, "Sale"));
    EXPECT_TRUE(questions.asked.empty());
}

// A waits for C and C waits for B, yet A comes first in the list, so one walk down the list cannot
// finish it. Once B is "b", C becomes "c(b)" and then A "a(c(b))". The reference "?b" finds the
// item "B", so letter case does not matter.
TEST(MergeFieldsBox, ReferencesResolveInAsManyPassesAsTheyNeed)
{
    CMergeFieldsBox box;
    CMergeItem& a = AddCustom(box, "A", "a(?C)");
    CMergeItem& b = AddCustom(box, "B", "b");
    CMergeItem& c = AddCustom(box, "C", "c(?b)");
    CRecordingUi ui;
    ASSERT_TRUE(RunWithoutWindow(box));
    EXPECT_EQ("a(c(b))", a.m_strValueText);
    EXPECT_EQ("c(b)", c.m_strValueText);
    EXPECT_EQ("b", b.m_strValueText);
    EXPECT_TRUE(a.m_bResolved && b.m_bResolved && c.m_bResolved);
    EXPECT_TRUE(ui.m_messages.empty());
}

TEST(MergeFieldsBox, ACircleOfReferencesIsReportedOnceAndTheOtherItemsKeepTheirValues)
{
    // P and Q each wait for the other, so neither can ever get a value. The run returns FALSE with
    // a single message for the pair, while Free, which refers to nothing, still gets its text.
    CMergeFieldsBox box;
    AddCustom(box, "P", "?Q");
    AddCustom(box, "Q", "?P");
    CMergeItem& free = AddCustom(box, "Free", "standing alone");
    CRecordingUi ui;
    EXPECT_FALSE(RunWithoutWindow(box));
    ASSERT_EQ(1u, ui.m_messages.size());
    EXPECT_EQ(kMergeCycleMessage, ui.m_messages[0].m_text);
    EXPECT_EQ("standing alone", free.m_strValueText);
}

TEST(MergeFieldsBox, FlagGraphicItemsGiveOneUnlessFalse)
{
    // Each text also serves as the Id, so the third item has an empty one. Only a text meaning
    // false gives "0"; the empty text counts as not given and gives "1", like "Yes".
    CMergeFieldsBox box;
    for (const char* text : {"Yes", "No", ""}) {
        auto item = std::make_unique<CMergeItem>();
        item->m_strId = text;
        item->m_nMergeType = kMergeCustomFlag;
        item->m_nRendition = kRenditionFlagGraphic;
        item->m_sources.customFlag.m_strText = text;
        box.m_items.Add(std::move(item));
    }
    ASSERT_TRUE(RunWithoutWindow(box));
    EXPECT_EQ("1", box.m_items.GetAt(0)->m_strValueText);
    EXPECT_EQ("0", box.m_items.GetAt(1)->m_strValueText);
    EXPECT_EQ("1", box.m_items.GetAt(2)->m_strValueText) << "not given";
}

TEST(MergeFieldsBox, AskItemsPutTheirQuestionsAndTakeTheAnswers)
{
    // PrepareData puts the question and ResolveData puts the answer into the text that refers to
    // it, so the same questions object goes to both. Only Buyer asks; Line refers to it and adds
    // no question of its own.
    CMergeFieldsBox box;
    AddAskText(box, "Buyer");
    CMergeItem& line = AddCustom(box, "Line", "Sold to ?Buyer");
    EXPECT_TRUE(box.HasAskItems());
    EXPECT_TRUE(box.HasPlaceholderFields());
    CNotedQuestions questions;
    questions.answerText = "J. Smith";
    ASSERT_TRUE(box.PrepareData(nullptr, kMergeNoRecord, &questions, kEvalOwnQuestion | kEvalPrint, "Sale"));
    ASSERT_EQ(1u, questions.asked.size());
    ASSERT_TRUE(box.ResolveData(nullptr, kMergeNoRecord, &questions, kEvalOwnQuestion | kEvalPrint, "Sale"));
    EXPECT_EQ("Sold to J. Smith", line.m_strValueText);

    // While the counter is not zero, the Buyer item in m_items no longer makes HasAskItems true.
    box.m_nTestModeCounter = 1;
    EXPECT_FALSE(box.HasAskItems()) << "a test of the printing window works on the test items";
}

TEST(MergeFieldsBox, ABoxGivenNoSizeIsAWholePrintablePageAndTheNextBoxBelowStartsTheNextPage)
{
    CDocForm form;
    int previous = 0;
    for (int page = 1; page <= 2; ++page) {
        auto box = std::make_unique<CMergeFieldsBox>();
        // The second box is anchored after the first by the value AddBox returned for it, so the
        // boxes must be added in page order.
        if (page > 1) box->m_geometry.m_y.Set(kAnchorAfterBox, CBoxSizeSpec(), previous);
        previous = form.AddBox(std::move(box));
    }
    CResolutionOnlyDevice device(100, 100);
    ASSERT_TRUE(form.Layout(0, device, 850, 1100, 0));
    const CFormLayoutResults& layout = form.m_layout;
    const CFormBox& first = *form.GetBox(0);
    EXPECT_EQ(layout.printableWidth, first.m_layoutWidth);
    EXPECT_EQ(layout.printableHeight, first.m_layoutHeight);
    EXPECT_EQ(2, layout.pageCount);
    // Positions run on through the pages: the first box uses up page 1's printable height, so the
    // second starts one full page height plus a top margin down.
    EXPECT_EQ(layout.pageHeight + layout.margins.top, form.GetBox(1)->m_layoutY);
}

TEST(MergeFieldsBox, AnItemThatCannotTakeItsValueOnTheOtherRecordsPageIsNamedInAMessage)
{
    CMergeTestDocument doc;
    CMergeFieldsBox box;
    auto owner = std::make_unique<CMergeItem>();
    owner->m_strId = "Owner";
    owner->m_nMergeType = kMergeFieldText;
    owner->m_nFieldRef = MergeFieldRef(kTestText);
    // The selected source depends on the merge type, so the type has to be set before this call,
    // or the settings below would go to another source.
    CMergeDataSource& source = owner->GetSelectedSource();
    source.m_nAlternateRecord = 23;
    source.m_nFlags |= kSourceUseAlternateRecord | kSourceRemember | kSourceRememberAccordingTo;
    // The answer is remembered under another item's value, which the own pass works out later.
    source.m_strRememberText = "?Other";
    box.m_items.Add(std::move(owner));
    AddCustom(box, "Other", "later");
    EXPECT_TRUE(box.UsesOtherRecords());

    CNotedQuestions questions;
    CRecordingUi ui;
    // The current record is 1 and the item takes its field from record 23. Preparing succeeds; the
    // failure comes only in ResolveData, when the remember text needs the value of Other, which
    // this pass has not worked out.
    ASSERT_TRUE(box.PrepareData(&doc.m_register, 1, &questions, kEvalAlternateQuestion, "Sale"));
    EXPECT_FALSE(box.ResolveData(&doc.m_register, 1, &questions, kEvalAlternateQuestion, "Sale"));
    ASSERT_EQ(1u, ui.m_messages.size()) << "the output does not stop without a word";
    EXPECT_NE(std::string::npos, ui.m_messages[0].m_text.find("\"Owner\"")) << ui.m_messages[0].m_text;
}

TEST(MergeFieldsBox, ABoxReadOnlyOnTheOtherRecordsPageStillWorksOutItsValues)
{
    CMergeFieldsBox box;
    CMergeItem& text = AddCustom(box, "Text", "composed");
    const CPrintingContext context;
    // These flags stand for the page shared with other records' items. AddPrintingItems comes
    // before ReadPrintingItems, as the second reads back what the first put there.
    const int common = kPrintingWithWindow + kPrintingCommonItems;
    ASSERT_TRUE(box.AddPrintingItems(context, nullptr, common, "Sale"));
    ASSERT_TRUE(box.ReadPrintingItems(context, nullptr, common, "Sale"));
    EXPECT_EQ("composed", text.m_strValueText) << "no page of its own comes after";

    AddAskText(box, "Buyer");
    // Emptied so that the value from the first run cannot hide what the second run does. With an
    // Ask item the box gets a page of its own, so this pass must leave Text unresolved.
    text.m_strValueText.Empty();
    ASSERT_TRUE(box.AddPrintingItems(context, nullptr, common, "Sale"));
    ASSERT_TRUE(box.ReadPrintingItems(context, nullptr, common, "Sale"));
    EXPECT_TRUE(text.m_strValueText.IsEmpty()) << "its own page reads it later";
}
