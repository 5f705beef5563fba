#pragma once
// Record Purchase (dialog 810) and Record Sale (dialog 812): the date, the price and the buying contact
// of a change of ownership of one animal. They change no record: after OK the caller reads the three.
// Neither opens (result 3, with a beep) for an animal without owner, a purchase of an animal one of the
// user's own contacts owns, or a sale of an animal that none of them owns.

#include "platform/base/Types.h"
#include "ui/dialogs/IconHolder.h"
#include "ui/entry/RecordEntryDlg.h"
#include "ui/entry/RecordSelector.h"
#include "ui/values/gui/CalculatorButton.h"
#include "ui/values/gui/DateButton.h"
#include "values/CurrencyAmount.h"
#include "values/PartialDate.h"

class CRegister;

class CAnimalTransferDlg : public CRecordDlg
{
    DECLARE_DYNAMIC(CAnimalTransferDlg)
public:
    // The result of a dialog that refused to open.
    static constexpr int kRefused = 3;

    BOOL OnInitDialog() override;

    CPartialDate m_date;
    CDateButton m_dateButton;
    // Starts at zero.
    CCurrencyAmount m_price;
    CCalculatorButton m_priceButton;
    // May be preset before the dialog runs; none at the start.
    int m_nBuyer = CRecordSelector::kNoRecord;
    CRecordSelector m_buyerSelector;
    // The animal's owner when the dialog opened.
    int m_nCurrentOwner = CRecordSelector::kNoRecord;

protected:
    CAnimalTransferDlg(BOOL sale, CRegister& animals, int r, CWnd* pParent);
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void ExchangeDate(CDataExchange* pDX);
    void ExchangePrice(CDataExchange* pDX);
    void ExchangeBuyer(CDataExchange* pDX);

    const BOOL m_bSale;
    CRegister& m_animals;
    CRegister* m_pContacts;
    const int m_nAnimal;
    CIconHolder m_picture;
};

class CRecordPurchaseDlg : public CAnimalTransferDlg
{
public:
    CRecordPurchaseDlg(CRegister& animals, int r, CWnd* pParent)
        : CAnimalTransferDlg(FALSE, animals, r, pParent)
    {
    }
};

class CRecordSaleDlg : public CAnimalTransferDlg
{
public:
    CRecordSaleDlg(CRegister& animals, int r, CWnd* pParent) : CAnimalTransferDlg(TRUE, animals, r, pParent)
    {
    }
};

// Installs Record Purchase and Record Sale behind the animal's commands and the Sell button of Litter
// Mates, once at start-up.
void InstallAnimalTransfers();
