// The Merge Field dialog on the test register's records: the sources it offers and the word each
// carries, the Show as choices each source allows, the Id rules, what a hidden item leaves unchecked,
// and that only OK hands the item back.

#include "merge/MergeFieldRef.h"
#include "merge/MergeKinds.h"
#include "merge/MergeSourceChoices.h"
#include "merge/gui/MergeFieldDlg.h"
#include "merge/gui/MergeFieldPartDlg.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Messages.h"
#include "resources/merge_fields.h"
#include "resources/merge_renditions.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
#include "store/document/RegisterDatabase.h"
#include "store/namedlists/NamedItemType.h"
#include "store/registers/Register.h"
#include "tests/store/registers/RegisterFixtures.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Named, so that its helpers meet no other test file's in a batch.
namespace merge_field_dlg {

// A document with just what the dialog reads: a register with the test schema, and a text style
// list holding the default style and one other.
class CFieldDatabase : public CDatabaseDocument
{
public:
    CFieldDatabase()
    {
        m_register.Attach(GetRegisterTable(), TestRegisterSchema());
        // The MergeSourceChoices test builds this document without installing a collection maker
        // first, so the style list may be absent; the sources it checks don't depend on styles.
        if (CNamedItemType* styles = TextStyleListOf(&m_register)) {
            styles->m_items.SetAt(kMergeItemDefaultStyle, "DejaVu Sans,10");
            styles->m_items.SetAt("Heading", "DejaVu Sans,14,Bold");
        }
    }
    CRegister m_register;
};

class MergeFieldDlgTest : public ::testing::Test
{
protected:
    // The maker goes in through the initialiser list and not the body, because m_database is built
    // before the body runs and needs it by then.
    MergeFieldDlgTest() : m_previousMaker(InstallNamedListCollections()) { InstallMergePartPages(); }
    // Puts back the maker found at the start, so that tests running later in the same process see
    // what they would have seen without this fixture.
    ~MergeFieldDlgTest() override { CDocumentCollection::SetMaker(m_previousMaker); }

    // Runs the dialog on the item with `act` while it shows; the dialog's answer.
    BOOL Edit(CMergeItem& item, const std::function<void(CDialog*)>& act)
    {
        // Registered before the dialog is opened, since the call below returns only once the
        // dialog has closed; a later registration would come too late to press anything.
        WhenDialogShows(act);
        std::vector<CMergeItem*> items;
        for (auto& other : m_others)
            items.push_back(&other);
        // The edited item is in the list with the others, so the check for a duplicate Id has to
        // pass over it; otherwise changing "Total" to "TOTAL" would clash with the item itself.
        items.push_back(&item);
        return EditMergeItemInDialog(item, &m_database->m_register, items, nullptr);
    }

    // Declared ahead of m_database on purpose: members are initialised in the order of
    // declaration, so the maker is in place when CFieldDatabase asks for its style list.
    const CDocumentCollection::Maker m_previousMaker;
    std::unique_ptr<CFieldDatabase> m_database = std::make_unique<CFieldDatabase>();
    // The other items the edited one must not share an Id with; empty unless a test fills it
    // before calling Edit.
    std::vector<CMergeItem> m_others;
};

// The cast is unchecked, so the id must belong to a combo box that exists in the dialog.
CComboBox& FieldCombo(CWnd* dialog, int id)
{
    return *static_cast<CComboBox*>(dialog->GetDlgItem(id));
}

// Selects the row with the text as the user does, the dialog told of the change.
void ChooseSource(CDialog* dialog, int id, const char* text)
{
    CComboBox& combo = FieldCombo(dialog, id);
    const int row = combo.FindStringExact(-1, text);
    // A missing text gives row -1 and fails here. The assertion leaves only this helper, so the
    // calling test goes on with the old selection.
    ASSERT_GE(row, 0) << text;
    combo.SetCurSel(row);
    // Setting the selection from code sends no CBN_SELCHANGE, so it is sent by hand; without it
    // the dialog would go on showing the choices and pages of the previous source.
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), LPARAM(combo.GetSafeHwnd()));
}

