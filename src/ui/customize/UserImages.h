#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <vector>

// Button pictures of the user's own: a strip of 16 x 15 images, offered for
// toolbar buttons and kept with a button by index.
class UserImages {
    Q_DECLARE_TR_FUNCTIONS(UserImages)

public:
    static constexpr int kWidth = 16;
    static constexpr int kHeight = 15;
    static constexpr qint64 kFileSizeLimit = 819200;

    UserImages() = default;
    // The images of the strip in `path`. A file that is missing gives none.
    // One that is unreadable, not a regular file, larger than the limit, or
    // not a row of 16 x 15 images gives none too, and `problem`, if given,
    // says why, in words for the user; it is the user's file all the same,
    // never to be overwritten (see Save).
    static UserImages Load(const QString& path, QString* problem = nullptr);

    int Count() const { return static_cast<int>(images_.size()); }
    // The image at `index`; a null image outside the store.
    QImage Image(int index) const;

    // Puts `image`, made 16 x 15, at `index`, or after the others when
    // `index` is outside the store; returns where it went.
    int Put(int index, const QImage& image);
    // Writes the strip to `path`, as Load reads it, unless a file there is
    // one that Load cannot take: that file stays as it is. What went wrong,
    // in words for the user, or an empty string.
    QString Save(const QString& path) const;

private:
    std::vector<QImage> images_;
};
