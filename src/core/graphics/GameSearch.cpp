/*
 * Builds the list of folders where the game may sit, and runs the first-start search over that
 * list at most once per user. UsualGameFolders joins each existing parent folder with each known
 * name of the game's folder. SearchForGameOnce records in the settings that the search ran before
 * it tries a folder. It then hands each folder that holds archives to the graphics import, in list
 * order, and stops at the first import that succeeds.
 */
#include "core/graphics/GameSearch.h"

#include "core/graphics/GameArchives.h"
#include "core/graphics/GraphicsImport.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kSearchDoneKey = QStringLiteral("GameGraphics/SearchDone");

// The names the game's folder goes by, as installers and players make it.
const QStringList& GameFolderNames()
{
    static const QStringList names{
        QStringLiteral("Heroes of Might and Magic 2"),
        QStringLiteral("Heroes of Might and Magic II"),
        QStringLiteral("Heroes of Might and Magic 2 Gold"),
        QStringLiteral("Heroes of Might and Magic II Gold"),
        QStringLiteral("HoMM 2 Gold"),
        QStringLiteral("HOMM2"),
        QStringLiteral("HEROES2"),
        QStringLiteral("heroes2"),
    };
    return names;
}

// Where installers put games inside a Wine prefix's drive_c.
const QStringList& DriveCFolders()
{
    // The empty entry makes drive_c itself one of the parents.
    static const QStringList folders{
        QStringLiteral("GOG Games"),
        QStringLiteral("GOG Galaxy/Games"),
        QStringLiteral("Program Files/GOG Galaxy/Games"),
        QStringLiteral("Program Files (x86)/GOG Galaxy/Games"),
        QStringLiteral("Program Files"),
        QStringLiteral("Program Files (x86)"),
        QString(),
    };
    return folders;
}

QStringList WinePrefixes(const QString& home)
{
    // ~/.wine comes first, then the prefixes under wineprefixes in name order. A missing
    // wineprefixes folder lists no entries.
    QStringList prefixes{QDir(home).filePath(QStringLiteral(".wine"))};
    const QDir shared(QDir(home).filePath(QStringLiteral(".local/share/wineprefixes")));
    for (const QString& name : shared.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        prefixes += shared.filePath(name);
    return prefixes;
}

} // namespace

QStringList UsualGameFolders(const QString& home, const QStringList& dataFolders)
{
    QStringList parents{QDir(home).filePath(QStringLiteral("GOG Games")), QDir(home).filePath(QStringLiteral("Games")),
                        home};
    for (const QString& prefix : WinePrefixes(home)) {
        for (const QString& folder : DriveCFolders())
            parents += QDir(prefix).filePath(QStringLiteral("drive_c/") + folder);
    }
    for (const QString& data : dataFolders)
        parents += QDir(data).filePath(QStringLiteral("games"));
    parents += QStringLiteral("/usr/share/games");

    QStringList folders;
    for (const QString& parent : parents) {
        // Parents that do not exist are skipped, but the game folders joined below are not checked
        // here; SearchForGameOnce checks each one before it uses it.
        if (!QFileInfo(parent).isDir())
            continue;
        for (const QString& name : GameFolderNames())
            folders += QDir::cleanPath(QDir(parent).filePath(name));
    }
    // removeDuplicates keeps the first place of a folder that was reached twice, so the search
    // order above stands.
    folders.removeDuplicates();
    return folders;
}

bool GameSearchDone(const QSettings& settings) { return settings.value(kSearchDoneKey, false).toBool(); }

void RememberGameSearchDone(QSettings& settings)
{
    settings.setValue(kSearchDoneKey, true);
    // sync writes the flag at once, so it holds even if the program stops during the import that
    // follows.
    settings.sync();
}

bool SearchForGameOnce(QSettings& settings, const QStringList& folders, const QString& target)
{
    if (QFileInfo::exists(target) || GameSearchDone(settings))
        return false;
    // The search is remembered before any folder is tried, so a search that fails is not repeated
    // at the next start.
    RememberGameSearchDone(settings);
    for (const QString& folder : folders) {
        if (QFileInfo(folder).isDir() && !FindGameArchives(folder).isEmpty()
            && ImportGameGraphics(folder, target).imported)
            return true;
    }
    return false;
}
