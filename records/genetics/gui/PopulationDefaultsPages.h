#pragma once
// The two pages of the Population Defaults sheet: the distribution of every allele of the discrete
// genes, in per cent, and the default of every polygene.

#include "records/genetics/gui/PopulationDefaultsPage.h"

class CAlleleDistributionsPage : public CPopulationDefaultsPage
{
public:
    CAlleleDistributionsPage(CGeneticsStore& store, const CGeneticsConfigParser& section);

    CString GetCellText(int row, int column) const override;
    // A text that is no number, or lies definitely outside 0 to 100, counts as 0.
    void SetOverride(int row, const CString& text) override;
    void ClearOverride(int row) override;
    CPopulationRowInfo GetRowInfo(int row) const override;

protected:
    void FillRows() override;

private:
    bool GetOverride(int row, double& fraction) const;
};

class CPolygeneDefaultsPage : public CPopulationDefaultsPage
{
public:
    CPolygeneDefaultsPage(CGeneticsStore& store, const CGeneticsConfigParser& section);

    CString GetCellText(int row, int column) const override;
    // A text that is no number counts as 0.
    void SetOverride(int row, const CString& text) override;
    void ClearOverride(int row) override;
    CPopulationRowInfo GetRowInfo(int row) const override;

protected:
    void FillRows() override;

private:
    bool GetOverride(int row, double& value) const;
};
