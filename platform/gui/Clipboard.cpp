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

CString GetClipboardText()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return CString();
    QString text = clipboard->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(u'\n', QStringLiteral("\r\n"));
    return FromQString(text);
}
