/*
 * Runs an import while a repeating timer fires inside its event loop and hands the progress window
 * to the next step, and reads a list box back as strings.
 */
#include "tests/interchange/import/gui/ImportWindowSteps.h"

#include "interchange/import/gui/ImportDlg.h"
#include "interchange/import/gui/ImportProgressDlg.h"
#include "platform/gui/ListBox.h"
#include "tests/support/ModalDialogs.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

CImportResult RunWithSteps(CImportDlg& dialog, std::vector<CStep> steps)
{
    auto timer = std::make_unique<QTimer>();
    QElapsedTimer started;
    started.start();
    size_t next = 0;
    // A step may run an event loop of its own, in which the timer goes on firing; this flag keeps
    // such a tick from starting the next step inside the current one.
    bool busy = false;
    QObject::connect(timer.get(), &QTimer::timeout, [&] {
        CImportProgressDlg* progress = dialog.m_pProgressDlg;
        if (busy || !progress || !progress->GetSafeHwnd()) return;
        busy = true;
        if (next < steps.size()) {
            steps[next++](*progress);
        } else if (started.elapsed() > 5000) {
            ADD_FAILURE() << "the pass had not ended after the last step";
            ClickButton(progress, IDCANCEL);
        }
        busy = false;
    });
    timer->start(10);
    const CImportResult result = RunImport(dialog);
    timer->stop();
    EXPECT_EQ(next, steps.size()) << "steps left when the pass ended";
    return result;
}

std::vector<std::string> Lines(CWnd* dialog, int listId)
{
    auto* list = static_cast<CListBox*>(dialog->GetDlgItem(listId));
    std::vector<std::string> lines;
    // A missing control gives an empty result, not a crash.
    for (int i = 0; list && i < list->GetCount(); ++i) {
        CString text;
        list->GetText(i, text);
        lines.push_back(LPCTSTR(text));
    }
    return lines;
}
