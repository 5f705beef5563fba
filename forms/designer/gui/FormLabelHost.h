#pragma once
// The window that holds the form views of a record type and names the shown form in a label above them.
// The document form view starts its information line under that label's left edge; a form chosen in a
// view's dialogs is shown through it, its kind's page brought to the front.

#include "platform/base/Geometry.h"

class CFormLabelHost
{
public:
    virtual ~CFormLabelHost() = default;
    // The label's window rectangle, in screen coordinates; empty while there is no label.
    virtual CRect GetFormLabelRect() const = 0;
    // Makes the form the record type's current form of its kind and shows it, the label naming it.
    virtual void ChooseForm(int kind, LPCTSTR name) = 0;
};