// The control with the id inside the embedded sheets' pages.
CWnd* FindPageControl(CWnd* parent, int id)
{
    // Searches depth first, testing each child's own id before going into its children. GetDlgItem
    // looks only at direct children, so it would miss controls on a page within a sheet within the
    // dialog. The first match wins, and null means that no window below the parent has the id.
    for (CWnd* child = parent->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        if (child->GetDlgCtrlID() == id) return child;
        if (CWnd* found = FindPageControl(child, id)) return found;
    }
    return nullptr;
}

// Copies the rows in list order, so that a comparison checks the order too and can be made after
// the dialog and its combo box are gone.
std::vector<std::string> ShowAsTexts(CComboBox& combo)
{
    std::vector<std::string> texts;
    for (int row = 0; row < combo.GetCount(); ++row) {
        CString text;
        combo.GetLBText(row, text);
        texts.emplace_back(text.GetString());
    }
    return texts;
}

// A field reference of 0 suits the Ask and Custom types, which take their value from no register
// field.
CMergeItem MakeFieldItem(const char* id, int mergeType, int rendition, DWORD fieldRef = 0)
{
    CMergeItem item;
    item.m_strId = id;
    item.m_nMergeType = mergeType;
    item.m_nRendition = rendition;
    item.m_nFieldRef = fieldRef;
    return item;
}

} // namespace merge_field_dlg

using namespace merge_field_dlg;

// Rows are looked up by the field and merge type packed into their data, and the row numbers are
// then compared; this proves grouping and sorting without spelling out the whole list.
TEST(MergeSourceChoices, FixedSourcesThenTheRecordsOwnFieldsSortedThenWhatItsLinksReach)
{
    CFieldDatabase database;
    const std::vector<SMergeSourceChoice> choices = MergeSourceChoices(&database.m_register);
    const std::vector<std::string> fixed = {"Ask-Text",  "Ask-Flag",    "Ask-Date",   "Ask-Currency",
                                            "Ask-Count", "Custom-Text", "Custom-Flag"};
    // Strictly greater, so that the fixed rows can be indexed below and at least one register
    // field follows them.
    ASSERT_GT(choices.size(), fixed.size());
    for (size_t i = 0; i < fixed.size(); ++i) {
        EXPECT_EQ(fixed[i], choices[i].text.GetString());
        // The merge type sits in the low four bits with the field reference above it, so shifting
        // it out leaves 0 when there is no field.
        EXPECT_EQ(0u, choices[i].data >> 4) << "no field";
    }
    EXPECT_EQ(DWORD(kMergeAskText), choices[0].data);
    EXPECT_EQ(107, choices[0].image);
    EXPECT_EQ(DWORD(kMergeCustomFlag), choices[6].data);

    // Gives the row whose data matches exactly, or -1, which the last check of the test relies on
    // to show that a field is absent.
    const auto find = [&](DWORD data) {
        for (size_t i = 0; i < choices.size(); ++i)
            if (choices[i].data == data) return int(i);
        return -1;
    };
    const int born = find(MergeSourceData(PackMergeFieldRef(kTestDate, 0), kMergeFieldDate));
    const int name = find(MergeSourceData(PackMergeFieldRef(kTestText, 0), kMergeFieldText));
    const int count = find(MergeSourceData(PackMergeFieldRef(kTestNumber, 0), kMergeFieldCount));
    const int sire = find(MergeSourceData(PackMergeFieldRef(kTestSireLink, 0), kMergeFieldText));
    // The second argument of PackMergeFieldRef is the link the field is reached through: the same
    // kTestText is "Name" with 0 and "Sire, Name" with the sire link.
    const int sireName = find(MergeSourceData(PackMergeFieldRef(kTestText, kTestSireLink), kMergeFieldText));
    // The fixed sources fill rows 0 to 6, so 7 is the first row a register field can have.
    ASSERT_GE(born, 7);
    EXPECT_EQ(115, choices[size_t(born)].image);
    EXPECT_LT(born, count) << "\"Born\" sorts before \"Count\"";
    EXPECT_LT(count, name);
    EXPECT_GT(sire, name) << "links after the record's own fields";
    ASSERT_GT(sireName, 0);
    EXPECT_EQ("Sire, Name", std::string(choices[size_t(sireName)].text.GetString()));
    // Compares neighbours from the Sire entry to the end of the list. Letter case is ignored, and
    // equal texts may stand side by side.
    for (size_t i = size_t(sire) + 1; i < choices.size(); ++i)
        EXPECT_LE(choices[i - 1].text.CompareNoCase(choices[i].text), 0) << "the links' entries sorted";
    EXPECT_EQ(-1, find(MergeSourceData(PackMergeFieldRef(kTestLinkCount, 0), kMergeFieldCount)))
        << "a field the list leaves out";
}

