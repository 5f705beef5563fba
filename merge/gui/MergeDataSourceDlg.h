#pragma once
// The base of every data-source kind's page: the question's texts and layout, the remembered answer,
// the alternate record with the index to list it by, and the format element, each exchanged and
// enabled only where the kind asks, reads records or offers a format element.

#include "merge/gui/MergeFieldPartDlg.h"

class CMergeDataSource;
class CRegister;

class CMergeDataSourceDlg : public CMergeFieldPartDlg
{
    DECLARE_DYNAMIC(CMergeDataSourceDlg)
public:
    CMergeDataSourceDlg(CMergeDataSource* pSource, UINT nIDTemplate);

    // Fills "List by:" for the alternate record shown.
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void UpdateControls() override;

    // The item's source field changed: fills "Format element:" with the element names of the data
    // formats of the field's format field, "(No Format Element)" first. The merge type is not used.
    void SetFieldRef(int mergeType, int fieldId, int linkFieldId, CRegister* pRegister);
    // The register of the form's record type, which the hosting dialog gives the page.
    CRegister* GetFormRegister() const { return m_pFormRegister; }
    // Fills "List by:" with the shown indexes of the chosen alternate record's type.
    void OnAlternateRecordChange();

    CMergeDataSource* m_pSource;
    int m_nNotInitialised = 1;
    // Set by the Custom kinds' pages: alternate records of every record type are offered.
    int m_nAllRecordTypes = 0;
    CRegister* m_pFormRegister = nullptr;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL IsChecked(int id) const;

private:
    void ExchangeQuestionLayout(CDataExchange* pDX);
    void ExchangeAlternateRecord(CDataExchange* pDX);
    void ExchangeQuestionTexts(CDataExchange* pDX);
    void ExchangeFormatElement(CDataExchange* pDX);

    // The alternate records the list offers: from the lowest to the highest, none when the highest is
    // below the lowest.
    int m_nLowestAlternate = 0;
    int m_nHighestAlternate = -1;
};
