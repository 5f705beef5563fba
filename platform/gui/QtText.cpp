/*
 * Converts by way of UTF-16, QString's own form, passing explicit lengths to and from Qt rather
 * than relying on a terminator.
 */
#include "platform/gui/QtText.h"

#include "platform/base/Codepage.h"

QString ToQString(const CString& text)
{
    const std::u16string utf16 = Cp1252ToUtf16(text.View());
    return QString::fromUtf16(utf16.data(), qsizetype(utf16.size()));
}

QString ToQString(LPCTSTR text)
{
    // A null pointer gives a null QString and never reaches the CString constructor.
    return text ? ToQString(CString(text)) : QString();
}

CString FromQString(const QString& text)
{
    return CString(Utf16ToCp1252(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size()))));
}

bool PathFromQString(const QString& text, CString* path)
{
    std::string converted;
    if (!TryUtf16ToCp1252(
            std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size())),
            &converted))
        return false;
    *path = CString(std::move(converted));
    return true;
}
