/*
 * Checks the functions that create, edit, look up and ask for named items kept as texts in a map,
 * with their pictures in a second map. A small item class takes the place of a real one: its
 * properties window only records how it was called and answers as the test has told it. The
 * fixture starts with one known name and a recorder that answers No, so a test that wants an offer
 * accepted changes the answer first. Results are read from the maps, the item's counters and the
 * recorded messages.
 */
#include "ui/config/gui/NamedItemOperations.h"

#include "persist/ConfigItem.h"
#include "platform/base/Exception.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/WindowStyles.h"
#include "resources/asks.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// An item of one number; its properties window is the test's: it records the caption and answers as told.
class CNumberItem : public CConfigItem
{
public:
    void Reset() override { m_nValue = 0; }
    CString ToText() const override
    {
        CString text;
        text.Format("a%d", m_nValue);
        return text;
    }
    BOOL FromText(LPCTSTR text) override
    {
        ++m_nReads;
        // The value becomes 9 before the text is checked, so a failed read leaves a visible trace.
        // "a5" gives 5, while "broken" returns FALSE with 9 still in place, which only a later
        // Reset can clear.
        m_nValue = 9;
        if (!text || text[0] != 'a' || !text[1]) return FALSE;
        m_nValue = atoi(text + 1);
        return TRUE;
    }
    CString GetDescription() const override { return CString(); }
    BOOL Edit(CWnd*, LPCTSTR caption, BOOL isNew, LPARAM, LPARAM) override
    {
        m_captions.push_back(caption);
        m_bWasNew = isNew;
        // A negative m_nEditTo leaves the value as it was read, like a user who presses OK without
        // changing anything. The value is changed even when m_bConfirm is FALSE.
        if (m_nEditTo >= 0) m_nValue = m_nEditTo;
        return m_bConfirm;
    }

    int m_nValue = 0;
    int m_nReads = 0;
    int m_nEditTo = -1;
    BOOL m_bConfirm = TRUE;
    BOOL m_bWasNew = FALSE;
    std::vector<std::string> m_captions;
};

// The creation callback has no parameter for the item, so the item is handed over here. SetUp
// points it at the current fixture's member, and it must not be used after that test ends.
CNumberItem* g_createdWith = nullptr;

BOOL CreateNumberItem(LPCTSTR name, CWnd* parent, CNamedStringMap& items, CNamedPictureMap& pictures,
                      NamedItemDefaultText defaultText, LPARAM context, LPARAM extra)
{
    // The kind is fixed here, whatever kind the calling check uses in its question, so the caption
    // of the item's window can differ from the wording of the offer.
    return NewNamedItem(name, parent, "Label Sheet Type", *g_createdWith, items, pictures, defaultText,
                        context, extra);
}

class NamedItemOperations : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_items.SetAt("Mr", "a1");
        m_pictures.SetAt("Mr", 3);
        g_createdWith = &m_item;
    }

    CMessageRecorder m_messages{IDNO};
    CNumberItem m_item;
    CNamedStringMap m_items;
    CNamedPictureMap m_pictures;
};

TEST_F(NamedItemOperations, NewItemIsStoredOnlyWhenConfirmedUnderItsCaption)
{
    // The 5 is there to be lost: the stored text must be "a0", which shows that the item was reset
    // before its window opened.
    m_item.m_nValue = 5;
    m_item.m_bConfirm = FALSE;
    EXPECT_FALSE(
        NewNamedItem("Test", nullptr, "Label Sheet Type", m_item, m_items, m_pictures, nullptr, 0, 0));
    EXPECT_FALSE(m_items.PLookup("Test"));

    m_item.m_bConfirm = TRUE;
    // The picture number is set on the item beforehand. The test class leaves it alone in Reset,
    // so 7 is what gets stored next to the text.
    m_item.m_nPictureKind = 7;
    EXPECT_TRUE(
        NewNamedItem("Test", nullptr, "Label Sheet Type", m_item, m_items, m_pictures, nullptr, 0, 0));
    EXPECT_EQ(m_item.m_captions.back(), "New Label Sheet Type 'Test'");
    EXPECT_TRUE(m_item.m_bWasNew);
    EXPECT_STREQ(m_items["Test"], "a0") << "the item was reset first";
    EXPECT_EQ(m_pictures["Test"], 7);
}

