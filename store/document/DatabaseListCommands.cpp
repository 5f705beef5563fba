// The Configure menu's commands of the database's configured lists: each opens the list's Configure
// dialog through the installed configurer; the phone and address field formats only while field
// formats are in use. After OK of the text styles or the title highlight styles the views draw anew,
// changed or not. Every database, the breeds and titles databases too, configures its printer/paper
// configurations and its label sheet types the same way.

#include "persist/PreferenceValues.h"
#include "persist/UiServices.h"
#include "resources/configure_commands.h"
#include "store/document/DatabaseConfigure.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
#include "store/namedlists/DocumentNamedLists.h"
#include "text/TermTable.h"

#include <iterator>
#include <utility>

namespace {

constexpr LPARAM kNoViewsHint = -1;
// The views draw forms in the text styles, and titled names in their highlight styles' colours from the
// configuration.
constexpr LPARAM kTextStylesHint = 0;
constexpr LPARAM kTitledNamesHint = 1;

struct CListCommand
{
    UINT id;
    EDocumentNamedList list;
    // Shown instead of the dialog while field formats are not in use; null for a list without that rule.
    LPCTSTR formatsOffWarning;
    // The hint the views are told after OK; kNoViewsHint for none.
    LPARAM viewsHint = kNoViewsHint;
};

constexpr char kPhoneFormatsOff[] =
    "Before you can ~customise~ the phone field formats, you need to enable the overall use of field "
    "formats.\n\nTo do this, select Preferences from the Configure menu, click on the Misc tab, and then "
    "tick "
    "the 'Enable field formats' option.";
constexpr char kAddressFormatsOff[] =
    "Before you can ~customise~ the address field formats, you need to enable the overall use of field "
    "formats.\n\nTo do this, select Preferences from the Configure menu, click on the Misc tab, and then "
    "tick "
    "the 'Enable field formats' option.";

// The first two decoding format lists hold the phone and the address field formats.
constexpr CListCommand kListCommands[] = {
    {ID_CONFIGURE_EXPENSE_TYPES, kExpenseTypesList, nullptr},
    {ID_CONFIGURE_INCOME_TYPES, kIncomeTypesList, nullptr},
    {ID_CONFIGURE_VAT_CODES, kVatCodesList, nullptr},
    {ID_CONFIGURE_VACCINATION_TYPES, kVaccinationTypesList, nullptr},
    {ID_CONFIGURE_REGISTERING_BODIES, kRegisteringBodiesList, nullptr},
    {ID_CONFIGURE_CONTACT_TITLES, kContactTitlesList, nullptr},
    {ID_CONFIGURE_CLASS_PLACINGS, kPlacingsList, nullptr},
    {ID_CONFIGURE_CLASS_TYPES, kClassTypesList, nullptr},
    {ID_CONFIGURE_KINDS_OF_SHOW, kKindsOfShowList, nullptr},
    {ID_CONFIGURE_SHOW_STATUSES, kShowStatusesList, nullptr},
    {ID_CONFIGURE_DECODING_FORMATS, kThirdDecodingFormatsList, nullptr},
    {ID_CONFIGURE_PHONE_FORMATS, kFirstDecodingFormatsList, kPhoneFormatsOff},
    {ID_CONFIGURE_ADDRESS_FORMATS, kSecondDecodingFormatsList, kAddressFormatsOff},
    {ID_CONFIGURE_TITLE_HIGHLIGHT_STYLES, kTitleHighlightStylesList, nullptr, kTitledNamesHint},
    {ID_CONFIGURE_TEXT_STYLES, kTextStylesList, nullptr, kTextStylesHint},
};

CNamedListConfigurer& Configurer()
{
    static CNamedListConfigurer configurer;
    return configurer;
}

} // namespace

CNamedListConfigurer SetNamedListConfigurer(CNamedListConfigurer configurer)
{
    return std::exchange(Configurer(), std::move(configurer));
}

void CDatabaseDocument::OnConfigureList(UINT id)
{
    for (const CListCommand& command : kListCommands) {
        if (command.id != id) continue;
        if (command.formatsOffWarning && !MaskFieldsEnabled) {
            ShowWarningText(SubstitutedTerms(command.formatsOffWarning));
            return;
        }
        if (int(command.list) >= GetItemTypeCount()) return;
        auto* collection = dynamic_cast<CNamedListCollection*>(GetItemType(int(command.list)));
        CString selected;
        if (!collection || !Configurer() || !Configurer()(collection->GetList(), *this, selected)) return;
        if (command.viewsHint != kNoViewsHint) NotifyViews(nullptr, command.viewsHint);
        return;
    }
}

BOOL CRegistersDocument::ConfigureOwnList(CDocumentCollection::EOwnCollection kind, CString& selected)
{
    auto* collection = dynamic_cast<CNamedListCollection*>(GetOwnItemType(kind));
    return collection && Configurer() && Configurer()(collection->GetList(), *this, selected);
}

BOOL CRegistersDocument::ConfigurePrinterPaperConfigs(CString& selected)
{
    return ConfigureOwnList(CDocumentCollection::kPrinterPaperConfigs, selected);
}

void CRegistersDocument::OnConfigurePrinterPaper()
{
    CString selected;
    ConfigurePrinterPaperConfigs(selected);
}

void CRegistersDocument::OnConfigureLabelSheetTypes()
{
    CString selected;
    ConfigureOwnList(CDocumentCollection::kLabelSheetTypes, selected);
}
