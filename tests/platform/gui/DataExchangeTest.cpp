/*
 * Checks the exchange between a dialog's members and its controls, in both directions. Creating
 * the dialog runs OnInitDialog, which fills the lists and then has the base class load the
 * controls through DoDataExchange; UpdateData(FALSE) loads them again and UpdateData(TRUE) saves
 * them back. One DoDataExchange serves both directions. Input that is refused makes UpdateData
 * return FALSE, leaves its text in CDataExchangeMessages and puts the focus on the control
 * concerned.
 */
#include "DialogTestSupport.h"

#include "platform/gui/Button.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Edit.h"
#include "platform/gui/ListBox.h"

#include <climits>

namespace {

// The three radio button ids must stay consecutive, because the range calls name only the first
// and the last of them.
enum : int
{
    IDC_DDX_NAME = 1001,
    IDC_DDX_COUNT,
    IDC_DDX_SIZE,
    IDC_DDX_BIG,
    IDC_DDX_WEIGHT,
    IDC_DDX_SHOWN,
    IDC_DDX_SOW,
    IDC_DDX_BOAR,
    IDC_DDX_YOUNG,
    IDC_DDX_BREED,
    IDC_DDX_COLOUR,
    IDC_DDX_EXACT,
    IDC_DDX_LIST,
    IDC_DDX_LISTTEXT,
};

// The first number of a row picks the control class: 0x81 rows are used as CEdit, 0x83 as CListBox
// and 0x85 as CComboBox. WS_GROUP on "Sow" opens the radio group and WS_GROUP on the breed list
// ends it, which bounds the buttons DDX_Radio counts.
CDialogTemplate ExchangeTemplate()
{
    const DWORD edit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
    return MakeTemplate(
        "Exchange", 260, 200,
        {
            {0x81, "", IDC_DDX_NAME, 7, 7, 100, 14, edit},
            {0x81, "", IDC_DDX_COUNT, 7, 25, 100, 14, edit},
            {0x81, "", IDC_DDX_SIZE, 7, 43, 100, 14, edit},
            {0x81, "", IDC_DDX_BIG, 7, 61, 100, 14, edit},
            {0x81, "", IDC_DDX_WEIGHT, 7, 79, 100, 14, edit},
            {0x80, "Shown", IDC_DDX_SHOWN, 7, 97, 100, 10, BS_AUTO3STATE | WS_TABSTOP},
            {0x80, "Sow", IDC_DDX_SOW, 7, 111, 100, 10, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
            {0x80, "Boar", IDC_DDX_BOAR, 7, 123, 100, 10, BS_AUTORADIOBUTTON},
            {0x80, "Young", IDC_DDX_YOUNG, 7, 135, 100, 10, BS_AUTORADIOBUTTON},
            {0x85, "", IDC_DDX_BREED, 120, 7, 100, 80, CBS_DROPDOWNLIST | WS_GROUP | WS_TABSTOP},
            {0x85, "", IDC_DDX_COLOUR, 120, 25, 100, 80, CBS_DROPDOWN | WS_TABSTOP},
            {0x85, "", IDC_DDX_EXACT, 120, 43, 100, 80, CBS_DROPDOWN | WS_TABSTOP},
            {0x83, "", IDC_DDX_LIST, 120, 61, 100, 40, LBS_NOTIFY | WS_TABSTOP},
            {0x83, "", IDC_DDX_LISTTEXT, 120, 105, 100, 40, LBS_NOTIFY | WS_TABSTOP},
            {0x80, "OK", int(IDOK), 203, 179, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
        });
}

// Every kind of exchange, with lists filled before the controls are loaded.
class CExchangeDialog : public CDialog
{
public:
    CString m_strName = "Bramble";
    int m_nCount = -12;
    // Above 2147483647, so passing through a signed int would show up as a wrong text.
    UINT m_nSize = 4000000000u;
    // Needs more than 32 bits, so long must be 64 bits wide here.
    long m_nBig = 1234567890123L;
    double m_dWeight = 0.95;
    int m_nShown = BST_INDETERMINATE;
    // Counts the buttons of the group from zero: 1 is "Boar", and -1 means that none is checked.
    int m_nSex = 1;
    int m_nBreed = 2;
    // Both combo boxes get the same text, which begins two of their items and equals neither, so
    // the two kinds of lookup must give different results.
    CString m_strColour = "Gol";
    CString m_strExact = "Gol";
    int m_nList = 1;
    CString m_strListText = "Ro";
    // Zero leaves the length check out altogether.
    int m_nMaxName = 0;
    // Runs after the regular exchanges, in both directions; when empty, nothing more is checked.
    std::function<void(CDataExchange*)> m_validate;

protected:
    BOOL OnInitDialog() override
    {
        for (const char* breed : {"Abyssinian", "Peruvian", "Rex", "Texel"})
            static_cast<CComboBox*>(GetDlgItem(IDC_DDX_BREED))->AddString(breed);
        for (int id : {IDC_DDX_COLOUR, IDC_DDX_EXACT}) {
            // The lists have no sorting style, so items keep this order: "Golden" stands before
            // "Gold" and is the first to match "Gol", and index 2 is "Red".
            for (const char* colour : {"Golden", "Gold", "Red"})
                static_cast<CComboBox*>(GetDlgItem(id))->AddString(colour);
        }
        for (int id : {IDC_DDX_LIST, IDC_DDX_LISTTEXT}) {
            for (const char* item : {"Agouti", "Roan", "Self"})
                static_cast<CListBox*>(GetDlgItem(id))->AddString(item);
        }
        // Loads the controls. Called before the loops it would find empty lists, and neither index
        // 2 nor the text "Ro" could select anything.
        return CDialog::OnInitDialog();
    }

    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_DDX_NAME, m_strName);
        // A DDV check must directly follow the DDX call for its control, since a failure is
        // reported on the control exchanged last.
        if (m_nMaxName) DDV_MaxChars(pDX, m_strName, m_nMaxName);
        DDX_Text(pDX, IDC_DDX_COUNT, m_nCount);
        DDX_Text(pDX, IDC_DDX_SIZE, m_nSize);
        DDX_Text(pDX, IDC_DDX_BIG, m_nBig);
        DDX_Text(pDX, IDC_DDX_WEIGHT, m_dWeight);
        DDX_Check(pDX, IDC_DDX_SHOWN, m_nShown);
        DDX_Radio(pDX, IDC_DDX_SOW, m_nSex);
        DDX_CBIndex(pDX, IDC_DDX_BREED, m_nBreed);
        DDX_CBString(pDX, IDC_DDX_COLOUR, m_strColour);
        DDX_CBStringExact(pDX, IDC_DDX_EXACT, m_strExact);
        DDX_LBIndex(pDX, IDC_DDX_LIST, m_nList);
        DDX_LBString(pDX, IDC_DDX_LISTTEXT, m_strListText);
        if (m_validate) m_validate(pDX);
    }
};

class DataExchangeTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dialog.CreateIndirect(ExchangeTemplate())); }

    CString Text(int id) const
    {
        CString text;
        m_dialog.GetDlgItemText(id, text);
        return text;
    }

    // Declared before the dialog, so it is in place while the dialog is built and outlasts it.
    CDataExchangeMessages m_messages;
    CExchangeDialog m_dialog;
};

