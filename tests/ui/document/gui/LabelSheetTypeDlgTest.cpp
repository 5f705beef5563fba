/*
 * Drives the label sheet type editor and the list that configures such types, through real modal
 * dialogs answered by reactions registered beforehand. The fixture installs the collection maker
 * and the editor, fixes the measurement unit, builds a document and collects refusal messages in
 * one vector, whichever way they are raised. Tests take a stock sheet by name, edit it, then look
 * at the sheet, the messages and the document's modified flag. Much of what SetUp changes is
 * global to the process, so TearDown has to put it back for later tests.
 */
#include "ui/document/gui/LabelSheetTypeDlg.h"

#include "persist/PreferenceValues.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/ListBox.h"
#include "resources/dialogs_framework.h"
#include "resources/label_sheets.h"
#include "resources/named_lists.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
#include "store/namedlists/LabelSheetTypeKind.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "ui/config/gui/PlainNameListConfigure.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class LabelSheetTypeDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The maker goes in before the document is built, so that it is in force by the time the
        // document makes its collections. Sheets() depends on the kind of collection it makes.
        m_previousMaker = InstallNamedListCollections();
        // Setting null here serves to get hold of the previous editor for TearDown; the next line
        // then installs the one under test.
        m_previousEditor = SetLabelSheetTypeEditor(nullptr);
        InstallLabelSheetTypeEditor();
        m_nSavedUnits = MeasurementUnits;
        // Under this setting lengths are shown in cm, and the texts and limits expected below are
        // written for it. The user's own value is kept for TearDown.
        MeasurementUnits = 2;
        m_pDatabase = std::make_unique<CDatabaseDocument>();
        m_pDatabase->NotifyConfigChanged();
        // Cleared last, so that a modified document later on is the work of the test and not of
        // the set-up.
        m_pDatabase->SetModifiedFlag(FALSE);
        // The handler captures nothing and so cannot see the fixture; it reaches m_messages
        // through this static pointer, which must be set before a message arrives.
        s_pMessages = &m_messages;
        m_previousHandler =
            SetDataExchangeMessageHandler([](CWnd*, LPCTSTR text) { s_pMessages->emplace_back(text); });
    }
    void TearDown() override
    {
        // The handler is taken out while m_messages still exists, because it writes into that
        // vector through s_pMessages.
        SetDataExchangeMessageHandler(m_previousHandler);
        MeasurementUnits = m_nSavedUnits;
        SetLabelSheetTypeEditor(m_previousEditor);
        CDocumentCollection::SetMaker(m_previousMaker);
    }

    CNamedItemType& Sheets()
    {
        // The cast is unchecked: it holds as long as the installed maker creates a
        // CNamedListCollection for label sheet types.
        return static_cast<CNamedListCollection*>(
                   m_pDatabase->GetOwnItemType(CDocumentCollection::kLabelSheetTypes))
            ->GetList();
    }
    CLabelSheetType Stock(LPCTSTR name)
    {
        CLabelSheetType sheet;
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that gives back a sheet. An unknown name fails the test, but the caller still
        // goes on with the sheet as it stands.
        EXPECT_TRUE(sheet.Lookup(Sheets().m_items, name));
        return sheet;
    }
    // The next message box is answered with OK, its text noted; the answer stops the watch.
    std::shared_ptr<bool> NoteNextMessage()
    {
        // The flag given back lets the caller end the watch by setting it to true. That matters
        // when the refusal came through the data exchange handler and no box was shown: a watch
        // left running would answer a later dialog in its place.
        return WhenDialogShows([this](CDialog* shown) {
            CString text = ControlText(shown, IDC_MB_TEXT);
            text.Trim();
            m_messages.push_back(text);
            ClickButton(shown, IDOK);
        });
    }

    CDocumentCollection::Maker m_previousMaker;
    LabelSheetTypeEditor m_previousEditor = nullptr;
    int m_nSavedUnits = 0;
    std::unique_ptr<CDatabaseDocument> m_pDatabase;
    // Both roads of the refusals: message boxes, and the data exchange's own messages.
    std::vector<CString> m_messages;
    static inline std::vector<CString>* s_pMessages = nullptr;
    DataExchangeMessageHandler m_previousHandler = nullptr;
};

