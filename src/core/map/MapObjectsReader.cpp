/*
 * Reads the part of a map file after the tile grid. It skips the add-on layers, pulls the rest
 * into memory (at most kMaxTailBytes) and walks it with a bounded cursor. ObjectsParser reads the
 * town list, site list, obelisk count, block-number run and data blocks in file order, tying each
 * block to its owning action tile or marking it map-wide. It then turns each action tile into an
 * entry of MapObjects plus a row-major marker. Any inconsistency throws MapObjectsDamage, which
 * ReadObjectsAfterGrid turns into ObjectsRead.failure.
 */
#include "core/map/MapObjectsReader.h"

#include "core/map/H2Map.h"
#include "core/map/ObjectTile.h"
#include "core/platform/Archive.h"
#include "core/platform/Exceptions.h"
#include "core/platform/LegacyText.h"

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

namespace {

struct UserText {
    Q_DECLARE_TR_FUNCTIONS(MapObjectsReader)
};

// Byte size of each add-on record; add-ons are only counted and skipped, never parsed.
constexpr std::int64_t kAddOnSize = 15;
constexpr int kTownListEntries = 72;
constexpr int kSiteListEntries = 144;
// A list entry whose x and y are both this value is an empty slot.
constexpr std::uint8_t kUnusedCoordinate = 0xFF;
constexpr std::uint8_t kNeutral = 0xFF;
constexpr std::uint8_t kActionBit = 0x80; // on the tile that carries an object's action
constexpr int kColours = 6;
constexpr int kHeroRaces = 7; // a hero's sprite index is colour * 7 + race
// Real maps keep a few kilobytes after their add-ons; more than this is no map.
constexpr std::int64_t kMaxTailBytes = 16 << 20;
// Block numbers are 16-bit, so a longer run cannot be a run of distinct ones.
constexpr std::size_t kMaxRunLength = 0x10000;

// Offsets inside the data blocks.
constexpr int kTownOwner = 0;
// Every read at these offsets is preceded by RequireSize or TextFrom on the same block, or, for
// day events, by the size test in ReadMapWideBlock.
constexpr int kTownName = 25;
constexpr int kTownNameBytes = 13;
constexpr int kTownRace = 38;
constexpr int kTownCastle = 39;
constexpr int kSignText = 9;
constexpr int kEventText = 49;
constexpr int kDayEventMark = 42;
constexpr int kDayEventDay = 33;
constexpr int kDayEventRepeat = 35;
constexpr int kRiddleAnswerCount = 31;
constexpr int kRiddleAnswers = 32;
constexpr int kRiddleAnswerBytes = 13;
constexpr int kRiddleMaxAnswers = 8;
constexpr int kRiddleText = 136;
constexpr int kRumourText = 8;

// Every read past the end of the tail lands here, naming the part that was being read.
[[noreturn]] void CutShort(const QString& part)
{
    throw MapObjectsDamage(UserText::tr("файл обрывается в %1").arg(part));
}

QString Place(int x, int y) { return QStringLiteral("(%1, %2)").arg(x).arg(y); }

// Bounded little-endian reads over the bytes after the add-ons.
class ByteCursor {
public:
    explicit ByteCursor(QByteArrayView data) : data_(data) {}

    std::int64_t Left() const { return data_.size() - position_; }

    // Returns a view into the tail, not a copy, so it is valid only while the QByteArray that
    // ReadMapObjects holds lives.
    QByteArrayView Take(qsizetype count, const QString& part)
    {
        if (count > Left())
            CutShort(part);
        const QByteArrayView bytes = data_.sliced(position_, count);
        position_ += count;
        return bytes;
    }

    std::uint8_t U8(const QString& part) { return static_cast<std::uint8_t>(Take(1, part)[0]); }

    // Little-endian: the bytes 0x34 0x12 give 0x1234.
    std::uint16_t U16(const QString& part)
    {
        const QByteArrayView bytes = Take(2, part);
        return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[0])
                                          | static_cast<std::uint8_t>(bytes[1]) << 8);
    }

