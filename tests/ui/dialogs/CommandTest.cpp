// Command objects and the command filters that override their answers.

#include "platform/base/CmdUI.h"
#include "ui/dialogs/Command.h"
#include "ui/dialogs/CommandFilter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Records what an update tells the menu item.
class CRecordingCmdUI : public CCmdUI
{
public:
    // -1 means that the update never made the call; 0 and 1 are the states it passed.
    int enabled = -1;
    int checked = -1;
    int radio = -1;
    int texts = 0;
    CString text;
    void Enable(BOOL bOn) override { enabled = bOn ? 1 : 0; }
    void SetCheck(int nCheck) override { checked = nCheck; }
    void SetRadio(BOOL bOn) override { radio = bOn ? 1 : 0; }
    void SetText(LPCTSTR lpszText) override
    {
        ++texts;
        text = lpszText;
    }
};

// A command whose state and label the tests set from outside and which counts its executions
// instead of doing anything.
class CCountingCommand : public CCommand
{
public:
    using CCommand::CCommand;
    int runs = 0;
    BOOL enabled = TRUE;
    const char* label = nullptr;
    BOOL IsEnabled() override
    {
        // The text is set while the command is being asked for its state, so it exists only from
        // the middle of an update on.
        if (label) m_strText = label;
        // The base is asked only while the test's own flag is TRUE; its answer is where a filter's
        // "disabled" comes in.
        return enabled && CCommand::IsEnabled();
    }
    void Execute() override { ++runs; }
};

// Gives one fixed answer for whatever id it is asked about; which ids reach it is decided by
// AddIds.
class CFixedFilter : public CCommandFilter
{
public:
    explicit CFixedFilter(BOOL enabled) : m_enabled(enabled) {}
    BOOL IsEnabled(UINT) override { return m_enabled; }

private:
    BOOL m_enabled;
};

} // namespace

TEST(Command, PlainCommandWithoutFilterIsEnabledAndRuns)
{
    CCountingCommand command(nullptr, 40001);
    CRecordingCmdUI ui;
    command.UpdateUI(&ui);
    EXPECT_EQ(ui.enabled, 1);
    // Still -1: a command of the plain kind sends neither a check nor a radio state.
    EXPECT_EQ(ui.checked, -1);
    EXPECT_EQ(ui.radio, -1);
    command.Run();
    EXPECT_EQ(command.runs, 1);
}

TEST(Command, DisabledCommandNeverRunsEvenWhenItsHandlerIsReached)
{
    CCountingCommand command(nullptr, 40002);
    command.enabled = FALSE;
    command.Run();
    EXPECT_EQ(command.runs, 0);

    // A filter's "disabled" stops it the same way, whoever handles the command.
    CFixedFilter designMode(FALSE);
    CCommandFilter::AddIds(&designMode, 40003, 0);
    // Its own flag stays TRUE, so only the filter can be what keeps it from running.
    CCountingCommand filtered(nullptr, 40003);
    filtered.Run();
    EXPECT_EQ(filtered.runs, 0);
}

TEST(Command, CheckStateComesFromTheFilterThatListsTheId)
{
    CCountingCommand check(nullptr, 40010, CCommand::KindCheck);
    CRecordingCmdUI unfiltered;
    check.UpdateUI(&unfiltered);
    EXPECT_EQ(unfiltered.checked, 1) << "without a filter the base answers TRUE";

    CCommandFilter filter;
    // The command object already exists and has been updated once, so this shows that the filter
    // is looked up at each update and not kept from construction.
    CCommandFilter::AddIds(&filter, 40010, 0);
    CRecordingCmdUI filtered;
    check.UpdateUI(&filtered);
    EXPECT_EQ(filtered.checked, 0) << "the base filter shows it unchecked";

    // The same id and filter with the radio kind: the answer now arrives through SetRadio, and
    // SetCheck is not called.
    CCountingCommand radio(nullptr, 40010, CCommand::KindRadio);
    CRecordingCmdUI radioUi;
    radio.UpdateUI(&radioUi);
    EXPECT_EQ(radioUi.radio, 0);
    EXPECT_EQ(radioUi.checked, -1);
}

