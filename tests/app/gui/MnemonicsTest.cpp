// Alt and a letter reach one control of a window: no two controls of a dialog share a mnemonic, nor do
// two controls of a record entry window's page and the window's own buttons, nor two of its tabs. A tab's
// letter yields to the page's controls (the framework's sheet takes it only when no control does). In
// New Cavy, Alt+B chooses Boar and asks nothing.

#include "tests/app/gui/ProgramTest.h"

#include "app/RecordTypes.h"
#include "platform/base/DialogTemplate.h"
#include "platform/base/Resource.h"
#include "platform/gui/Button.h"
#include "platform/gui/ControlView.h"
#include "platform/gui/DialogItem.h"
#include "platform/gui/PropertySheet.h"
#include "platform/gui/TabCtrl.h"
#include "platform/gui/WindowStyles.h"
#include "records/animals/AnimalEntryRules.h"
#include "resources/animal_entry.h"
#include "resources/main_window.h"
#include "resources/record_list.h"
#include "resources/records.h"
#include "store/records/Record.h"
#include "store/registers/EntryDialog.h"
#include "store/registers/Register.h"
#include "text/TermTable.h"
#include "ui/dialogs/MessageBoxEntry.h"

#include <QApplication>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// Dialog numbers of the resources lie below this.
constexpr int kLastDialogId = 0x7FFF;

// The letter after the text's first lone "&", upper-cased; 0 for a text without one.
char MnemonicOf(const CString& text)
{
    const std::string s = text.Str();
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] != '&') continue;
        if (s[i + 1] != '&') return char(std::toupper(static_cast<unsigned char>(s[i + 1])));
        ++i;
    }
    return 0;
}

// The labels of one window by mnemonic: a letter named more than once is a clash.
class CMnemonics
{
public:
    explicit CMnemonics(std::string window) : m_window(std::move(window)) {}

    // Buttons and labels have mnemonics; a label that shows its "&" as it stands has none.
    void AddControl(const CString& className, DWORD style, const CString& text)
    {
        const bool label = className.CompareNoCase("STATIC") == 0;
        if (!label && className.CompareNoCase("BUTTON") != 0) return;
        if (label && (style & SS_NOPREFIX)) return;
        Add(text);
    }
    void Add(const CString& text)
    {
        if (const char letter = MnemonicOf(text)) m_labels[letter].push_back(text.Str());
    }
    // One line per shared letter: the window, the letter and its labels.
    void Report(std::vector<std::string>& clashes) const
    {
        for (const auto& [letter, labels] : m_labels) {
            if (labels.size() < 2) continue;
            std::string line = m_window + ": Alt+" + letter + " on";
            for (const std::string& label : labels)
                line += " \"" + label + "\"";
            clashes.push_back(line);
        }
    }

private:
    std::string m_window;
    std::map<char, std::vector<std::string>> m_labels;
};

// Letters that two labels share because each label's letter is given with its text, or because the
// labels hold no other letter free in their window. Alt and the letter goes to each in turn, as
// Windows does, and chooses neither.
const char* const kSharedByTheirTexts[] = {
    "dialog 445 \"&General\": Alt+E on \"&Email:\" \"&Email (alt):\"",
    "dialog 445 \"&General\": Alt+P on \"&Phone:\" \"&Phone (alt):\"",
    "dialog 509 \"\": Alt+B on \"Show as radio &buttons\" \"Glo&bal\"",
    "dialog 509 \"\": Alt+N on \"E&ntries...\" \"Mi&n. chars:\"",
    "dialog 509 \"\": Alt+W on \"Show radio buttons as a ro&w\" \"New ro&w\"",
    "dialog 651 \"Organise Forms\": Alt+P on \"&Preview Menu\" \"&Properties...\"",
    // The full animal sheet's tabs; Alt+Shift and the letter also picks the first.
    "register 1 mode 0 tabs: Alt+A on \"&Ancestors\" \"&Admin\"",
    "register 1 mode 16777216 tabs: Alt+A on \"&Ancestors\" \"&Admin\"",
    "register 1 mode 16777216 tabs: Alt+G on \"&General\" \"&Genotype\"",
    // The show entry's sex buttons in the cavy breeders' words.
    "register 8 mode 0 page \"&General\": Alt+B on \"&Best Of Breed judge:\" \"&Boar\"",
    "register 8 mode 0 page \"&General\": Alt+S on \"&Status:\" \"&Sow\"",
};

// The clashes that no label's text accounts for, as a table.
std::string Unexplained(const std::vector<std::string>& clashes)
{
    std::string table;
    for (const std::string& line : clashes) {
        if (std::find(std::begin(kSharedByTheirTexts), std::end(kSharedByTheirTexts), line) ==
            std::end(kSharedByTheirTexts))
            table += "\n  " + line;
    }
    return table;
}

// The visible controls of a window and of the pages and other control parents inside it.
void AddLiveControls(CWnd* parent, CMnemonics& mnemonics)
{
    for (CWnd* child = parent->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        if (!child->IsWindowVisible() || IsWindowOfClass(child, "SysTabControl32")) continue;
        if (child->GetWindow(GW_CHILD) && !IsWindowOfClass(child, "BUTTON") &&
            !IsWindowOfClass(child, "STATIC")) {
            AddLiveControls(child, mnemonics);
            continue;
        }
        CString text;
        child->GetWindowText(text);
        mnemonics.AddControl(child->GetClassName(), child->GetStyle(), text);
    }
}

