#pragma once
// What printing a text form remembers per record type: the printer/paper configuration and whether the
// footer carries page numbers and the date and time.

#include "platform/base/String.h"

struct CTextFormPrintOptions
{
    static constexpr LPCTSTR kDefaultConfiguration = "Default-Portrait";

    // The list "a", the configuration name and the two flags' tri-state codes.
    CString WriteText() const;
    // Anything but a list of four entries starting "a" with two tri-state codes gives the defaults.
    void ReadText(LPCTSTR text);

    CString m_strConfiguration = kDefaultConfiguration;
    int m_nPageNumbers = 1;
    int m_nDateTime = 1;
};
