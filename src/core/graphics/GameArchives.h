#pragma once

#include "core/graphics/AggArchive.h"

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
    // Nothing, and `error` set in the user's words, when the path or a folder
    // to be searched cannot be read, there is no archive, or the archive the
    // user named cannot be opened or is broken. Another archive that cannot be
    // opened only matters if a search reaches it (see Find).
    static std::optional<GameArchives> Open(const QString& path, QString& error);

    // The file `name`, no longer than `largestSize` bytes, from the first
    // archive that holds it. An archive that could not be opened, met before
    // the file is found, ends the search with its reason: it might have held
    // the file.
    std::optional<File> Find(QByteArrayView name, qint64 largestSize, QString& error) const;

private:
    struct Opened {
        QString path;
        std::unique_ptr<AggArchive> archive; // null when it could not be opened
        QString failure;                     // why, naming the archive
    };
    std::vector<Opened> archives_;
};