TEST_F(MergeFieldDlgTest, SourceDecidesShowAsAndThePagesAndOkStoresTheChoice)
{
    // Starts from a type, rendition and field reference that all differ from those expected at the
    // end, so each must have been stored by OK.
    CMergeItem item = MakeFieldItem("Breed", kMergeAskText, kRenditionText);
    std::vector<std::string> flagRenditions, dateRenditions;
    CString typeName;
    EXPECT_TRUE(Edit(item, [&](CDialog* dialog) {
        SaveShot(dialog, "merge-field-ask-text");
        EXPECT_EQ(0, FieldCombo(dialog, IDC_MERGE_SOURCE).GetCurSel()) << "Ask-Text";
        ChooseSource(dialog, IDC_MERGE_SOURCE, "Born");
        dateRenditions = ShowAsTexts(FieldCombo(dialog, IDC_MERGE_SHOW_AS));
        // A detour through a linked field before the final choice: the reference stored at the end
        // must have link 0, with nothing left of the sire link.
        ChooseSource(dialog, IDC_MERGE_SOURCE, "Sire, Name");
        ChooseSource(dialog, IDC_MERGE_SOURCE, "Flag");
        flagRenditions = ShowAsTexts(FieldCombo(dialog, IDC_MERGE_SHOW_AS));
        // The item came in shown as Text, which a flag source offers as well, yet changing the
        // source selects the first row of the new list.
        EXPECT_EQ(0, FieldCombo(dialog, IDC_MERGE_SHOW_AS).GetCurSel()) << "Flag Graphic chosen";
        dialog->GetDlgItemText(IDC_MERGE_TYPE_NAME, typeName);
        SaveShot(dialog, "merge-field-flag-graphic");
        ClickButton(dialog, IDOK);
    }));
    EXPECT_EQ((std::vector<std::string>{"Text"}), dateRenditions);
    EXPECT_EQ((std::vector<std::string>{"Flag Graphic", "Text"}), flagRenditions);
    EXPECT_EQ("Field-Flag", std::string(typeName.GetString()));
    EXPECT_EQ(kMergeFieldFlag, item.m_nMergeType);
    EXPECT_EQ(kRenditionFlagGraphic, item.m_nRendition);
    EXPECT_EQ(PackMergeFieldRef(kTestFlag, 0), item.m_nFieldRef);
}

