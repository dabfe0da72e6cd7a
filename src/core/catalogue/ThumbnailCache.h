#pragma once

#include "core/catalogue/FileStamp.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// The desktop's shared thumbnail cache, as the freedesktop thumbnail
// standard lays it out: $XDG_CACHE_HOME/thumbnails/normal (at most
// 128 x 128) and large (256 x 256), each thumbnail a PNG named by the MD5 of
// the file's URI, with Thumb::URI and Thumb::MTime (and Thumb::Size,
// Thumb::Mimetype, Software) in its text chunks, so that file managers and
// the program find each other's thumbnails. A thumbnail whose URI or time no
// longer matches the file is stale and made again; a map that cannot be
// drawn leaves a mark under fail/velmora-<version>/ so it is not tried again
// until its stamp changes (size, times, permissions included).
class ThumbnailCache {
public:
    enum class Size { Normal = 128, Large = 256 };

    // Extra text chunks the program keeps with its own thumbnails: key, value
    // (keys of its own are named "Thumb::X-Velmora::..."). Values are kept as
    // bytes, written as they are and read back the same; a key is 1 to 79
    // printable Latin-1 characters, as PNG allows.
    using Texts = QList<QPair<QByteArray, QByteArray>>;

    // A thumbnail found current for a file.
    struct Found {
        QString path; // the thumbnail's file
        Texts texts;  // every text chunk it holds
    };

    // The cache under `cacheHome`/thumbnails; an empty `cacheHome` means
    // $XDG_CACHE_HOME, or ~/.cache when that is unset or empty.
    explicit ThumbnailCache(const QString& cacheHome = {});

    // "file://" and the file's absolute path, its bytes escaped as the
    // desktop's file managers escape them, so the names agree.
    static QByteArray FileUri(const QString& absolutePath);

    QString ThumbnailPath(const QString& absolutePath, Size size) const; // .../normal/<md5>.png
    QString FailurePath(const QString& absolutePath) const;              // .../fail/velmora-<version>/<md5>.png

    // The current thumbnail of the file, found by reading only the text
    // chunks before the picture; empty when there is none, it is stale
    // (URI, MTime, or Size when given, differ from `stamp`) or unreadable.
    std::optional<Found> Find(const QString& absolutePath, const FileStamp& stamp, Size size) const;

    // The thumbnail's picture, for a thumbnail Find gave; null when it cannot
    // be decoded or is larger than its size allows.
    static QImage LoadPicture(const QString& thumbnailPath, Size size);

    // Whether a failure was marked for this version of the file: its size,
    // its time of last change and the time its status last changed.
    bool HasFailure(const QString& absolutePath, const FileStamp& stamp) const;

    // Writes `picture` (reduced to fit `size` if larger) as the file's
    // thumbnail with the standard texts and `extra`, as an 8-bit RGBA PNG
    // readable by the owner only, written aside and renamed into place; the
    // cache's folders are made as needed, for the owner only. Cache files are
    // the program's alone: a link in the thumbnail's place is replaced
    // itself, and what it leads to is never written; a folder or another
    // user's file there is left alone. False, with `error` in words for the
    // user, when it cannot be written.
    bool Store(const QString& absolutePath, const FileStamp& stamp, Size size, const QImage& picture,
               const Texts& extra, QString* error = nullptr) const;

    // Removes the file's thumbnail, one found broken; a link in its place is
    // removed itself.
    void Remove(const QString& absolutePath, Size size) const;

    // Marks that no thumbnail can be made of this version of the file, by
    // the same rules as Store.
    bool StoreFailure(const QString& absolutePath, const FileStamp& stamp, QString* error = nullptr) const;

    const QString& Root() const { return root_; } // .../thumbnails

private:
    QString root_;
};