TEST(Command, TextGivenDuringOneUpdateDoesNotLeakIntoTheNext)
{
    CCountingCommand command(nullptr, 40020);
    command.label = "&Undo Delete";
    CRecordingCmdUI first;
    command.UpdateUI(&first);
    EXPECT_EQ(first.texts, 1);
    EXPECT_STREQ(first.text, "&Undo Delete");

    // Without a label IsEnabled leaves m_strText alone, so the count of 0 below means that the
    // text of the first update was dropped.
    command.label = nullptr;
    CRecordingCmdUI second;
    command.UpdateUI(&second);
    EXPECT_EQ(second.texts, 0);
}

TEST(CommandFilter, LowestSlotWinsAndAFifthIsNotRegistered)
{
    // Filters take their slots on construction, in order, from a table that all filters share. The
    // counts below hold only if no other filter is alive when this test starts.
    CFixedFilter first(FALSE);
    CFixedFilter second(TRUE);
    CCommandFilter::AddIds(&first, 41000, 41001, 0);
    CCommandFilter::AddIds(&second, 41001, 41002, 0);
    // Both filters list 41001; the one constructed first holds the lower slot and answers.
    EXPECT_EQ(FindCommandFilter(41001), &first);
    EXPECT_EQ(FindCommandFilter(41002), &second);
    EXPECT_EQ(FindCommandFilter(41003), nullptr);

    {
        CFixedFilter third(TRUE);
        CFixedFilter fourth(TRUE);
        // The four before it fill the table, so this one gets no slot. The end of the block
        // destroys the third and fourth and frees theirs.
        CFixedFilter fifth(FALSE);
        EXPECT_TRUE(fourth.IsRegistered());
        EXPECT_FALSE(fifth.IsRegistered());
        CCommandFilter::AddIds(&fifth, 41004, 0);
        EXPECT_EQ(FindCommandFilter(41004), nullptr) << "an unregistered filter answers nothing";
    }

    // A freed slot is taken by the next filter; the earlier slots keep winning.
    CFixedFilter later(TRUE);
    EXPECT_TRUE(later.IsRegistered());
    CCommandFilter::AddIds(&later, 41000, 0);
    EXPECT_EQ(FindCommandFilter(41000), &first);
}

TEST(CommandFilter, AddIdsStopsAtTheFirstZeroAndKeepsEachIdOnce)
{
    CCommandFilter filter;
    // The zero ends the argument list, so 42002 is never read. A call without a closing zero would
    // read past its arguments.
    CCommandFilter::AddIds(&filter, 42000, 42001, 42000, 0, 42002);
    EXPECT_TRUE(filter.HasId(42000));
    EXPECT_TRUE(filter.HasId(42001));
    EXPECT_FALSE(filter.HasId(42002));

    CCommandFilter empty;
    // A zero in first place makes the list empty.
    CCommandFilter::AddIds(&empty, 0, 42003);
    EXPECT_FALSE(empty.HasId(42003));
}

TEST(CommandFilter, DestroyedFilterGivesUpItsSlot)
{
    auto filter = std::make_unique<CFixedFilter>(FALSE);
    CCommandFilter::AddIds(filter.get(), 43000, 0);
    EXPECT_EQ(FindCommandFilter(43000), filter.get());
    // The destructor must take the filter out of the table, or the next lookup would return a
    // pointer to a dead object.
    filter.reset();
    EXPECT_EQ(FindCommandFilter(43000), nullptr);
    CCountingCommand command(nullptr, 43000);
    command.Run();
    // The filter would have answered FALSE; with its slot given up the command is enabled again.
    EXPECT_EQ(command.runs, 1);
}

TEST(Command, AskingWhetherItHasAHandlerRunsNothing)
{
    CCountingCommand command(nullptr, 40005);
    // A handler info passed to Route turns the call into a question: it answers TRUE without
    // executing. The same call with a null info runs the command.
    AFX_CMDHANDLERINFO info{nullptr};
    EXPECT_TRUE(command.Route(int(CN_COMMAND), nullptr, &info)) << "it has a handler";
    EXPECT_EQ(command.runs, 0);
    EXPECT_TRUE(command.Route(int(CN_COMMAND), nullptr, nullptr));
    EXPECT_EQ(command.runs, 1);
    CRecordingCmdUI ui;
    EXPECT_TRUE(command.Route(int(CN_UPDATE_COMMAND_UI), &ui, nullptr));
    EXPECT_EQ(ui.enabled, 1);
    EXPECT_FALSE(command.Route(int(CN_UPDATE_COMMAND_UI), nullptr, nullptr)) << "an update needs its item";
    EXPECT_EQ(command.runs, 1);
}