private:
    QByteArrayView data_;
    qsizetype position_ = 0;
};

// Unchecked: callers keep `offset` inside the block.
std::uint8_t ByteAt(QByteArrayView block, int offset) { return static_cast<std::uint8_t>(block[offset]); }

std::uint16_t U16At(QByteArrayView block, int offset)
{
    return static_cast<std::uint16_t>(ByteAt(block, offset) | ByteAt(block, offset + 1) << 8);
}

// Text padded with zeros in a field of fixed width: up to its first zero, or
// the whole field.
QString PaddedText(QByteArrayView field)
{
    // A field with no zero keeps all its bytes; for example, a 13-byte town name with no
    // terminator decodes all 13.
    const qsizetype end = field.indexOf('\0');
    return DecodeMapText(end < 0 ? field : field.first(end));
}

// The blocks read, each with what the file says it belongs to.
struct Block {
    // A view into the tail, not owned.
    QByteArrayView bytes;
    // The block's 1-based position in the file, used only in messages.
    int number = 0;
};

class ObjectsParser {
public:
    // Keeps a reference to `tiles` and a view of `tail`; both must outlive the parser.
    ObjectsParser(const ActionTiles& tiles, QByteArrayView tail) : tiles_(tiles), cursor_(tail) {}

    // The steps follow the file layout, and each one starts where the cursor was left by the one
    // before. TieBlocksToTiles needs blockCount_ and ownerOfBlock_ from ReadBlockRun.
    // CollectTileObjects needs tileBlocks_ from ReadBlocks and townTypes_ from ReadTownList.
    MapObjects Parse()
    {
        ReadTownList();
        ReadSiteList();
        objects_.obelisks = cursor_.U8(UserText::tr("числе обелисков"));
        ReadBlockRun();
        TieBlocksToTiles();
        ReadBlocks();
        // The last object id is skipped, but its four bytes must be present.
        cursor_.Take(4, UserText::tr("последнем номере объекта"));
        CollectTileObjects();
        return std::move(objects_);
    }

private:
    struct ListEntry {
        int x;
        int y;
        std::uint8_t value;
    };

    // Each entry is three bytes: x, y and a value. Empty slots are dropped, and any other entry
    // must lie on the map. `outside` is an untranslated source text, translated here with the
    // place filled in.
    std::vector<ListEntry> ReadList(int entries, const QString& part, const char* outside)
    {
        const QByteArrayView list = cursor_.Take(entries * 3, part);
        std::vector<ListEntry> used;
        for (int i = 0; i < entries; ++i) {
            const std::uint8_t x = ByteAt(list, i * 3);
            const std::uint8_t y = ByteAt(list, i * 3 + 1);
            if (x == kUnusedCoordinate && y == kUnusedCoordinate)
                continue;
            if (x >= tiles_.width || y >= tiles_.height)
                throw MapObjectsDamage(UserText::tr(outside).arg(Place(x, y)));
            used.push_back({x, y, ByteAt(list, i * 3 + 2)});
        }
        return used;
    }

    void ReadTownList()
    {
        for (const ListEntry& entry :
             ReadList(kTownListEntries, UserText::tr("списке городов"),
                      QT_TRANSLATE_NOOP("MapObjectsReader", "город %1 из списка стоит вне карты"))) {
            // A listed town must stand on an action tile of a town type, because its value later
            // overrides the castle flag and race in the town's block.
            if (!IsTownType(tiles_.TypeAt(TileIndex(entry.x, entry.y))))
                throw MapObjectsDamage(
                    UserText::tr("в списке городов есть %1, но на карте там нет города").arg(Place(entry.x, entry.y)));
            // A second entry for the same tile overwrites the first.
            townTypes_[TileIndex(entry.x, entry.y)] = entry.value;
        }
    }

    // Sites own no block; they are kept in list order here and placed row-major only in
    // CollectTileObjects.
    void ReadSiteList()
    {
        for (const ListEntry& entry :
             ReadList(kSiteListEntries, UserText::tr("списке построек"),
                      QT_TRANSLATE_NOOP("MapObjectsReader", "постройка %1 из списка стоит вне карты")))
            sites_.push_back({entry.x, entry.y, entry.value});
    }

