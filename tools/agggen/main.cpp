// velmora-agggen: writes small game archives as seeds for the graphics fuzzer.
//   velmora-agggen DIR

#include "GameFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

// False when the file cannot be opened or fewer bytes are written than given.
bool Write(const QDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray Palette()
{
    // Each byte's value counts up from 0 to 63 and starts again.
    QByteArray palette(768, '\0');
    for (int i = 0; i < palette.size(); ++i)
        palette[i] = static_cast<char>(i % 64);
    return palette;
}

QByteArray Tiles(int count, int width, int height)
{
    // Pixel i holds i * 7 cut to 8 bits, so neighbouring pixels differ.
    QByteArray pixels(count * width * height, '\0');
    for (int i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<char>(i * 7);
    return WriteTileSet(count, width, height, pixels);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Exactly one argument besides the program's name; a wrong count exits with 2 and a failed
    // write with 1.
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: velmora-agggen DIR\n");
        return 2;
    }
    const QDir dir(arguments[1]);
    const QByteArray full = WriteAggArchive({{"GROUND32.TIL", Tiles(3, 4, 2)}, {"KB.PAL", Palette()}});
    const QByteArray tilesOnly = WriteAggArchive({{"GROUND32.TIL", Tiles(1, 2, 2)}});
    const QByteArray empty = WriteAggArchive({});
    QByteArray wrongHash = full;
    // Byte 2 is the first byte of the first record's name hash, right after the 2-byte count, so
    // this flips one bit of that hash and leaves the sizes and offsets intact.
    wrongHash[2] = static_cast<char>(wrongHash[2] ^ 1);
    // The && chain stops at the first failure, so the files after a failed write are not
    // attempted.
    const bool written = dir.mkpath(".") && Write(dir, "full.agg", full) && Write(dir, "tiles-only.agg", tilesOnly)
                         && Write(dir, "wrong-hash.agg", wrongHash) && Write(dir, "empty.agg", empty);
    if (!written) {
        std::fprintf(stderr, "velmora-agggen: cannot write into %s\n", qPrintable(arguments[1]));
        return 1;
    }
    return 0;
}
