#include "DefaultAtlas.h"

#include "core/stats/TerrainKind.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

// A map may put any two images of a kind side by side, either of them
// mirrored either way, so the images must meet without a seam whichever way
// round they lie:
// - near the border every image of a kind shows the same fine texture, and
//   that texture is symmetric about the border and about the middle of each
//   side, so mirroring leaves it as it was;
// - coarse patches, which would line every seam alike, settle to an even
//   tone there;
// - the light on the ground flattens out there, as mirroring turns slopes
//   the other way;
// - things strewn on the ground (pebbles, tufts, waves) stay clear of it.
// Further in, each image has ground of its own, lit from the top left, so
// that a mirrored image looks mirrored.
//
// Only exactly rounded operations (+ - * / sqrt, floor, abs) are used on
// doubles, so the output does not depend on the maths library.

namespace {

constexpr int kTileSize = 32;
constexpr int kTilePixels = kTileSize * kTileSize;
constexpr int kAtlasColumns = 27;
constexpr int kAtlasRows = 16;

// How far in from the border an image's fine texture and its coarse patches
// come fully into their own.
constexpr double kFineRamp = 4.0;
constexpr double kCoarseRamp = 10.0;

// ---------------------------------------------------------------- colour --

struct Rgb {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
Rgb operator*(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }
Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }

double Lerp(double a, double b, double t) { return a + (b - a) * t; }
Rgb Mix(Rgb a, Rgb b, double t) { return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t)}; }

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

double Smoothstep(double edge0, double edge1, double v)
{
    const double t = Clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

int ToChannel(double v) { return static_cast<int>(Clamp01(v) * 255.0 + 0.5); }

// ------------------------------------------------------------ randomness --

// A 32-bit integer mixer (lowbias32): cheap, well spread and the same everywhere.
std::uint32_t Hash(std::uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

std::uint32_t Hash(std::uint32_t a, std::uint32_t b) { return Hash(a ^ Hash(b + 0x9e3779b9U)); }

std::uint32_t Hash(std::uint32_t seed, int x, int y)
{
    return Hash(Hash(seed, static_cast<std::uint32_t>(x)), static_cast<std::uint32_t>(y));
}

double ToUnit(std::uint32_t bits) { return static_cast<double>(bits >> 8) / 16777216.0; }

class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed) {}

    std::uint32_t Next() { return Hash(state_ += 0x9e3779b9U); }
    double Unit() { return ToUnit(Next()); }
    double Range(double low, double high) { return Lerp(low, high, Unit()); }

private:
    std::uint32_t state_;
};

// ----------------------------------------------------------------- noise --

struct Point {
    double x = 0.0;
    double y = 0.0;
};

Point Offset(Point p, Point by) { return {p.x + by.x, p.y + by.y}; }

// Reflects a coordinate about every tile border and every tile middle, so
// that ground drawn at folded coordinates looks the same mirrored either way.
double Fold(double v)
{
    constexpr double kHalf = kTileSize / 2.0;
    const double inTile = v - kTileSize * std::floor(v / kTileSize);
    return inTile <= kHalf ? inTile : kTileSize - inTile;
}

Point Folded(Point p) { return {Fold(p.x), Fold(p.y)}; }

double ValueNoise(std::uint32_t seed, Point p, int cell)
{
    const double gx = p.x / cell;
    const double gy = p.y / cell;
    const int ix = static_cast<int>(std::floor(gx));
    const int iy = static_cast<int>(std::floor(gy));
    const double tx = Smoothstep(0.0, 1.0, gx - ix);
    const double ty = Smoothstep(0.0, 1.0, gy - iy);
    const auto at = [seed](int x, int y) { return ToUnit(Hash(seed, x, y)); };
    return Lerp(Lerp(at(ix, iy), at(ix + 1, iy), tx), Lerp(at(ix, iy + 1), at(ix + 1, iy + 1), tx), ty);
}

// Turns a point by about 37 degrees (a 3-4-5 triangle's angle).
Point Turned(Point p) { return {0.8 * p.x - 0.6 * p.y, 0.6 * p.x + 0.8 * p.y}; }

// Octaves of value noise from `coarsestCell` down, each half the size and
// weight; about 0.5 on average. Each octave's lattice is turned against the
// last, or their lines would add up into a visible grid.
double Fbm(std::uint32_t seed, Point p, int coarsestCell, int octaves)
{
    double sum = 0.0;
    double weight = 1.0;
    double total = 0.0;
    int cell = coarsestCell;
    for (int octave = 0; octave < octaves && cell >= 1; ++octave, cell /= 2, weight *= 0.5, p = Turned(p)) {
        sum += weight * ValueNoise(Hash(seed, static_cast<std::uint32_t>(octave)), p, cell);
        total += weight;
    }
    return sum / total;
}

