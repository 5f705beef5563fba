#pragma once
// Test helper: acts on the next Qt file dialog that comes on screen, from inside its own event loop;
// a dialog still open after the time limit is rejected, so that a failing test never hangs.

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <functional>

#include "tests/support/ModalDialogs.h"

inline void WhenFileDialogShows(std::function<void(QFileDialog*)> action, int timeoutMs = 5000)
{
    auto* poll = new QTimer;
    auto* waited = new int(0);
    QObject::connect(poll, &QTimer::timeout, [poll, waited, action, timeoutMs] {
        *waited += 10;
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog && *waited < timeoutMs) return;
        poll->stop();
        poll->deleteLater();
        delete waited;
        if (!dialog) return;
        action(dialog);
        if (dialog->isVisible() && dialog->result() == 0) dialog->reject();
    });
    poll->start(10);
}
