/*
 * Gives each row its picture from a bounded QCache keyed by path and checked against the file's
 * stamp. A miss is queued on a one-thread pool, read from the thumbnail cache there, then posted
 * back, stored and announced by arrived. asked_ remembers requests in flight, so that repeated
 * paints do not queue the same picture again. Clear and the destructor set the shared flag, so
 * results still under way are dropped.
 */
#include "ui/collection/CatalogueThumbnails.h"

namespace {

// Pictures kept: some screens' worth of rows of 128 x 128 pictures, about
// 32 MB at most.
constexpr qsizetype kKeptPictures = 512;

QImage CachedPicture(const ThumbnailCache& cache, const CatalogueEntry& entry)
{
    // The Normal size is tried first and Large second. A file that fails to load is passed over.
    for (const auto size : {ThumbnailCache::Size::Normal, ThumbnailCache::Size::Large}) {
        if (const auto found = cache.Find(entry.path, entry.stamp, size)) {
            QImage picture = ThumbnailCache::LoadPicture(found->path, size);
            if (picture.isNull())
                continue;
            const int normal = static_cast<int>(ThumbnailCache::Size::Normal);
            // A Large picture is scaled down to the Normal side, with its aspect kept.
            if (picture.width() > normal || picture.height() > normal)
                picture = picture.scaled(normal, normal, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            return picture;
        }
    }
    return {};
}

} // namespace

CatalogueThumbnails::CatalogueThumbnails(QObject* parent)
    : QObject(parent), pictures_(kKeptPictures), cleared_(std::make_shared<std::atomic<bool>>(false))
{
    pool_.setMaxThreadCount(1);
}

CatalogueThumbnails::~CatalogueThumbnails()
{
    cleared_->store(true);
    pool_.clear();
    pool_.waitForDone();
}

QImage CatalogueThumbnails::Picture(const CatalogueEntry& entry)
{
    // A picture is only used if its stamp matches the entry's. A file that changed since it was
    // fetched misses and is fetched again.
    if (const Slot* slot = pictures_.object(entry.path); slot && slot->stamp == entry.stamp)
        return slot->picture;
    // Already requested for this stamp: a null image until it arrives, without queuing again.
    if (const auto asked = asked_.constFind(entry.path); asked != asked_.cend() && *asked == entry.stamp)
        return {};
    asked_.insert(entry.path, entry.stamp);
    // Each request gets a higher priority than the last, so the pool starts the most recently
    // asked picture first.
    pool_.start(
        [this, flag = cleared_, entry] {
            if (flag->load())
                return;
            QImage picture = CachedPicture(cache_, entry);
            QMetaObject::invokeMethod(
                this,
                [this, flag, path = entry.path, stamp = entry.stamp, picture = std::move(picture)] {
                    if (flag->load())
                        return;
                    asked_.remove(path);
                    // A null picture is stored as well, so a map without a thumbnail is not asked
                    // for on every paint. QCache takes ownership of the Slot and may evict the
                    // oldest ones.
                    pictures_.insert(path, new Slot{stamp, picture});
                    emit arrived(path);
                },
                Qt::QueuedConnection);
        },
        ++nextPriority_);
    return {};
}

void CatalogueThumbnails::Forget(const QString& path)
{
    pictures_.remove(path);
    // The next Picture call queues a new fetch.
    asked_.remove(path);
}

void CatalogueThumbnails::Clear()
{
    cleared_->store(true);
    // Results still carrying the old flag are dropped. The new flag is used by the requests made
    // from now on.
    cleared_ = std::make_shared<std::atomic<bool>>(false);
    pool_.clear();
    pictures_.clear();
    asked_.clear();
}
