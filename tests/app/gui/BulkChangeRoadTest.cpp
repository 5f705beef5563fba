// Record > Advanced > Change Case from the animal list of the running program: the dialog's OK changes
// every listed name, the progress window closes, the summary tells the count, and the list is back to
// drawing the records themselves.

#include "tests/app/gui/ProgramTest.h"

#include "app/RecordTypes.h"
#include "records/animals/AnimalFields.h"
#include "resources/index_editors.h"
#include "resources/record_list.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ModalDialogs.h"
#include "text/CaseConversion.h"
#include "ui/dialogs/ProgressWnd.h"
#include "ui/entry/ChangeCaseDlg.h"
#include "ui/recordview/RecordListView.h"

#include <QApplication>

#include <map>

namespace {

using namespace animal_fields;

// Carries out a bulk change of case through the real command and dialog on a generated herd, then
// compares the register's names with those from before. Names() takes a snapshot by record number.
// The first snapshot has to precede the command, because the expected names, the expected count
// and the expected number of rows all come from it.
class BulkChangeRoad : public ProgramTest
{
protected:
    CRegister& Animals() { return *Document().GetRegister(int(kAnimalRecords)); }
    std::map<int, CString> Names()
    {
        std::map<int, CString> names;
        CRegister& animals = Animals();
        // Record numbers may have gaps, so the walk asks for the next allocated one, going on from
        // r + 1 to get past the record just read.
        for (int r = animals.m_allocated.NextMember(0); r != CRegister::kNoRecord;
             r = animals.m_allocated.NextMember(r + 1)) {
            CRecordPtr held(&animals, r);
            names[r] = held->GetFieldText(kName, CFieldType::kCurrentValues);
        }
        return names;
    }
};

TEST_F(BulkChangeRoad, ChangeCaseFromTheAnimalListChangesEveryNameAndTellsTheCount)
{
    ASSERT_NO_FATAL_FAILURE(StartOnHerd("Herd.vdb", 300, 5));
    Command(ID_GOTO_ANIMALS);
    PumpPending();
    const std::map<int, CString> before = Names();
    int changing = 0;
    // A name already equal to its converted form is not counted: "Bella" adds 1, "B12" adds 0.
    for (const auto& [r, name] : before)
        changing += ApplyCaseConversion(name, CaseConversionUpper) != name ? 1 : 0;
    ASSERT_GT(changing, 0);
    // The hook below only presses OK, so the field and the conversion have to be chosen
    // beforehand.
    Animals().m_nChangeCaseField = kName;
    Animals().m_nChangeCaseCode = CaseConversionUpper;

    bool shown = false;
    WhenDialogShows([&](CDialog* dialog) {
        shown = dynamic_cast<CChangeCaseDlg*>(dialog) != nullptr;
        ClickButton(dialog, IDOK);
    });
    // Emptied here so that the single text expected below can only come from the command.
    s_texts.clear();
    Command(ID_RECORD_CHANGE_CASE);
    PumpPending();
    ASSERT_TRUE(shown);

    for (const auto& [r, name] : Names())
        EXPECT_EQ(name, ApplyCaseConversion(before.at(r), CaseConversionUpper));
    CString told;
    told.Format("%d records were changed.", changing);
    ASSERT_EQ(s_texts.size(), 1u);
    EXPECT_EQ(s_texts[0], told);
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible() && dynamic_cast<CProgressWnd*>(CWnd::FromQWidget(window)))
            << "a progress window stayed open";
    EXPECT_FALSE(Document().IsUpdateLocked());
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(ShownList().m_list.GetRowCount(), int(before.size()));
}

} // namespace
