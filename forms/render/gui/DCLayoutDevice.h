#pragma once
// A device context as the output a form is laid out for: a resolution DC's own units per inch, else the
// device's logical pixels per inch.

#include "forms/model/FormLayout.h"

class CDC;

class CDCLayoutDevice : public CLayoutDevice
{
public:
    explicit CDCLayoutDevice(CDC& dc) : m_dc(dc) {}
    int GetXResolution() const override;
    int GetYResolution() const override;
    // With the fonts the DC caches for laid-out texts.
    void LayoutText(CTextLayout& layout, LPCTSTR text, const CTextLayoutRequest& request) override;
    CDC& GetDC() const { return m_dc; }

private:
    CDC& m_dc;
};
