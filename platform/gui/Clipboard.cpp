#include "platform/gui/Clipboard.h"

#include "platform/gui/QtText.h"

#include <QClipboard>
#include <QGuiApplication>

BOOL SetClipboardText(const CString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return FALSE;
    QString qtext = ToQString(text);
    qtext.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    clipboard->setText(qtext);
    return TRUE;
}

BOOL SetClipboardUtf8Text(const std::string& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return FALSE;
    QString qtext = QString::fromStdString(text);
    qtext.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    clipboard->setText(qtext);
    return TRUE;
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
