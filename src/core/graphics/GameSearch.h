#pragma once

#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// Finding the game on the player's machine at the first start, so that maps
// are drawn with the game's own tiles without the player asking.

// The folders where a Linux player usually keeps the game, in the order they
// are tried: the game's folder under `home` (directly, in "GOG Games" and in
// "Games"), under the drive_c of the Wine prefixes (~/.wine and each prefix in
// ~/.local/share/wineprefixes), under "games" in each of `dataFolders` (the
// user's data folder, then the system's, as $XDG_DATA_HOME and $XDG_DATA_DIRS
// name them) and under /usr/share/games. A fixed list: nothing is searched
// below these folders but their DATA subfolder.
QStringList UsualGameFolders(const QString& home, const QStringList& dataFolders = QStandardPaths::standardLocations(
                                                      QStandardPaths::GenericDataLocation));

// Whether the search has run for this user, as `settings` remember it (in a
// group of its own).
bool GameSearchDone(const QSettings& settings);
void RememberGameSearchDone(QSettings& settings);

// When there is no atlas at `target` yet and the search has not run before,
// imports the game's graphics into `target` from the first of `folders` that
// holds complete archives, and remembers that the search ran. Failures are
// silent: the program then draws with the atlas it has. True when an atlas
// was imported.
bool SearchForGameOnce(QSettings& settings, const QStringList& folders, const QString& target);
