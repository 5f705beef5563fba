#pragma once
// Texts cross into Qt here: the program's Windows-1252 strings become QStrings and back.

#include "platform/base/String.h"

#include <QString>

QString ToQString(const CString& text);
QString ToQString(LPCTSTR text);
// A character without a Windows-1252 code becomes '?'.
CString FromQString(const QString& text);
