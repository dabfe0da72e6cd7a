#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

class QIODevice;

// The PNG files of the shared thumbnail cache, read and written through
// libpng. Any program of the user's may have put a file there, so reading is
// bounded (the file's size, each chunk's, each text's) and a file that breaks
// a bound or is damaged is simply not read: libpng's own complaints reach
// neither the user nor the terminal.
namespace ThumbnailPng {

// Text chunks as key and value, the bytes as the file holds them.
using Texts = QList<QPair<QByteArray, QByteArray>>;

// Bounds on what is read. A value fits a URI of the longest path the
// system takes (4096 bytes, each escaped as three).
constexpr qint64 kMaxFileSize = 4 << 20;
constexpr qsizetype kMaxTextLength = 16 << 10;

// The text chunks before the picture's data; empty when the file is not a
// regular file, is over kMaxFileSize, is not a readable PNG up to its data,
// declares a chunk up to there longer than the file, or holds a text over
// kMaxTextLength.
std::optional<Texts> ReadTexts(const QString& path);

// The picture, as premultiplied ARGB; null when the file cannot be read as
// ReadTexts says, its header gives a side over `maxSide`, or its data is
// damaged.
QImage ReadPicture(const QString& path, int maxSide);

// Writes `picture` as an 8-bit RGBA, non-interlaced PNG with `texts` as
// uncompressed tEXt chunks before the picture's data, in their order.
// Returns what went wrong, in words for the user, or an empty string.
QString Write(QIODevice& device, const QImage& picture, const Texts& texts);

} // namespace ThumbnailPng
