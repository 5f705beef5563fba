#pragma once
// Test helper: acts on the next Qt file dialog that comes on screen, from inside its own event loop;
// a dialog still open after the time limit is rejected, so that a failing test never hangs.

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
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

// Chooses `path` in the dialog as a person does, then accepts it: the dialog goes to the file's folder
// and the name is typed into its file name field (a folder goes to the folder, the field left empty).
// QFileDialog::selectFile leaves that field alone while it has the keyboard focus, which comes when the
// dialog's window is made active: whether that happened before the test acted was a matter of timing,
// and a dialog accepted without the name took the folder for the answer and stayed open.
inline void ChooseInFileDialog(QFileDialog* dialog, const QString& path)
{
    const QFileInfo chosen(path);
    dialog->setDirectory(chosen.isDir() ? chosen.absoluteFilePath() : chosen.absolutePath());
    if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
        name->setText(chosen.isDir() ? QString() : chosen.fileName());
    static_cast<QDialog*>(dialog)->accept();
}
