#pragma once
// What a lookup database's selector button copies when the user picks a record from its drop-down
// list: the targets (a lookup field into a control of the page and into a field of the record being
// edited), the rules that keep a target's value, and the size of the list it drops. The button itself
// (lookupfiles/gui) only finds the controls and puts the texts this gives into them.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <vector>

class CRecord;
class CRegister;

struct SelectorTarget
{
    // The lookup record's field copied.
    int fieldId = 0;
    // The page's control that shows the text; 0 for none.
    UINT controlId = 0;
    // An empty lookup text is copied too.
    BOOL fillWhenEmpty = FALSE;
    // The target record's field is written even when it already holds a value.
    BOOL overwrite = FALSE;
    // The record whose field of the same id receives the text; null for none. Not owned.
    CRecord* record = nullptr;
};

// A text for one control, as the chosen record gives it.
struct SelectorControlText
{
    UINT controlId;
    CString text;
};

class CSelectorTargets
{
public:
    // Appends a target; one already aimed at the same control (not 0) is dropped first.
    void Add(const SelectorTarget& target);
    const std::vector<SelectorTarget>& Get() const { return m_targets; }

    // Copies record r of the lookup register into the targets' records under the rules above, and gives
    // the texts for the targets' controls in target order.
    std::vector<SelectorControlText> Apply(CRegister& lookup, int r) const;

private:
    std::vector<SelectorTarget> m_targets;
};

// A multi-line edit gains the text as a line of its own: its current text without carriage returns and
// trimmed, a line feed when that is not empty, the text; every line feed then written as "\r\n".
CString AppendSelectorLine(const CString& current, const CString& text);

// The width of the dropped list: the button's (or its width window's), grown with a dialog font taller
// than the standard 14 pixels as (width * fontHeight + 13) / 14.
int SelectorListWidth(int buttonWidth, int dialogFontHeight);
// Its height: half the screen, and no more than the work area below the anchor.
int SelectorListHeight(int screenHeight, int anchorY, int workAreaBottom);
