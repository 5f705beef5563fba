/*
 * Keeps one renderer for the whole program and sends each request to it. Installing one returns
 * the previous, so the caller can put that back later.
 */
#include "store/schema/TitleHighlightOutput.h"

namespace {

TitleHighlightRenderer g_titleHighlightRenderer = nullptr;

} // namespace

TitleHighlightRenderer SetTitleHighlightRenderer(TitleHighlightRenderer renderer)
{
    const TitleHighlightRenderer previous = g_titleHighlightRenderer;
    g_titleHighlightRenderer = renderer;
    return previous;
}

CString RenderTitleHighlight(const CString& style, ETitleHighlightOutput output)
{
    return g_titleHighlightRenderer ? g_titleHighlightRenderer(style, output) : CString();
}
