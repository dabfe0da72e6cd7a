/*
 * Cuts one strip picture, left to right, into images of kWidth by kHeight. Any failure to open,
 * read, decode or fit the strip gives an empty store.
 */
#include "framework/customize/UserImages.h"

#include "framework/Exceptions.h"
#include "framework/ReadOnlyFile.h"

#include <QFile>

UserImages UserImages::Load(const QString& path)
{
    QFile file;
    try {
        OpenRegularFileForReading(file, path);
    } catch (const CFileException&) {
        return {};
    }
    // One byte past the limit tells a file that is too large without reading it all.
    const QByteArray bytes = file.read(kFileSizeLimit + 1);
    if (bytes.size() > kFileSizeLimit)
        return {};
    const QImage strip = QImage::fromData(bytes);
    // The strip must be exactly one image high and a whole number of images wide; a strip three
    // images wide gives three entries.
    if (strip.isNull() || strip.height() != kHeight || strip.width() % kWidth != 0)
        return {};
    UserImages store;
    for (int x = 0; x < strip.width(); x += kWidth)
        store.images_.push_back(strip.copy(x, 0, kWidth, kHeight));
    return store;
}

QImage UserImages::Image(int index) const { return index >= 0 && index < Count() ? images_[index] : QImage(); }
