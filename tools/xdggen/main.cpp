// velmora-xdggen: writes the desktop files of the installed program (the
// menu entry, the MIME package, the thumbnailer entry and the icons), as the
// program itself writes them for its user at start, under OUT-DIRECTORY.
//   velmora-xdggen OUT-DIRECTORY

#include "FileType.h"
#include "Resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora-xdggen OUT-DIRECTORY\n");
        return 2;
    }
    LoadPictures();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const ShellRegistration registration(VelmoraFileType(QString::fromLatin1(kInstalledProgram)), out.path());
    const QMap<QString, QByteArray> files = registration.Files();
    for (auto it = files.begin(); it != files.end(); ++it) {
        QSaveFile file(out.filePath(it.key()));
        if (!QDir().mkpath(QFileInfo(file.fileName()).path()) || !file.open(QIODevice::WriteOnly)
            || file.write(it.value()) != it.value().size() || !file.commit()) {
            std::fprintf(stderr, "velmora-xdggen: %s: %s\n", qPrintable(file.fileName()),
                         qPrintable(file.errorString()));
            return 1;
        }
    }
    return 0;
}