// Mixes two noises of mean 0.5 without losing contrast where both count: a
// plain crossfade would leave a dull ring around each image's own middle.
double BlendKeepingContrast(double shared, double own, double ownShare)
{
    const double sharedShare = 1.0 - ownShare;
    return 0.5
           + ((shared - 0.5) * sharedShare + (own - 0.5) * ownShare)
                 / std::sqrt(sharedShare * sharedShare + ownShare * ownShare);
}

// ----------------------------------------------------------------- tiles --

int PixelAt(int x, int y) { return y * kTileSize + x; }

bool InTile(int x, int y) { return x >= 0 && y >= 0 && x < kTileSize && y < kTileSize; }

// What a kind's painter produces: colour before lighting, heights for the
// lighting to work on (of the ground, and of the things strewn on it), and
// light of its own that no shadow dims.
struct TileLayers {
    std::array<Rgb, kTilePixels> albedo{};
    std::array<double, kTilePixels> height{};
    std::array<double, kTilePixels> bumps{};
    std::array<Rgb, kTilePixels> glow{};
};

template <typename PerPixel>
void ForEachPixel(PerPixel perPixel)
{
    for (int y = 0; y < kTileSize; ++y)
        for (int x = 0; x < kTileSize; ++x)
            perPixel(x, y);
}

// A pixel being painted: where it is, and how free its fine texture and its
// coarse patches are to differ from the other images of the kind (0 on the
// border, 1 further in).
struct Spot {
    int x = 0;
    int y = 0;
    Point centre;
    double fineFreedom = 0.0;
    double coarseFreedom = 0.0;
};

// A product of the two directions' freedoms rounds off in the corners:
// square outlines would show wherever two noises meet.
double Freedom(int x, int y, double ramp)
{
    const auto across = [ramp](int v) { return Smoothstep(0.0, ramp, std::min(v, kTileSize - 1 - v)); };
    return across(x) * across(y);
}

class TileContext {
public:
    TileContext(TerrainKind kind, int groundIndex)
        : kindSeed_(Hash(0x5eed0000U + static_cast<std::uint32_t>(kind))),
          tileSeed_(Hash(0x711e0000U + static_cast<std::uint32_t>(groundIndex)))
    {}

    // Seeds shared by every image of the kind, one per use.
    std::uint32_t KindSeed(std::uint32_t use) const { return Hash(kindSeed_, use); }
    // Seeds of this image alone.
    std::uint32_t TileSeed(std::uint32_t use) const { return Hash(tileSeed_, use); }

    static Spot SpotAt(int x, int y)
    {
        return {x, y, {x + 0.5, y + 0.5}, Freedom(x, y, kFineRamp), Freedom(x, y, kCoarseRamp)};
    }

    // Fine noise: the kind's at the border, this image's own further in.
    double Texture(const Spot& spot, std::uint32_t use, int coarsestCell, int octaves) const
    {
        return BlendKeepingContrast(Fbm(KindSeed(use), Folded(spot.centre), coarsestCell, octaves),
                                    Fbm(TileSeed(use), spot.centre, coarsestCell, octaves), spot.fineFreedom);
    }

    // Coarse noise of this image alone, settling to its middle value towards
    // the border: a coarse pattern shared by the kind would repeat along
    // every seam and draw a grid.
    double Patches(const Spot& spot, std::uint32_t use, int coarsestCell, int octaves) const
    {
        return 0.5 + (Fbm(TileSeed(use), spot.centre, coarsestCell, octaves) - 0.5) * spot.coarseFreedom;
    }

    // Nearness to a crack, 1 on it and 0 from `width` away. The cracks are
    // where a texture crosses its middle value: they run on smoothly from the
    // kind's ground into the image's own, and cross the border square on,
    // the texture being symmetric about it.
    double Crack(const Spot& spot, std::uint32_t use, int coarsestCell, double width) const
    {
        // Wiggles down to two pixels make them jagged; single pixels would
        // break them up.
        constexpr int kFinestCell = 2;
        int octaves = 0;
        for (int cell = coarsestCell; cell >= kFinestCell; cell /= 2)
            ++octaves;
        const auto textureAt = [&](double dx, double dy) {
            Spot nearby = spot;
            nearby.centre = Offset(spot.centre, {dx, dy});
            return Texture(nearby, use, coarsestCell, octaves);
        };
        // Dividing by the slope makes it a distance in pixels, so that the
        // cracks keep their width where the texture is flat.
        const double slopeX = textureAt(0.5, 0.0) - textureAt(-0.5, 0.0);
        const double slopeY = textureAt(0.0, 0.5) - textureAt(0.0, -0.5);
        const double offMiddle = textureAt(0.0, 0.0) - 0.5;
        const double distance = std::sqrt(offMiddle * offMiddle / (slopeX * slopeX + slopeY * slopeY + 1e-9));
        return 1.0 - Smoothstep(0.0, width, distance);
    }

