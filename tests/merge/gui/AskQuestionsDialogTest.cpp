/*
 * Puts the questions of several data sources into a real entry dialog and looks at the windows
 * that result. Prepare makes a source add its question to the dialog's layout through
 * CMergeEntryQuestions, and DoModal then shows them together. Code given to WhenDialogShows runs
 * while the dialog is open, to measure it or to answer it. Collect, called after the dialog has
 * closed, hands the answers back to the sources.
 */
#include "merge/AskTextSources.h"
#include "merge/AskValueSources.h"
#include "merge/FlagSources.h"
#include "merge/gui/MergeEntryQuestions.h"

#include "tests/merge/MergeSourceFixtures.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/controls/gui/DialogControlsInstall.h"
#include "ui/drawing/SystemColours.h"
#include "ui/entry/EntryFields.h"
#include "ui/entry/GenericEntryDlg.h"

#include <gtest/gtest.h>

namespace {
// Gives the place of one window of a question in the dialog's client coordinates, so that windows
// can be compared with each other and with the client area. It needs existing windows and so works
// only while the dialog is shown. Window 0 is the label where the question has a separate one.
CRect QuestionRect(CGenericEntryDlg& dlg, int field, int window)
{
    CRect rect;
    CWnd::FromHandle(dlg.m_layout.GetField(field)->m_windows.m_windows[size_t(window)])->GetWindowRect(&rect);
    dlg.ScreenToClient(&rect);
    return rect;
}

size_t WindowCount(CGenericEntryDlg& dlg, int field)
{
    return dlg.m_layout.GetField(field)->m_windows.m_windows.size();
}
} // namespace

