// dialogshot: renders dialogs to PNG files without a display, for a developer to look at their layout.
//
//   dialogshot [SOURCE] --id N | --name NAME  -o OUT.png           one dialog
//   dialogshot [SOURCE] --out-dir DIR                              every dialog, as DIR/dialog-<id>.png
//   dialogshot [SOURCE] --sheet N,N,... [--wizard] [--page K] -o OUT.png
//                                                                  dialogs N... as the pages of a property
//                                                                  sheet (or wizard), page K shown
//   SOURCE:  --script FILE.rc [-I DIR]...  a resource script, compiled here (winres.h is found)
//            --blob FILE                   a compiled resource blob
//            nothing                       the program's own resources
//
// The picture is the dialog's client area under a plain caption bar that shows its caption, the picture
// the GUI tests save too. The program is set up as it starts: texts read in its words ("~Animal~" shows
// as "Cavy"), and its controls are drawn as they are. A dialog of the program's own resources that the
// program builds through a class of its own is made through that class, filled with sample texts; any
// other is drawn from its template alone.

#include "platform/base/Resource.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/PropertySheet.h"
#include "platform/gui/WindowPicture.h"
#include "tools/dialogshot/ProgramDialogs.h"
#include "tools/dialogshot/ProgramLook.h"
#include "tools/rc/Blob.h"
#include "tools/rc/Compiler.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

extern const char* const kResourcesFolder;

namespace {

const char kUsage[] = "usage: dialogshot [--script FILE [-I DIR]... | --blob FILE]\n"
                      "                  (--id N | --name NAME) -o OUT.png\n"
                      "                | --out-dir DIR\n"
                      "                | --sheet N,N,... [--wizard] [--page K] -o OUT.png\n";

struct Options
{
    std::string script;
    std::vector<std::string> includeDirs;
    std::string blobFile;
    std::string name;
    int id = 0;
    std::string output;
    std::string outDir;
    std::vector<int> sheetPages;
    bool wizard = false;
    int page = 0;
};

bool ParseNumber(const std::string& text, int& value)
{
    try {
        size_t used = 0;
        value = std::stoi(text, &used, 0);
        return used == text.size() && value > 0 && value <= 0xFFFF;
    } catch (const std::exception&) {
        return false;
    }
}

bool ParseArguments(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        const std::string value = hasValue ? argv[i + 1] : std::string();
        if (arg == "--wizard") {
            options.wizard = true;
            continue;
        }
        if (!hasValue) return false;
        ++i;
        if (arg == "--script")
            options.script = value;
        else if (arg == "-I")
            options.includeDirs.push_back(value);
        else if (arg == "--blob")
            options.blobFile = value;
        else if (arg == "--name")
            options.name = value;
        else if (arg == "--id") {
            if (!ParseNumber(value, options.id)) return false;
        } else if (arg == "-o")
            options.output = value;
        else if (arg == "--out-dir")
            options.outDir = value;
        else if (arg == "--page") {
            if (!ParseNumber(value, options.page) && value != "0") return false;
        } else if (arg == "--sheet") {
            std::stringstream list(value);
            std::string item;
            while (std::getline(list, item, ',')) {
                int id = 0;
                if (!ParseNumber(item, id)) return false;
                options.sheetPages.push_back(id);
            }
        } else
            return false;
    }
    const int modes = int(options.id != 0 || !options.name.empty()) + int(!options.outDir.empty()) +
                      int(!options.sheetPages.empty());
    const bool needsOutput = options.outDir.empty();
    return modes == 1 && (!needsOutput || !options.output.empty()) &&
           (options.script.empty() || options.blobFile.empty());
}

bool LoadBlob(const Options& options, std::vector<unsigned char>& blob)
{
    if (!options.script.empty()) {
        rc::CompileOptions compile;
        compile.includeDirs = options.includeDirs;
        compile.includeDirs.push_back(kResourcesFolder);
        try {
            blob = rc::BuildResourceBlob(
                rc::CompileResourceScript(options.script, compile, rc::DiskFileReader()));
        } catch (const rc::CRcError& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return false;
        }
        return true;
    }
    if (!options.blobFile.empty()) {
        std::ifstream in(options.blobFile, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "dialogshot: cannot read %s\n", options.blobFile.c_str());
            return false;
        }
        blob.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return true;
    }
    unsigned long size = 0;
    const unsigned char* program = PellidorResourceBlob(&size);
    blob.assign(program, program + size);
    return true;
}

DWORD ReadDword(const std::vector<unsigned char>& blob, size_t at)
{
    return DWORD(blob[at]) | DWORD(blob[at + 1]) << 8 | DWORD(blob[at + 2]) << 16 | DWORD(blob[at + 3]) << 24;
}

// The dialogs of a blob that have numbers, from its entry table (laid out in tools/rc/Blob.h).
std::vector<int> DialogIds(const std::vector<unsigned char>& blob)
{
    std::vector<int> ids;
    constexpr size_t kHeader = 16;
    constexpr size_t kEntry = 20;
    if (blob.size() < kHeader) return ids;
    const size_t count = ReadDword(blob, 8);
    for (size_t i = 0; i < count && kHeader + (i + 1) * kEntry <= blob.size(); ++i) {
        const size_t at = kHeader + i * kEntry;
        const DWORD type = ReadDword(blob, at);
        const DWORD name = ReadDword(blob, at + 4);
        if (type == 5 && !(name & 0x80000000)) ids.push_back(int(name));
    }
    return ids;
}

