#pragma once
// The page set-up of a document form or template, on a working copy of the form that its settings
// command gives back only on OK: the Printer/Paper dialog (663), the Watermark dialog (664), the Page
// Border dialog (665), or the Form Properties sheet with the Printer/Paper page (661), the Watermark
// page (468) and the Page Border page (467). The printer/paper configuration is one of the database of
// the register the edit is made for. The Printer/Paper page and dialog show a sample of the form on the
// chosen configuration's paper.

#include "forms/designer/gui/FormPropertyWindows.h"
#include "forms/designer/gui/FormWatermarkWindows.h"
#include "forms/designer/gui/FrameStyleEditor.h"
#include "forms/designer/gui/PrinterPaperChooser.h"

class CDocForm;

class CFormPrinterPaperDlg : public CFormPropertyDlg
{
public:
    // Captioned "Printer/Paper", or "Template - Printer/Paper" for a template.
    CFormPrinterPaperDlg(CDocForm& working, CRegister* reg, CWnd* parent, BOOL isForm);

    CPrinterPaperChooser m_printerPaper;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnConfigurations();
    // Another configuration chosen: the sample shows the form on its paper at once.
    void OnPrinterPaperChanged();
    // The configuration's margins or settings edited ("Adjust Margins..."): the sample again.
    LRESULT OnPrinterPaperEdited(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    CDocForm& m_working;
};

class CFormPrinterPaperPage : public CFormPropertyPage
{
public:
    CFormPrinterPaperPage(CDocForm& working, CRegister* reg, BOOL isForm);

    CPrinterPaperChooser m_printerPaper;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnConfigurations();
    // Another configuration chosen: the sample shows the form on its paper at once.
    void OnPrinterPaperChanged();
    // The configuration's margins or settings edited ("Adjust Margins..."): the sample again.
    LRESULT OnPrinterPaperEdited(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    CDocForm& m_working;
};

class CFormPageBorderPage : public CFormPropertyPage
{
public:
    CFormPageBorderPage(CDocForm& working, BOOL isForm);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;

private:
    CDocForm& m_working;
    CFrameStyleEditor m_editor;
};

// Captioned "Form Properties" or "Template Properties".
class CPageSetupSheet : public CFormPropertySheet
{
public:
    CPageSetupSheet(CDocForm& working, CRegister* reg, CWnd* parent, BOOL isForm);

    CFormPrinterPaperPage m_printerPaperPage;
    CFormWatermarkPage m_watermarkPage;
    CFormPageBorderPage m_pageBorderPage;
};

// Makes these the editors of a document form's settings (forms/model/DocForm.h).
void InstallPageSetupWindows();
