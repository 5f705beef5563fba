#pragma once
// Qt's file dialog as the program's choosers run it: a name holding a letter the program cannot spell
// is refused when chosen, with the message of persist/PathSpelling.h, and the dialog stays open at the
// same folder so that another name can be chosen. A file chooser's name that is a folder is still gone
// into as Qt does, whatever its spelling: only what is chosen must be spelled.

#include "platform/base/String.h"

#include <QFileDialog>

class CPathFileDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override;
};

// The refusal of a name the program cannot spell, `shown` with such letters as '?', in the program's
// message box over the window in front.
void ShowUnspellablePath(const CString& shown);
