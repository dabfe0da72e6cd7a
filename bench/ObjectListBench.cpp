// What the list of objects costs: filling the pane "Объекты карты" with a
// 144 x 144 map that has an object on every tile, against reading that map;
// and centring the view on an object, against one repaint of the full-HD view.

#include "RatioReporter.h"
#include "ViewScene.h"

#include "ObjectsPart.h"
#include "core/map/H2Map.h"
#include "core/map/MapObjectsReader.h"
#include "core/platform/Archive.h"
#include "ui/window/ObjectListPane.h"

#include <QBuffer>
#include <QString>

#include <array>
#include <chrono>
#include <memory>

namespace {

constexpr int kSide = 144;
constexpr std::int16_t kGrass = 40;
// A block number fits in 13 bits: signs stop short of them.
constexpr std::size_t kMostBlocks = 8000;
constexpr std::size_t kTownListSize = 72;
constexpr std::size_t kSiteListSize = 144;

// Every tile holds an object: the towns and sites the lists have room for,
// then monsters with their kinds and counts, resources, artifacts, signs
// with their texts, random monsters and obelisks in turn.
QByteArray EveryTileObjectMap()
{
    std::vector<MapTile> tiles;
    ObjectsPart part;
    tiles.reserve(kSide * kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const auto ux = static_cast<std::uint8_t>(x);
            const auto uy = static_cast<std::uint8_t>(y);
            const std::size_t i = tiles.size();
            if (part.towns.size() < kTownListSize && x % 2 == 0 && y % 2 == 0) {
                part.towns.push_back({ux, uy, static_cast<std::uint8_t>(0x80 | i % 6)});
                part.blocks.push_back(TownBlock(static_cast<std::uint8_t>(i % 6), QStringLiteral("Город %1").arg(i),
                                                static_cast<std::uint8_t>(i % 6), true));
                tiles.push_back(ObjectTile(kGrass, 0xA3, 0xFF, static_cast<std::uint16_t>(part.blocks.size())));
                continue;
            }
            if (part.sites.size() < kSiteListSize && y == kSide - 1) {
                part.sites.push_back({ux, uy, static_cast<std::uint8_t>(2 + i % 5)});
                tiles.push_back(ObjectTile(kGrass, 0x97));
                continue;
            }
            switch (i % 6) {
            case 0:
                tiles.push_back(
                    ObjectTile(kGrass, 0x98, static_cast<std::uint8_t>(i % 66), static_cast<std::uint16_t>(i % 50)));
                break;
            case 1:
                tiles.push_back(ObjectTile(kGrass, 0x9B, static_cast<std::uint8_t>(2 * (i % 7) + 1)));
                break;
            case 2:
                tiles.push_back(ObjectTile(kGrass, 0xA9, 0x10));
                break;
            case 3:
                if (part.blocks.size() < kMostBlocks) {
                    part.blocks.push_back(SignBlock(QStringLiteral("Указатель номер %1: на север").arg(i)));
                    tiles.push_back(ObjectTile(kGrass, 0x82, 0xFF, static_cast<std::uint16_t>(part.blocks.size())));
                } else {
                    tiles.push_back(ObjectTile(kGrass, 0xB3, 67));
                }
                break;
            case 4:
                tiles.push_back(ObjectTile(kGrass, 0xB3, 67));
                break;
            default:
                tiles.push_back(ObjectTile(kGrass, 0x99));
                ++part.obelisks;
                break;
            }
        }
    }
    return EncodeMapFile(kSide, kSide, tiles, EncodeObjectsPart(part));
}

const QByteArray& MapFile()
{
    static const QByteArray file = EveryTileObjectMap();
    return file;
}

std::shared_ptr<const CH2Map> ReadMap()
{
    QByteArray bytes = MapFile();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive archive(&buffer);
    auto map = std::make_shared<CH2Map>();
    map->Serialize(archive);
    ReadObjectsAfterGrid(archive, *map);
    return map;
}

void ReadEveryTileObjectMap(benchmark::State& state)
{
    for (auto _ : state) {
        const auto map = ReadMap();
        if (!map->objects) {
            state.SkipWithError("the map's objects were not read");
            return;
        }
        benchmark::DoNotOptimize(map.get());
    }
}

// The pane as the window shows it, its kinds opened.
void FillObjectList(benchmark::State& state)
{
    const auto map = ReadMap();
    if (!map->objects || map->objects->markers.size() != static_cast<std::size_t>(kSide * kSide)) {
        state.SkipWithError("not an object on every tile");
        return;
    }
    ObjectListPane pane;
    pane.resize(400, 800);
    pane.show();
    for (auto _ : state) {
        pane.ShowMap(map);
        benchmark::ClobberMemory();
        state.PauseTiming();
        pane.ShowMap(nullptr);
        state.ResumeTiming();
    }
}

void RepaintView(benchmark::State& state)
{
    ViewScene scene;
    for (auto _ : state) {
        scene.view.viewport()->render(&scene.screen);
        benchmark::ClobberMemory();
    }
}

// Between two objects at opposite corners, so that every centring shows a
// wholly new part of the map, ringed, and paints it.
void CentreOnObject(benchmark::State& state)
{
    ViewScene scene;
    const std::array<QPoint, 2> objects = {QPoint(20, 20), QPoint(kMapSide - 20, kMapSide - 20)};
    std::size_t next = 0;
    for (auto _ : state) {
        const QPoint tile = objects[next++ % objects.size()];
        scene.view.CentreOn(QPointF(tile) + QPointF(0.5, 0.5));
        scene.view.MarkTile(tile, std::chrono::seconds(10));
        scene.view.viewport()->render(&scene.screen);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(FillObjectList)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadEveryTileObjectMap)->Unit(benchmark::kMillisecond);
BENCHMARK(CentreOnObject)->Unit(benchmark::kMicrosecond);
BENCHMARK(RepaintView)->Unit(benchmark::kMicrosecond);

const RegisterPair kFill("FillObjectList", "ReadEveryTileObjectMap", "at most 2");
const RegisterPair kCentre("CentreOnObject", "RepaintView", "at most 1.2 (one repaint)");

} // namespace
