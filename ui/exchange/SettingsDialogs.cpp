#include "ui/exchange/SettingsDialogs.h"

#include "platform/gui/Messages.h"

INT_PTR CSettingsDialog::DoModal()
{
    m_exchanger.Exchange(this, 1);
    const INT_PTR result = CMyDialog::DoModal();
    if (result == IDOK) {
        m_exchanger.Exchange(this, 0);
        ConfirmSaveSettings(FALSE);
    }
    return result;
}

INT_PTR CSettingsSheet::DoModal()
{
    ExchangePages(1);
    const INT_PTR result = CMyPropertySheet::DoModal();
    if (result == IDOK) {
        ExchangePages(0);
        ConfirmSaveSettings(FALSE);
    }
    return result;
}

int CSettingsSheet::ExchangePages(int direction)
{
    int changed = 0;
    for (int i = 0; i < GetPageCount(); ++i) {
        if (auto* page = dynamic_cast<CSettingsPage*>(GetPage(i)))
            changed |= page->m_exchanger.Exchange(page, direction);
    }
    return changed;
}