    // The run names the map-wide blocks, and its last non-zero value is the
    // number of blocks + 1.
    void ReadBlockRun()
    {
        const QString part = UserText::tr("ряду номеров блоков");
        std::vector<std::uint16_t> run;
        // The run ends at a zero value. More than kMaxRunLength values before that zero is damage,
        // and a tail with no zero at all ends in CutShort.
        for (std::uint16_t value = cursor_.U16(part); value != 0; value = cursor_.U16(part)) {
            if (run.size() == kMaxRunLength)
                throw MapObjectsDamage(UserText::tr("ряд номеров блоков не кончается нулём"));
            run.push_back(value);
        }
        // An empty run leaves blockCount_ at 0 and ownerOfBlock_ empty, so any tile that names a
        // block fails CheckBlockNumber before indexing.
        if (run.empty())
            return;
        // For example, the run 3, 5, 7 gives 6 blocks, of which blocks 3 and 5 are map-wide.
        blockCount_ = run.back() - 1;
        run.pop_back();
        // Each block takes at least its 2-byte size: the count is checked
        // against the bytes left before anything is sized by it.
        if (std::int64_t{blockCount_} * 2 > cursor_.Left())
            throw MapObjectsDamage(
                UserText::tr("в файле %1 блоков данных, а места в нём осталось меньше").arg(blockCount_));
        // Sized blockCount_ + 1 so that block numbers index it directly; slot 0 is never used.
        ownerOfBlock_.assign(static_cast<std::size_t>(blockCount_) + 1, kNoOwner);
        for (const std::uint16_t number : run) {
            CheckBlockNumber(number, UserText::tr("ряд номеров блоков"));
            ownerOfBlock_[number] = kMapWide;
        }
    }

    void CheckBlockNumber(int number, const QString& who) const
    {
        // The range test comes first, so the index below is in bounds. The second test gives each
        // block at most one owner.
        if (number < 1 || number > blockCount_)
            throw MapObjectsDamage(
                UserText::tr("%1 называет блок %2, а блоков в файле %3").arg(who).arg(number).arg(blockCount_));
        if (ownerOfBlock_[static_cast<std::size_t>(number)] != kNoOwner)
            throw MapObjectsDamage(UserText::tr("блок %1 назван дважды").arg(number));
    }

    // Ties each block to the action tile that owns it.
    void TieBlocksToTiles()
    {
        for (const auto& [index, tile] : tiles_.tiles) {
            // Only tiles whose type owns a data block claim one; naming a map-wide block or one
            // already claimed by another tile throws.
            if (!OwnsDataBlock(ObjectTypeOf(tile)))
                continue;
            const int number = BlockNumberOf(tile);
            CheckBlockNumber(number, UserText::tr("тайл %1").arg(Place(XOf(index), YOf(index))));
            ownerOfBlock_[static_cast<std::size_t>(number)] = static_cast<std::int64_t>(index);
        }
    }

    // The inverse of TileIndex: with width 36, index 74 gives x 2 and y 2.
    int XOf(std::size_t index) const { return static_cast<int>(index % static_cast<std::size_t>(tiles_.width)); }
    int YOf(std::size_t index) const { return static_cast<int>(index / static_cast<std::size_t>(tiles_.width)); }

    void ReadBlocks()
    {
        // Blocks are read in number order, each prefixed by its 16-bit size. A block nobody
        // claimed is still taken, so the cursor moves past it.
        for (int number = 1; number <= blockCount_; ++number) {
            const QString part = UserText::tr("блоке данных %1").arg(number);
            const QByteArrayView bytes = cursor_.Take(cursor_.U16(part), part);
            const std::int64_t owner = ownerOfBlock_[static_cast<std::size_t>(number)];
            if (owner == kMapWide)
                ReadMapWideBlock({bytes, number});
            else if (owner != kNoOwner)
                tileBlocks_[static_cast<std::size_t>(owner)] = {bytes, number};
        }
    }

