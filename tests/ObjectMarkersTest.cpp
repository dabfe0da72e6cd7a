#include "ObjectFixtures.h"
#include "ProcessRun.h"
#include "TestFiles.h"

#include "core/map/MapObjects.h"
#include "core/render/ObjectMarkers.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr QRgb kGround = 0xFF808080u;

// Whether some drawn marker's picture may reach pixel (x, y): within its
// largest picture, a castle's, of its tile's centre.
bool NearAMarker(const std::vector<ObjectMarker>& drawn, int x, int y, int tileSize)
{
    const int reach = std::max(tileSize, 7) / 2 + 3;
    for (const ObjectMarker& marker : drawn) {
        const int centreX = marker.x * tileSize + tileSize / 2;
        const int centreY = marker.y * tileSize + tileSize / 2;
        if (std::abs(x - centreX) <= reach && std::abs(y - centreY) <= reach)
            return true;
    }
    return false;
}

TEST(ObjectMarkers, MarkersAppearAtTheObjectsAndNowhereElse)
{
    const auto map = ReadWholeMap(EveryObjectMap().File());
    ASSERT_TRUE(map->objects);
    const MapObjects& objects = *map->objects;
    for (const int tileSize : {32, 16, 8, 4}) {
        QImage picture(map->width * tileSize, map->height * tileSize, QImage::Format_RGB32);
        picture.fill(kGround);
        ObjectMarkerPainter().Draw(picture, objects, 0, 0, map->width - 1, map->height - 1, tileSize);

        // Below 8 pixels a tile the small kinds are left out: their pixels
        // count as strays unless a town or hero covers them.
        std::vector<ObjectMarker> drawn;
        for (const ObjectMarker& marker : objects.markers) {
            const bool small =
                marker.kind != ObjectKind::Town && marker.kind != ObjectKind::Castle && marker.kind != ObjectKind::Hero;
            if (small && tileSize < ObjectMarkerPainter::kSmallKindsTileSize)
                continue;
            EXPECT_NE(picture.pixel(marker.x * tileSize + tileSize / 2, marker.y * tileSize + tileSize / 2), kGround)
                << tileSize << ": no marker at " << marker.x << ", " << marker.y;
            drawn.push_back(marker);
        }
        int strays = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                strays += picture.pixel(x, y) != kGround && !NearAMarker(drawn, x, y, tileSize);
        }
        EXPECT_EQ(strays, 0) << tileSize;
    }
}

// At 8 pixels a tile a marker is a few pixels across: its outline must not
// drown the colour that tells the kinds apart.
TEST(ObjectMarkers, SmallMarkersShowTheirColourMoreThanTheirOutline)
{
    constexpr int kTile = ObjectMarkerPainter::kSmallKindsTileSize;
    MapObjects objects;
    objects.sites = {{1, 1, 6}};
    for (const ObjectKind kind :
         {ObjectKind::Town, ObjectKind::Castle, ObjectKind::Hero, ObjectKind::Site, ObjectKind::Monster,
          ObjectKind::RandomMonster, ObjectKind::Resource, ObjectKind::Artifact, ObjectKind::Sign, ObjectKind::Bottle,
          ObjectKind::Event, ObjectKind::Sphinx, ObjectKind::Obelisk}) {
        objects.markers = {{1, 1, kind, std::uint8_t{2}, 0}};
        QImage picture(3 * kTile, 3 * kTile, QImage::Format_RGB32);
        picture.fill(kGround);
        ObjectMarkerPainter().Draw(picture, objects, 0, 0, 2, 2, kTile);
        // The fill shows at the tile's centre; the lines and the rim are the rest.
        const QColor fill = picture.pixelColor(kTile + kTile / 2, kTile + kTile / 2);
        int filled = 0;
        int lined = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                if (pixel.rgb() == kGround)
                    continue;
                const int distance =
                    std::max({std::abs(pixel.red() - fill.red()), std::abs(pixel.green() - fill.green()),
                              std::abs(pixel.blue() - fill.blue())});
                ++(distance <= 24 ? filled : lined);
            }
        }
        // A line one pixel wide around a shape of seven takes about as many
        // pixels as the shape; a light rim as well took twice to ten times as many.
        EXPECT_GE(filled * 4, lined * 3) << "kind " << int(kind) << ": " << filled << " of colour, " << lined;
    }
}

TEST(ObjectMarkers, BandsDrawnOneByOneJoinLikeOnePicture)
{
    const auto map = ReadWholeMap(EveryObjectMap().File());
    constexpr int kTile = 8;
    QImage whole(map->width * kTile, map->height * kTile, QImage::Format_RGB32);
    whole.fill(kGround);
    ObjectMarkerPainter painter;
    painter.Draw(whole, *map->objects, 0, 0, map->width - 1, map->height - 1, kTile);
    for (int row = 0; row < map->height; ++row) {
        QImage band(map->width * kTile, kTile, QImage::Format_RGB32);
        band.fill(kGround);
        painter.Draw(band, *map->objects, 0, row, map->width - 1, row, kTile);
        EXPECT_EQ(band, whole.copy(0, row * kTile, whole.width(), kTile)) << row;
    }
}

TEST(ObjectMarkers, PicturesMarkTheObjectsOnlyWhenAsked)
{
    TestFiles files;
    const QString map = files.Write("Every.mp2", EveryObjectMap().File());
    const auto run = [&](QStringList arguments, const QString& out) {
        arguments << map << out;
        return RunVelmora(arguments).status;
    };
    ASSERT_EQ(RunVelmora({"--export", files.Path("plain.png"), map}).status, 0);
    ASSERT_EQ(RunVelmora({"--export", files.Path("marked.png"), "--objects", map}).status, 0);
    ASSERT_EQ(run({"--thumbnail", "64"}, files.Path("plain-thumb.png")), 0);
    ASSERT_EQ(run({"--thumbnail", "64", "--objects"}, files.Path("marked-thumb.png")), 0);

    const QImage plain(files.Path("plain.png"));
    const QImage marked(files.Path("marked.png"));
    EXPECT_EQ(plain.pixel(7 * 32 + 16, 3 * 32 + 16), marked.pixel(7 * 32 + 16, 3 * 32 + 16)); // no object there
    EXPECT_NE(plain.pixel(1 * 32 + 16, 0 * 32 + 16), marked.pixel(1 * 32 + 16, 0 * 32 + 16)); // the castle
    EXPECT_NE(QImage(files.Path("plain-thumb.png")), QImage(files.Path("marked-thumb.png")));

    const ProcessResult misuse = RunVelmora({"--stats", "--objects", map});
    EXPECT_EQ(misuse.status, 2);
    EXPECT_TRUE(misuse.errors.contains(QStringLiteral("--objects действует только вместе с --export")));
}

} // namespace
