// Import Summary with a list of a hundred thousand lines, as a large import gives it: the list in the text
// box's place, scrolled by its bar, keys and wheel to its last line, its text selected by the mouse and
// copied, and Copy and Save giving the message and the whole list byte for byte.

#include "interchange/import/gui/ImportDialogQuestions.h"
#include "interchange/import/gui/ImportSummaryDlg.h"
#include "interchange/import/gui/ImportSummaryLines.h"

#include "persist/ClipboardText.h"
#include "platform/gui/Dialog.h"
#include "resources/imports.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScratchFolder.h"
#include "tests/ui/files/FileDialogWatch.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

constexpr int kListedLines = 100000;

const std::string kMessage = "100001 import record(s): 0 record(s) were updated, 100001 record(s) were added";

// A kind's line long enough to wrap, then a line for each value, the names in the file's letters: more
// lines than a scroll message's 16 bits can number.
const std::string& LongList()
{
    static const std::string list = [] {
        std::string text = "100000 values of Sire, Notes were not written: the records they are about hold "
                           "others, which the clash answer keeps:";
        for (int line = 1; line <= kListedLines; ++line)
            text += "\n  record " + std::to_string(line + 1) + " 'Жора " + std::to_string(line) +
                    " \xF0\x9F\x90\xB9', meant for 'Max', which keeps 'his own note'";
        return text;
    }();
    return list;
}

CImportSummaryLines* ListOf(CDialog* dialog)
{
    return dynamic_cast<CImportSummaryLines*>(dialog->GetDlgItem(IDC_IMPORT_SUMMARY_LIST));
}

// Shows Import Summary as the import does and acts on it; the window is closed after.
void WithSummaryWindow(const std::string& list,
                       const std::function<void(CDialog*, CImportSummaryLines&)>& action)
{
    bool acted = false;
    WhenDialogShows([&](CDialog* dialog) {
        if (CImportSummaryLines* lines = ListOf(dialog)) {
            acted = true;
            action(dialog, *lines);
        }
        ClickButton(dialog, IDOK);
    });
    CDialogImportQuestions().ShowSummary("", kMessage, list);
    EXPECT_TRUE(acted) << "no list in the window";
}

// A point of the list's client area as its widget has it, inside the border.
QPoint InWidget(CImportSummaryLines& lines, QPoint client)
{
    const auto* frame = qobject_cast<QFrame*>(lines.GetQWidget());
    return client + (frame ? frame->contentsRect().topLeft() : QPoint());
}

TEST(ImportSummaryDlg, AHundredThousandLinesScrollToTheLastAndCopyAndSaveWhole)
{
    const CScratchFolder folder;
    const std::string saved = (folder / "summary.txt").string();
    std::string copied;
    WithSummaryWindow(LongList(), [&](CDialog* dialog, CImportSummaryLines& lines) {
        EXPECT_EQ(lines.GetLineCount(), kListedLines + 1);
        EXPECT_EQ(lines.GetTopLine(), 0);
        SaveShot(dialog, "import_summary_long_list");
        // The thumb dragged to the bottom: past the 65,535 lines a scroll message can name.
        QScrollBar* bar = lines.GetQWidget()->findChild<QScrollBar*>();
        ASSERT_TRUE(bar && bar->isVisible());
        bar->setSliderPosition(bar->maximum());
        EXPECT_GT(lines.GetTopLine(), 65535);
        EXPECT_EQ(lines.GetLastWholeLine(), kListedLines);
        SaveShot(dialog, "import_summary_long_list_end");
        ClickButton(dialog, IDC_IMPORT_SUMMARY_COPY);
        GetClipboardUtf8Text(copied);
        WhenFileDialogShows(
            [&](QFileDialog* shown) { ChooseInFileDialog(shown, QString::fromStdString(saved)); });
        ClickButton(dialog, IDC_IMPORT_SUMMARY_SAVE);
    });
    const std::string whole = kMessage + "\n\n" + LongList() + "\n";
    EXPECT_TRUE(copied == whole) << "the copy has " << copied.size() << " bytes of " << whole.size();
    std::ostringstream written;
    written << std::ifstream(saved, std::ios::binary).rdbuf();
    EXPECT_TRUE(written.str() == whole)
        << "the file has " << written.str().size() << " bytes of " << whole.size();
}