    void ReadMapWideBlock(const Block& block)
    {
        // Only a block longer than kEventText with 1 at kDayEventMark is a day event, which also
        // keeps the day and repeat reads inside it; any other map-wide block is a rumour.
        if (block.bytes.size() > kEventText && ByteAt(block.bytes, kDayEventMark) == 1) {
            objects_.dayEvents.push_back(
                {U16At(block.bytes, kDayEventDay), U16At(block.bytes, kDayEventRepeat), TextFrom(block, kEventText)});
        } else {
            objects_.rumours += TextFrom(block, kRumourText);
        }
    }

    // The text that runs from `offset` to its zero byte, which must be in the
    // block.
    QString TextFrom(const Block& block, int offset) const
    {
        // Requiring offset + 1 bytes makes `offset` a valid start, so the slice cannot run past
        // the block.
        RequireSize(block, offset + 1);
        const QByteArrayView text = block.bytes.sliced(offset);
        const qsizetype end = text.indexOf('\0');
        // Unlike PaddedText, a text with no zero byte here is damage.
        if (end < 0)
            throw MapObjectsDamage(
                UserText::tr("текст в блоке данных %1 не кончается нулевым байтом").arg(block.number));
        return DecodeMapText(text.first(end));
    }

    static void RequireSize(const Block& block, int size)
    {
        if (block.bytes.size() < size)
            throw MapObjectsDamage(UserText::tr("блок данных %1 длиной %2 байт, а нужно не меньше %3")
                                       .arg(block.number)
                                       .arg(block.bytes.size())
                                       .arg(size));
    }

    // Collects every object by its tile's type, row-major, the listed sites
    // among them at their places.
    void CollectTileObjects()
    {
        // Stable, so two sites listed on one tile keep their list order.
        std::stable_sort(sites_.begin(), sites_.end(), [](const SiteOnMap& a, const SiteOnMap& b) {
            return std::tie(a.y, a.x) < std::tie(b.y, b.x);
        });
        auto site = sites_.begin();
        // Emits every site at or before (x, y) in row-major order, so a site comes before the
        // object of the same tile. This keeps markers sorted for MarkerAt.
        const auto addSitesUpTo = [&](int x, int y) {
            for (; site != sites_.end() && std::tie(site->y, site->x) <= std::tie(y, x); ++site) {
                objects_.markers.push_back({site->x, site->y, ObjectKind::Site, {}, objects_.sites.size()});
                objects_.sites.push_back(*site);
            }
        };
        for (const auto& [index, tile] : tiles_.tiles) {
            const int x = XOf(index);
            const int y = YOf(index);
            addSitesUpTo(x, y);
            CollectTileObject(x, y, tile);
        }
        // The point (width, height) lies past every tile, so this emits any sites after the last
        // action tile.
        addSitesUpTo(tiles_.width, tiles_.height);
    }

    void CollectTileObject(int x, int y, const MapTile& tile)
    {
        const std::uint8_t type = ObjectTypeOf(tile);
        if (IsTownType(type))
            return AddTown(x, y);
        switch (type) {
        case ObjectType::kHero:
            return AddHero(x, y, SpriteIndexOf(tile));
        case ObjectType::kMonster:
            objects_.markers.push_back({x, y, ObjectKind::Monster, {}, objects_.monsters.size()});
            objects_.monsters.push_back({x, y, SpriteIndexOf(tile), BlockNumberOf(tile)});
            return;
        case ObjectType::kSign:
            return AddText(x, y, ObjectKind::Sign, objects_.signs, kSignText);
        case ObjectType::kBottle:
            return AddText(x, y, ObjectKind::Bottle, objects_.bottles, kSignText);
        case ObjectType::kEvent:
            return AddText(x, y, ObjectKind::Event, objects_.events, kEventText);
        case ObjectType::kSphinx:
            return AddRiddle(x, y);
        case ObjectType::kObelisk:
            return AddMarker(x, y, ObjectKind::Obelisk);
        case ObjectType::kResource:
            return AddResource(x, y, ResourceKindOf(SpriteIndexOf(tile)));
        case ObjectType::kRandomResource:
            return AddResource(x, y, std::nullopt);
        case ObjectType::kArtifact:
        case ObjectType::kRandomArtifact:
            return AddMarker(x, y, ObjectKind::Artifact);
        default:
            break;
        }
        // Random monsters and random artifacts span ranges of type codes, so they are tested after
        // the switch rather than by case labels.
        if (type >= ObjectType::kRandomMonster1 && type <= ObjectType::kRandomMonster4)
            AddMarker(x, y, ObjectKind::RandomMonster);
        else if (type >= ObjectType::kRandomArtifact1 && type <= ObjectType::kRandomArtifact3)
            AddMarker(x, y, ObjectKind::Artifact);
    }