    // A shift across rows that run along x, between -0.5 and 0.5: the
    // kind's near the border, the image's own further in. The kind's turns
    // the other way about the middle of each side and about the border, so
    // that rows which are symmetric across themselves still meet their
    // continuation in a neighbour mirrored top to bottom.
    double RowShift(const Spot& spot, std::uint32_t use, int coarsestCell) const
    {
        constexpr double kQuarter = kTileSize / 4.0;
        const double inTile = spot.centre.y - kTileSize * std::floor(spot.centre.y / kTileSize);
        const double turning = inTile < 2.0 * kQuarter ? 1.0 - std::abs(inTile - kQuarter) / kQuarter
                                                       : std::abs(inTile - 3.0 * kQuarter) / kQuarter - 1.0;
        const double shared = (Fbm(KindSeed(use), Folded(spot.centre), coarsestCell, 2) - 0.5) * turning;
        const double own = Fbm(TileSeed(use), spot.centre, coarsestCell, 2) - 0.5;
        return Lerp(shared, own, spot.coarseFreedom);
    }

    // A grain of single pixels: at that scale it need not agree at the border.
    double Grain(const Spot& spot) const { return ToUnit(Hash(tileSeed_, spot.x, spot.y)); }

private:
    std::uint32_t kindSeed_;
    std::uint32_t tileSeed_;
};

// What a painter says of one pixel.
struct Ground {
    Rgb albedo;
    double height = 0.0;
    Rgb glow{};
};

template <typename GroundAt>
void PaintGround(TileLayers& layers, GroundAt groundAt)
{
    ForEachPixel([&](int x, int y) {
        const Ground ground = groundAt(TileContext::SpotAt(x, y));
        layers.albedo[PixelAt(x, y)] = ground.albedo;
        layers.height[PixelAt(x, y)] = ground.height;
        layers.glow[PixelAt(x, y)] = ground.glow;
    });
}

// ------------------------------------------------------- strewn features --

// Light comes from the top left, so shadows fall this way.
constexpr Point kShadowOffset{1.0, 1.0};

// A small thing strewn on the ground. It may reach `room` pixels from `at`,
// which leaves its shadow and the border pixels clear: whatever touched the
// border would be cut off there.
struct Feature {
    Point at;
    double room = 0.0;
    Rng rng;

    double Size(double low, double high) { return std::min(rng.Range(low, high), room); }
};

// For features that may be cut by the border: blades and glints are too thin
// for the cut to show.
constexpr double kAnyRoom = -kTileSize;

std::vector<Feature> Strew(const TileContext& context, std::uint32_t use, int count, double smallest)
{
    constexpr double kBorderAndShadow = 1.5;
    std::vector<Feature> features;
    Rng rng(context.TileSeed(use));
    for (int i = 0; i < count; ++i) {
        const Point at{rng.Range(0.0, kTileSize), rng.Range(0.0, kTileSize)};
        const double room = std::min({at.x, at.y, kTileSize - at.x, kTileSize - at.y}) - kBorderAndShadow;
        const Rng looks(rng.Next());
        if (room >= smallest)
            features.push_back({at, room, looks});
    }
    return features;
}

// Calls perPixel(x, y, coverage, dome) over an ellipse, coverage being
// antialiased and dome the height of a rounded lump, 1 at the centre.
template <typename PerPixel>
void ForEachPixelOfEllipse(Point centre, double rx, double ry, PerPixel perPixel)
{
    for (int y = static_cast<int>(std::floor(centre.y - ry)); y <= static_cast<int>(centre.y + ry); ++y) {
        for (int x = static_cast<int>(std::floor(centre.x - rx)); x <= static_cast<int>(centre.x + rx); ++x) {
            const double dx = (x + 0.5 - centre.x) / rx;
            const double dy = (y + 0.5 - centre.y) / ry;
            const double d2 = dx * dx + dy * dy;
            if (!InTile(x, y) || d2 >= 1.0)
                continue;
            const double coverage = Clamp01((1.0 - std::sqrt(d2)) * std::min(rx, ry) + 0.5);
            perPixel(x, y, coverage, 1.0 - d2);
        }
    }
}

