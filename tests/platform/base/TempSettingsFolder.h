#pragma once
// Test helper: keeps the settings store in a fresh, empty folder for the life of the object and
// removes the folder afterwards. Path() is the folder as the system spells it (UTF-8), Folder() as the
// program does.

#include "platform/base/Registry.h"
#include "platform/base/String.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class CTempSettingsFolder
{
public:
    CTempSettingsFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pellidor-settings-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data()) ? pattern : std::string();
        SetSettingsFolderForTests(Folder());
    }
    ~CTempSettingsFolder()
    {
        SetSettingsFolderForTests(nullptr);
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    CTempSettingsFolder(const CTempSettingsFolder&) = delete;
    CTempSettingsFolder& operator=(const CTempSettingsFolder&) = delete;

    const std::string& Path() const { return m_path; }
    CString Folder() const { return CString::FromUtf8(m_path); }
    std::string FilePath() const { return m_path + "/settings.ini"; }
    // The settings file as it is on disk; empty when there is none.
    std::string FileText() const
    {
        std::ifstream file(FilePath(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    void WriteFile(const std::string& text) const
    {
        std::ofstream(FilePath(), std::ios::binary) << text;
        // The store reads the file again when it is next used.
        SetSettingsFolderForTests(Folder());
    }

private:
    std::string m_path;
};