TEST_F(MergeFieldDlgTest, IdsMustFollowTheRuleAndBeUniqueUnlessOnlyTheirCaseChanges)
{
    // "other" below clashes with this Id although the case differs, while "TOTAL" differs only in
    // case from the edited item's own Id and is accepted.
    m_others = {MakeFieldItem("Other", kMergeAskText, kRenditionText)};
    const struct
    {
        const char* typed;
        const char* message; // null: accepted
    } cases[] = {
        {"TOTAL", nullptr},
        {"Sum_2", nullptr},
        {"2nd",
         "Invalid Id '2nd' - may only contain letters, digits and the underscore (_) character. It must "
         "start with a letter."},
        {"Grand total", "Invalid Id 'Grand total' - may only contain letters, digits and the underscore (_) "
                        "character. It must start with a letter."},
        {"other", "There is another item with the Id 'other' - please use a different Id"},
        {"", "Please enter between 1 and 32767 characters."},
    };
    for (const auto& c : cases) {
        // Each case gets a new item and a new recorder, so neither an accepted Id nor a message
        // carries over to the next.
        CMergeItem item = MakeFieldItem("Total", kMergeAskText, kRenditionText);
        CMessageRecorder recorder;
        const BOOL answer = Edit(item, [&](CDialog* dialog) {
            dialog->SetDlgItemText(IDC_MERGE_ID, c.typed);
            ClickButton(dialog, IDOK);
            // A refused OK leaves the dialog open, so Cancel is needed to end it and let Edit
            // return; after an accepted OK there is nothing left to cancel.
            if (c.message) ClickButton(dialog, IDCANCEL);
        });
        EXPECT_EQ(c.message == nullptr, bool(answer)) << c.typed;
        EXPECT_EQ(c.message ? "Total" : c.typed, std::string(item.m_strId.GetString())) << c.typed;
        // Asserted and not merely expected, because the next line reads the first message.
        ASSERT_EQ(c.message ? 1u : 0u, recorder.Texts().size()) << c.typed;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and text after the expected message is allowed.
        if (c.message) EXPECT_EQ(0u, recorder.Texts()[0].rfind(c.message, 0)) << recorder.Texts()[0];
    }
}

TEST_F(MergeFieldDlgTest, HiddenItemLeavesItsDrawingUncheckedAndKeepsTheOldCellSize)
{
    CMergeItem item = MakeFieldItem("Note", kMergeCustomText, kRenditionText);
    // With cells switched on, a disabled size control cannot be put down to the item not using
    // cells; it has to follow from Hidden.
    item.m_textRendition.m_nFlags |= kTextCells;
    const CFixedDecimal oldSize = item.m_textRendition.m_cellSize;
    std::vector<int> enabledWhileHidden;
    // Both start as the opposite of what is expected, so the test fails if the callback stops
    // before reading them.
    BOOL outputEnabled = TRUE, idEnabled = FALSE;
    CMessageRecorder recorder;
    EXPECT_TRUE(Edit(item, [&](CDialog* dialog) {
        ClickButton(dialog, IDC_MERGE_HIDDEN);
        for (const int id : {IDC_MERGE_POSN, IDC_MERGE_SHOW_AS, IDC_MERGE_STYLE, IDC_MERGE_STYLE_BUTTON,
                             IDC_MERGE_OPAQUE, IDC_MERGE_FRAMED})
            if (dialog->GetDlgItem(id)->IsWindowEnabled()) enabledWhileHidden.push_back(id);
        CWnd* size = FindPageControl(dialog, IDC_RENDITION_TEXT_SIZE);
        ASSERT_NE(nullptr, size);
        outputEnabled = size->IsWindowEnabled();
        idEnabled = dialog->GetDlgItem(IDC_MERGE_ID)->IsWindowEnabled();
        // "wide" is no measurement. OK must still succeed without a message, and the stored size
        // must stay as it was instead of taking anything from this text.
        size->SetWindowText("wide");
        ClickButton(dialog, IDOK);
    }));
    EXPECT_TRUE(enabledWhileHidden.empty());
    EXPECT_FALSE(outputEnabled) << "the output page";
    EXPECT_TRUE(idEnabled);
    EXPECT_TRUE(recorder.Texts().empty());
    EXPECT_TRUE(item.IsHidden());
    EXPECT_EQ(0, item.m_textRendition.m_cellSize.Compare(oldSize));
}

TEST_F(MergeFieldDlgTest, CancelLeavesTheItemAsItWasAfterPagesWereSwitchedAndEdited)
{
    CMergeItem item = MakeFieldItem("Name", kMergeFieldText, kRenditionText, PackMergeFieldRef(kTestText, 0));
    // A full copy, so that the comparison at the end covers the Id, source, rendition and flags
    // together.
    const CMergeItem before = item;
    EXPECT_FALSE(Edit(item, [&](CDialog* dialog) {
        dialog->SetDlgItemText(IDC_MERGE_ID, "Renamed");
        ChooseSource(dialog, IDC_MERGE_SOURCE, "Custom-Text");
        ChooseSource(dialog, IDC_MERGE_SHOW_AS, "Text (Multiline)");
        // Changes the source again after a Show as choice, so pages that were already in use are
        // swapped out before Cancel has to discard everything.
        ChooseSource(dialog, IDC_MERGE_SOURCE, "Ask-Flag");
        ClickButton(dialog, IDC_MERGE_FRAMED);
        ClickButton(dialog, IDCANCEL);
    }));
    EXPECT_TRUE(item == before);
}

