#pragma once

#include "core/platform/Translations.h"

#include <QString>
#include <QStringList>

// What the program was asked to do on its command line.
struct CommandLine {
    enum class Action {
        Window,    // open the window, on `files` if one is given
        Stats,     // print the statistics of each of `files`
        Export,    // render the one map of `files` to `exportPath`
        ExportDir, // render each of `files` into `exportDir`
        Import,    // build the atlas from the game's graphics at `importPath`
        Thumbnail, // draw `files`[0] reduced to `thumbnailSize` into `files`[1]
        Catalog,   // list the maps of the folder tree at `catalogDir`
        Help,
        Version,
    };

    Action action = Action::Window;
    QStringList files;
    bool json = false;
    bool objects = false; // mark the objects on the pictures drawn
    QString exportPath;
    QString exportDir;
    QString importPath;
    QString catalogDir;
    QString atlasPath; // empty: the atlas in use (see CurrentTerrainAtlas)
    int zoomLevel = 0; // the export's scale: 1:1, 1:2, 1:4, 1:8 (see AtlasGeometry.h)
    int thumbnailSize = 0;
    TextChoices texts; // --language, --encoding
    QString error;     // set when the arguments make no sense
    QString helpText;
};

// Reads the arguments that follow the program's name. Switches begin with
// "-", "--" or "/"; since "/" also begins every absolute path, an argument is
// taken as a switch only when its name is one of the program's switches. A
// switch's value follows it, or "=" and the value; "--" ends the switches.
// `programName` (the file name the program was started by) names the program
// in the help.
CommandLine ParseCommandLine(const QStringList& arguments, const QString& programName = QStringLiteral("velmora"));
