#include "core/graphics/GameArchives.h"

#include "core/platform/FileErrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct UserText {
    Q_DECLARE_TR_FUNCTIONS(GameArchives)
};

// The expansion's archive wins for every file it also holds.
const QStringList& ArchiveNames()
{
    static const QStringList names{QStringLiteral("HEROES2X.AGG"), QStringLiteral("HEROES2.AGG")};
    return names;
}

// The first entry of `folder` of the given kind named `name` in any letter case.
QString EntryNamed(const QString& folder, const QString& name, QDir::Filters kind)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(kind | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return entry.filePath();
    }
    return {};
}

// Why `folder` cannot be listed, or an empty string. A folder that cannot be
// listed would look empty, and the game's archives missing.
QString FolderUnreadable(const QString& folder)
{
    if (::access(QFile::encodeName(folder).constData(), R_OK | X_OK) == 0)
        return {};
    return FileErrors::FolderErrorText(errno);
}

// The game's archives in `folder`, as FindGameArchives finds them; `error`
// set when the folder or its DATA subfolder cannot be listed.
QStringList GameArchivesIn(const QString& folder, QString& error)
{
    QStringList places{folder};
    const QString data = EntryNamed(folder, QStringLiteral("DATA"), QDir::Dirs);
    if (!data.isEmpty())
        places += data;
    for (const QString& place : places) {
        if (const QString reason = FolderUnreadable(place); !reason.isEmpty()) {
            error = place == folder ? reason : QFileInfo(place).fileName() + QStringLiteral(": ") + reason;
            return {};
        }
    }
    QStringList archives;
    for (const QString& name : ArchiveNames()) {
        for (const QString& place : places) {
            const QString archive = EntryNamed(place, name, QDir::Files);
            if (!archive.isEmpty()) {
                archives += archive;
                break;
            }
        }
    }
    return archives;
}

// Why `path` cannot be reached, in the user's words, or an empty string.
// Asked of the system, so that a loop of links or a folder on the way without
// permission is told as what it is, not as a missing file.
QString Unreachable(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0)
        return {};
    return FileErrors::SystemErrorText(errno);
}

} // namespace

bool IsGameArchiveName(const QString& path)
{
    return QFileInfo(path).suffix().compare(QStringLiteral("agg"), Qt::CaseInsensitive) == 0;
}

QStringList FindGameArchives(const QString& folder)
{
    QString ignored;
    return GameArchivesIn(folder, ignored);
}

std::optional<GameArchives> GameArchives::Open(const QString& path, QString& error)
{
    error = Unreachable(path);
    if (!error.isEmpty())
        return std::nullopt;
    const QFileInfo info(path);
    QStringList paths;
    if (info.isDir()) {
        paths = GameArchivesIn(path, error);
        if (!error.isEmpty())
            return std::nullopt;
        if (paths.isEmpty()) {
            error = UserText::tr("В папке нет ни HEROES2X.AGG, ни HEROES2.AGG.");
            return std::nullopt;
        }
    } else {
        paths += path;
        // The archives beside the user's only complete it: a folder there that
        // cannot be listed just leaves them out.
        for (const QString& beside : FindGameArchives(info.path())) {
            if (QFileInfo(beside) != info)
                paths += beside;
        }
    }

    GameArchives result;
    for (const QString& archivePath : paths) {
        QString reason;
        std::unique_ptr<AggArchive> archive = AggArchive::Open(archivePath, reason);
        if (!archive && archivePath == path) {
            error = reason;
            return std::nullopt;
        }
        const QString failure = archive ? QString() : QFileInfo(archivePath).fileName() + QStringLiteral(": ") + reason;
        result.archives_.push_back({archivePath, std::move(archive), failure});
    }
    return result;
}

std::optional<GameArchives::File> GameArchives::Find(QByteArrayView name, qint64 largestSize, QString& error) const
{
    for (const Opened& opened : archives_) {
        if (!opened.archive) {
            error = opened.failure;
            return std::nullopt;
        }
        if (!opened.archive->Contains(name))
            continue;
        std::optional<QByteArray> bytes = opened.archive->FileBytes(name, largestSize, error);
        if (!bytes)
            return std::nullopt;
        return File{*std::move(bytes), opened.path};
    }
    error = AggArchive::MissingFileMessage(name);
    return std::nullopt;
}