// A pebble, clod or shell: its cast shadow, then the lump itself.
void StampLump(TileLayers& layers, Point centre, double rx, double ry, double height, Rgb colour)
{
    ForEachPixelOfEllipse(Offset(centre, kShadowOffset), rx, ry, [&](int x, int y, double coverage, double) {
        layers.albedo[PixelAt(x, y)] = layers.albedo[PixelAt(x, y)] * (1.0 - 0.35 * coverage);
    });
    ForEachPixelOfEllipse(centre, rx, ry, [&](int x, int y, double coverage, double dome) {
        layers.albedo[PixelAt(x, y)] = Mix(layers.albedo[PixelAt(x, y)], colour, coverage);
        layers.bumps[PixelAt(x, y)] += height * dome * coverage;
    });
}

// A ridge of water or sand: an arc along its crest, tinted towards
// `crestColour` by up to `tint` and raised so that the lighting gives it a
// bright top and a dark trough below.
void RaiseCrest(TileLayers& layers, Point centre, double halfWidth, double height, Rgb crestColour, double tint)
{
    const double halfHeight = halfWidth * 0.4;
    const Point below{centre.x, centre.y + halfHeight * 0.8};
    ForEachPixelOfEllipse(centre, halfWidth, halfHeight, [&](int x, int y, double coverage, double dome) {
        const double dx = (x + 0.5 - below.x) / halfWidth;
        const double dy = (y + 0.5 - below.y) / halfHeight;
        const double crest = coverage * dome * Clamp01(dx * dx + dy * dy);
        layers.albedo[PixelAt(x, y)] = Mix(layers.albedo[PixelAt(x, y)], crestColour, tint * crest);
        layers.bumps[PixelAt(x, y)] += height * crest;
    });
}

// A soft rise of the ground that shows only through the lighting.
void RaiseMound(TileLayers& layers, Point centre, double rx, double ry, double height)
{
    ForEachPixelOfEllipse(centre, rx, ry, [&](int x, int y, double, double dome) {
        layers.bumps[PixelAt(x, y)] += height * dome * dome;
    });
}

void Plot(TileLayers& layers, Point p, Rgb colour)
{
    const int x = static_cast<int>(std::floor(p.x));
    const int y = static_cast<int>(std::floor(p.y));
    if (InTile(x, y))
        layers.albedo[PixelAt(x, y)] = colour;
}

void Darken(TileLayers& layers, Point p, double factor)
{
    const int x = static_cast<int>(std::floor(p.x));
    const int y = static_cast<int>(std::floor(p.y));
    if (InTile(x, y))
        layers.albedo[PixelAt(x, y)] = layers.albedo[PixelAt(x, y)] * factor;
}

// A blade or stalk growing up from `root`, bending sideways by `lean` pixels
// at its tip, shading from `rootColour` to `tipColour`.
void DrawBlade(TileLayers& layers, Point root, double length, double lean, Rgb rootColour, Rgb tipColour)
{
    const int steps = static_cast<int>(length * 3.0) + 1;
    const auto along = [&](int step) {
        const double t = static_cast<double>(step) / steps;
        return Point{root.x + lean * t * t, root.y - length * t};
    };
    for (int s = 0; s <= steps; ++s)
        Darken(layers, Offset(along(s), kShadowOffset), 0.8);
    for (int s = 0; s <= steps; ++s)
        Plot(layers, along(s), Mix(rootColour, tipColour, static_cast<double>(s) / steps));
}

void AddGlow(TileLayers& layers, Point centre, double radius, Rgb colour)
{
    ForEachPixelOfEllipse(centre, radius, radius, [&](int x, int y, double, double dome) {
        layers.glow[PixelAt(x, y)] = layers.glow[PixelAt(x, y)] + colour * (dome * dome);
    });
}

// -------------------------------------------------------------- painters --

// Lightens or darkens a colour by up to depth / 2 as a noise strays from its
// middle: texture that shows without the light, which fades at the border.
Rgb Mottle(Rgb colour, double noise, double depth) { return colour * (1.0 + depth * (noise - 0.5)); }

