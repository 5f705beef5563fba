#pragma once
// Folders that CTest names to a test through the environment (see cmake/Pellidor.cmake).

#include <cstdlib>
#include <stdexcept>
#include <string>

// The folder in the environment variable `name`; a test run by hand outside CTest must set it too.
inline std::string TestFolder(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !*value)
        throw std::runtime_error(std::string(name) + " is not set: run the test through ctest");
    return value;
}

// The test's own source folder, where its fixtures sit.
inline std::string TestDataFolder()
{
    return TestFolder("PELLIDOR_TEST_DATA");
}