TEST_F(MergeFieldDlgTest, AFieldNoLongerOfferedStaysTheSourceUntilAnotherIsPicked)
{
    // The link count is a field that the choice list leaves out, as the MergeSourceChoices test
    // checks, so the dialog has to add a row for it itself.
    const DWORD offspring = PackMergeFieldRef(kTestLinkCount, 0);
    CMergeItem item = MakeFieldItem("Litters", kMergeFieldCount, kRenditionText, offspring);
    CString shown;
    EXPECT_TRUE(Edit(item, [&](CDialog* dialog) {
        CComboBox& source = FieldCombo(dialog, IDC_MERGE_SOURCE);
        source.GetLBText(source.GetCurSel(), shown);
        // Only the Id is edited; OK must then store the merge type and field reference of the
        // extra row exactly as they came in.
        dialog->SetDlgItemText(IDC_MERGE_ID, "Offspring");
        ClickButton(dialog, IDOK);
    }));
    EXPECT_EQ("Offspring (not offered)", std::string(shown.GetString()));
    EXPECT_EQ("Offspring", std::string(item.m_strId.GetString()));
    EXPECT_EQ(kMergeFieldCount, item.m_nMergeType);
    EXPECT_EQ(offspring, item.m_nFieldRef);
}

TEST_F(MergeFieldDlgTest, ReturnInTheDialogIsOkAndEscapeIsCancel)
{
    const struct
    {
        bool ok;
        // The control with the keyboard focus. Return is tried from the source list as well as the
        // Id edit, since a combo box could keep the key for itself.
        int focus;
    } cases[] = {{true, IDC_MERGE_ID}, {true, IDC_MERGE_SOURCE}, {false, IDC_MERGE_ID}};
    for (const auto& c : cases) {
        const bool ok = c.ok; // the lambda captures variables: clang 14 cannot capture a binding
        const int focus = c.focus;
        CMergeItem item = MakeFieldItem("Name", kMergeAskText, kRenditionText);
        EXPECT_EQ(ok, bool(Edit(item, [&](CDialog* dialog) {
                      // The Id is changed in every case, so the item shows whether its values were
                      // handed back as well as what the dialog answered.
                      dialog->SetDlgItemText(IDC_MERGE_ID, "CavyName");
                      dialog->GetDlgItem(focus)->SetFocus();
                      PressKey(dialog, ok ? Qt::Key_Return : Qt::Key_Escape);
                  })));
        EXPECT_EQ(ok ? "CavyName" : "Name", std::string(item.m_strId.GetString())) << focus;
    }
}

TEST_F(MergeFieldDlgTest, TypingInTheSourceListChoosesTheSourceTyped)
{
    CMergeItem item = MakeFieldItem("Born", kMergeAskText, kRenditionText);
    CString typeName;
    EXPECT_TRUE(Edit(item, [&](CDialog* dialog) {
        dialog->GetDlgItem(IDC_MERGE_SOURCE)->SetFocus();
        // The letters must build up one search for "Born"; taken singly, the last would look for
        // an entry starting with N. No CBN_SELCHANGE is sent by hand here, so the typing itself
        // has to make the dialog take up the source.
        for (const int key : {Qt::Key_B, Qt::Key_O, Qt::Key_R, Qt::Key_N})
            PressKey(dialog->GetDlgItem(IDC_MERGE_SOURCE), key);
        dialog->GetDlgItemText(IDC_MERGE_TYPE_NAME, typeName);
        ClickButton(dialog, IDOK);
    }));
    EXPECT_EQ("Field-Date", std::string(typeName.GetString()));
    EXPECT_EQ(kMergeFieldDate, item.m_nMergeType);
    EXPECT_EQ(PackMergeFieldRef(kTestDate, 0), item.m_nFieldRef);
}
