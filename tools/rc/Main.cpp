// pellidor_rc: compiles the program's resource script into a C++ source holding the resource blob.
//
//   pellidor_rc [-I folder]... [-D NAME[=VALUE]]... [--function NAME] [--depfile FILE] -o OUTPUT SCRIPT

#include "tools/rc/Blob.h"
#include "tools/rc/Compiler.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

const char kUsage[] = "usage: pellidor_rc [-I folder]... [-D NAME[=VALUE]]... [--function NAME] "
                      "[--depfile FILE] -o OUTPUT SCRIPT\n";

// Writes through a temporary file and a rename, so that a failed run leaves no half-written output.
bool WriteFileAtomically(const std::string& path, const std::string& contents)
{
    // Beside the output, so that the rename stays within one folder.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << contents;
        // Flushing here brings a write error to light while it can still be returned; the
        // destructor would close the file without reporting it.
        if (!out.flush()) return false;
    }
    // The block above has closed the stream by now, which matters on Windows, where a file that is
    // still open generally cannot be renamed.
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

// Make's escaping of a file name in a dependency rule.
std::string EscapeForDepfile(const std::string& path)
{
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#' || c == '\\')
            out += '\\';
        else if (c == '$')
            out += '$';
        out += c;
    }
    return out;
}

} // namespace

// Returns 2 for a wrong command line, 1 when compiling or writing fails and 0 on success. The
// script is compiled completely before anything is written, so an error in it leaves the earlier
// output as it was.
int main(int argc, char** argv)
{
    rc::CompileOptions options;
    std::string output, depfile, script, function = "PellidorResourceBlob";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the argument after the option and advances i past it, so an option may call this
        // only once for each value it needs.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "pellidor_rc: " << arg << " needs a value\n" << kUsage;
                std::exit(2);
            }
            return argv[++i];
        };
        // The exact match comes before the prefix test, which would accept a lone -I too and add
        // an empty folder.
        if (arg == "-I")
            options.includeDirs.push_back(value());
        else if (arg.starts_with("-I"))
            options.includeDirs.push_back(arg.substr(2));
        else if (arg.starts_with("-D")) {
            const std::string definition = arg == "-D" ? value() : arg.substr(2);
            // Splits at the first '=': `-DA=b=c` gives A the value `b=c`, `-DA=` an empty value,
            // and `-DA` the value 1.
            const size_t equals = definition.find('=');
            if (equals == std::string::npos)
                options.defines.emplace_back(definition, "1");
            else
                options.defines.emplace_back(definition.substr(0, equals), definition.substr(equals + 1));
        } else if (arg == "-o")
            output = value();
        else if (arg == "--depfile")
            depfile = value();
        else if (arg == "--function")
            function = value();
        else if (arg.starts_with("-") || !script.empty()) {
            // Reached by an unknown option and by a second script alike.
            std::cerr << "pellidor_rc: unexpected argument " << arg << "\n" << kUsage;
            return 2;
        } else
            script = arg;
    }
    if (script.empty() || output.empty()) {
        std::cerr << kUsage;
        return 2;
    }

    try {
        std::vector<std::string> dependencies;
        const rc::CResourceSet resources =
            rc::CompileResourceScript(script, options, rc::DiskFileReader(), &dependencies);
        const std::string source = rc::WriteBlobSource(rc::BuildResourceBlob(resources), function,
                                                       std::filesystem::path(script).filename().string());
        if (!WriteFileAtomically(output, source)) {
            std::cerr << "pellidor_rc: cannot write " << output << "\n";
            return 1;
        }
        // Comes after the output, so a run that could not write the output leaves the dependency
        // file alone.
        if (!depfile.empty()) {
            // One make rule: the output and a colon, then each file on a line of its own, with a
            // backslash ending the line before it.
            std::string rule = EscapeForDepfile(output) + ":";
            for (const std::string& dependency : dependencies)
                rule += " \\\n  " + EscapeForDepfile(dependency);
            if (!WriteFileAtomically(depfile, rule + "\n")) {
                std::cerr << "pellidor_rc: cannot write " << depfile << "\n";
                return 1;
            }
        }
    } catch (const rc::CRcError& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