    void AddMarker(int x, int y, ObjectKind kind) { objects_.markers.push_back({x, y, kind, {}, 0}); }

    void AddResource(int x, int y, std::optional<std::uint8_t> kind)
    {
        objects_.markers.push_back({x, y, ObjectKind::Resource, {}, objects_.resources.size()});
        objects_.resources.push_back({x, y, kind});
    }

    // The sprite of a resource is 2 x its kind + 1; any other is no kind we know.
    static std::optional<std::uint8_t> ResourceKindOf(std::uint8_t sprite)
    {
        constexpr std::uint8_t kResourceKinds = 7;
        // Sprite 5 gives kind 2; sprite 4, or any sprite from 14 up, gives no kind.
        if (sprite % 2 == 0 || sprite / 2 >= kResourceKinds)
            return std::nullopt;
        return static_cast<std::uint8_t>(sprite / 2);
    }

    // at() throws std::out_of_range when no block was tied to the tile.
    const Block& BlockOf(int x, int y) const { return tileBlocks_.at(TileIndex(x, y)); }

    void AddTown(int x, int y)
    {
        const Block& block = BlockOf(x, y);
        // kTownCastle is the furthest offset read, so this also covers the name field, which ends
        // at byte 38.
        RequireSize(block, kTownCastle + 1);
        const std::uint8_t ownerCode = ByteAt(block.bytes, kTownOwner);
        // Owner codes 0..5 are colours and 0xFF is neutral; any other code is damage.
        if (ownerCode >= kColours && ownerCode != kNeutral)
            throw MapObjectsDamage(
                UserText::tr("у города %1 владелец с номером %2, такого цвета нет").arg(Place(x, y)).arg(ownerCode));
        TownOnMap town;
        town.x = x;
        town.y = y;
        // The town list wins over the block. Bit 7 of its value marks a castle and the low seven
        // bits give the race, so 0x83 is a castle of race 3.
        if (const auto listed = townTypes_.find(TileIndex(x, y)); listed != townTypes_.end()) {
            town.castle = (listed->second & 0x80) != 0;
            town.race = listed->second & 0x7F;
        } else {
            town.castle = ByteAt(block.bytes, kTownCastle) != 0;
            town.race = ByteAt(block.bytes, kTownRace);
        }
        if (ownerCode != kNeutral)
            town.owner = ownerCode;
        town.name = PaddedText(block.bytes.sliced(kTownName, kTownNameBytes));
        objects_.markers.push_back(
            {x, y, town.castle ? ObjectKind::Castle : ObjectKind::Town, town.owner, objects_.towns.size()});
        objects_.towns.push_back(std::move(town));
    }

    void AddHero(int x, int y, std::uint8_t sprite)
    {
        HeroOnMap hero;
        hero.x = x;
        hero.y = y;
        // Sprite 16 gives owner 2 and race 2; a sprite from 42 up leaves both empty.
        if (sprite < kColours * kHeroRaces) {
            hero.owner = static_cast<std::uint8_t>(sprite / kHeroRaces);
            hero.race = static_cast<std::uint8_t>(sprite % kHeroRaces);
        }
        objects_.markers.push_back({x, y, ObjectKind::Hero, hero.owner, objects_.heroes.size()});
        objects_.heroes.push_back(hero);
    }

