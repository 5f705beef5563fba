/*
 * Runs a modal colour dialog through a replaceable function pointer, which starts out as the Qt
 * dialog. RunColourDialog passes its arguments straight to the function that
 * SetColourDialogFunction installed last. Colours cross between COLORREF and QColor by their red,
 * green and blue bytes alone, so the top byte of a COLORREF is dropped on the way.
 */
#include "ui/styles/gui/ColourDialog.h"

#include "platform/gui/Wnd.h"
#include "values/NamedColours.h"

#include <QColorDialog>

namespace {

QColor ToQColor(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

COLORREF FromQColor(const QColor& colour)
{
    return RGB(BYTE(colour.red()), BYTE(colour.green()), BYTE(colour.blue()));
}

BOOL RunQtColourDialog(CWnd* pParent, COLORREF& colour, COLORREF* pCustomColours)
{
    // Differs from Windows: Qt keeps one set of custom colours for the process, so ours are copied in
    // before and read back after.
    if (pCustomColours)
        for (int i = 0; i < kCustomColourCount && i < QColorDialog::customCount(); ++i)
            QColorDialog::setCustomColor(i, ToQColor(pCustomColours[i]));
    QColorDialog dialog(ToQColor(colour), OwnerWindowWidget(pParent));
    const bool ok = dialog.exec() == QDialog::Accepted;
    if (pCustomColours)
        for (int i = 0; i < kCustomColourCount && i < QColorDialog::customCount(); ++i)
            pCustomColours[i] = FromQColor(QColorDialog::customColor(i));
    // On cancel the caller's colour stays as it was, although the custom colours have already been
    // copied back.
    if (ok) colour = FromQColor(dialog.selectedColor());
    return ok;
}

ColourDialogFunction g_colourDialog = &RunQtColourDialog;

} // namespace

BOOL RunColourDialog(CWnd* pParent, COLORREF& colour, COLORREF* pCustomColours)
{
    return g_colourDialog(pParent, colour, pCustomColours);
}

ColourDialogFunction SetColourDialogFunction(ColourDialogFunction function)
{
    const ColourDialogFunction previous = g_colourDialog;
    // The pointer is never null, so RunColourDialog can call it unchecked.
    g_colourDialog = function ? function : &RunQtColourDialog;
    return previous;
}
