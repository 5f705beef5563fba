#pragma once
// Texts cross into Qt here: the program's Windows-1252 strings become QStrings and back.

#include "platform/base/String.h"

#include <QString>

QString ToQString(const CString& text);
QString ToQString(LPCTSTR text);
// A character without a Windows-1252 code becomes '?'.
CString FromQString(const QString& text);
// A file or folder path from the desktop as the program spells it: FALSE, with *path untouched, when
// a character has no Windows-1252 code (FromQString would make it '?' and so name another file) or
// is a zero, which would end the name early.
bool PathFromQString(const QString& text, CString* path);