TEST_F(LabelSheetTypeDialog, ShowsTheSheetInTheUsersUnitAndGivesBackTheEditedValues)
{
    CLabelSheetType sheet = Stock("Avery L7159");
    CString caption, description, width, rows;
    // The stock values are read before anything is typed, so one showing of the dialog checks both
    // what it displays and what it gives back.
    WhenDialogShows([&](CDialog* shown) {
        shown->GetWindowText(caption);
        description = ControlText(shown, IDC_LABEL_SHEET_DESCRIPTION);
        width = ControlText(shown, IDC_LABEL_SHEET_WIDTH);
        rows = ControlText(shown, IDC_LABEL_SHEET_DOWN);
        SaveShot(shown, "label_sheet_type");
        shown->SetDlgItemText(IDC_LABEL_SHEET_DESCRIPTION, "  My Labels ");
        shown->SetDlgItemText(IDC_LABEL_SHEET_DOWN, "6");
        shown->SetDlgItemText(IDC_LABEL_SHEET_TOP, "");
        // A unit typed with the number takes precedence over the user's: lengths are kept in
        // inches, so "2 in" ends up as 2 and not as 2 cm converted.
        shown->SetDlgItemText(IDC_LABEL_SHEET_WIDTH, "2 in");
        ClickButton(shown, IDOK);
    });
    ASSERT_TRUE(sheet.Edit(nullptr, "'Avery L7159' Label Sheet Type Properties", FALSE,
                           DocumentContext(m_pDatabase.get()), 0));
    EXPECT_EQ(caption, "'Avery L7159' Label Sheet Type Properties");
    EXPECT_EQ(description, "A4 Address Labels");
    EXPECT_EQ(width, "6.4 cm");
    EXPECT_EQ(rows, "8");
    EXPECT_EQ(sheet.m_strDescription, "My Labels");
    EXPECT_EQ(sheet.m_nRows, 6);
    // The number of columns was not typed over, so it keeps its stock value.
    EXPECT_EQ(sheet.m_nColumns, 3);
    EXPECT_STREQ(sheet.m_topMargin.ToText(), "0") << "an empty length is 0";
    EXPECT_STREQ(sheet.m_labelWidth.ToText(), "2");
    EXPECT_EQ(sheet.m_nPictureKind, CLabelSheetType::kSheetPicture);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(LabelSheetTypeDialog, LengthsEnteredInCentimetresReadAsEnteredAndOkKeepsEveryDecimal)
{
    CLabelSheetType sheet = Stock("Avery L7159");
    const CLabelSheetType before = Stock("Avery L7159");
    CString left, top;
    WhenDialogShows([&](CDialog* shown) {
        left = ControlText(shown, IDC_LABEL_SHEET_LEFT);
        top = ControlText(shown, IDC_LABEL_SHEET_TOP);
        ClickButton(shown, IDOK);
    });
    ASSERT_TRUE(sheet.Edit(nullptr, "", FALSE, DocumentContext(m_pDatabase.get()), 0));
    // Kept in inches to 8 decimals, 0.63 cm is 0.63000001 cm.
    EXPECT_EQ(left, "0.63 cm");
    EXPECT_EQ(top, "1.37 cm");
    // 0.63 / 2.54 is 0.24803150 to 8 decimals. The control showed a shorter figure in cm, yet
    // after OK the stored inches must match to the last decimal.
    EXPECT_STREQ(sheet.m_leftMargin.ToText(), before.m_leftMargin.ToText());
    EXPECT_TRUE(sheet.IsEqual(&before));
}

TEST_F(LabelSheetTypeDialog, EachRefusedValueKeepsTheDialogOpenAndCancelChangesNothing)
{
    // Each row puts one bad value into one control of a sheet that is otherwise accepted, so the
    // message can be put down to that control. The lengths lie on either side of the range: 0.05
    // in is 0.127 cm, below 0.254 cm, and 26 cm is above 25.4 cm. The counts 0 and 101 are the
    // nearest whole numbers outside 1 to 100.
    const struct
    {
        int id;
        const char* typed;
        // The limits are quoted in the user's unit, even for a value typed in inches.
        const char* message;
    } cases[] = {
        {IDC_LABEL_SHEET_DESCRIPTION, "", "Please enter between 1 and 32767 characters."},
        {IDC_LABEL_SHEET_DESCRIPTION, "A4 Labels, small",
         "You may not use the ',' character in the description."},
        {IDC_LABEL_SHEET_DESCRIPTION, "A4 Labels.", "You may not use the '.' character in the description."},
        {IDC_LABEL_SHEET_DESCRIPTION, "Two-up", "You may not use the '-' character in the description."},
        {IDC_LABEL_SHEET_DESCRIPTION, "Caf\xe9", "You may not use the '\xe9' character in the description."},
        {IDC_LABEL_SHEET_LEFT, "wide", "Invalid measurement."},
        {IDC_LABEL_SHEET_VERTICAL_PITCH, "0.05 in",
         "A measurement between 0.254 cm and 25.4 cm is expected."},
        {IDC_LABEL_SHEET_HEIGHT, "26 cm", "A measurement between 0.254 cm and 25.4 cm is expected."},
        {IDC_LABEL_SHEET_DOWN, "two", "Please enter a whole number."},
        {IDC_LABEL_SHEET_ACROSS, "101", "Please enter a whole number between 1 and 100."},
        {IDC_LABEL_SHEET_ACROSS, "0", "Please enter a whole number between 1 and 100."},
    };
    for (const auto& c : cases) {
        // Messages add up in the fixture, and the count of one below is meant for each row by
        // itself.
        m_messages.clear();
        CLabelSheetType sheet = Stock("Avery L7160");
        const CLabelSheetType before = Stock("Avery L7160");
        bool focusKept = false;
        WhenDialogShows([&](CDialog* shown) {
            shown->SetDlgItemText(c.id, c.typed);
            // The watch has to be running before the click, because a message box would hold up
            // the click until somebody answered it.
            const auto watch = NoteNextMessage();
            ClickButton(shown, IDOK);
            *watch = true;
            // The focus may move only after the click has returned, so messages are pumped until
            // it reaches the refused control. GetFocus can give null in the meantime.
            focusKept = PumpUntil([&] {
                CWnd* focus = CWnd::GetFocus();
                return focus && focus->GetDlgCtrlID() == c.id;
            });
            // The refused OK left the dialog open; without this Cancel the call to Edit would not
            // return.
            ClickButton(shown, IDCANCEL);
        });
        EXPECT_FALSE(sheet.Edit(nullptr, "", FALSE, 0, 0)) << c.typed;
        // ASSERT, because the next line reads the first message and must not do so on an empty
        // vector.
        ASSERT_EQ(m_messages.size(), 1u) << c.typed;
        EXPECT_EQ(m_messages[0], c.message);
        EXPECT_TRUE(focusKept) << c.typed;
        EXPECT_TRUE(sheet.IsEqual(&before)) << c.typed;
    }
}

TEST_F(LabelSheetTypeDialog, AStockSheetBeyondTheLimitsIsRefusedUntilBroughtWithinThem)
{
    // This stock sheet breaks the limits as it stands: the first OK is refused with nothing typed.
    // Once the pitch and the height are set to 25 cm, within the 25.4 cm limit, the second OK goes
    // through in the same dialog.
    CLabelSheetType sheet = Stock("Avery J8367");
    WhenDialogShows([&](CDialog* shown) {
        const auto watch = NoteNextMessage();
        ClickButton(shown, IDOK);
        *watch = true;
        shown->SetDlgItemText(IDC_LABEL_SHEET_VERTICAL_PITCH, "25 cm");
        shown->SetDlgItemText(IDC_LABEL_SHEET_HEIGHT, "25 cm");
        ClickButton(shown, IDOK);
    });
    EXPECT_TRUE(sheet.Edit(nullptr, "", FALSE, 0, 0));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "A measurement between 0.254 cm and 25.4 cm is expected.");
    // 25 / 2.54 is 9.842519685, kept to 8 decimals.
    EXPECT_STREQ(sheet.m_verticalPitch.ToText(), "9.84251969");
}

