#include "pictures/PdfRendererProcess.h"

#include "pictures/DibLimits.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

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

CString RunPdfRenderer(const std::vector<std::string>& arguments, std::chrono::milliseconds timeLimit)
{
    if (arguments.empty()) return "Failed to create process: no renderer named";
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawnError = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    CString error;
    if (spawnError != 0) {
        error.Format("Failed to create process: %s", std::strerror(spawnError));
        return error;
    }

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
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return CString();
    if (WIFEXITED(status))
        error.Format("PDF page conversion failed - the renderer ended with status %d", WEXITSTATUS(status));
    else
        error = "PDF page conversion failed - the renderer was stopped";
    return error;
}
