#pragma once
// What a text value's output elements "titlehighlight", "htmlcolour", "htmleffectson" and
// "htmleffectsoff" make of a title highlight style's name (the value of a title highlight style
// field): its markup codes, its HTML colour and its opening and closing HTML. The styles are kept by
// the open database, above the schema, which installs the renderer; without one a style renders as
// nothing.

#include "platform/base/String.h"

enum class ETitleHighlightOutput
{
    kMarkup,
    kHtmlColour,
    kHtmlEffectsOn,
    kHtmlEffectsOff,
};

using TitleHighlightRenderer = CString (*)(const CString& style, ETitleHighlightOutput output);
// Installs the renderer (null: none); returns the one it replaces.
TitleHighlightRenderer SetTitleHighlightRenderer(TitleHighlightRenderer renderer);
CString RenderTitleHighlight(const CString& style, ETitleHighlightOutput output);
