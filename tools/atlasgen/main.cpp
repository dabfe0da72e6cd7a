// velmora-atlasgen: writes the viewer's default ground atlas.
//   velmora-atlasgen OUT.png

#include "DefaultAtlas.h"

#include <QSaveFile>
#include <QString>

#include <cstdio>

namespace {

// Prints the message with the tool's name in front to standard error and returns `status`, so that
// main can return it directly.
int Fail(const QString& message, int status)
{
    std::fprintf(stderr, "velmora-atlasgen: %s\n", qPrintable(message));
    return status;
}

} // namespace

int main(int argc, char* argv[])
{
    // Exactly one argument, the output path, is accepted; anything else ends with status 2.
    if (argc != 2)
        return Fail("usage: velmora-atlasgen OUT.png", 2);

    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly))
        return Fail(QString("cannot write %1: %2").arg(out.fileName(), out.errorString()), 1);
    // QSaveFile writes to a temporary file and replaces OUT only on commit(). If the save fails,
    // commit() is skipped and any existing OUT is left as it was.
    if (!DrawDefaultAtlas().save(&out, "PNG") || !out.commit())
        return Fail(QString("cannot write %1: %2").arg(out.fileName(), out.errorString()), 1);
    return 0;
}
