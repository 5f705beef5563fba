#include "pedigree/charts/AncestorTreeInstall.h"

#include "forms/model/BoxFactory.h"
#include "pedigree/charts/CircularPedigreeElement.h"
#include "pedigree/charts/PedigreeTreeElement.h"

namespace {

std::unique_ptr<CFormBox> MakeAncestorTree(const CChartSubject* subject)
{
    auto element = std::make_unique<CPedigreeTreeElement>();
    if (subject) element->SetSubject(*subject);
    return element;
}

std::unique_ptr<CFormBox> MakeCircularPedigree(const CChartSubject* subject)
{
    auto element = std::make_unique<CCircularPedigreeElement>();
    if (subject) element->SetSubject(*subject);
    return element;
}

} // namespace

void InstallAncestorTreeElement()
{
    InstallFormBoxMaker('r', &MakeAncestorTree);
    InstallFormBoxMaker('c', &MakeCircularPedigree);
}
