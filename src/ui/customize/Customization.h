#pragma once

#include "ui/customize/CommandBarSet.h"
#include "ui/customize/CustomizeOptions.h"
#include "ui/customize/ShortcutMap.h"
#include "ui/customize/UsageCounter.h"
#include "ui/customize/UserImages.h"

#include <QObject>

#include <optional>

// Everything the user can customise in a window, kept by command number: the
// toolbars and menus, the keys, the usage counts, the options and the user
// images. The window declares its resources here; the customisation dialog
// and the widgets work on it.
class Customization : public QObject {
    Q_OBJECT
public:
    explicit Customization(QObject* parent = nullptr);

    CommandBarSet& Bars() { return bars_; }
    const CommandBarSet& Bars() const { return bars_; }
    ShortcutMap& Shortcuts() { return shortcuts_; }
    const ShortcutMap& Shortcuts() const { return shortcuts_; }
    UsageCounter& Usage() { return usage_; }
    const UsageCounter& Usage() const { return usage_; }
    const UserImages& Images() const { return images_; }
    // The user images, read from `file`, where StoreImage keeps them;
    // `problem` says why the file could not be read (see UserImages::Load).
    void SetImages(UserImages images, QString file = {}, QString problem = {});
    const QString& ImagesProblem() const { return imagesProblem_; }
    // Puts `image` among the user images (at `index`, or as a new one) and
    // writes them to their file. Its index, or nothing with `error` saying
    // why, the images then left as they were.
    std::optional<int> StoreImage(int index, const QImage& image, QString& error);

    const CustomizeOptions& Options() const { return options_; }
    void SetOptions(const CustomizeOptions& options);

    // The ids the user's own toolbars take, `first` to `last`.
    void SetUserToolbarIds(int first, int last);
    int UserToolbarLimit() const { return lastUserToolbar_ - firstUserToolbar_ + 1; }
    bool IsUserToolbarId(int id) const { return id >= firstUserToolbar_ && id <= lastUserToolbar_; }
    // A new, empty toolbar of the user's under the first free id; nothing
    // when every id is taken.
    std::optional<int> CreateUserToolbar(const QString& title);

signals:
    void optionsChanged();
    void imagesChanged();

private:
    CommandBarSet bars_;
    ShortcutMap shortcuts_;
    UsageCounter usage_;
    UserImages images_;
    QString imagesFile_;
    QString imagesProblem_;
    CustomizeOptions options_;
    int firstUserToolbar_ = 0;
    int lastUserToolbar_ = -1;
};