TEST_F(DataExchangeTest, LoadsTheControlsAndSavesThemBack)
{
    // OnInitDialog loaded the controls.
    EXPECT_EQ(Text(IDC_DDX_NAME), "Bramble");
    EXPECT_EQ(Text(IDC_DDX_COUNT), "-12");
    EXPECT_EQ(Text(IDC_DDX_SIZE), "4000000000");
    EXPECT_EQ(Text(IDC_DDX_BIG), "1234567890123");
    EXPECT_EQ(Text(IDC_DDX_WEIGHT), "0.95");
    EXPECT_EQ(m_dialog.IsDlgButtonChecked(IDC_DDX_SHOWN), UINT(BST_INDETERMINATE));
    EXPECT_EQ(m_dialog.GetCheckedRadioButton(IDC_DDX_SOW, IDC_DDX_YOUNG), IDC_DDX_BOAR);
    EXPECT_EQ(Text(IDC_DDX_BREED), "Rex");
    // CBString selects the first item that begins with the text; CBStringExact only an equal one, else
    // the text goes into the edit box as it is.
    EXPECT_EQ(Text(IDC_DDX_COLOUR), "Golden");
    EXPECT_EQ(Text(IDC_DDX_EXACT), "Gol");
    EXPECT_EQ(static_cast<CComboBox*>(m_dialog.GetDlgItem(IDC_DDX_EXACT))->GetCurSel(), CB_ERR);
    EXPECT_EQ(static_cast<CListBox*>(m_dialog.GetDlgItem(IDC_DDX_LIST))->GetCurSel(), 1);
    EXPECT_EQ(static_cast<CListBox*>(m_dialog.GetDlgItem(IDC_DDX_LISTTEXT))->GetCurSel(), 1);

    // The user changes every control; saving takes the controls' values.
    m_dialog.SetDlgItemText(IDC_DDX_NAME, "Thistle");
    // Blanks around a number, a leading plus sign and an exponent are accepted: the three texts
    // save as 7, 3 and 125.
    m_dialog.SetDlgItemText(IDC_DDX_COUNT, " 7 ");
    m_dialog.SetDlgItemText(IDC_DDX_SIZE, "+3");
    m_dialog.SetDlgItemText(IDC_DDX_BIG, "-9876543210");
    m_dialog.SetDlgItemText(IDC_DDX_WEIGHT, "1.25e2");
    m_dialog.CheckDlgButton(IDC_DDX_SHOWN, BST_CHECKED);
    m_dialog.CheckRadioButton(IDC_DDX_SOW, IDC_DDX_YOUNG, IDC_DDX_YOUNG);
    static_cast<CComboBox*>(m_dialog.GetDlgItem(IDC_DDX_BREED))->SetCurSel(0);
    // This text is not in the list; a CBS_DROPDOWN box has an edit part that holds it, and it is
    // saved as typed.
    m_dialog.SetDlgItemText(IDC_DDX_COLOUR, "Lilac");
    static_cast<CComboBox*>(m_dialog.GetDlgItem(IDC_DDX_EXACT))->SetCurSel(2);
    // Clears the selection, which is saved as index -1.
    static_cast<CListBox*>(m_dialog.GetDlgItem(IDC_DDX_LIST))->SetCurSel(-1);
    static_cast<CListBox*>(m_dialog.GetDlgItem(IDC_DDX_LISTTEXT))->SetCurSel(2);
    ASSERT_TRUE(m_dialog.UpdateData(TRUE));
    EXPECT_EQ(m_dialog.m_strName, "Thistle");
    EXPECT_EQ(m_dialog.m_nCount, 7);
    EXPECT_EQ(m_dialog.m_nSize, 3u);
    EXPECT_EQ(m_dialog.m_nBig, -9876543210L);
    EXPECT_DOUBLE_EQ(m_dialog.m_dWeight, 125.0);
    EXPECT_EQ(m_dialog.m_nShown, BST_CHECKED);
    EXPECT_EQ(m_dialog.m_nSex, 2);
    EXPECT_EQ(m_dialog.m_nBreed, 0);
    EXPECT_EQ(m_dialog.m_strColour, "Lilac");
    EXPECT_EQ(m_dialog.m_strExact, "Red");
    EXPECT_EQ(m_dialog.m_nList, -1);
    EXPECT_EQ(m_dialog.m_strListText, "Self");

    // No radio button checked saves -1; a check value that is none loads as unchecked.
    m_dialog.CheckRadioButton(IDC_DDX_SOW, IDC_DDX_YOUNG, 0);
    m_dialog.m_nShown = 9;
    ASSERT_TRUE(m_dialog.UpdateData(FALSE));
    EXPECT_EQ(m_dialog.IsDlgButtonChecked(IDC_DDX_SHOWN), UINT(BST_UNCHECKED));
    // Loading has checked the button for m_nSex again, still 2 from the save above, so the group
    // is cleared a second time.
    m_dialog.CheckRadioButton(IDC_DDX_SOW, IDC_DDX_YOUNG, 0);
    ASSERT_TRUE(m_dialog.UpdateData(TRUE));
    EXPECT_EQ(m_dialog.m_nSex, -1);
    EXPECT_TRUE(CDataExchangeMessages::Messages().empty());
}

