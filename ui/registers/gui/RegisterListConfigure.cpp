/*
 * Keeps a registry of dialog makers keyed by list class, and uses it to choose the dialog with
 * which a list is configured. Without a match the plain organise dialog is used.
 */
#include "ui/registers/gui/RegisterListConfigure.h"

#include "store/registers/ConfigListType.h"
#include "ui/registers/gui/OrganiseItemsDlg.h"

#include <utility>
#include <vector>

namespace {

std::vector<std::pair<CRuntimeClass*, OrganiseDialogMaker>>& Makers()
{
    // Built on first use, so registration works at any point of start-up.
    static std::vector<std::pair<CRuntimeClass*, OrganiseDialogMaker>> makers;
    return makers;
}

} // namespace

void SetOrganiseDialogMaker(CRuntimeClass* listClass, OrganiseDialogMaker maker)
{
    auto& makers = Makers();
    // Dropping the old entry and appending the new one makes a class registered again the most
    // recent. A null maker just unregisters the class.
    std::erase_if(makers, [listClass](const auto& entry) { return entry.first == listClass; });
    if (maker) makers.emplace_back(listClass, maker);
}

std::unique_ptr<COrganiseItemsDlg> MakeOrganiseDialog(CConfigListType& list, LPARAM context, CWnd* parent)
{
    const auto& makers = Makers();
    // Newest first: a maker for a base class registered after one for a derived class hides it.
    for (auto entry = makers.rbegin(); entry != makers.rend(); ++entry)
        if (list.IsKindOf(entry->first)) return entry->second(list, context, parent);
    return std::make_unique<COrganiseItemsDlg>(list, context, parent);
}

BOOL ConfigureRegisterList(CConfigListType& list, LPARAM context, CWnd* parent, CString& selected)
{
    const std::unique_ptr<COrganiseItemsDlg> dialog = MakeOrganiseDialog(list, context, parent);
    // Keeps the starting name apart from `selected`, which receives the result.
    const CString initial = selected;
    return ConfigureNamedList(list, *dialog, context, selected, initial);
}