void PaintWater(const TileContext& context, TileLayers& layers)
{
    constexpr Rgb kDeep{0.08, 0.22, 0.47};
    constexpr Rgb kShallow{0.13, 0.33, 0.60};
    constexpr Rgb kCrest{0.50, 0.70, 0.90};
    constexpr Rgb kGlint{0.35, 0.40, 0.40};
    PaintGround(layers, [&](const Spot& spot) {
        const double depth = context.Patches(spot, 1, 16, 3);
        const double chop = context.Texture(spot, 2, 4, 2);
        return Ground{Mottle(Mix(kDeep, kShallow, depth), chop, 0.4), 0.3 * chop};
    });
    for (Feature& wave : Strew(context, 1, 16, 1.0))
        RaiseCrest(layers, wave.at, wave.Size(2.0, 5.5), 0.5, kCrest, 0.4);
    for (const Feature& glint : Strew(context, 2, 3, kAnyRoom))
        AddGlow(layers, glint.at, 1.0, kGlint);
}

void PaintGrass(const TileContext& context, TileLayers& layers)
{
    constexpr Rgb kDark{0.17, 0.37, 0.10};
    constexpr Rgb kLight{0.34, 0.54, 0.16};
    constexpr Rgb kDry{0.55, 0.58, 0.24};
    constexpr Rgb kBladeRoot{0.15, 0.33, 0.09};
    constexpr Rgb kBladeTip{0.50, 0.72, 0.26};
    constexpr std::array<Rgb, 3> kFlowers{{{0.95, 0.88, 0.35}, {0.96, 0.96, 0.92}, {0.78, 0.62, 0.90}}};
    PaintGround(layers, [&](const Spot& spot) {
        const double lush = context.Patches(spot, 1, 16, 4);
        const double dry = Smoothstep(0.55, 0.75, context.Patches(spot, 2, 16, 2));
        const double tufts = context.Texture(spot, 3, 4, 2);
        const Rgb green = Mix(Mix(kDark, kLight, lush), kDry, 0.5 * dry);
        return Ground{Mottle(green, tufts, 0.4), 0.8 * tufts};
    });
    for (Feature& blade : Strew(context, 1, 110, kAnyRoom)) {
        const Rgb tip = Mix(kBladeTip, kDry, blade.rng.Range(0.0, 0.5));
        DrawBlade(layers, blade.at, blade.rng.Range(2.5, 5.0), blade.rng.Range(0.3, 1.5), kBladeRoot, tip);
    }
    for (Feature& flower : Strew(context, 2, 3, 1.0))
        StampLump(layers, flower.at, 0.9, 0.9, 0.5, kFlowers[flower.rng.Next() % kFlowers.size()]);
}

void PaintSnow(const TileContext& context, TileLayers& layers)
{
    constexpr Rgb kHollow{0.82, 0.87, 0.96};
    constexpr Rgb kCrest{0.94, 0.96, 0.99};
    constexpr Rgb kSparkle{0.30, 0.30, 0.28};
    PaintGround(layers, [&](const Spot& spot) {
        const double drift = context.Patches(spot, 1, 16, 3);
        const double ripples = context.Texture(spot, 3, 8, 2);
        const double crust = context.Texture(spot, 2, 4, 2);
        const double hollow = std::max(Smoothstep(0.6, 0.3, drift), 0.6 * Smoothstep(0.45, 0.25, ripples));
        const Rgb colour = Mix(kCrest, kHollow, hollow) * (0.98 + 0.03 * context.Grain(spot));
        return Ground{Mottle(colour, crust, 0.06), 0.2 * crust};
    });
    for (Feature& drift : Strew(context, 1, 10, 2.0))
        RaiseMound(layers, drift.at, drift.Size(4.0, 9.0), drift.Size(2.5, 4.5), drift.rng.Range(0.3, 0.6));
    for (const Feature& glint : Strew(context, 2, 10, kAnyRoom))
        AddGlow(layers, glint.at, 1.0, kSparkle);
}

struct Pool {
    Point centre;
    double radius = 0.0;
};

// How much of a pixel lies in one of the pools, whose banks a noise frays.
double InPool(const std::vector<Pool>& pools, Point p, double fray)
{
    double wet = 0.0;
    for (const Pool& pool : pools) {
        const double dx = (p.x - pool.centre.x) / pool.radius;
        const double dy = (p.y - pool.centre.y) / (pool.radius * 0.7);
        wet = std::max(wet, Smoothstep(0.0, 0.15, 1.0 - dx * dx - dy * dy + fray));
    }
    return wet;
}

// Reeds do not grow out of the pools.
constexpr double kSwampPoolHeight = -0.3;

