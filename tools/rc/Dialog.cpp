/*
 * Flattens a Dialog into the bytes of its template, choosing between the classic and the extended
 * layout wherever the two differ. BuildDialogTemplate writes the header and the optional font,
 * then appends the controls to the same vector, whose size serves as the offset for alignment.
 */
#include "tools/rc/Dialog.h"

#include "tools/rc/ByteWriter.h"

namespace rc {

namespace {

void AppendNameOrOrdinal(std::vector<unsigned char>& out, const NameOrOrdinal& field)
{
    // An empty name comes out as the lone WORD 0 that stands for no value.
    if (field.isOrdinal) {
        AppendWord(out, 0xFFFF);
        AppendWord(out, field.ordinal);
    } else {
        AppendText(out, field.name);
    }
}

void AppendControl(std::vector<unsigned char>& out, const DialogControl& control, bool extended)
{
    // Padding goes before an item, so none trails the last one: after 30 bytes, two zeros move the
    // item to offset 32.
    AlignToDword(out);
    if (extended) {
        AppendDword(out, control.helpId);
        AppendDword(out, control.exStyle);
        AppendDword(out, control.style);
    } else {
        AppendDword(out, control.style);
        AppendDword(out, control.exStyle);
    }
    // The cast keeps the bits of a negative number: -1 is stored as 0xFFFF.
    for (int16_t value : {control.x, control.y, control.cx, control.cy})
        AppendWord(out, uint16_t(value));
    if (extended)
        AppendDword(out, control.id);
    else
        AppendWord(out, uint16_t(control.id & 0xFFFF));
    AppendNameOrOrdinal(out, control.windowClass);
    AppendNameOrOrdinal(out, control.text);
    AppendWord(out, 0); // creation data
}

} // namespace

std::vector<unsigned char> BuildDialogTemplate(const Dialog& dialog)
{
    std::vector<unsigned char> out;
    if (dialog.extended) {
        AppendWord(out, 1);
        AppendWord(out, 0xFFFF);
        AppendDword(out, dialog.helpId);
        AppendDword(out, dialog.exStyle);
        AppendDword(out, dialog.style);
    } else {
        AppendDword(out, dialog.style);
        AppendDword(out, dialog.exStyle);
    }
    AppendWord(out, uint16_t(dialog.controls.size()));
    for (int16_t value : {dialog.x, dialog.y, dialog.cx, dialog.cy})
        AppendWord(out, uint16_t(value));
    AppendNameOrOrdinal(out, dialog.menu);
    AppendNameOrOrdinal(out, dialog.windowClass);
    AppendText(out, dialog.caption);
    // Without this style bit not even an empty face name may be written, as the items then follow
    // the caption.
    if (dialog.style & kDsSetFont) {
        AppendWord(out, dialog.pointSize);
        if (dialog.extended) {
            AppendWord(out, dialog.weight);
            AppendByte(out, dialog.italic);
            AppendByte(out, dialog.charset);
        }
        AppendText(out, dialog.face);
    }
    for (const DialogControl& control : dialog.controls)
        AppendControl(out, control, dialog.extended);
    return out;
}

} // namespace rc
