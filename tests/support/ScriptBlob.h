#pragma once
// A test's resource script compiled in-process into a resource blob, as the build compiles the
// program's resources (the test links pellidor_rc_core).

#include "tools/rc/Blob.h"
#include "tools/rc/Compiler.h"

#include <string>
#include <vector>

// The blob of a script that includes no other file.
inline std::vector<unsigned char> CompileScriptToBlob(const std::string& script)
{
    const rc::CResourceSet resources =
        rc::CompileResourceScript("main.rc", {}, [&](const std::string& path, std::string& contents) {
            contents = script;
            return path == "main.rc";
        });
    return rc::BuildResourceBlob(resources);
}
