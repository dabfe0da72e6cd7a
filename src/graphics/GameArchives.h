#pragma once

#include "graphics/AggArchive.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// Whether `path` names a game archive by its extension (.agg, any case).
bool IsGameArchiveName(const QString& path);

// The game's archives in `folder`, in the order they are searched for a file:
// the expansion's HEROES2X.AGG, then the base game's HEROES2.AGG. Each is
// looked for in any letter case, in the folder itself and then in its DATA
// subfolder. Empty when the folder holds neither.
QStringList FindGameArchives(const QString& folder);

// The archives that one import reads from, searched in order for each file.
class GameArchives {
public:
    // A file that one of them holds, and the archive it came from.
    struct File {
        QByteArray bytes;
        QString archivePath;
    };

    // The archives for `path`: the game's folder (see FindGameArchives), or an
    // archive file, which then comes before the game's archives beside it.
    // Nothing, and `error` set in the user's words, when there is no archive
    // or one of them cannot be opened or is broken.
    static std::optional<GameArchives> Open(const QString& path, QString& error);

    // The file `name` from the first archive that holds it.
    std::optional<File> Find(QByteArrayView name, QString& error) const;

private:
    struct Opened {
        QString path;
        std::unique_ptr<AggArchive> archive;
    };
    std::vector<Opened> archives_;
};
