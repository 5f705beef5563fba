// A set found by a search deleted through the program's own windows: Tag > Search And Tag on a name
// pattern tags the cavies whose names match (with the search results' index, empty, beside the full
// ones), the list's status line counts them; Record > Advanced > Delete Records starts on the tagged
// cavies, asks with their count and deletes them; the cavies left keep their own parents and lose only
// the deleted ones.

#include "tests/app/gui/ProgramTest.h"

#include "app/gui/RecordTypeBar.h"
#include "platform/gui/ComboBox.h"
#include "records/animals/AnimalFields.h"
#include "resources/field_dialogs.h"
#include "resources/index_editors.h"
#include "resources/main_window.h"
#include "resources/record_list.h"
#include "resources/select_dialogs.h"
#include "resources/text_field_dialogs.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "tests/support/ModalDialogs.h"
#include "tools/dbgen/HerdRegisters.h"
#include "ui/controls/gui/ListCtrlHelper.h"
#include "ui/indexes/gui/SelectionCriteriaEditor.h"
#include "ui/recordview/RecordListView.h"

#include <map>
#include <string>
#include <vector>

namespace {

using namespace animal_fields;

constexpr const char* kPattern = "Willow";

class DeleteTagged : public ProgramTest
{
protected:
    CRegister& Animals() { return *m_app.GetDocument()->GetRegister(kHerdAnimals); }
    CRecordListView& ShownList()
    {
        return *DYNAMIC_DOWNCAST(CRecordListView, Frame().GetRecordTypeBar()->GetCurrentPageWnd());
    }
    CString StatusText()
    {
        CRecordListView& view = ShownList();
        return view.m_wndStatusBar.GetText(view.m_wndStatusBar.IsSimple() ? SB_SIMPLEID : view.m_nPanes);
    }
    // Each animal's name, father and mother.
    struct CAnimal
    {
        CString name;
        int father, mother;
    };
    std::map<int, CAnimal> Herd()
    {
        std::map<int, CAnimal> herd;
        CRegister& animals = Animals();
        for (int r = animals.m_allocated.NextMember(0); r != CRegister::kNoRecord;
             r = animals.m_allocated.NextMember(r + 1)) {
            CRecordPtr held(&animals, r);
            herd[r] = {held->GetFieldText(kName, CFieldType::kCurrentValues),
                       held->GetFieldInt(kFather, CRegister::kNoRecord, CFieldType::kCurrentValues),
                       held->GetFieldInt(kMother, CRegister::kNoRecord, CFieldType::kCurrentValues)};
        }
        return herd;
    }
};

std::vector<CString> g_asked;

int AnswerYes(LPCTSTR text, LPCTSTR, UINT, UINT, UINT, UINT, LPCTSTR)
{
    g_asked.emplace_back(text ? text : "");
    return IDYES;
}

BOOL EndsWithPattern(const CString& name)
{
    return name.Right(int(std::string(kPattern).size())) == kPattern;
}

TEST_F(DeleteTagged, ASearchedAndTaggedSetIsCountedShownAndDeletedWithTheParentsLinksOfTheOthersKept)
{
    ASSERT_NO_FATAL_FAILURE(StartOnHerd("Club.vdb", 400, 7));
    Frame().SendMessage(WM_COMMAND, ID_GOTO_ANIMALS);
    PumpPending();
    const std::map<int, CAnimal> before = Herd();
    int matching = 0;
    for (const auto& [r, animal] : before)
        matching += EndsWithPattern(animal.name) ? 1 : 0;
    ASSERT_GT(matching, 1);

    // Tag > Search And Tag: the name field, a pattern at the right of the name.
    WhenDialogShows([&](CDialog* shown) {
        auto* criteria = dynamic_cast<CSelectionCriteriaDlg*>(shown);
        ASSERT_NE(criteria, nullptr);
        CListCtrlHelper available(&criteria->m_editor.m_chooser.m_listAvail, nullptr);
        for (int row = 0; row < available.GetCount(); ++row)
            if (available.GetText(row) == "Name") available.SetCurSel(row);
        criteria->m_editor.m_chooser.m_listAvail.m_enabler.Update();
        WhenDialogShows([&](CDialog* match) {
            ClickButton(match, IDC_MATCH_SPECIFIC);
            match->SetDlgItemText(IDC_TEXT_MATCH_PATTERN, kPattern);
            ClickButton(match, IDC_TEXT_MATCH_RIGHT);
            ClickButton(match, IDOK);
        });
        ClickButton(shown, IDC_EDITOR_ADD);
        ClickButton(shown, IDOK);
    });
    Frame().SendMessage(WM_COMMAND, ID_TAG_SEARCH);
    PumpPending();
    EXPECT_EQ(Animals().m_tagged.GetCount(), matching);
    CString counted;
    counted.Format("(%d tagged)", matching);
    EXPECT_NE(StatusText().Find(counted), -1) << LPCTSTR(StatusText());

    // Record > Advanced > Delete Records: the tagged cavies offered first, the question with their count.
    std::vector<CString> offered;
    WhenDialogShows([&](CDialog* shown) {
        auto* scope = static_cast<CComboBox*>(shown->GetDlgItem(IDC_RECORD_SCOPE));
        ASSERT_NE(scope, nullptr);
        CString text;
        scope->GetLBText(scope->GetCurSel(), text);
        offered.push_back(text);
        ClickButton(shown, IDOK);
    });
    g_asked.clear();
    SetMessageBoxEntryPoint(AnswerYes);
    Frame().SendMessage(WM_COMMAND, ID_RECORD_DELETE_MANY);
    PumpPending();
    ASSERT_EQ(offered.size(), 1u);
    CString taggedChoice;
    taggedChoice.Format("Tagged cavies currently listed (in the index 'By name') (%d)", matching);
    EXPECT_EQ(offered[0], taggedChoice);
    ASSERT_FALSE(g_asked.empty());
    CString question;
    question.Format("You are about to delete the details of %d ", matching);
    EXPECT_EQ(g_asked[0].Find(question), 0) << LPCTSTR(g_asked[0]);

    const std::map<int, CAnimal> after = Herd();
    EXPECT_EQ(int(after.size()), int(before.size()) - matching);
    for (const auto& [r, animal] : after) {
        EXPECT_FALSE(EndsWithPattern(animal.name)) << LPCTSTR(animal.name);
        const CAnimal& was = before.at(r);
        for (auto [now, then] :
             {std::pair{animal.father, was.father}, std::pair{animal.mother, was.mother}}) {
            const bool parentDeleted = then != CRegister::kNoRecord && EndsWithPattern(before.at(then).name);
            EXPECT_EQ(now, parentDeleted ? CRegister::kNoRecord : then) << LPCTSTR(animal.name);
        }
    }
    EXPECT_EQ(Animals().m_tagged.GetCount(), 0);
}

} // namespace
