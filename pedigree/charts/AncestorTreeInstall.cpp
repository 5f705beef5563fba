#include "pedigree/charts/AncestorTreeInstall.h"

#include "forms/model/BoxFactory.h"
#include "pedigree/charts/PedigreeTreeElement.h"

void InstallAncestorTreeElement()
{
    InstallFormBoxMaker(
        'r', []() -> std::unique_ptr<CFormBox> { return std::make_unique<CPedigreeTreeElement>(); });
}
