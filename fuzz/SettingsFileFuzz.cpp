// The settings file, which the program reads at start-up from the user's folder.

#include "fuzz/FuzzTarget.h"
#include "platform/base/SettingsFile.h"

#include <string>

void FuzzOneInput(const BYTE* data, size_t size)
{
    CSettingsKey user, machine;
    const CSettingsRoot roots[] = {{"HKEY_CURRENT_USER", &user}, {"HKEY_LOCAL_MACHINE", &machine}};
    // What was read is written again when the program saves its settings.
    if (ParseSettingsFile(std::string(reinterpret_cast<const char*>(data), size), roots, 2))
        FormatSettingsFile(roots, 2);
}

std::vector<FuzzBytes> FuzzSeeds()
{
    CSettingsKey user, machine;
    CSettingsKey* options = user.AddChild("Software")->AddChild("Pellidor")->AddChild("Options");
    options->m_values.push_back({"Name", REG_SZ, std::string("Rose \"Hill\"\r\n%")});
    options->m_values.push_back({"Count", REG_DWORD, std::string("\x2a\0\0\0", 4)});
    options->m_values.push_back({"Bytes", REG_BINARY, std::string("\x01\xff", 2)});
    machine.AddChild("Empty]");
    const CSettingsRoot roots[] = {{"HKEY_CURRENT_USER", &user}, {"HKEY_LOCAL_MACHINE", &machine}};
    const std::string text = FormatSettingsFile(roots, 2);
    return {FuzzBytes(text.begin(), text.end())};
}
