#pragma once
// A load abandoned with a message for the user: the picture loaders throw the text itself and their
// callers catch it as a text and show it. It is not one of the framework's exceptions.

#include "platform/base/String.h"

class CTextError
{
public:
    explicit CTextError(CString text) : m_strText(std::move(text)) {}

    const CString& GetText() const { return m_strText; }

private:
    CString m_strText;
};

// Formats printf-style and throws the text as a CTextError.
[[noreturn]] void ThrowTextError(LPCTSTR format, ...) __attribute__((format(printf, 1, 2)));