void PaintSwamp(const TileContext& context, TileLayers& layers)
{
    constexpr Rgb kMossDark{0.20, 0.24, 0.11};
    constexpr Rgb kMossLight{0.33, 0.36, 0.17};
    constexpr Rgb kPool{0.14, 0.20, 0.17};
    constexpr Rgb kReedRoot{0.18, 0.20, 0.08};
    constexpr Rgb kReedTip{0.45, 0.44, 0.20};
    // The fraying reaches a fifth of the way out past a pool's outline.
    constexpr double kFrayedReach = 0.8;
    std::vector<Pool> pools;
    for (Feature& pool : Strew(context, 2, 5, 2.5))
        pools.push_back({pool.at, pool.Size(2.5, 7.0) * kFrayedReach});
    PaintGround(layers, [&](const Spot& spot) {
        const double moss = Smoothstep(0.3, 0.7, context.Patches(spot, 1, 8, 3));
        const double clumps = context.Texture(spot, 5, 4, 2);
        const double pool = InPool(pools, spot.centre, 0.8 * (context.Texture(spot, 4, 4, 2) - 0.5));
        const double murk = context.Texture(spot, 3, 4, 1);
        const Rgb ground = Mottle(Mix(kMossDark, kMossLight, moss), clumps, 0.4) * (0.94 + 0.12 * context.Grain(spot));
        return Ground{Mix(ground, Mottle(kPool, murk, 0.3), pool), 0.5 * clumps - 1.2 * pool};
    });
    for (Feature& reed : Strew(context, 1, 30, kAnyRoom)) {
        if (layers.height[PixelAt(static_cast<int>(reed.at.x), static_cast<int>(reed.at.y))] < kSwampPoolHeight)
            continue;
        DrawBlade(layers, reed.at, reed.rng.Range(3.0, 4.5), reed.rng.Range(0.2, 1.0), kReedRoot, kReedTip);
    }
}

// Black through red and orange to yellow as `heat` goes from 0 to 1.
Rgb HeatColour(double heat)
{
    constexpr Rgb kEmber{0.55, 0.06, 0.02};
    constexpr Rgb kFlame{0.98, 0.42, 0.06};
    constexpr Rgb kMolten{1.00, 0.86, 0.40};
    if (heat < 0.4)
        return kEmber * (heat / 0.4);
    if (heat < 0.75)
        return Mix(kEmber, kFlame, (heat - 0.4) / 0.35);
    return Mix(kFlame, kMolten, (heat - 0.75) / 0.25);
}

void PaintLava(const TileContext& context, TileLayers& layers)
{
    constexpr Rgb kRockDark{0.11, 0.09, 0.09};
    constexpr Rgb kRockLight{0.26, 0.21, 0.19};
    constexpr Rgb kHotSpot{0.45, 0.18, 0.02};
    PaintGround(layers, [&](const Spot& spot) {
        const double rock = context.Patches(spot, 1, 8, 3);
        const double rough = context.Texture(spot, 5, 4, 2);
        const double mainCrack = context.Crack(spot, 2, 16, 2.2);
        // Fine cracks cross the border so often that they would stitch it.
        const double fineCrack = context.Crack(spot, 3, 8, 1.0) * spot.fineFreedom;
        const double flare = context.Texture(spot, 4, 8, 1);
        const double heat = std::max(mainCrack * (0.75 + 0.25 * flare), 0.6 * fineCrack * flare);
        const Rgb crust = Mottle(Mix(kRockDark, kRockLight, rock), rough, 0.6);
        return Ground{crust * (1.0 - 0.6 * heat), 1.2 * rough - 1.2 * heat, HeatColour(heat * heat)};
    });
    for (const Feature& vent : Strew(context, 1, 2, 3.5))
        AddGlow(layers, vent.at, 3.5, kHotSpot);
}

// A sand ripple across `phase`: a long windward slope up to the crest at
// `crestAt`, then a short steep lee down to the next trough.
double Ripple(double phase, double crestAt)
{
    const double f = phase - std::floor(phase);
    return f < crestAt ? f / crestAt : (1.0 - f) / (1.0 - crestAt);
}

