// An appointment's own tool in the main window's Tools menu: shown in its words each time the menu
// opens, and choosing it marks the appointment complete.

#include "tests/app/gui/ProgramTest.h"

#include "app/RecordTypes.h"
#include "platform/gui/Menu.h"
#include "platform/gui/QtText.h"
#include "records/diary/DiaryFields.h"
#include "resources/diary.h"
#include "resources/record_list.h"
#include "resources/record_view_output.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "tests/support/GuiTestSupport.h"

#include <QAction>
#include <QMenu>

namespace {

class AppointmentToolsMenu : public ProgramTest
{
protected:
    // The menu bar's Tools menu, opened as the user opens it.
    CMenu* OpenTools()
    {
        CMenu* bar = Frame().GetMenu();
        for (int position = 0; bar && position < bar->GetMenuItemCount(); ++position) {
            CMenu* menu = bar->GetSubMenu(position);
            if (!menu || menu->GetMenuItemID(0) != ID_TOOLS_PRINT_REPORT) continue;
            Frame().SendMessage(WM_INITMENUPOPUP, WPARAM(menu->GetSafeHmenu()),
                                MAKELPARAM(WORD(position), FALSE));
            return menu;
        }
        return nullptr;
    }
    // The text the item of the command shows, or "(none)" when the menu holds no such item.
    static CString ShownText(CMenu& menu, UINT id)
    {
        const QList<QAction*> actions = menu.GetQMenu()->actions();
        for (int i = 0; i < menu.GetMenuItemCount() && i < actions.size(); ++i)
            if (menu.GetMenuItemID(i) == id) return FromQString(actions[i]->text());
        return "(none)";
    }
};

TEST_F(AppointmentToolsMenu, MarkCompleteShowsItsTextAtEveryOpeningAndMarksTheAppointmentDone)
{
    StartOnHerd("Diary.vdb", kMinHerdAnimals, 5);
    Command(ID_GOTO_APPOINTMENTS);
    PumpPending();
    CRegister& appointments = *Document().GetRegister(kAppointmentRecords);
    const int r = ShownList().GetCurrentRecordNumber();
    ASSERT_TRUE(appointments.HasRecord(r));
    const auto done = [&] {
        return appointments.GetRecord(r)->GetFieldInt(diary_fields::kDone, 0, CFieldType::kCurrentValues);
    };
    ASSERT_EQ(done(), 0) << "the herd's first appointment is still to do";

    for (int opening = 0; opening < 3; ++opening) {
        CMenu* tools = OpenTools();
        ASSERT_NE(tools, nullptr);
        EXPECT_STREQ(ShownText(*tools, ID_APPOINTMENT_MARK_COMPLETE), "Mark Appointment/Task As Complete")
            << "opening " << opening;
    }
    ASSERT_TRUE(Enabled(ID_APPOINTMENT_MARK_COMPLETE));
    Command(ID_APPOINTMENT_MARK_COMPLETE);
    PumpPending();
    EXPECT_EQ(done(), 1);
    EXPECT_FALSE(Enabled(ID_APPOINTMENT_MARK_COMPLETE)) << "a done appointment is not marked again";
}

} // namespace
