#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>

// What a program tells the desktop about itself and its document type.
struct FileTypeDescription {
    QString appId;                    // names the .desktop file, the MIME package and the icons
    QString name;                     // the program's name in menus
    QString comment;                  // a line about the program for menus
    QString categories;               // menu categories, each ended by ";"
    QString startupWmClass;           // the class of the program's windows
    QString program;                  // the program as the desktop runs it: a name on PATH or an absolute path
    QString mimeType;                 // the document type, "application/x-..."
    QString typeComment;              // the document type's name
    QStringList extensions;           // without the dot, in lower case
    std::int32_t magic = 0;           // the 32-bit little-endian value documents begin with
    QString printActionName;          // the desktop action that prints a document
    QString printSwitch;              // the switch that prints the document named after it
    QString thumbnailSwitch;          // the switch that makes a thumbnail: SIZE INPUT OUTPUT follow it
    QMap<int, QString> programIcons;  // picture files by size in pixels
    QMap<int, QString> documentIcons; // picture files by size in pixels
};

// The file-type registration the freedesktop way, in a user's (or a
// package's) data directory: a shared-mime-info package for the type, a
// desktop entry that opens and prints documents, a thumbnailer entry, and
// icons in the hicolor theme. The type claims an extension by glob only where
// no other installed type owns it; files with such an extension still match by
// their first bytes.
class ShellRegistration {
public:
    ShellRegistration(FileTypeDescription description, QString dataHome);

    // Writes every file that differs from what it should hold, then updates
    // the desktop's caches if anything changed or the MIME cache is missing.
    // A file that is not ours (WriteRule::ProgramFile: a link to a file of
    // another name, a file of another user's, a map, a FIFO, ...) is left as
    // it is. Returns, per file not written, its path and why, for the user.
    QStringList Register() const;

    // Removes every file that Register writes and updates the caches; what
    // is not ours stays. False if some file that exists was not removed.
    bool Unregister() const;

    // The files as they are written, by path below the data directory.
    QMap<QString, QByteArray> Files() const;

    // The extensions the type claims by glob: those no other type owns.
    QStringList ClaimedExtensions() const;

private:
    QByteArray DesktopEntry() const;
    QByteArray MimePackage() const;
    QByteArray ThumbnailerEntry() const;
    QString IconPath(int size, const QString& context, const QString& name) const;
    void UpdateCaches() const;

    FileTypeDescription d_;
    QString dataHome_;
};