// Tab reaches the list where it reached the text box (after OK, which has the focus first); its keys and
// the wheel scroll it: Down and Up by a line, Page Down to the line below the last one shown whole, End
// to the last line, Home back to the first, a notch of the wheel by three lines.
TEST(ImportSummaryDlg, TheKeysAndTheWheelScrollTheList)
{
    WithSummaryWindow(LongList(), [](CDialog* dialog, CImportSummaryLines& lines) {
        PressKey(dialog, Qt::Key_Tab);
        EXPECT_EQ(CWnd::GetFocus(), &lines);
        PressKey(dialog, Qt::Key_Down);
        EXPECT_EQ(lines.GetTopLine(), 1);
        PressKey(dialog, Qt::Key_Up);
        EXPECT_EQ(lines.GetTopLine(), 0);
        const int lastShown = lines.GetLastWholeLine();
        EXPECT_GT(lastShown, 1);
        PressKey(dialog, Qt::Key_PageDown);
        EXPECT_EQ(lines.GetTopLine(), lastShown);
        PressKey(dialog, Qt::Key_End);
        EXPECT_EQ(lines.GetLastWholeLine(), kListedLines);
        PressKey(dialog, Qt::Key_Home);
        EXPECT_EQ(lines.GetTopLine(), 0);
        const QPoint at = InWidget(lines, QPoint(20, 20));
        QWheelEvent notch(at, lines.GetQWidget()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(lines.GetQWidget(), &notch);
        EXPECT_EQ(lines.GetTopLine(), 3);
        // Tab goes on to Copy.
        lines.SetFocus();
        PressKey(dialog, Qt::Key_Tab);
        EXPECT_EQ(CWnd::GetFocus(), dialog->GetDlgItem(IDC_IMPORT_SUMMARY_COPY));
    });
}

// Dragging the mouse from the start of the first line to past the end of the third selects them, the
// names as the file wrote them, and Ctrl+C copies them; Ctrl+A selects the whole list.
TEST(ImportSummaryDlg, TheMouseSelectsLinesThatCtrlCCopies)
{
    const std::string list =
        "2 values were not written:\n  record 2 'Жора'\n  record 3 'Зора \xF0\x9F\x90\xB9'\n"
        "  record 4 'Max'";
    WithSummaryWindow(list, [&](CDialog* dialog, CImportSummaryLines& lines) {
        const int row = QFontMetrics(lines.GetQFont()).lineSpacing();
        QWidget* widget = lines.GetQWidget();
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, InWidget(lines, QPoint(1, 1 + row / 2)));
        QTest::mouseMove(widget, InWidget(lines, QPoint(200, 4 + row * 2 + row / 2)));
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier,
                            InWidget(lines, QPoint(widget->width() - 30, 4 + row * 2 + row / 2)));
        const std::string selected =
            "2 values were not written:\n  record 2 'Жора'\n  record 3 'Зора \xF0\x9F\x90\xB9'";
        EXPECT_EQ(lines.GetSelectedText(), selected);
        SaveShot(dialog, "import_summary_selection");
        PressKey(dialog, Qt::Key_C, Qt::ControlModifier);
        std::string copied;
        GetClipboardUtf8Text(copied);
        EXPECT_EQ(copied, selected);
        PressKey(dialog, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(lines.GetSelectedText(), list);
    });
}

// The list's own menu: Copy greyed while nothing is selected, Select All selecting the whole list, and
// Copy then copying it.
TEST(ImportSummaryDlg, TheListsMenuSelectsAllAndCopies)
{
    const std::string list = "1 value was not written:\n  record 2 '\xD0\x96\xD0\xBE\xD1\x80\xD0\xB0'";
    WithSummaryWindow(list, [&](CDialog*, CImportSummaryLines& lines) {
        const auto choose = [&](const QString& item, bool& enabled) {
            auto watch = WhenPopupMenuShows([&](QMenu* popup) {
                for (QAction* action : popup->actions())
                    if (action->text() == item) {
                        enabled = action->isEnabled();
                        popup->setActiveAction(action);
                    }
                QKeyEvent press(QEvent::KeyPress, enabled ? Qt::Key_Return : Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(popup, &press);
            });
            QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                                      lines.GetQWidget()->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(lines.GetQWidget(), &request);
            *watch = true;
        };
        bool enabled = true;
        choose("&Copy", enabled);
        EXPECT_FALSE(enabled);
        choose("Select &All", enabled);
        EXPECT_EQ(lines.GetSelectedText(), list);
        choose("&Copy", enabled);
        EXPECT_TRUE(enabled);
        std::string copied;
        GetClipboardUtf8Text(copied);
        EXPECT_EQ(copied, list);
    });
}

} // namespace
