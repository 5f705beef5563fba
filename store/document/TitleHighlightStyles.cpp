/*
 * Looks up title highlight styles in whichever breeding database is open at the moment of each
 * call, keeping no styles between calls. Once InstallTitleHighlightRenderer has run, the renderer
 * goes through the same lookup as the colour query, and both have a fallback result for when there
 * are no styles.
 */
#include "store/document/TitleHighlightStyles.h"

#include "store/document/DatabaseDocument.h"
#include "store/namedlists/TitleHighlightStyleKind.h"
#include "store/schema/TitleHighlightOutput.h"

namespace {

CString RenderOpenDatabaseTitleHighlight(const CString& style, ETitleHighlightOutput output)
{
    const CNamedStringMap* styles = GetOpenDatabaseTitleHighlightStyles();
    if (!styles) return CString();
    switch (output) {
    case ETitleHighlightOutput::kMarkup:
        return GetTitleHighlightMarkup(*styles, style);
    case ETitleHighlightOutput::kHtmlColour:
        return GetTitleHighlightHtmlColour(*styles, style);
    case ETitleHighlightOutput::kHtmlEffectsOn:
        return GetTitleHighlightHtmlEffects(*styles, style, TRUE);
    case ETitleHighlightOutput::kHtmlEffectsOff:
        return GetTitleHighlightHtmlEffects(*styles, style, FALSE);
    }
    // Reached only by a value outside the four cases.
    return CString();
}

} // namespace

const CNamedStringMap* GetOpenDatabaseTitleHighlightStyles()
{
    for (CRegistersDocument* document : CRegistersDocument::GetDocumentList()) {
        if (!dynamic_cast<CDatabaseDocument*>(document) || document->IsSecondary()) continue;
        CDocumentCollection* styles = document->GetOwnItemType(CDocumentCollection::kTitleHighlightStyles);
        // The first database document that is not secondary decides: if it keeps no styles the
        // answer is null, and no later document is tried.
        return styles ? styles->GetItemTexts() : nullptr;
    }
    return nullptr;
}

COLORREF GetOpenDatabaseTitleHighlightColour(const CString& style)
{
    const CNamedStringMap* styles = GetOpenDatabaseTitleHighlightStyles();
    return styles ? GetTitleHighlightColour(*styles, style) : DEFAULT_COLOUR;
}

void InstallTitleHighlightRenderer()
{
    SetTitleHighlightRenderer(RenderOpenDatabaseTitleHighlight);
}
