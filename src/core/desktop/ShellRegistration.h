#pragma once

#include "core/desktop/CacheTools.h"

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// A text the desktop shows in the user's language: English by default, and
// the Russian for a Russian desktop.
struct DesktopText {
    QString english;
    QString russian;
};

// What a program tells the desktop about itself and its document type.
struct FileTypeDescription {
    QString appId;                    // names the .desktop file, the MIME package and the icons
    QString name;                     // the program's name in menus
    DesktopText genericName;          // what kind of program it is, for menus
    DesktopText comment;              // a line about the program for menus
    DesktopText keywords;             // words a menu search finds it by, each ended by ";"
    QString categories;               // menu categories, each ended by ";"
    QString startupWmClass;           // the class of the program's windows
    bool startupNotify = false;       // whether the program tells the desktop that it has started
    QString program;                  // the program as the desktop runs it: a name on PATH or an absolute path
    QString mimeType;                 // the document type, "application/x-..."
    DesktopText typeComment;          // the document type's name in file managers
    QStringList extensions;           // claimed outright: without the dot, in lower case
    QStringList sharedExtensions;     // also another type's: ours when the first bytes say so
    std::int32_t magic = 0;           // the 32-bit little-endian value documents begin with
    int magicPriority = 50;           // 80 and more let the first bytes win over a file name everywhere
    QList<int> sizeOffsets;           // where the header keeps 32-bit little-endian sizes, each below 65536
    QString thumbnailSwitch;          // the switch that makes a thumbnail: SIZE INPUT OUTPUT follow it
    QMap<int, QString> programIcons;  // picture files by size in pixels
    QString scalableProgramIcon;      // an SVG picture file, or empty
    QMap<int, QString> documentIcons; // picture files by size in pixels
    // The registrations earlier releases wrote, whose copies this one takes
    // back where it writes other files.
    std::vector<FileTypeDescription> formerly;
};

// The file-type registration the freedesktop way, in a user's (or a
// package's) data directory: a shared-mime-info package for the type, a
// desktop entry that opens documents, a thumbnailer entry, and icons in the
// hicolor theme.
//
// The globs are fixed text. A shared extension gets a glob weight below the
// default 50 of the type that owns it elsewhere, so that a file of that
// extension matches two globs, and the desktop then lets the first bytes
// decide: desktops read no content when exactly one glob matches. Some
// (File::MimeInfo, which xdg-utils uses outside GNOME and KDE) let content
// beat a name only from magic priority 80, so the magic rule checks the
// header's sizes too, to be worth that priority.
class ShellRegistration {
public:
    // The desktop's caches are brought up to date by `cacheTools`.
    ShellRegistration(FileTypeDescription description, QString dataHome,
                      CacheToolRunner cacheTools = WaitingCacheTools());

    // Writes every file that differs from what it should hold, then updates
    // the caches of the folders where a file changed (and the MIME cache if it
    // is missing).
    // A file that is not ours (WriteRule::ProgramFile: a link to a file of
    // another name, a file of another user's, a map, a FIFO, ...) is left as
    // it is. Takes back the copies of the former registrations as well.
    // Returns, per file not written, its path and why, for the user.
    QStringList Register() const;

    // Removes every file that Register writes and the copies of the former
    // registrations, and updates the caches of the folders where one was
    // removed; what is not ours stays. False if some file that Register
    // writes exists and was not removed.
    bool Unregister() const;

    // Removes the files that a Register of this type or of a former one
    // wrote, for any program, and that nobody changed since: a file whose
    // contents are not exactly what that Register writes stays. Updates the
    // caches of the folders where one was removed.
    void RemoveCopies() const;

    // Whether the data directory holds this registration's desktop entry
    // exactly as it is written for this program.
    bool HoldsDesktopEntry() const;

    // The files as they are written, by path below the data directory.
    QMap<QString, QByteArray> Files() const;

private:
    QByteArray DesktopEntry() const;
    QByteArray MimePackage() const;
    QByteArray ThumbnailerEntry() const;
    QString IconPath(int size, const QString& context, const QString& name) const;
    bool IsCopy(const QString& file) const;
    // Removes the copies among `files` (paths below the data directory);
    // returns the folders where one was removed.
    QSet<QString> RemoveCopiesOf(const QStringList& files) const;
    // The same for the former registrations' files that this one does not write.
    QSet<QString> RemoveFormerCopies() const;
    // Brings the caches of the folders in `changed` ("mime", "applications",
    // by their paths below the data directory) up to date. A cache tool reads
    // every file of its folder, so one that did not change is not run: a
    // stranger's FIFO there would hold it up.
    void UpdateCaches(const QSet<QString>& changed) const;

    FileTypeDescription d_;
    QString dataHome_;
    CacheToolRunner cacheTools_;
};
