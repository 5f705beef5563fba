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
    // The first name chosen, as the program spells it. FALSE, with the refusal shown, for one it cannot
    // spell that came all the same (an accept of a caller's own).
    BOOL GetChosenPath(CString& path) const;
};
