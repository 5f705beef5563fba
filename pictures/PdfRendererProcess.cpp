#include "pictures/PdfRendererProcess.h"

#include "pictures/DibLimits.h"
#include "pictures/PictureFile.h"
#include "persist/TempFileName.h"
#include "text/Path.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <string_view>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

LPCTSTR PdfRendererOutputExtension(int bitsPerPixel)
{
    return bitsPerPixel == 1 ? ".pbm" : bitsPerPixel == 8 ? ".pgm" : ".ppm";
}

std::vector<std::string> PdfRendererArguments(const CString& renderer, const CString& pdfPath,
                                              const CPdfPageRendering& rendering, const CString& outputBase)
{
    const std::string page = std::to_string(rendering.page + 1);
    const std::string largest = std::to_string(kMaxDibDimension);
    std::vector<std::string> arguments = {renderer.ToUtf8(),
                                          "-f",
                                          page,
                                          "-l",
                                          page,
                                          "-rx",
                                          std::to_string(rendering.resolutionX),
                                          "-ry",
                                          std::to_string(rendering.resolutionY),
                                          "-x",
                                          "0",
                                          "-y",
                                          "0",
                                          "-W",
                                          largest,
                                          "-H",
                                          largest};
    if (rendering.bitsPerPixel == 8) arguments.push_back("-gray");
    if (rendering.bitsPerPixel == 1) arguments.push_back("-mono");
    arguments.push_back("-singlefile");
    arguments.push_back(pdfPath.ToUtf8());
    arguments.push_back(outputBase.ToUtf8());
    return arguments;
}

namespace {

// A hostile PDF may ask for a page far larger than any picture the program takes: the renderer may
// write no file larger than the largest picture file, nor take memory without bound while it draws.
// The limits are set as soon as the child exists, long before it has drawn a page.
void LimitRendererOutput(pid_t child)
{
    const rlimit fileSize{rlim_t(kMaxPictureFileBytes), rlim_t(kMaxPictureFileBytes)};
    ::prlimit(child, RLIMIT_FSIZE, &fileSize, nullptr);
    const rlimit memory{rlim_t(kMaxRendererMemoryBytes), rlim_t(kMaxRendererMemoryBytes)};
    ::prlimit(child, RLIMIT_AS, &memory, nullptr);
}

} // namespace

CString RunPdfRenderer(const std::vector<std::string>& arguments, std::chrono::milliseconds timeLimit,
                       CString* messages)
{
    if (messages) messages->Empty();
    // The child's complaints go to a private file of ours, read back (their start) once it ends.
    CTempFileName messageFile;
    const bool keepMessages = messages && messageFile.CreateFile("txt");
    if (arguments.empty()) return "Failed to create process: no renderer named";
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const std::string messagePath = keepMessages ? messageFile.GetPath().ToUtf8() : std::string("/dev/null");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, messagePath.c_str(), O_WRONLY, 0);
    pid_t child = 0;
    const int spawnError = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    CString error;
    if (spawnError != 0) {
        error.Format("Failed to create process: %s", std::strerror(spawnError));
        return error;
    }

    LimitRendererOutput(child);
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    int status = 0;
    for (;;) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child) break;
        if (ended < 0 && errno != EINTR) return "PDF page conversion failed - the renderer was lost";
        if (std::chrono::steady_clock::now() >= deadline) {
            // A renderer left running would go on writing where the next conversion looks.
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return "Timed out whilst waiting for PDF page conversion";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (keepMessages) {
        if (FILE* file = std::fopen(messagePath.c_str(), "rb")) {
            char start[kRendererMessageBytes] = {};
            const size_t read = std::fread(start, 1, sizeof start, file);
            std::fclose(file);
            *messages = CString(start, int(read));
        }
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return CString();
    if (WIFEXITED(status))
        error.Format("PDF page conversion failed - the renderer ended with status %d", WEXITSTATUS(status));
    else if (WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ)
        error = "PDF page conversion failed - the page is too large";
    else
        error = "PDF page conversion failed - the renderer was stopped";
    return error;
}

namespace {

bool IsExecutableFile(const CString& path)
{
    struct stat status
    {
    };
    const std::string name = path.ToUtf8();
    return ::stat(name.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(name.c_str(), X_OK) == 0;
}

} // namespace

CString FindPdfRenderer(const CString& preference)
{
    const CString name = preference.IsEmpty() ? CString("pdftoppm") : preference;
    if (name.Find('/') >= 0) {
        const CString path = InstallFolderPath(name);
        return IsExecutableFile(path) ? path : CString();
    }
    // The PATH is split in its own bytes (UTF-8): a folder the program cannot spell is passed over, since
    // read with '?' for its letter it would be another folder.
    const char* value = std::getenv("PATH");
    const std::string searchPath = value ? value : "";
    size_t start = 0;
    while (start <= searchPath.size()) {
        const size_t end = std::min(searchPath.find(':', start), searchPath.size());
        CString folder;
        // An empty entry of the PATH would mean the working folder, which names nothing we chose.
        if (end > start && searchPath[start] == '/' &&
            CString::TryFromUtf8(std::string_view(searchPath).substr(start, end - start), &folder)) {
            const CString path = JoinPath(folder, name);
            if (IsExecutableFile(path)) return path;
        }
        start = end + 1;
    }
    return CString();
}