// Lets the widgets lay themselves out and paint.
void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

bool Save(const QImage& image, const std::string& path)
{
    if (!image.save(QString::fromStdString(path), "PNG")) {
        std::fprintf(stderr, "dialogshot: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// The dialog through the program's class when it has one and the resources are the program's own;
// otherwise from its template alone (a property page shown as a window of its own).
std::unique_ptr<CDialog> MakeDialog(HINSTANCE module, LPCTSTR name, bool programResources,
                                    const std::string& shownName)
{
    if (programResources && IS_INTRESOURCE(name)) {
        const int id = int(reinterpret_cast<UINT_PTR>(name));
        if (std::unique_ptr<CDialog> dialog = MakeProgramDialog(id)) {
            if (dialog->Create(UINT(id))) return dialog;
            std::fprintf(stderr, "dialogshot: dialog %s cannot be made through its class\n",
                         shownName.c_str());
            return nullptr;
        }
    }
    auto dialog = std::make_unique<CDialog>(name);
    dialog->SetTemplateModule(module);
    CDialogTemplate dlgTemplate;
    if (!dialog->LoadTemplate(dlgTemplate)) {
        std::fprintf(stderr, "dialogshot: dialog %s cannot be read\n", shownName.c_str());
        return nullptr;
    }
    if (dlgTemplate.m_dwStyle & WS_CHILD)
        dlgTemplate.m_dwStyle = (dlgTemplate.m_dwStyle & ~(WS_CHILD | WS_DISABLED)) | WS_POPUP | WS_CAPTION;
    if (!dialog->CreateIndirect(dlgTemplate)) {
        std::fprintf(stderr, "dialogshot: dialog %s cannot be made\n", shownName.c_str());
        return nullptr;
    }
    return dialog;
}

// A page of a sheet the program builds through a class of its own: the sheet with the page shown.
bool RenderProgramSheet(CPropertySheet& sheet, const std::string& output)
{
    if (!sheet.Create()) {
        std::fprintf(stderr, "dialogshot: the sheet cannot be made\n");
        return false;
    }
    Settle();
    const bool saved = Save(WindowPicture(sheet), output);
    sheet.DestroyWindow();
    return saved;
}

bool RenderDialog(HINSTANCE module, LPCTSTR name, bool programResources, const std::string& output)
{
    const std::string shownName =
        IS_INTRESOURCE(name) ? std::to_string(reinterpret_cast<UINT_PTR>(name)) : std::string(name);
    if (programResources && IS_INTRESOURCE(name)) {
        if (const std::unique_ptr<CPropertySheet> sheet =
                MakeProgramSheet(int(reinterpret_cast<UINT_PTR>(name))))
            return RenderProgramSheet(*sheet, output);
    }
    const std::unique_ptr<CDialog> dialog = MakeDialog(module, name, programResources, shownName);
    if (!dialog) return false;
    dialog->ShowWindow(SW_SHOW);
    Settle();
    const bool saved = Save(WindowPicture(*dialog), output);
    dialog->DestroyWindow();
    return saved;
}

bool RenderSheet(HINSTANCE module, const Options& options)
{
    CPropertySheet sheet("Property sheet");
    std::vector<std::unique_ptr<CPropertyPage>> pages;
    for (const int id : options.sheetPages) {
        pages.push_back(std::make_unique<CPropertyPage>(UINT(id)));
        pages.back()->SetTemplateModule(module);
        sheet.AddPage(pages.back().get());
    }
    if (options.wizard) sheet.SetWizardMode();
    sheet.SetActivePage(options.page);
    if (!sheet.Create()) {
        std::fprintf(stderr, "dialogshot: the sheet cannot be made\n");
        return false;
    }
    if (options.wizard)
        sheet.SetWizardButtons(PSWIZB_BACK |
                               (options.page + 1 < int(pages.size()) ? PSWIZB_NEXT : PSWIZB_FINISH));
    Settle();
    const bool saved = Save(WindowPicture(sheet), options.output);
    sheet.DestroyWindow();
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseArguments(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Settings the dialogs read or write go to a scratch folder, never the user's.
    const QTemporaryDir settings;
    if (!settings.isValid()) {
        std::fprintf(stderr, "dialogshot: no scratch folder for settings\n");
        return 1;
    }
    InstallProgramLook(settings.path().toUtf8().constData());

    std::vector<unsigned char> blob;
    if (!LoadBlob(options, blob)) return 1;
    const CResourceModule module(blob.data(), static_cast<unsigned long>(blob.size()));
    if (module.IsEmpty()) {
        std::fprintf(stderr, "dialogshot: no resources\n");
        return 1;
    }
    const HINSTANCE handle = module.GetHandle();
    const bool programResources = options.script.empty() && options.blobFile.empty();

    if (!options.sheetPages.empty()) return RenderSheet(handle, options) ? 0 : 1;
    if (!options.outDir.empty()) {
        QDir().mkpath(QString::fromStdString(options.outDir));
        bool ok = true;
        for (const int id : DialogIds(blob)) {
            const std::string path = options.outDir + "/dialog-" + std::to_string(id) + ".png";
            ok = RenderDialog(handle, MAKEINTRESOURCE(id), programResources, path) && ok;
        }
        return ok ? 0 : 1;
    }
    const LPCTSTR name = options.id ? MAKEINTRESOURCE(options.id) : options.name.c_str();
    return RenderDialog(handle, name, programResources, options.output) ? 0 : 1;
}
