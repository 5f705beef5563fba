#pragma once
// The controls of a dialog that edits style flags: a check box per flag and the colour edit with its
// button. An id of 0 means the dialog has no such control.

#include "values/StyleFlags.h"
#include "ui/styles/gui/ColourEditButton.h"

class CDataExchange;

class CStyleFlagsControls
{
public:
    CStyleFlagsControls(int boldId, int underlineId, int italicId, int smallCapsId, int allCapsId,
                        int biggerId, int colourId, int smallerId);

    // Each check box with its bit (saving sets or clears that bit alone), then the colour.
    void DoDataExchange(CDataExchange* pDX);

    CStyleFlags m_value;
    CColourEditButton m_colourButton;

private:
    struct FlagControl
    {
        int id;
        WORD bit;
    };
    FlagControl m_flagControls[7];
    int m_colourId;
};

// The value through the controls: loaded into them, or saved back from them.
void DDX_StyleFlags(CDataExchange* pDX, CStyleFlagsControls& controls, CStyleFlags& value);
