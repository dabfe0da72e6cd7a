// velmora-resgen: draws the toolbar buttons and the icons.
//   velmora-resgen OUT-DIRECTORY

#include "Artwork.h"
#include "ImageFiles.h"

#include <QDir>
#include <QSaveFile>

#include <cstdio>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using IconArtist = QImage (*)(int size, Colours colours);

// Builds the entries in a fixed order: each palette size in the sixteen colours at 4 bits, then
// the same sizes in full colour at 8 bits, then each true-colour size at 32 bits. For example,
// {32, 16} and {} give four entries: 32/4, 16/4, 32/8, 16/8.
std::vector<IconImage> IconEntries(IconArtist draw, std::initializer_list<int> paletteSizes,
                                   std::initializer_list<int> trueColourSizes)
{
    std::vector<IconImage> entries;
    for (const int size : paletteSizes)
        entries.push_back({draw(size, Colours::Sixteen), 4});
    for (const int size : paletteSizes)
        entries.push_back({draw(size, Colours::Full), 8});
    for (const int size : trueColourSizes)
        entries.push_back({draw(size, Colours::Full), 32});
    return entries;
}

std::vector<std::pair<QString, QByteArray>> Files()
{
    // Drawn once, because the 24-bit BMP and the PNG share it.
    const QImage toolbar = ToolbarStrip(Colours::Full);
    // velmora.ico gets 4 + 4 + 5 = 13 entries, and velmora-map.ico gets 4.
    std::vector<std::pair<QString, QByteArray>> files = {
        {"toolbar-128.bmp", FourBitBmpBytes(ToolbarStrip(Colours::Sixteen))},
        {"toolbar-129.bmp", BmpBytes(toolbar)},
        {"toolbar-129.png", PngBytes(toolbar)},
        {"velmora.ico", IcoBytes(IconEntries(AppIcon, {48, 32, 24, 16}, {256, 48, 32, 24, 16}))},
        {"velmora-map.ico", IcoBytes(IconEntries(MapFileIcon, {32, 16}, {}))},
        {"velmora.svg", AppIconSvg()},
    };
    for (const int size : {16, 24, 32, 48, 256})
        files.emplace_back(QString("velmora-%1.png").arg(size), PngBytes(AppIcon(size, Colours::Full)));
    for (const int size : {16, 32, 48, 64, 128, 256})
        files.emplace_back(QString("velmora-map-%1.png").arg(size), PngBytes(MapFileIcon(size, Colours::Full)));
    return files;
}

bool Write(const QDir& directory, const QString& name, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed run
    // leaves any earlier file in place.
    QSaveFile file(directory.filePath(name));
    // A short write counts as a failure, just like a failed open or commit.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    std::fprintf(stderr, "velmora-resgen: cannot write %s: %s\n", qPrintable(file.fileName()),
                 qPrintable(file.errorString()));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora-resgen OUT-DIRECTORY\n");
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    // mkpath creates any missing parents and also succeeds when the directory already exists.
    if (!directory.mkpath(".")) {
        std::fprintf(stderr, "velmora-resgen: cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    for (const auto& [name, bytes] : Files())
        ok = Write(directory, name, bytes) && ok;
    return ok ? 0 : 1;
}