class MnemonicsTest : public ProgramTest
{
protected:
    static int AnswerYes(LPCTSTR, LPCTSTR, UINT, UINT, UINT, UINT, LPCTSTR) { return IDYES; }

    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(m_app.InitInstance());
        Command(ID_FILE_NEW);
    }

    // Every page of a record entry window in turn, with the window's tabs and own buttons. A question
    // on leaving a page is answered Yes, so that every page is seen.
    void CheckEntryWindow(CRecord& record, int mode, const std::string& name,
                          std::vector<std::string>& clashes)
    {
        SetMessageBoxEntryPoint(AnswerYes);
        bool shown = false;
        WhenDialogShows([&](CDialog* dialog) {
            shown = true;
            auto* sheet = dynamic_cast<CPropertySheet*>(dialog);
            if (CTabCtrl* tabs = sheet ? sheet->GetTabControl() : nullptr) {
                CMnemonics tabLetters(name + " tabs");
                for (int tab = 0; tab < tabs->GetItemCount(); ++tab)
                    tabLetters.Add(tabs->GetItemText(tab));
                tabLetters.Report(clashes);
            }
            const int pages = sheet ? sheet->GetPageCount() : 1;
            for (int page = 0; page < pages; ++page) {
                CString title;
                if (sheet) {
                    sheet->SetActivePage(page);
                    title = sheet->GetActivePage()->GetTitle();
                }
                CMnemonics mnemonics(name + (sheet ? " page \"" + std::string(title.Str()) + "\"" : ""));
                AddLiveControls(dialog, mnemonics);
                mnemonics.Report(clashes);
            }
            ClickButton(dialog, IDCANCEL);
        });
        CEntryDialogRequest request;
        request.m_bNew = TRUE;
        request.m_nMode = mode;
        CEntryDialogResult result;
        OpenEntryDialog(record, request, result);
        EXPECT_TRUE(shown) << name;
    }
};

TEST_F(MnemonicsTest, NoTwoControlsOfADialogShareALetter)
{
    std::vector<std::string> clashes;
    int dialogs = 0;
    for (int id = 1; id <= kLastDialogId; ++id) {
        if (!FindResource(nullptr, MAKEINTRESOURCE(id), RT_DIALOG)) continue;
        CDialog dialog{UINT(id)};
        CDialogTemplate dlgTemplate;
        ASSERT_TRUE(dialog.LoadTemplate(dlgTemplate)) << id;
        ++dialogs;
        CMnemonics mnemonics("dialog " + std::to_string(id) + " \"" +
                             std::string(SubstitutedTerms(dlgTemplate.m_strCaption).Str()) + "\"");
        for (const CDialogTemplateItem& item : dlgTemplate.m_items) {
            if (item.m_nTextOrdinal >= 0 || !(item.m_dwStyle & WS_VISIBLE)) continue;
            mnemonics.AddControl(GetDialogItemClassName(item), item.m_dwStyle,
                                 SubstitutedTerms(item.m_strText));
        }
        mnemonics.Report(clashes);
    }
    EXPECT_GT(dialogs, 50);
    EXPECT_EQ(Unexplained(clashes), "");
}

TEST_F(MnemonicsTest, NoTwoControlsOrTabsOfARecordEntryWindowShareALetter)
{
    std::vector<std::string> clashes;
    for (int n = 0; n < Document().GetRegisterCount(); ++n) {
        CRegister* reg = Document().GetRegister(n);
        std::vector<int> modes = {0};
        if (n == int(kAnimalRecords)) modes.push_back(animal_entry::kFullSheet);
        for (const int mode : modes) {
            std::unique_ptr<CRecord> record(reg->CreateRecordObject());
            CheckEntryWindow(*record, mode, "register " + std::to_string(n) + " mode " + std::to_string(mode),
                             clashes);
        }
    }
    EXPECT_EQ(Unexplained(clashes), "");
}

// The General page's sex buttons read "&Sow", "&Boar" and "&Unknown" in the program's terms, under the
// "&Breed" tab among others: the page's buttons have their letters first, and the tab is not left.
TEST_F(MnemonicsTest, AltBInNewCavyChoosesBoarAndAsksNothing)
{
    Command(ID_GOTO_ANIMALS);
    PumpPending();
    BOOL boar = FALSE;
    CString page;
    CString ancestors;
    size_t asked = 0;
    WhenDialogShows([&](CDialog* dialog) {
        auto* sheet = dynamic_cast<CPropertySheet*>(dialog);
        ASSERT_TRUE(sheet);
        asked = s_texts.size();
        // The controls' letters work in the active window only.
        ASSERT_TRUE(
            PumpUntil([&] { return QApplication::activeWindow() == dialog->GetQWidget()->window(); }));
        PressKey(dialog, Qt::Key_B, Qt::AltModifier);
        auto* male = static_cast<CButton*>(sheet->GetActivePage()->GetDlgItem(IDC_ANIMAL_SEX_MALE));
        // A button's letter presses it as a click does, a moment later.
        PumpUntil([&] { return male && male->GetCheck() == BST_CHECKED; }, 1000);
        for (size_t i = asked; i < s_texts.size(); ++i)
            ADD_FAILURE() << std::string(s_texts[i]);
        asked = s_texts.size() - asked;
        page = sheet->GetActivePage()->GetTitle();
        boar = male && male->GetCheck() == BST_CHECKED;
        SaveShot(dialog, "new_cavy_alt_b");
        // A letter that no control of the page has goes to its tab.
        PressKey(dialog, Qt::Key_A, Qt::AltModifier);
        ancestors = sheet->GetActivePage()->GetTitle();
        ClickButton(dialog, IDCANCEL);
    });
    Command(ID_RECORD_ADD);
    EXPECT_TRUE(boar);
    EXPECT_EQ(std::string(page), "&General");
    EXPECT_EQ(asked, 0u);
    EXPECT_EQ(std::string(ancestors), "&Ancestors");
}

} // namespace
