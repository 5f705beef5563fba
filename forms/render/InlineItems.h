#pragma once
// The objects that brace codes place in the flow of a laid-out text: a tab, an indent mark and a
// picture. Each stands in the text as one "!" and becomes a run of its own when lines are broken.
// A picture item holds the picture's name; the picture itself is found by that name when the text is
// drawn, so a layout is measured without loading a picture.

#include "platform/base/String.h"

enum class EInlineItemKind
{
    kTab,    // its width is set when its line is measured
    kIndent, // never enters a line: later lines start m_indent average character widths in
    kPicture,
};

struct CInlineItem
{
    static constexpr int kUnknownSize = -1;

    EInlineItemKind m_kind = EInlineItemKind::kTab;
    // Layout units; kUnknownSize while a picture's size is to come from the picture and the space left.
    int m_width = 0;
    int m_height = 0;
    int m_indent = 0;
    CString m_pictureName;
    int m_anchor = 0; // where the picture sits in its box, as the compass codes number it
};

// Markup stands for "_" and "," with these two codes inside brace arguments and field values, where
// the characters themselves mean a binding blank and a separator.
inline constexpr char kMarkupUnderscoreCode = 1;
inline constexpr char kMarkupCommaCode = 2;

// A value filled into a text from a record may hold brace codes. Its picture codes are marked, the
// mark standing first in the picture's name, so that the picture is taken only by the rule for names
// from records (looked for in the picture folders alone); the text's own picture codes stay unmarked.
inline constexpr char kRecordPictureMark = 3;
// Every "{p" of the value followed by the mark (once; an escaped "\{p" is text and stays).
CString MarkRecordPictures(const CString& value);
// The same for the picture codes of an expanded text that do not stand, whole, in the text as it was
// written (its "_" read as blanks or not): those were made by the values filled in or by bracket markup
// working on them.
CString MarkPicturesNotWritten(const CString& text, const CString& written);
// Takes the mark off the front of a picture name; TRUE when it was there.
BOOL TakeRecordPictureMark(CString& name);

// Reads the argument of a picture code, "name|width|height|anchor", every part after the name
// optional and possibly empty; the width and height are measurements turned into layout units at the
// resolutions. FALSE for no part or more than four parts. A size or anchor that does not read is left
// unknown or 0.
BOOL ParseInlinePicture(LPCTSTR text, int xResolution, int yResolution, CInlineItem& item);

// The text without its brace codes, for outputs that cannot show them: every "{...}" dropped (from an
// unclosed "{" the rest of the text), "_" shown as a blank and the characters 1 and 2 as "_" and ",".
CString MarkupToPlainText(LPCTSTR text);
