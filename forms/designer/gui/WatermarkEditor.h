#pragma once
// The editing of a form's watermark values, shared by the Watermark page of the Form Properties sheet
// and the Watermark dialog: the controls exchanged with the print settings, the controls the chosen
// picture can use enabled, a live sample of the fixed picture file, and on OK a warning when one page
// of the watermark would need more memory than the picture cache keeps.

#include "ui/pictures/gui/windows/TipWindow.h"
#include "platform/base/Types.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/files/BrowseButton.h"
#include "ui/styles/gui/ColourEditButton.h"

class CDataExchange;
class CPrintSettings;
class CWnd;

class CWatermarkEditor
{
public:
    explicit CWatermarkEditor(CWnd& window) : m_window(window) {}

    // Before the window's first exchange: the choices of the lists.
    void FillLists();
    // After it: the sample pane over its frame, then the enabling.
    void Open();
    // The values both ways; saving also asks about the memory a page would need, and a No fails the
    // exchange.
    void Exchange(CDataExchange* pDX, CPrintSettings& settings);
    // The window's commands that concern the editor; TRUE when handled.
    BOOL OnCommand(UINT id, UINT code);

    // Whether the picture's own controls (colour, fade, transparency, resolution) are enabled.
    BOOL IsEnabled(int id) const;

private:
    void UpdateEnabling();
    void UpdateScreenEnabling();
    void UpdateSample();
    // The fade typed, as a fraction; FALSE when the text is no percentage.
    BOOL ReadFade(double& fade) const;
    void Enable(int id, BOOL enable);

    CWnd& m_window;
    // Each place shown with its picture.
    CMyComboBox m_align;
    CBrowseButton m_browse;
    CColourEditButton m_colour;
    CTipWindow m_sample;
    double m_sampleFade = 0;
    BOOL m_initialised = FALSE;
};

// Whether one page of the watermark at `dpi` in the colour choice on a device of `deviceDepth` bits fits
// the picture cache's limit; when not, the question under `caption` about `subject`, its answer.
BOOL CheckWatermarkMemory(int dpi, int colours, int deviceDepth, LPCTSTR subject, LPCTSTR caption);