TEST_F(DataExchangeTest, NumbersThatDoNotParseAreRefused)
{
    struct Case
    {
        int id;
        const char* text;
        const char* message;
    };
    // The large numbers lie just past the limits: 2147483648 is one more than an int holds,
    // 4294967296 one more than a UINT. A blank between digits, two signs, a decimal comma and a
    // value beyond the range of a double are refused too.
    const Case cases[] = {
        {IDC_DDX_COUNT, "", "Please enter an integer."},
        {IDC_DDX_COUNT, "12a", "Please enter an integer."},
        {IDC_DDX_COUNT, "1 2", "Please enter an integer."},
        {IDC_DDX_COUNT, "+-3", "Please enter an integer."},
        {IDC_DDX_COUNT, "2147483648", "Please enter an integer."},
        {IDC_DDX_SIZE, "-1", "Please enter a positive integer."},
        {IDC_DDX_SIZE, "4294967296", "Please enter a positive integer."},
        {IDC_DDX_WEIGHT, "2,5", "Please enter a number."},
        {IDC_DDX_WEIGHT, "nan", "Please enter a number."},
        {IDC_DDX_WEIGHT, "1e999", "Please enter a number."},
    };
    ShowActive(m_dialog);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Puts valid text back into every edit box. The bad text of the previous case would
        // otherwise still be there and could be reported in place of this one.
        ASSERT_TRUE(m_dialog.UpdateData(FALSE));
        CDataExchangeMessages::Messages().clear();
        const int count = m_dialog.m_nCount;
        const UINT size = m_dialog.m_nSize;
        const double weight = m_dialog.m_dWeight;
        m_dialog.SetDlgItemText(c.id, c.text);
        EXPECT_FALSE(m_dialog.UpdateData(TRUE));
        EXPECT_EQ(CDataExchangeMessages::Messages(), std::vector<std::string>{c.message});
        // A number that does not parse must leave its member as it was.
        EXPECT_EQ(m_dialog.m_nCount, count);
        EXPECT_EQ(m_dialog.m_nSize, size);
        EXPECT_EQ(m_dialog.m_dWeight, weight);
        EXPECT_EQ(FocusId(), c.id);
    }
}

