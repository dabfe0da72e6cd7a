/*
 * Keeps the user's button pictures as a list of kWidth by kHeight images, stored on disk as one
 * horizontal strip. Load cuts a strip file into pictures, and Put fits a picture to the size and
 * stores it. Save draws the pictures into a strip and writes it as BMP. It does so only when the
 * file already at the path can be loaded, so a file it cannot read is not overwritten.
 */
#include "ui/customize/UserImages.h"

#include "core/platform/Exceptions.h"
#include "core/platform/FilePaths.h"
#include "core/platform/ReadOnlyFile.h"
#include "core/platform/SafeWrite.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

UserImages UserImages::Load(const QString& path, QString* problem)
{
    const auto refuse = [&](const QString& why) {
        if (problem)
            *problem = tr("Файл значков «%1» не прочитан. %2 Он оставлен как есть: новые значки в него "
                          "не записываются.")
                           .arg(DisplayPath(path), why);
        return UserImages();
    };
    // A missing file gives an empty store and leaves `problem` unset.
    if (!QFileInfo::exists(path))
        return {};
    QFile file;
    try {
        OpenRegularFileForReading(file, path);
    } catch (const CFileException& error) {
        return refuse(error.reason());
    }
    // One byte past the limit tells a file that is too large without reading it all.
    const QByteArray bytes = file.read(kFileSizeLimit + 1);
    if (bytes.size() > kFileSizeLimit)
        return refuse(tr("Он больше %1 байт.").arg(kFileSizeLimit));
    const QImage strip = QImage::fromData(bytes);
    // The strip must be exactly one picture high and a whole number of pictures wide; a strip
    // three kWidth wide gives three pictures.
    if (strip.isNull() || strip.height() != kHeight || strip.width() % kWidth != 0)
        return refuse(tr("Это не полоса значков %1 x %2 точек.").arg(kWidth).arg(kHeight));
    UserImages store;
    for (int x = 0; x < strip.width(); x += kWidth)
        store.images_.push_back(strip.copy(x, 0, kWidth, kHeight));
    return store;
}

// An index out of range gives a null image.
QImage UserImages::Image(int index) const { return index >= 0 && index < Count() ? images_[index] : QImage(); }

int UserImages::Put(int index, const QImage& image)
{
    QImage fitted = image.convertToFormat(QImage::Format_RGB32);
    if (fitted.size() != QSize(kWidth, kHeight))
        fitted = fitted.scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // An index outside the list appends: with 4 pictures, Put(-1, image) stores the picture at
    // index 4 and returns 4.
    if (index < 0 || index >= Count()) {
        images_.push_back(fitted);
        return Count() - 1;
    }
    images_[index] = fitted;
    return index;
}

QString UserImages::Save(const QString& path) const
{
    QString unreadable;
    // Loading first checks the file at the path. When it cannot be read, its message is returned
    // and the file is left alone.
    Load(path, &unreadable);
    if (!unreadable.isEmpty())
        return unreadable;
    // The strip is at least one picture wide and starts white, even when there are no pictures.
    QImage strip(kWidth * std::max(Count(), 1), kHeight, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    for (int index = 0; index < Count(); ++index)
        painter.drawImage(index * kWidth, 0, images_[index]);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    strip.save(&buffer, "BMP");
    // The encoded size is checked against the same limit Load enforces, so a file that is written
    // stays loadable.
    if (bytes.size() > kFileSizeLimit)
        return tr("Значков слишком много: файл «%1» стал бы больше %2 байт.").arg(path).arg(kFileSizeLimit);
    return WriteFileSafely(path, WriteRule::UserChoice, BytesWriter(bytes));
}
