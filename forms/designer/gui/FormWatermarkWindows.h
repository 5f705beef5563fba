#pragma once
// The Watermark page of a form's Form Properties sheet (468) and the Watermark dialog (664): the
// watermark values of the working copy of the form, edited through one CWatermarkEditor.

#include "forms/designer/gui/FormPropertyWindows.h"
#include "forms/designer/gui/WatermarkEditor.h"

class CDocForm;

class CFormWatermarkPage : public CFormPropertyPage
{
public:
    CFormWatermarkPage(CDocForm& working, BOOL isForm);

    CWatermarkEditor m_editor{*this};

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CDocForm& m_working;
};

// Captioned "Watermark", or "Template - Watermark" for a template.
class CFormWatermarkDlg : public CFormPropertyDlg
{
public:
    CFormWatermarkDlg(CDocForm& working, CWnd* parent, BOOL isForm);

    CWatermarkEditor m_editor{*this};

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CDocForm& m_working;
};
