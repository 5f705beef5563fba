#pragma once
// The pixel sizes that standard controls take in the program's dialog font on this display, measured
// once from a probe dialog (one control of each kind) that is opened invisibly, measured during its
// initialisation and closed at once. Dialogs laid out at run time use them.

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"
#include "ui/dialogs/MyDialog.h"

class CDialogMetricsProbe : public CMyDialog
{
public:
    CDialogMetricsProbe();
    BOOL OnInitDialog() override;
};

// Takes the measurements unless they are taken.
void EnsureDialogMetrics();
// How many times the probe ran (once in a run).
int GetDialogMetricsProbeRuns();

// Width and height both the height of a check box.
CSize GetCheckBoxSize();
// The space between two check boxes laid out one below the other.
int GetCheckBoxGap();
// The extent of an OK button's caption in its font.
CSize GetOkTextExtent();
// The insets of a group box's contents: from its edges to the controls inside it.
int GetGroupInsetLeft();
int GetGroupInsetTop();
int GetGroupInsetRight();
int GetGroupInsetBottom();
// What a tab control adds around its page area, across and down, and on its left and top.
CSize GetTabFrameSize();
int GetTabInsetLeft();
int GetTabInsetTop();
int GetEditHeight();
// The top of a label minus the top of the edit box beside it (negative when the label sits higher).
int GetLabelOffset();
