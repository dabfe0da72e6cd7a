#include "ui/collection/CatalogueScan.h"

#include "core/render/TerrainAtlasSource.h"
#include "core/render/TileAtlas.h"
#include "core/render/TileAtlasLevels.h"

#include <QElapsedTimer>
#include <QMetaObject>

// What a job has read, handed to the window's thread a batch at a time: as
// soon as a tenth of a second has passed or a few hundred entries wait, so
// the list fills steadily and the window never takes more than it can show.
class CatalogueScan::Batches {
public:
    Batches(CatalogueScan& scan, CancelFlag cancelled) : scan_(scan), cancelled_(std::move(cancelled))
    {
        clock_.start();
    }
    ~Batches() { Flush(); }

    bool Cancelled() const { return cancelled_->load(); }

    void Add(CatalogueEntry entry)
    {
        pending_ += std::move(entry);
        if (pending_.size() >= kMaxBatch || clock_.elapsed() >= kBatchMilliseconds)
            Flush();
    }

    // Runs `tell` on the window's thread, unless the job was cancelled by
    // then.
    template <typename Tell>
    void Post(Tell tell)
    {
        QMetaObject::invokeMethod(
            &scan_,
            [flag = cancelled_, tell = std::move(tell)] {
                if (!flag->load())
                    tell();
            },
            Qt::QueuedConnection);
    }

    void Progress(int read, int total)
    {
        read_ = read;
        total_ = total;
    }

    void Flush()
    {
        clock_.restart();
        if (pending_.isEmpty())
            return;
        Post([scan = &scan_, entries = std::exchange(pending_, {}), read = read_, total = total_] {
            emit scan->entriesRead(entries);
            emit scan->progressed(read, total);
        });
    }

private:
    static constexpr qsizetype kMaxBatch = 256;
    static constexpr qint64 kBatchMilliseconds = 100;

    CatalogueScan& scan_;
    CancelFlag cancelled_;
    QList<CatalogueEntry> pending_;
    QElapsedTimer clock_;
    int read_ = 0;
    int total_ = 0;
};

CatalogueScan::CatalogueScan(QObject* parent) : QObject(parent), cancelled_(std::make_shared<std::atomic<bool>>(false))
{
    pool_.setMaxThreadCount(1);
}

CatalogueScan::~CatalogueScan()
{
    cancelled_->store(true);
    pool_.waitForDone();
}

const TileAtlasLevels* CatalogueScan::Atlases()
{
    const QString path = CurrentTerrainAtlas().path;
    if (path != atlasPath_ || !atlases_) {
        atlasPath_ = path;
        QImage terrainImage;
        const QImage atlas = path.isEmpty() ? QImage() : BuildTileAtlas(path, terrainImage);
        atlases_ = atlas.isNull() ? nullptr : std::make_unique<TileAtlasLevels>(atlas);
    }
    return atlases_.get();
}

void CatalogueScan::Cancel()
{
    cancelled_->store(true);
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    if (std::exchange(scanning_, false))
        emit finished(true);
}

void CatalogueScan::Run(std::function<void(Batches&)> job)
{
    pool_.start([this, flag = cancelled_, job = std::move(job)] {
        Batches batches(*this, flag);
        job(batches);
    });
}

void CatalogueScan::ReadAll(Batches& batches, const QList<FoundMapFile>& files)
{
    const TileAtlasLevels* atlases = Atlases();
    const int total = static_cast<int>(files.size());
    int read = 0;
    for (const FoundMapFile& file : files) {
        if (batches.Cancelled())
            return;
        batches.Progress(++read, total);
        batches.Add(ReadCatalogueEntry(file, &cache_, atlases));
    }
}

void CatalogueScan::Start(const QString& root)
{
    Cancel();
    scanning_ = true;
    Run([this, root](Batches& batches) {
        const MapTree tree = FindMapFiles(root, [&batches] { return !batches.Cancelled(); });
        if (batches.Cancelled())
            return;
        const int total = static_cast<int>(tree.maps.size());
        batches.Post([this, tree, total] {
            if (!tree.error.isEmpty())
                emit rootFailed(tree.error);
            emit foldersFound(tree.folders);
            emit progressed(0, total);
        });
        ReadAll(batches, tree.maps);
        batches.Flush();
        batches.Post([this] {
            scanning_ = false;
            emit finished(false);
        });
    });
}

void CatalogueScan::Refresh(const QString& folder, const QHash<QString, FileStamp>& known, const QSet<QString>& watched)
{
    Run([this, folder, known, watched](Batches& batches) {
        const FolderListing listing = ListMapFolder(folder);
        QHash<QString, FileStamp> gone = known;
        QList<FoundMapFile> changed;
        for (const FoundMapFile& file : listing.maps) {
            const auto was = gone.constFind(file.path);
            if (was == gone.cend() || !(*was == file.stamp))
                changed += file;
            gone.remove(file.path);
        }
        QStringList newFolders;
        for (const QString& sub : listing.folders) {
            if (watched.contains(sub) || batches.Cancelled())
                continue;
            const MapTree tree = FindMapFiles(sub, [&batches] { return !batches.Cancelled(); });
            newFolders += tree.folders;
            changed += tree.maps;
        }
        batches.Post([this, gonePaths = gone.keys(), newFolders] {
            if (!gonePaths.isEmpty())
                emit entriesGone(gonePaths);
            if (!newFolders.isEmpty())
                emit foldersFound(newFolders);
        });
        ReadAll(batches, changed);
    });
}
