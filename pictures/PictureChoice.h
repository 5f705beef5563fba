#pragma once
// What the Select Picture dialog opens at and what it gives back, apart from its window: the folder
// and file it shows first, the name returned relative to the picture folders, the folder the next
// dialog of the run opens at, and the first sizes of the dialog and its folder tree.

#include "platform/base/Geometry.h"
#include "platform/base/String.h"

class CPictureChoice
{
public:
    // Opens at the folder the last picture of the run was chosen from; before any was chosen, at the
    // "DefaultPictureFolder" preference.
    CPictureChoice();

    // The file the dialog opens at (the text of the name edit): a relative name is looked for in the
    // picture folders, any other name, or one found nowhere, is taken as it is; its folder becomes the
    // folder shown and its name the one selected there. An empty name changes nothing.
    void SetInitialFile(const CString& name);
    const CString& GetFolder() const { return m_strFolder; }

    // The name to select now that a folder is shown: the initial name when the folder is the one the
    // dialog opened at, once; else empty.
    CString TakeInitialName(const CString& shownFolder);

    // Takes the picture chosen (a full path) and gives the name to return: relative to the first
    // picture folder that holds it, else the full path. Its folder becomes the next dialog's.
    CString Choose(const CString& path);

private:
    CString m_strFolder;
    CString m_strInitialName;
};

// Forgets the folder of the last choice, as a new run of the program starts without one.
void ForgetLastPictureFolder();

// The width of the folder tree: the stored width when above 0, else a third of the work area's width,
// at least 200 pixels.
int PictureTreePaneWidth(int storedWidth, int workAreaWidth);
// The dialog's first size: at least two thirds of the work area in each direction, or the
// template's size when larger.
CSize PictureDialogFirstSize(CSize workArea, CSize templateSize);
