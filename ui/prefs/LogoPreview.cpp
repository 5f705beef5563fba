/*
 * Keeps the installed preview factory in one pointer, null until one is set.
 */
#include "ui/prefs/LogoPreview.h"

namespace {

LogoPreviewFactory g_logoPreviewFactory = nullptr;

} // namespace

void SetLogoPreviewFactory(LogoPreviewFactory factory)
{
    g_logoPreviewFactory = factory;
}

LogoPreviewFactory GetLogoPreviewFactory()
{
    return g_logoPreviewFactory;
}
