// What the map's objects cost: reading a 144 x 144 map with its objects
// against reading its terrain alone, and repainting the full-HD view with the
// markers against the same repaint without them, at 1:1 and 1:8.

#include "RatioReporter.h"
#include "SampleMapFile.h"
#include "ViewScene.h"

#include "core/map/H2Map.h"
#include "core/map/MapObjects.h"

#include <array>

namespace {

constexpr int kReadSide = 144;
constexpr int kReducedSide = 512;   // fills the view at 1:8
constexpr int kTilesPerObject = 16; // denser than the game's own maps

QString SampleFile() { return SampleMapFile(kReadSide, 1); }

void ReadTerrainAlone(benchmark::State& state)
{
    const QString path = SampleFile();
    for (auto _ : state) {
        const CH2Map map = ReadSampleMap(path);
        benchmark::DoNotOptimize(map.tiles.get());
    }
}

void ReadWithObjects(benchmark::State& state)
{
    const QString path = SampleFile();
    for (auto _ : state) {
        const CH2Map map = ReadSampleMap(path, MapParts::WithObjects);
        if (!map.objects) {
            state.SkipWithError("the sample's objects were not read");
            return;
        }
        benchmark::DoNotOptimize(map.objects.get());
    }
}

// Objects spread over the map, one in every kTilesPerObject tiles, in about
// the mix of the game's own maps (there, towns and heroes are one object in
// fourteen; here two).
std::shared_ptr<const MapObjects> DenseObjects(int side)
{
    constexpr std::array kMix = {ObjectKind::Town,          ObjectKind::Hero,     ObjectKind::Site,
                                 ObjectKind::Site,          ObjectKind::Monster,  ObjectKind::RandomMonster,
                                 ObjectKind::RandomMonster, ObjectKind::Resource, ObjectKind::Resource,
                                 ObjectKind::Resource,      ObjectKind::Artifact, ObjectKind::Obelisk,
                                 ObjectKind::Sign,          ObjectKind::Event};
    auto objects = std::make_shared<MapObjects>();
    for (int i = 0, tile = 0; tile < side * side; ++i, tile += kTilesPerObject) {
        ObjectMarker marker{tile % side, tile / side, kMix[static_cast<std::size_t>(i) % kMix.size()], {}, 0};
        if (marker.kind == ObjectKind::Town && i % 28 == 0)
            marker.kind = ObjectKind::Castle;
        if (marker.kind == ObjectKind::Town || marker.kind == ObjectKind::Castle || marker.kind == ObjectKind::Hero)
            marker.colour = static_cast<std::uint8_t>(i % 6);
        if (marker.kind == ObjectKind::Site) {
            marker.index = objects->sites.size();
            objects->sites.push_back({marker.x, marker.y, static_cast<std::uint8_t>(i % 7)});
        }
        objects->markers.push_back(marker);
    }
    return objects;
}

void Repaint(benchmark::State& state, bool withObjects)
{
    const int level = static_cast<int>(state.range(0));
    ViewScene scene(level == 0 ? kMapSide : kReducedSide, level);
    scene.document.map->objects = DenseObjects(scene.document.map->width);
    scene.view.SetObjectsShown(withObjects);
    if (scene.view.viewport()->size() != kViewport || scene.view.ZoomLevel() != level) {
        state.SkipWithError("the view was not laid out at the screen's size and level");
        return;
    }
    for (auto _ : state) {
        scene.view.viewport()->render(&scene.screen);
        benchmark::ClobberMemory();
    }
}

void RepaintWithObjects(benchmark::State& state) { Repaint(state, true); }
void RepaintWithoutObjects(benchmark::State& state) { Repaint(state, false); }

BENCHMARK(ReadWithObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadTerrainAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(RepaintWithObjects)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(3);
BENCHMARK(RepaintWithoutObjects)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(3);

const RegisterPair kRead("ReadWithObjects", "ReadTerrainAlone", "at most 1.3");
const RegisterPair kFull("RepaintWithObjects/0", "RepaintWithoutObjects/0", "at most 1.3");
const RegisterPair kEighth("RepaintWithObjects/3", "RepaintWithoutObjects/3", "at most 1.3");

} // namespace
