// A picture file as the pages that take a picture read it: the preview through Qt's image readers,
// scaled while read, and the check that the file holds a picture.

#include "fuzz/gui/FuzzGui.h"
#include "fuzz/FuzzPicture.h"
#include "ui/pictures/gui/PictureFileCheck.h"
#include "ui/pictures/gui/PictureFilePreview.h"
#include "tests/pictures/MetafileFixtures.h"

#include <QBuffer>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// The one file each input is written to, removed when the process ends.
class CFuzzPictureFile
{
public:
    CFuzzPictureFile()
    {
        // In the temporary folder the run was given (TMPDIR), as every other harness's file.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pellidor-fuzz-preview-XXXXXX").string();
        const int fd = ::mkstemp(pattern.data());
        // Without its file the harness cannot run at all: say why and stop, before any input is read.
        if (fd < 0) {
            std::fprintf(stderr, "PicturePreviewFuzz: cannot make %s: %s\n", pattern.c_str(),
                         std::strerror(errno));
            std::abort();
        }
        ::close(fd);
        m_path = pattern;
    }
    ~CFuzzPictureFile() { ::unlink(m_path.c_str()); }
    CString Write(const BYTE* data, size_t size) const
    {
        std::ofstream(m_path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), std::streamsize(size));
        return CString::FromUtf8(m_path);
    }

private:
    std::string m_path;
};

FuzzBytes QtImageBytes(const char* format, QImage::Format pixels)
{
    QImage image(11, 7, pixels);
    image.fill(Qt::darkGreen);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return FuzzBytes(buffer.data().begin(), buffer.data().end());
}

} // namespace

void FuzzOneInput(const BYTE* data, size_t size)
{
    FuzzStartGui();
    static const CFuzzPictureFile file;
    const CString path = file.Write(data, size);
    CPictureFilePreview preview;
    preview.ShowFile(path);
    (void)IsPictureFile(path);
}

std::vector<FuzzBytes> FuzzSeeds()
{
    FuzzStartGui();
    return {QtImageBytes("PNG", QImage::Format_RGB32),
            QtImageBytes("PNG", QImage::Format_Grayscale8),
            QtImageBytes("GIF", QImage::Format_RGB32),
            QtImageBytes("JPEG", QImage::Format_RGB32),
            FuzzSeedImage(13, 7, 1, kImageTypeBmp),
            FuzzSeedImage(17, 11, 24, kImageTypeBmp),
            SampleWmfDrawing(true),
            SampleEmfDrawing()};
}
