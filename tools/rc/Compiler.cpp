/*
 * Runs a script through the stages in their fixed order: the preprocessor turns it into tokens,
 * then the parser fills the resource set from them.
 */
#include "tools/rc/Compiler.h"

#include "tools/rc/Parser.h"
#include "tools/rc/Preprocessor.h"

namespace rc {

CResourceSet CompileResourceScript(const std::string& path, const CompileOptions& options,
                                   const FileReader& reader, std::vector<std::string>* dependencies)
{
    CSourceFiles files(reader, options.includeDirs);
    CPreprocessor preprocessor(files);
    for (const auto& [name, value] : options.defines)
        preprocessor.Define(name, value);
    const std::vector<Token> tokens = preprocessor.Run(path);
    CResourceSet resources;
    CParser(tokens, files, resources).Run();
    // The parser opens data files through `files` too, so the list is complete only now.
    if (dependencies) *dependencies = files.GetDependencies();
    return resources;
}

} // namespace rc
