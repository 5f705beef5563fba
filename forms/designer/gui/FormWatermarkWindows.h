#pragma once
// The Watermark page of a form's Form Properties sheet (468) and the Watermark dialog (664): the
// watermark values of the working copy of the form, edited through one CWatermarkEditor.

#include "forms/designer/gui/FormPropertyWindows.h"
#include "forms/designer/gui/WatermarkEditor.h"
#include "forms/model/DocForm.h"

#include <utility>

// The page or the dialog (`Base`) around the editor, over the working copy.
template <class Base> class CWatermarkWindow : public Base
{
public:
    template <class... BaseArgs>
    explicit CWatermarkWindow(CDocForm& working, BaseArgs&&... baseArgs)
        : Base(&working, std::forward<BaseArgs>(baseArgs)...), m_working(working)
    {
    }

    CWatermarkEditor m_editor{*this};

protected:
    BOOL OnInitDialog() override
    {
        m_editor.FillLists();
        const BOOL result = Base::OnInitDialog();
        m_editor.Open();
        return result;
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        Base::DoDataExchange(pDX);
        m_editor.Exchange(pDX, m_working.m_settings);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (lParam && m_editor.OnCommand(LOWORD(wParam), HIWORD(wParam))) return TRUE;
        return Base::OnCommand(wParam, lParam);
    }

private:
    CDocForm& m_working;
};

class CFormWatermarkPage : public CWatermarkWindow<CFormPropertyPage>
{
public:
    CFormWatermarkPage(CDocForm& working, BOOL isForm);
};

// Captioned "Watermark", or "Template - Watermark" for a template.
class CFormWatermarkDlg : public CWatermarkWindow<CFormPropertyDlg>
{
public:
    CFormWatermarkDlg(CDocForm& working, CWnd* parent, BOOL isForm);
};
