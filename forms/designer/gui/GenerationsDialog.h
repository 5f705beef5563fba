#pragma once
// CGenerationsDialog: a Configure Form dialog, of document or text forms, of a report made for a number of
// generations: the base dialog's own choices, then the number of generations, which starts at the form
// type's and is held between the report's limits.

#include "forms/designer/gui/GenerationsControl.h"
#include "forms/model/GenerationsDocFormType.h"
#include "platform/gui/Messages.h"
#include "resources/generations_forms.h"

#include <utility>

template <class Base> class CGenerationsDialog : public Base, public CGenerationsWizard
{
public:
    // The limits and the count to start with, then what the base dialog is made with.
    template <class... BaseArgs>
    CGenerationsDialog(int minGenerations, int maxGenerations, const CGenerationCount& count,
                       BaseArgs&&... baseArgs)
        : Base(std::forward<BaseArgs>(baseArgs)...), m_generations(minGenerations, maxGenerations),
          m_count(count)
    {
    }

    const CGenerationCount& GetGenerationCount() const override { return m_count; }

    CGenerationsControl m_generations;
    CGenerationCount m_count;

protected:
    BOOL OnInitDialog() override
    {
        m_generations.OnInit(this);
        const BOOL result = Base::OnInitDialog();
        m_generations.m_bInitialising = FALSE;
        return result;
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        Base::DoDataExchange(pDX);
        m_generations.Exchange(pDX, IDC_GENERATIONS_COUNT, IDC_GENERATIONS_SPIN, m_count.m_nCount);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == IDC_GENERATIONS_COUNT && HIWORD(wParam) == EN_CHANGE)
            m_generations.OnCountChanged(IDC_GENERATIONS_COUNT);
        return Base::OnCommand(wParam, lParam);
    }
};
