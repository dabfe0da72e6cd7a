#pragma once

#include "core/catalogue/CatalogueEntry.h"
#include "core/catalogue/ThumbnailCache.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <memory>

// The pictures of the collection's rows, taken from the thumbnail cache off
// the window's thread as the views ask for them: the latest asked first, so
// what the user scrolled to comes before what was passed by. Only the
// pictures last shown stay in memory.
class CatalogueThumbnails : public QObject {
    Q_OBJECT
public:
    explicit CatalogueThumbnails(QObject* parent = nullptr);
    ~CatalogueThumbnails() override;

    // The entry's picture; a null image while it is fetched (arrived tells
    // when it is at hand) or when there is none.
    QImage Picture(const CatalogueEntry& entry);
    // The entry changed: its picture is fetched anew when next asked for.
    void Forget(const QString& path);
    void Clear();

signals:
    void arrived(const QString& path);

private:
    struct Slot {
        FileStamp stamp;
        QImage picture; // null: there is none
    };

    ThumbnailCache cache_;
    QCache<QString, Slot> pictures_;
    QHash<QString, FileStamp> asked_;
    std::shared_ptr<std::atomic<bool>> cleared_;
    int nextPriority_ = 0;
    QThreadPool pool_;
};