    void AddText(int x, int y, ObjectKind kind, std::vector<TextOnMap>& list, int textOffset)
    {
        // The index is taken before the push, so it points at the entry added next.
        objects_.markers.push_back({x, y, kind, {}, list.size()});
        list.push_back({x, y, TextFrom(BlockOf(x, y), textOffset)});
    }

    void AddRiddle(int x, int y)
    {
        const Block& block = BlockOf(x, y);
        RiddleOnMap riddle{x, y, TextFrom(block, kRiddleText), {}};
        // TextFrom has already required the block to reach past kRiddleText, so this byte and all
        // eight 13-byte answer fields, which end at 136, lie inside it.
        const int answers = ByteAt(block.bytes, kRiddleAnswerCount);
        if (answers > kRiddleMaxAnswers)
            throw MapObjectsDamage(UserText::tr("у загадки %1 ответов %2, а места есть для %3")
                                       .arg(Place(x, y))
                                       .arg(answers)
                                       .arg(kRiddleMaxAnswers));
        for (int i = 0; i < answers; ++i)
            riddle.answers +=
                PaddedText(block.bytes.sliced(kRiddleAnswers + i * kRiddleAnswerBytes, kRiddleAnswerBytes));
        objects_.markers.push_back({x, y, ObjectKind::Sphinx, {}, objects_.riddles.size()});
        objects_.riddles.push_back(std::move(riddle));
    }

    std::size_t TileIndex(int x, int y) const
    {
        // Computed in size_t, so a large grid cannot overflow int.
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(tiles_.width) + static_cast<std::size_t>(x);
    }

    // Negative, so neither value can equal a tile index stored in ownerOfBlock_.
    static constexpr std::int64_t kNoOwner = -1;
    static constexpr std::int64_t kMapWide = -2;

    const ActionTiles& tiles_;
    ByteCursor cursor_;
    MapObjects objects_;
    int blockCount_ = 0;
    // For each block number, the index of the tile that owns it, or kNoOwner
    // or kMapWide.
    std::vector<std::int64_t> ownerOfBlock_;
    // For each tile that owns a block, the block it claimed, keyed by tile index.
    std::map<std::size_t, Block> tileBlocks_;
    // The listed town value for each listed town, keyed by tile index.
    std::map<std::size_t, std::uint8_t> townTypes_;
    // The listed sites, in file order until CollectTileObjects sorts them.
    std::vector<SiteOnMap> sites_;
};

[[noreturn]] void TooLong()
{
    throw MapObjectsDamage(
        UserText::tr("после тайлов в файле больше %1 байт: столько данных объектов не бывает").arg(kMaxTailBytes));
}

// The rest of the archive, at most kMaxTailBytes: in one read when its length
// is known, so that a file costs one more call to the system, not one a page.
QByteArray ReadTail(CArchive& ar)
{
    // A negative length means the archive cannot tell it, so the loop below reads in chunks and
    // checks the cap as it goes.
    const std::int64_t remaining = ar.RemainingLength();
    if (remaining > kMaxTailBytes)
        TooLong();
    QByteArray tail;
    if (remaining >= 0) {
        tail = QByteArray(static_cast<qsizetype>(remaining), Qt::Uninitialized);
        // Truncated to what was actually read if the archive yields fewer bytes.
        tail.truncate(static_cast<qsizetype>(ar.Read(tail.data(), remaining)));
        return tail;
    }
    std::array<char, 65536> chunk;
    for (std::int64_t got; (got = ar.Read(chunk.data(), chunk.size())) > 0;) {
        if (tail.size() + got > kMaxTailBytes)
            TooLong();
        tail.append(chunk.data(), static_cast<qsizetype>(got));
    }
    return tail;
}

} // namespace

ActionTiles ActionTiles::Of(const CH2Map& map)
{
    // A map without tiles gives an empty list; otherwise the whole grid is one run starting at
    // index 0.
    ActionTiles tiles(map.width, map.height);
    if (map.tiles)
        tiles.Collect(map.tiles.get(), std::int64_t{map.width} * map.height, 0);
    return tiles;
}

