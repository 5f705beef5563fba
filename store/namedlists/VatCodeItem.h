#pragma once
// A VAT or tax code of the breeding database: the short code that accounting records store and its
// rate in percent. Every code shows the same picture beside its name.

#include "persist/ConfigItem.h"
#include "values/FixedDecimal.h"

class CVatCodeItem : public CConfigItem
{
    DECLARE_DYNCREATE(CVatCodeItem)
public:
    // The picture of every tax code in the shared strip of small pictures.
    static constexpr int kVatCodePicture = 56;

    CVatCodeItem();

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void Reset() override;
    // "a", the code and the rate as percent text ("17.5%").
    CString ToText() const override;
    BOOL FromText(LPCTSTR text) override;
    // "S (17.5%)".
    CString GetDescription() const override;
    BOOL Edit(CWnd* parent, LPCTSTR caption, BOOL isNew, LPARAM context1, LPARAM context2) override;

    CString m_strCode;
    CFixedDecimal m_rate;
};

// The properties window of a tax code, installed by the dialogs that show it; until then a code's
// properties cannot be edited (Edit answers FALSE, as a cancel does).
using VatCodeEditor = BOOL (*)(CVatCodeItem& item, CWnd* parent, LPCTSTR caption);
void SetVatCodeEditor(VatCodeEditor editor);