TEST_F(DataExchangeTest, FailingValidationKeepsTheDialogOpenWithTheFocusOnTheValue)
{
    m_dialog.m_validate = [this](CDataExchange* pDX) {
        // Exchanges the count a second time, so that the range check follows its own control and
        // not the list exchanged last.
        DDX_Text(pDX, IDC_DDX_COUNT, m_dialog.m_nCount);
        DDV_MinMaxInt(pDX, m_dialog.m_nCount, 1, 12);
    };
    m_dialog.m_nCount = 5;
    ASSERT_TRUE(m_dialog.UpdateData(FALSE));
    ShowActive(m_dialog);
    // Starts with the focus on another control, so that finding it on the count later shows that
    // the failure moved it.
    m_dialog.GotoDlgCtrl(m_dialog.GetDlgItem(IDC_DDX_NAME));
    m_dialog.SetDlgItemText(IDC_DDX_COUNT, "20");
    // OK saves the controls first and closes the dialog only if that succeeds.
    m_dialog.SendMessage(WM_COMMAND, IDOK);
    EXPECT_TRUE(m_dialog.IsWindowVisible());
    EXPECT_EQ(CDataExchangeMessages::Messages(),
              std::vector<std::string>{"Please enter an integer between 1 and 12."});
    EXPECT_EQ(FocusId(), IDC_DDX_COUNT);
    int start = -1;
    int end = -1;
    static_cast<CEdit*>(m_dialog.GetDlgItem(IDC_DDX_COUNT))->GetSel(start, end);
    // The whole text "20" is selected, from 0 to 2, ready to be typed over.
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 2);
    // The text is a valid integer, so DDX_Text has stored it before the range check fails; only a
    // parse failure keeps the old value.
    EXPECT_EQ(m_dialog.m_nCount, 20);

    // The upper bound itself is allowed, so this time OK closes the dialog.
    m_dialog.SetDlgItemText(IDC_DDX_COUNT, "12");
    m_dialog.SendMessage(WM_COMMAND, IDOK);
    EXPECT_FALSE(m_dialog.IsWindowVisible());
    EXPECT_EQ(m_dialog.m_nCount, 12);
}