void PaintDesert(const TileContext& context, TileLayers& layers)
{
    constexpr Rgb kSandDark{0.76, 0.58, 0.33};
    constexpr Rgb kSandLight{0.86, 0.70, 0.42};
    constexpr Rgb kStone{0.55, 0.44, 0.31};
    constexpr double kRipplesPerTile = 6.0;
    PaintGround(layers, [&](const Spot& spot) {
        const double tone = context.Patches(spot, 1, 16, 3);
        // At the border the ripples are symmetric across their crests, so that
        // they go on into a neighbour mirrored top to bottom.
        const double phase = spot.centre.y * kRipplesPerTile / kTileSize + 1.2 * context.RowShift(spot, 2, 16);
        const double ripple = Ripple(phase, Lerp(0.5, 0.8, spot.fineFreedom));
        const double strength = 0.3 + context.Texture(spot, 3, 16, 2);
        const Rgb sand = Mix(kSandDark, kSandLight, tone) * (0.97 + 0.06 * context.Grain(spot));
        return Ground{Mottle(sand, 0.5 + (ripple - 0.5) * strength, 0.35), 0.3 * ripple * strength};
    });
    for (Feature& stone : Strew(context, 2, 3, 1.0))
        StampLump(layers, stone.at, stone.Size(0.7, 1.1), stone.Size(0.6, 0.9), 1.0, kStone);
}

void PaintDirt(const TileContext& context, TileLayers& layers)
{
    constexpr Rgb kEarthDark{0.32, 0.22, 0.13};
    constexpr Rgb kEarthLight{0.46, 0.32, 0.20};
    constexpr Rgb kClod{0.36, 0.24, 0.14};
    constexpr Rgb kPebble{0.58, 0.53, 0.46};
    PaintGround(layers, [&](const Spot& spot) {
        const double tone = context.Patches(spot, 1, 16, 3);
        const double lumps = context.Texture(spot, 2, 4, 2);
        const Rgb earth = Mix(kEarthDark, kEarthLight, tone) * (0.92 + 0.16 * context.Grain(spot));
        return Ground{Mottle(earth, lumps, 0.5), 0.6 * lumps};
    });
    for (Feature& clod : Strew(context, 1, 8, 1.2))
        StampLump(layers, clod.at, clod.Size(1.5, 2.5), clod.Size(1.2, 2.0), 1.5, kClod);
    for (Feature& pebble : Strew(context, 2, 12, 0.8)) {
        const Rgb colour = kPebble * pebble.rng.Range(0.8, 1.1);
        StampLump(layers, pebble.at, pebble.Size(0.8, 1.5), pebble.Size(0.7, 1.2), 1.5, colour);
    }
}

void PaintWasteland(const TileContext& context, TileLayers& layers)
{
    constexpr Rgb kGrey{0.53, 0.50, 0.45};
    constexpr Rgb kOchre{0.62, 0.53, 0.38};
    constexpr Rgb kCrack{0.24, 0.21, 0.17};
    constexpr Rgb kStone{0.42, 0.40, 0.37};
    PaintGround(layers, [&](const Spot& spot) {
        const double tint = context.Patches(spot, 1, 16, 3);
        const double crack = std::max(context.Crack(spot, 2, 16, 1.0), 0.7 * context.Crack(spot, 3, 8, 0.7));
        const double dust = context.Texture(spot, 4, 4, 2);
        const Rgb crust = Mottle(Mix(kGrey, kOchre, tint), dust, 0.3) * (0.95 + 0.1 * context.Grain(spot));
        // The dried plates curl up a little at their rims.
        const double curl = std::max(context.Crack(spot, 2, 16, 2.5), context.Crack(spot, 3, 8, 2.0));
        return Ground{Mix(crust, kCrack, crack), 0.5 * curl - 1.0 * crack + 0.3 * dust};
    });
    for (Feature& stone : Strew(context, 1, 3, 0.8))
        StampLump(layers, stone.at, stone.Size(0.8, 1.3), stone.Size(0.7, 1.0), 1.2, kStone);
}

void PaintBeach(const TileContext& context, TileLayers& layers)
{
    constexpr Rgb kSandDamp{0.88, 0.81, 0.63};
    constexpr Rgb kSandDry{0.95, 0.90, 0.73};
    constexpr Rgb kShell{0.99, 0.90, 0.86};
    constexpr Rgb kPebble{0.62, 0.60, 0.57};
    PaintGround(layers, [&](const Spot& spot) {
        const double dryness = context.Patches(spot, 1, 16, 3);
        const double grains = context.Texture(spot, 2, 4, 2);
        const Rgb sand = Mix(kSandDamp, kSandDry, dryness) * (0.97 + 0.05 * context.Grain(spot));
        return Ground{Mottle(sand, grains, 0.08), 0.25 * grains};
    });
    for (Feature& shell : Strew(context, 1, 3, 1.0))
        StampLump(layers, shell.at, shell.Size(1.2, 1.6), shell.Size(0.9, 1.2), 1.5, kShell);
    for (Feature& pebble : Strew(context, 2, 3, 0.8))
        StampLump(layers, pebble.at, 0.8, 0.7, 1.0, kPebble * pebble.rng.Range(0.85, 1.1));
}

