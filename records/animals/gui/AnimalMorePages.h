#pragma once
// The More and Transfer pages of the full animal entry sheet. More: the registration and the
// alternate registration, the alternate name, marks, show results and the breeding flags; a typed
// registration number chooses the registering body it names. Transfer: where the animal came from and
// went to, with prices and dates.

#include "records/animals/gui/AnimalGeneralPages.h"
#include "ui/values/gui/CalculatorButton.h"

class CAnimalMorePage : public CAnimalEntryPage
{
    DECLARE_DYNAMIC(CAnimalMorePage)
public:
    explicit CAnimalMorePage(CRecord* pRecord);

    BOOL OnInitDialog() override;

    // A registration number changed: the registering body it names is chosen beside it.
    void OnRegNoChanged();
    void OnRegNoAltChanged();
    // "Registering Bodies...": the list configured, both choosers listing it anew.
    void OnRegisteringBodies();

    CMyEdit m_regNo;
    CMyEdit m_regNoAlt;
    CMyComboBox m_regBody;
    CMyComboBox m_regBodyAlt;
    CMyComboBox m_regCountry;
    CMyComboBox m_regCountryAlt;
    CDateButton m_regDateButton;
    CDateButton m_regDateAltButton;
    CMyEdit m_wins;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The registering-body detection stays off while this is not 0: it answers typing only.
    int m_nExchanging = 1;

    DECLARE_MESSAGE_MAP()

private:
    void ExchangeFields(CDataExchange* pDX);
};

class CAnimalTransferPage : public CAnimalEntryPage
{
    DECLARE_DYNAMIC(CAnimalTransferPage)
public:
    explicit CAnimalTransferPage(CRecord* pRecord);

    BOOL OnInitDialog() override;

    CRecordSelector m_boughtFrom;
    CRecordSelector m_soldTo;
    CMyComboBox m_importCountry;
    CMyComboBox m_exportCountry;
    CCalculatorButton m_purchasePriceButton;
    CCalculatorButton m_salePriceButton;
    CDateButton m_boughtOnButton;
    CDateButton m_soldOnButton;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