TEST_F(DataExchangeTest, MaxCharsLimitsTheEditAndRefusesLongerTexts)
{
    m_dialog.m_nMaxName = 5;
    ASSERT_TRUE(m_dialog.UpdateData(FALSE));
    // Loading passes the limit on to the edit box; saving checks the length.
    EXPECT_EQ(static_cast<CEdit*>(m_dialog.GetDlgItem(IDC_DDX_NAME))->GetLimitText(), 5u);
    // Text set by the program is not cut to the limit, so nine characters get in and the check on
    // saving has to refuse them.
    m_dialog.SetDlgItemText(IDC_DDX_NAME, "Dandelion");
    EXPECT_FALSE(m_dialog.UpdateData(TRUE));
    EXPECT_EQ(CDataExchangeMessages::Messages(),
              std::vector<std::string>{"Please enter no more than 5 characters."});
}

// A dialog that counts the edit box's EN_CHANGE and takes the edit box over with a class of its own.
class CNotifiedDialog : public CExchangeDialog
{
public:
    int m_nChanges = 0;
    CEdit m_wndName;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        // Comes before the base class exchange, so the member is attached by the time the name is
        // loaded. It runs on each exchange but attaches only while the member has no window.
        DDX_Control(pDX, IDC_DDX_NAME, m_wndName);
        CExchangeDialog::DoDataExchange(pDX);
    }
    void OnNameChange() { ++m_nChanges; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNotifiedDialog, CExchangeDialog)
ON_EN_CHANGE(IDC_DDX_NAME, &CNotifiedDialog::OnNameChange)
END_MESSAGE_MAP()

TEST_F(DataExchangeTest, ControlsAreAttachedOnceAndTheirNotificationsHeldBackMeanwhile)
{
    CNotifiedDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(ExchangeTemplate()));
    EXPECT_EQ(dialog.m_wndName.m_hWnd, dialog.GetDlgItem(IDC_DDX_NAME)->m_hWnd);
    // The handle must lead back to the member itself and not to another wrapper object.
    EXPECT_EQ(CWnd::FromHandle(dialog.m_wndName.m_hWnd), &dialog.m_wndName);
    EXPECT_EQ(dialog.m_nChanges, 0);
    dialog.m_strName = "Clover";
    ASSERT_TRUE(dialog.UpdateData(FALSE));
    // Loading has changed the text twice by now, on creation and here, yet the handler was not
    // called.
    EXPECT_EQ(dialog.m_nChanges, 0);
    dialog.SetDlgItemText(IDC_DDX_NAME, "Meadow");
    // Outside an exchange the same kind of change does reach the handler, so the zeros above are
    // not due to a missing map entry.
    EXPECT_EQ(dialog.m_nChanges, 1);
}

} // namespace