void ActionTiles::Collect(const MapTile* run, std::int64_t count, std::int64_t first)
{
    for (std::int64_t i = 0; i < count; ++i) {
        // Only tiles whose type has bit 7 set are kept. Because runs come in grid order, `tiles`
        // stays sorted by index, as TypeAt's binary search needs.
        if ((ObjectTypeOf(run[i]) & kActionBit) != 0)
            tiles.emplace_back(static_cast<std::size_t>(first + i), run[i]);
    }
}

std::uint8_t ActionTiles::TypeAt(std::size_t index) const
{
    // Binary search by tile index; a tile not in the list has type 0.
    const auto found = std::lower_bound(tiles.begin(), tiles.end(), index,
                                        [](const auto& tile, std::size_t wanted) { return tile.first < wanted; });
    return found != tiles.end() && found->first == index ? ObjectTypeOf(found->second) : 0;
}

const ObjectMarker* MapObjects::MarkerAt(int x, int y) const
{
    // Binary search on (y, x), valid only because markers are pushed in row-major order.
    const auto found = std::lower_bound(markers.begin(), markers.end(), std::pair{y, x},
                                        [](const ObjectMarker& marker, const std::pair<int, int>& place) {
                                            return std::pair{marker.y, marker.x} < place;
                                        });
    return found != markers.end() && found->x == x && found->y == y ? &*found : nullptr;
}

MapObjects ReadMapObjects(CArchive& ar, const ActionTiles& tiles)
{
    std::array<char, 4> countBytes;
    const std::int64_t countRead = ar.Read(countBytes.data(), countBytes.size());
    // No bytes at all after the grid gets its own message, distinct from a count cut short.
    if (countRead == 0)
        throw MapObjectsDamage(UserText::tr("файл кончается сразу после тайлов"));
    if (countRead != 4)
        CutShort(UserText::tr("числе дополнительных слоёв тайлов"));
    // A little-endian 32-bit count, built in 64 bits so that a high top byte cannot make it
    // negative.
    const std::int64_t addOns = static_cast<std::uint8_t>(countBytes[0]) | static_cast<std::uint8_t>(countBytes[1]) << 8
                                | static_cast<std::uint8_t>(countBytes[2]) << 16
                                | std::int64_t{static_cast<std::uint8_t>(countBytes[3])} << 24;
    // The add-ons are extra sprite layers of the tiles: checked against the
    // bytes left, then passed over.
    const std::int64_t remaining = ar.RemainingLength();
    // With a known length, the add-ons are checked against it before skipping; with an unknown
    // one, a short Skip counts as the same damage.
    if ((remaining >= 0 && addOns * kAddOnSize > remaining) || ar.Skip(addOns * kAddOnSize) != addOns * kAddOnSize)
        throw MapObjectsDamage(
            UserText::tr("дополнительных слоёв тайлов %1, а в файле нет места на столько").arg(addOns));
    // `tail` outlives the parser, whose views point into it.
    const QByteArray tail = ReadTail(ar);
    return ObjectsParser(tiles, tail).Parse();
}

ObjectsRead ReadObjectsAfterGrid(CArchive& ar, const ActionTiles& tiles)
{
    ObjectsRead read;
    try {
        read.objects = std::make_shared<const MapObjects>(ReadMapObjects(ar, tiles));
    } catch (const MapObjectsDamage& damage) {
        // Only these two exceptions become a failure, and `objects` stays null when one is caught.
        read.failure = damage.reason();
    } catch (const CFileException& failure) {
        read.failure = failure.reason();
    }
    return read;
}

void ReadObjectsAfterGrid(CArchive& ar, CH2Map& map)
{
    // The action tiles come from the map's in-memory grid. The result, objects or failure, is
    // stored on the map either way.
    ObjectsRead read = ReadObjectsAfterGrid(ar, ActionTiles::Of(map));
    map.objects = std::move(read.objects);
    map.objectsFailure = std::move(read.failure);
}