// ------------------------------------------------------------- lighting --

using Painter = void (*)(const TileContext&, TileLayers&);

// How dark the slopes turned furthest from the light get.
constexpr double kDeepestShade = 0.45;
constexpr Rgb kGreyShade{kDeepestShade, kDeepestShade, kDeepestShade};
// Snow in shade takes the blue of the sky.
constexpr Rgb kSkyShade{0.52, 0.60, 0.82};

struct KindArt {
    TerrainKind kind;
    Painter paint;
    double relief; // how strongly slopes catch and lose the light
    Rgb deepestShade;
};

constexpr std::array<KindArt, kTerrainKindCount> kKindArt{{
    {TerrainKind::Water, PaintWater, 1.0, kGreyShade},
    {TerrainKind::Grass, PaintGrass, 0.6, kGreyShade},
    {TerrainKind::Snow, PaintSnow, 1.0, kSkyShade},
    {TerrainKind::Swamp, PaintSwamp, 0.8, kGreyShade},
    {TerrainKind::Lava, PaintLava, 1.0, kGreyShade},
    {TerrainKind::Desert, PaintDesert, 1.0, kGreyShade},
    {TerrainKind::Dirt, PaintDirt, 0.8, kGreyShade},
    {TerrainKind::Wasteland, PaintWasteland, 0.8, kGreyShade},
    {TerrainKind::Beach, PaintBeach, 0.7, kGreyShade},
}};

int ClampIntoTile(int v) { return std::clamp(v, 0, kTileSize - 1); }

// Brightness of a slope lit from the top left, 1 on level ground. The light
// on the ground flattens out towards the border: a mirrored neighbour turns
// its slopes the other way, and the light on them with it. What is strewn on
// the ground stays clear of the border and keeps its light.
double Lighting(const TileLayers& layers, int x, int y, double relief)
{
    const double groundShare = Freedom(x, y, kFineRamp);
    const auto heightAt = [&](int hx, int hy) {
        const int at = PixelAt(ClampIntoTile(hx), ClampIntoTile(hy));
        return groundShare * layers.height[at] + layers.bumps[at];
    };
    const double slopeX = relief * 0.5 * (heightAt(x + 1, y) - heightAt(x - 1, y));
    const double slopeY = relief * 0.5 * (heightAt(x, y + 1) - heightAt(x, y - 1));
    // Towards the light: up and to the top left (x grows rightwards, y downwards).
    constexpr double kLightX = -0.5;
    constexpr double kLightY = -0.5;
    constexpr double kLightUp = 0.7;
    constexpr double kBrightest = 1.5;
    // The surface faces along (-slopeX, -slopeY, 1).
    const double facing =
        (-slopeX * kLightX - slopeY * kLightY + kLightUp) / std::sqrt(slopeX * slopeX + slopeY * slopeY + 1.0);
    return std::clamp(facing / kLightUp, kDeepestShade, kBrightest);
}

// Light above 1 brightens evenly; shade darkens towards the kind's deepest shade.
Rgb LightColour(double light, Rgb deepestShade)
{
    constexpr Rgb kWhite{1.0, 1.0, 1.0};
    if (light >= 1.0)
        return kWhite * light;
    return Mix(deepestShade, kWhite, (light - kDeepestShade) / (1.0 - kDeepestShade));
}

void PutTile(QImage& atlas, int groundIndex, const TileLayers& layers, const KindArt& art)
{
    const int left = (groundIndex % kAtlasColumns) * kTileSize;
    const int top = (groundIndex / kAtlasColumns) * kTileSize;
    ForEachPixel([&](int x, int y) {
        const Rgb light = LightColour(Lighting(layers, x, y, art.relief), art.deepestShade);
        const Rgb lit = layers.albedo[PixelAt(x, y)] * light + layers.glow[PixelAt(x, y)];
        atlas.setPixel(left + x, top + y, qRgb(ToChannel(lit.r), ToChannel(lit.g), ToChannel(lit.b)));
    });
}

} // namespace

QImage DrawDefaultAtlas()
{
    QImage atlas(kAtlasColumns * kTileSize, kAtlasRows * kTileSize, QImage::Format_RGB32);
    for (const KindArt& art : kKindArt) {
        for (int index = TerrainStretchBegin(art.kind); index < TerrainStretchEnd(art.kind); ++index) {
            TileLayers layers;
            art.paint(TileContext(art.kind, index), layers);
            PutTile(atlas, index, layers, art);
        }
    }
    return atlas;
}