TEST_F(NamedItemOperations, EditStoresOnlyAChangeAndNamesTheItemInItsCaption)
{
    CStringArray fixed;
    // The window is confirmed, but "a1" is read as 1 and written as "a1" again. Nothing has
    // changed, so the result is FALSE.
    EXPECT_FALSE(
        EditNamedItem(fixed, "Mr", nullptr, "Contact Title", m_item, m_items, m_pictures, nullptr, 0, 0));
    EXPECT_EQ(m_item.m_captions.back(), "'Mr' Contact Title Properties");
    EXPECT_FALSE(m_item.m_bWasNew);
    EXPECT_STREQ(m_items["Mr"], "a1");

    // Now the value goes from 1 to 4, the text from "a1" to "a4", and the function reports a
    // change. The picture keeps its 3.
    m_item.m_nEditTo = 4;
    EXPECT_TRUE(
        EditNamedItem(fixed, "Mr", nullptr, "Contact Title", m_item, m_items, m_pictures, nullptr, 0, 0));
    EXPECT_STREQ(m_items["Mr"], "a4");
    EXPECT_EQ(m_pictures["Mr"], 3);
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(NamedItemOperations, FixedNamesAreRefusedBeforeAnythingIsRead)
{
    CStringArray fixed;
    // The fixed name is written in another case than the item, so the match must ignore case.
    fixed.Add("MR");
    EXPECT_FALSE(
        EditNamedItem(fixed, "Mr", nullptr, "Contact Title", m_item, m_items, m_pictures, nullptr, 0, 0));
    // No read and no caption show that the refusal comes before the item is touched and before a
    // window could open.
    EXPECT_EQ(m_item.m_nReads, 0);
    EXPECT_TRUE(m_item.m_captions.empty());
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(m_messages.Texts()[0].rfind("Sorry, this contact title is fixed and may not be edited.", 0),
              0u);
}

TEST_F(NamedItemOperations, AnUnreadableTextEndsTheCommandWithTheItemReset)
{
    m_items.SetAt("Mr", "broken");
    // If the window did open, the value would become 4, so the 0 checked below also rules that
    // out.
    m_item.m_nEditTo = 4;
    CStringArray fixed;
    EXPECT_FALSE(
        EditNamedItem(fixed, "Mr", nullptr, "Contact Title", m_item, m_items, m_pictures, nullptr, 0, 0));
    EXPECT_TRUE(m_item.m_captions.empty());
    // The failed read left 9 in the item, so 0 proves that it was reset after the failure and not
    // only before.
    EXPECT_EQ(m_item.m_nValue, 0);
    EXPECT_STREQ(m_items["Mr"], "broken");
}

TEST_F(NamedItemOperations, AMissingTextComesFromTheDefaultTextFunction)
{
    m_items.SetAt("Built-in", "");
    CStringArray fixed;
    m_item.m_bConfirm = FALSE;
    // The function ignores its arguments and supplies "a8", which is then read as though it had
    // been stored, so the item ends up with 8.
    auto builtIn = [](LPCTSTR, LPARAM, LPARAM) { return CString("a8"); };
    EditNamedItem(fixed, "Built-in", nullptr, "Kind", m_item, m_items, m_pictures, builtIn, 0, 0);
    EXPECT_EQ(m_item.m_nValue, 8);
    EXPECT_EQ(m_item.m_nPictureKind, -1) << "a name without a picture has none";
}

TEST_F(NamedItemOperations, CheckAsksAboutUnknownNamesOnly)
{
    // FALSE does not mean that the name is missing. A known name gives FALSE without a question,
    // and TRUE is returned when an item has been added.
    EXPECT_FALSE(CheckNamedItemExists("Mr", nullptr, "Contact Title", CreateNumberItem, m_items, m_pictures,
                                      nullptr, 0, 0));
    EXPECT_TRUE(m_messages.Texts().empty());

    // The recorder answers No, so this is FALSE as well, but with one message, and the map stays
    // as it was.
    EXPECT_FALSE(CheckNamedItemExists("Dr", nullptr, "Contact Title", CreateNumberItem, m_items, m_pictures,
                                      nullptr, 0, 0));
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(
        m_messages.Texts()[0].rfind("The contact title 'Dr' is not known.\n\nDid you mean to add a contact "
                                    "title?",
                                    0),
        0u);
    EXPECT_FALSE(m_items.PLookup("Dr"));

    m_messages.SetAnswer(IDYES);
    // With Yes the creation callback runs. The test item confirms by default, so "Dr" is stored
    // and the result is TRUE.
    EXPECT_TRUE(CheckNamedItemExists("Dr", nullptr, "Contact Title", CreateNumberItem, m_items, m_pictures,
                                     nullptr, 0, 0));
    EXPECT_TRUE(m_items.PLookup("Dr"));
}

// The offer names the kind with the article its first letter takes.
TEST_F(NamedItemOperations, TheOfferToAddNamesTheKindWithItsArticle)
{
    for (const auto& [singular, offer] :
         {std::pair{"Contact Title", "Did you mean to add a contact title?"},
          std::pair{"Import Layout", "Did you mean to add an import layout?"}}) {
        // Earlier messages are dropped so that the count of 1 holds in each round. The offer is
        // declined every time, so "Dr" is still unknown in the next one.
        m_messages.Clear();
        CheckNamedItemExists("Dr", nullptr, singular, CreateNumberItem, m_items, m_pictures, nullptr, 0, 0);
        ASSERT_EQ(m_messages.Texts().size(), 1u);
        EXPECT_NE(m_messages.Texts()[0].find(offer), std::string::npos) << m_messages.Texts()[0];
    }
}

TEST_F(NamedItemOperations, DecliningInsideADialogKeepsItOpenOnTheControl)
{
    constexpr int kNameCombo = 40401;
    CDialog dialog;
    // The class code 0x81 is an edit control. It exists so that the failing check has a control to
    // return to.
    ASSERT_TRUE(dialog.CreateIndirect(MakeTemplate(
        WS_POPUP | WS_CAPTION, 200, 60, "Names", {TemplateItem(0x81, kNameCombo, WS_BORDER, 5, 5, 60, 14)})));
    bool failed = false;
    {
        CDataExchange dx(&dialog, TRUE);
        try {
            // Declining makes the check throw CUserException instead of returning. In a real
            // dialog UpdateData catches it and returns FALSE, which keeps the window open.
            DDV_NamedItemExists("Dr", &dx, kNameCombo, "Contact Title", CreateNumberItem, m_items, m_pictures,
                                nullptr, 0, 0);
        } catch (CUserException&) {
            failed = true;
        }
    }
    EXPECT_TRUE(failed);
    EXPECT_FALSE(m_items.PLookup("Dr"));

    m_messages.SetAnswer(IDYES);
    CDataExchange dx(&dialog, TRUE);
    // After Yes the name is added and the result is TRUE. The second call finds it in the map and
    // returns FALSE without throwing, so FALSE here means that nothing was added.
    EXPECT_TRUE(DDV_NamedItemExists("Dr", &dx, kNameCombo, "Contact Title", CreateNumberItem, m_items,
                                    m_pictures, nullptr, 0, 0));
    EXPECT_FALSE(DDV_NamedItemExists("Dr", &dx, kNameCombo, "Contact Title", CreateNumberItem, m_items,
                                     m_pictures, nullptr, 0, 0));
    dialog.DestroyWindow();
}

TEST_F(NamedItemOperations, PromptRefusesATakenNameButAcceptsItInAnotherCase)
{
    std::vector<CString> captions;
    std::vector<CString> initials;
    // The first name is taken and brings the prompt back, while the second differs only in case
    // and is accepted. Names are thus compared exactly here, unlike the fixed names above.
    const char* typed[] = {"Mr", "mr"};
    int shown = 0;
    WhileDialogsShow([&](CDialog* open) {
        CString caption;
        open->GetWindowText(caption);
        captions.push_back(caption);
        initials.push_back(ControlText(open, IDC_TE_EDIT));
        open->SetDlgItemText(IDC_TE_EDIT, typed[shown]);
        ClickButton(open, IDOK);
        // The return value asks for the next dialog: after the first prompt 1 < 2 is true, after
        // the second 2 < 2 is false and the watching ends.
        return ++shown < 2;
    });
    CString name = "Start";
    EXPECT_TRUE(NewNamedItemPrompt(name, nullptr, "Contact Title", m_items));
    EXPECT_STREQ(name, "mr");
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_STREQ(captions[0], "New Contact Title");
    EXPECT_STREQ(initials[0], "Start");
    // The second prompt starts with the refused name, so the user can correct it and need not type
    // it again.
    EXPECT_STREQ(initials[1], "Mr");
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(
        m_messages.Texts()[0].rfind("There is already a contact title with the name 'Mr'.\n\nPlease choose a "
                                    "different name.",
                                    0),
        0u);
}

TEST_F(NamedItemOperations, PromptTakesOnlyNameCharacters)
{
    bool plainRefusesComma = false;
    WhenDialogShows([&](CDialog* open) {
        open->SetDlgItemText(IDC_TE_EDIT, "A,B");
        // The comma disables OK, so the prompt can only be cancelled, and the function returns
        // FALSE.
        plainRefusesComma = !open->GetDlgItem(IDOK)->IsWindowEnabled();
        ClickButton(open, IDCANCEL);
    });
    CString name;
    EXPECT_FALSE(NewNamedItemPrompt(name, nullptr, "Contact Title", m_items));
    EXPECT_TRUE(plainRefusesComma);

    WhenDialogShows([&](CDialog* open) {
        open->SetDlgItemText(IDC_TE_EDIT, "A,B & C/D");
        ClickButton(open, IDOK);
    });
    // The last argument widens the accepted characters. With it the comma, the ampersand and the
    // slash all pass, and the name comes back unchanged.
    EXPECT_TRUE(NewNamedItemPrompt(name, nullptr, "Registering Body", m_items, TRUE));
    EXPECT_STREQ(name, "A,B & C/D");
}

} // namespace
