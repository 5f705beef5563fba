#pragma once
// A word put into a command the shell reads (std::system, popen) as itself, whatever it holds: a path in
// a folder named "cochons d'Inde" too. In single quotes, each single quote of its own closed, escaped
// and opened again.

#include <string>

inline std::string ShellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
