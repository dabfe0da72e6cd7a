/*
 * Holds one window's customisable state and changes it. Options changes are announced only when
 * they differ. User toolbars take the first id in their range not yet used as a bar key. Images
 * are changed on a copy, which replaces the kept set only once its file is written.
 */
#include "ui/customize/Customization.h"

Customization::Customization(QObject* parent) : QObject(parent) {}

void Customization::SetOptions(const CustomizeOptions& options)
{
    if (options == options_)
        return;
    options_ = options;
    emit optionsChanged();
}

void Customization::SetUserToolbarIds(int first, int last)
{
    firstUserToolbar_ = first;
    lastUserToolbar_ = last;
}

std::optional<int> Customization::CreateUserToolbar(const QString& title)
{
    // With the default range of 0 to -1 the loop never runs, so no toolbar is created until
    // SetUserToolbarIds sets a range.
    for (int id = firstUserToolbar_; id <= lastUserToolbar_; ++id) {
        const QString key = QString::number(id);
        if (!bars_.Contains(key)) {
            bars_.Add(key, CommandBar(title, {}, true));
            return id;
        }
    }
    return std::nullopt;
}

void Customization::SetImages(UserImages images, QString file, QString problem)
{
    images_ = std::move(images);
    imagesFile_ = std::move(file);
    imagesProblem_ = std::move(problem);
}

std::optional<int> Customization::StoreImage(int index, const QImage& image, QString& error)
{
    UserImages changed = images_;
    const int stored = changed.Put(index, image);
    error = changed.Save(imagesFile_);
    if (!error.isEmpty())
        return std::nullopt;
    images_ = std::move(changed);
    imagesProblem_.clear(); // the file holds the images now
    emit imagesChanged();
    return stored;
}
