/*
 * Finds the archive files that an import reads and opens them in search order, so Find returns a
 * file from the earliest archive that holds it. Open takes either a folder, using what
 * FindGameArchives finds there, or one archive, which is then searched before the other archives
 * in its folder. If any archive fails to open, the whole set fails.
 */
#include "graphics/GameArchives.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The expansion's archive wins for every file it also holds.
const QStringList& ArchiveNames()
{
    static const QStringList names{QStringLiteral("HEROES2X.AGG"), QStringLiteral("HEROES2.AGG")};
    return names;
}

// The first entry of `folder` of the given kind named `name` in any letter case.
QString EntryNamed(const QString& folder, const QString& name, QDir::Filters kind)
{
    // Entries are sorted by name, so when several differ only in letter case, the first in that
    // order is taken.
    const QFileInfoList entries = QDir(folder).entryInfoList(kind | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return entry.filePath();
    }
    return {};
}

} // namespace

bool IsGameArchiveName(const QString& path)
{
    return QFileInfo(path).suffix().compare(QStringLiteral("agg"), Qt::CaseInsensitive) == 0;
}

QStringList FindGameArchives(const QString& folder)
{
    QStringList places{folder};
    const QString data = EntryNamed(folder, QStringLiteral("DATA"), QDir::Dirs);
    if (!data.isEmpty())
        places += data;
    QStringList archives;
    // The outer loop over names fixes the search order. For each name the folder itself wins over
    // DATA, and at most one file per name is kept.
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

std::optional<GameArchives> GameArchives::Open(const QString& path, QString& error)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        error = QStringLiteral("Нет такого файла или папки.");
        return std::nullopt;
    }
    QStringList paths;
    if (info.isDir()) {
        paths = FindGameArchives(path);
        if (paths.isEmpty()) {
            error = QStringLiteral("В папке нет ни HEROES2X.AGG, ни HEROES2.AGG.");
            return std::nullopt;
        }
    } else {
        paths += path;
        for (const QString& beside : FindGameArchives(info.path())) {
            // Skips the given archive when it is among those found beside it, so it is not opened
            // twice.
            if (QFileInfo(beside) != info)
                paths += beside;
        }
    }

    GameArchives result;
    for (const QString& archivePath : paths) {
        QString reason;
        std::unique_ptr<AggArchive> archive = AggArchive::Open(archivePath, reason);
        if (!archive) {
            // Name the archive when it is not the one the user gave.
            error = archivePath == path ? reason : QFileInfo(archivePath).fileName() + QStringLiteral(": ") + reason;
            return std::nullopt;
        }
        result.archives_.push_back({archivePath, std::move(archive)});
    }
    return result;
}

std::optional<GameArchives::File> GameArchives::Find(QByteArrayView name, QString& error) const
{
    for (const Opened& opened : archives_) {
        if (!opened.archive->Contains(name))
            continue;
        // A file that an archive holds but cannot read fails the search, with the error from
        // FileBytes, instead of falling through to later archives.
        std::optional<QByteArray> bytes = opened.archive->FileBytes(name, error);
        if (!bytes)
            return std::nullopt;
        return File{*std::move(bytes), opened.path};
    }
    error = AggArchive::MissingFileMessage(name);
    return std::nullopt;
}