TEST_F(LabelSheetTypeDialog, TheConfigureDialogListsTheStockSheetsWhichStayAndAnUpdateMarksTheDatabase)
{
    // The program reads the system colours and makes the row pictures at start-up.
    RefreshSystemColours();
    CreateButtonImages();
    // Cancel must come first. Both passes use the same document and expect to find 3 columns, and
    // the Cancel pass expects it unmodified; after the OK pass the sheet has 2 columns and the
    // document is marked.
    for (const int button : {IDCANCEL, IDOK}) {
        CString caption, newText, summary;
        int rows = 0;
        // Starts as TRUE so that the expectation below cannot pass unless the reaction has read
        // the button.
        BOOL deleteEnabled = TRUE;
        WhenDialogShows([&](CDialog* shown) {
            shown->GetWindowText(caption);
            newText = ControlText(shown, IDC_NAMED_NEW);
            summary = ControlText(shown, IDC_NAMED_SUMMARY);
            rows = static_cast<CListBox*>(shown->GetDlgItem(IDC_NAMED_LIST))->GetCount();
            deleteEnabled = shown->GetDlgItem(IDC_NAMED_DELETE)->IsWindowEnabled();
            if (button == IDOK) SaveShot(shown, "configure_label_sheet_types");
            // Registered inside the outer reaction and before Update is clicked, since Update
            // opens the editor on top of the list and the click waits for it to close. The item is
            // accepted in both passes; the button pressed on the list afterwards decides whether
            // the change reaches the document.
            WhenDialogShows([](CDialog* item) {
                item->SetDlgItemText(IDC_LABEL_SHEET_ACROSS, "2");
                ClickButton(item, IDOK);
            });
            ClickButton(shown, IDC_NAMED_UPDATE);
            ClickButton(shown, button);
        });
        CString selected;
        // The name passed in is the entry selected at the start, so the summary, the disabled
        // Delete and the update below all concern that sheet.
        EXPECT_EQ(ConfigureDocumentList(Sheets(), DocumentContext(m_pDatabase.get()), nullptr, "Avery L7159",
                                        selected),
                  button == IDOK);
        EXPECT_EQ(caption, "Configure Label Sheet Types");
        EXPECT_EQ(newText, "&New Type...");
        EXPECT_EQ(summary, "A4 Address Labels, 3 column(s), 8 row(s), 6.4 cm x 3.39 cm");
        // The number of stock sheets; it has to follow when the stock list grows or shrinks.
        EXPECT_EQ(rows, 41);
        EXPECT_FALSE(deleteEnabled);
        EXPECT_EQ(Stock("Avery L7159").m_nColumns, button == IDOK ? 2 : 3);
        EXPECT_EQ(m_pDatabase->IsModified(), button == IDOK);
    }
}

} // namespace
