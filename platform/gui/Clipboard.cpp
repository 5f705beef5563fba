#include "platform/gui/Clipboard.h"

#include "platform/gui/QtText.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// The desktop's line ends in place of the program's CR LF.
BOOL SetClipboardQText(QString text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return FALSE;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    clipboard->setText(text);
    return TRUE;
}

} // namespace

BOOL SetClipboardText(const CString& text)
{
    return SetClipboardQText(ToQString(text));
}

BOOL SetClipboardUtf8Text(const std::string& text)
{
    return SetClipboardQText(QString::fromStdString(text));
}

namespace {

// The clipboard's text with the program's CR LF line ends.
QString ClipboardTextWithLineEnds()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return QString();
    QString text = clipboard->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

} // namespace

CString GetClipboardText()
{
    return FromQString(ClipboardTextWithLineEnds());
}

std::string GetClipboardUtf8Text()
{
    return ClipboardTextWithLineEnds().toStdString();
}