TEST(AskQuestionsDialog, AskKindsPutTheirQuestionsLaidOutByTheirFlags)
{
    InstallDialogControls();
    RefreshSystemColours();
    CMessageRecorder messages;
    CMergeTestDocument doc;
    CGenericEntryDlg dlg;
    dlg.m_strCaption = "Sale agreement";
    // The question list works on the dialog's own layout, so the dialog must be declared first and
    // outlive it.
    CMergeEntryQuestions questions(dlg.m_layout);
    SMergeEvaluation eval;
    eval.pRegister = &doc.m_register;
    eval.nRecord = 1;
    eval.pQuestions = &questions;
    eval.flags = kEvalOwnQuestion | kEvalPrepare;

    CBoolFromAskSource transfer;
    transfer.m_strPrompt = "Is this a transfer?";
    CTextFromAskCurrencySource fee;
    fee.m_strPrompt = "Fee paid";
    // The layout flags are added with |= so that the source keeps its default flags.
    fee.m_nFlags |= kSourceNewColumn;
    CTextFromAskDateSource sold;
    sold.m_strPrompt = "Date of sale";
    sold.m_nFlags |= kSourceLabelAbove;
    CTextFromAskIntSource litter;
    litter.m_strPrompt = "Number in litter";
    litter.m_nFlags |= kSourceNewRow;
    litter.m_nMinimum = 1;
    litter.m_nMaximum = 12;
    int flag = kMergeFlagNotGiven;
    CString text;
    // The order of these calls gives the field numbers used below: flag 0, fee 1, date 2, count 3.
    for (CMergeDataSource* source : std::initializer_list<CMergeDataSource*>{&transfer, &fee, &sold, &litter})
        ASSERT_TRUE(source->Prepare(eval, flag, text));
    ASSERT_EQ(4, dlg.m_layout.GetFieldCount());

    // Must be registered before DoModal, which does not return until the dialog ends.
    WhenDialogShows([&](CDialog*) {
        SaveShot(&dlg, "merge-ask-questions");
        EXPECT_EQ(3u, WindowCount(dlg, 1)) << "the amount's label, edit and calculator";
        EXPECT_EQ(3u, WindowCount(dlg, 2)) << "the date's label, edit and calendar";
        // Fee paid starts a column right of the flag; the date's label sits above its edit, under the
        // fee; the count starts a row under both columns.
        EXPECT_GT(QuestionRect(dlg, 1, 0).left, QuestionRect(dlg, 0, 0).right);
        // Within the fee question the windows are numbered label 0, edit 1, calculator 2.
        EXPECT_LE(QuestionRect(dlg, 1, 0).right, QuestionRect(dlg, 1, 1).left) << "label beside its edit";
        EXPECT_LE(QuestionRect(dlg, 1, 1).right, QuestionRect(dlg, 1, 2).left) << "calculator after the edit";
        EXPECT_LE(QuestionRect(dlg, 2, 0).bottom, QuestionRect(dlg, 2, 1).top) << "label above";
        EXPECT_GE(QuestionRect(dlg, 2, 0).top, QuestionRect(dlg, 1, 1).bottom);
        EXPECT_GE(QuestionRect(dlg, 3, 0).top, QuestionRect(dlg, 2, 1).bottom);
        EXPECT_LE(QuestionRect(dlg, 3, 0).right, QuestionRect(dlg, 3, 1).left);
        CRect client;
        dlg.GetClientRect(&client);
        // The last column is the one at risk, but checking the windows of all four questions also
        // catches a wide label.
        for (int field = 0; field < 4; ++field)
            for (size_t window = 0; window < WindowCount(dlg, field); ++window)
                EXPECT_LE(QuestionRect(dlg, field, int(window)).right, client.right) << "nothing clipped";
        // Only the layout matters here, so the answers are dropped; without this call DoModal
        // would go on waiting.
        dlg.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
}

TEST(AskQuestionsDialog, TextQuestionsAnsweredByAChoiceATypedLineAndLines)
{
    InstallDialogControls();
    RefreshSystemColours();
    CMessageRecorder messages;
    CMergeTestDocument doc;
    CGenericEntryDlg dlg;
    dlg.m_strCaption = "Show entry";
    CMergeEntryQuestions questions(dlg.m_layout);
    SMergeEvaluation eval;
    eval.pRegister = &doc.m_register;
    eval.nRecord = 1;
    eval.pQuestions = &questions;
    eval.flags = kEvalOwnQuestion | kEvalPrepare;

    CTextFromAskTextSource quality;
    quality.m_strPrompt = "Quality";
    quality.m_nOptions = kAskTextSelectorList | kAskTextForceSelection;
    // Width 0 makes the list as wide as its entries.
    quality.m_nWidth = 0;
    // The part before the semicolon is shown, the part after it is the value. The default and the
    // collected answer are therefore "Pet quality" and not "Pet".
    quality.m_entries.Add("Pet;Pet quality");
    quality.m_entries.Add("Show;Show quality");
    quality.m_strDefault = "Pet quality";
    CTextFromAskTextSource judge;
    judge.m_strPrompt = "Judge";
    judge.m_strDefault = "Mrs Amber";
    CTextMultiFromAskSource notes;
    notes.m_strPrompt = "Notes";
    notes.m_nHeight = 3;
    int flag = kMergeFlagNotGiven;
    CString text;
    for (CMergeDataSource* source : std::initializer_list<CMergeDataSource*>{&quality, &judge, &notes})
        ASSERT_TRUE(source->Prepare(eval, flag, text));
    ASSERT_EQ(3, dlg.m_layout.GetFieldCount());

    WhenDialogShows([&](CDialog*) {
        EXPECT_EQ("Pet quality", dlg.m_layout.GetCurrentChoice(0)) << "the default offered";
        // Questions 0 and 2 are answered by their values. Question 1 is left alone, so its default
        // must come back as the answer.
        dlg.m_layout.SetChoice(0, "Show quality");
        dlg.m_layout.SetText(2, "Best of breed\r\nBest in show");
        SaveShot(&dlg, "merge-ask-text-questions");
        // OK is clicked instead of calling EndDialog, so the dialog takes its normal way of
        // accepting the entries.
        ClickButton(&dlg, IDOK);
    });
    EXPECT_EQ(IDOK, dlg.DoModal());
    // Without kEvalPrepare the run is in its collecting phase. It is the same run and the same
    // sources, as each must find the question it put before.
    eval.flags = kEvalOwnQuestion;
    ASSERT_TRUE(quality.Collect(eval, flag, text));
    EXPECT_EQ("Show quality", text);
    ASSERT_TRUE(judge.Collect(eval, flag, text));
    EXPECT_EQ("Mrs Amber", text);
    ASSERT_TRUE(notes.Collect(eval, flag, text));
    // The line break typed into the multi-line question must come back unchanged.
    EXPECT_EQ("Best of breed\r\nBest in show", text);
}
