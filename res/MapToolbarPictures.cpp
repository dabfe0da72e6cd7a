// The pictures of the toolbar "Карта", drawn here pixel by pixel in the
// strip's sixteen colours, 16 x 15 each, so that the two toolbars look alike.

#include "ResourceIds.h"
#include "Resources.h"

#include <QColor>
#include <QImage>

#include <array>
#include <map>

namespace {

using Picture = std::array<const char*, kToolbarImageHeight>;

// '.' is the button face, which stays transparent.
QColor ColourOf(char key)
{
    // Lower and upper case of a letter give different colours, and lower case is not always the
    // darker one: 'r' is (128, 0, 0) and 'R' (255, 0, 0), but 'y' is (255, 255, 0) and 'Y' (128,
    // 128, 0). Any character not listed here also comes out transparent, like '.'.
    switch (key) {
    case 'k':
        return QColor(0, 0, 0);
    case 'g':
        return QColor(128, 128, 128);
    case 'w':
        return QColor(255, 255, 255);
    case 'G':
        return QColor(0, 128, 0);
    case 'L':
        return QColor(0, 255, 0);
    case 'b':
        return QColor(0, 0, 128);
    case 'B':
        return QColor(0, 0, 255);
    case 'r':
        return QColor(128, 0, 0);
    case 'R':
        return QColor(255, 0, 0);
    case 'y':
        return QColor(255, 255, 0);
    case 'Y':
        return QColor(128, 128, 0);
    default:
        return Qt::transparent;
    }
}

// clang-format off: each picture keeps its shape.
const std::map<int, Picture>& Pictures()
{
    // Keyed by command number, with the zoom levels at ZoomFirstLevel plus 0 to 3, the same
    // numbers the menu and MapToolbarButtons use. Every picture must list all kToolbarImageHeight
    // rows, each at least kToolbarImageWidth characters long, because MapToolbarPicture indexes
    // them without checking. The map is built once, on the first call.
    static const std::map<int, Picture> pictures = {
        {Command::ZoomToFit,
         {"kkkk........kkkk", "kk............kk", "k.k..........k.k", "k..kkkkkkkkkk..k", "...kGGGGGLLLk...",
          "...kGGGLLGGBk...", "...kGLLGGGBBk...", "...kGGGGGBBBk...", "...kYYGGBBBBk...", "...kYYYGBBBBk...",
          "k..kkkkkkkkkk..k", "k.k..........k.k", "kk............kk", "kkkk........kkkk", "................"}},
        {Command::ZoomFirstLevel,
         {"................", ".kkkkkkkkkkkkkk.", ".kwwwwwwwwwwwwk.", ".kwwwwwwwwwwwwk.", ".kwwkwwwwwwkwwk.",
          ".kwkkwwwwwkkwwk.", ".kwwkwwkwwwkwwk.", ".kwwkwwwwwwkwwk.", ".kwwkwwkwwwkwwk.", ".kwwkwwwwwwkwwk.",
          ".kwkkkwwwwkkkwk.", ".kwwwwwwwwwwwwk.", ".kwwwwwwwwwwwwk.", ".kkkkkkkkkkkkkk.", "................"}},
        {Command::ZoomFirstLevel + 1,
         {"................", ".kkkkkkkkkkkkkk.", ".kwwwwwwwwwwwwk.", ".kwwwwwwwwwwwwk.", ".kwwkwwwwwkkwwk.",
          ".kwkkwwwwkwwkwk.", ".kwwkwwkwwwwkwk.", ".kwwkwwwwwwkwwk.", ".kwwkwwkwwkwwwk.", ".kwwkwwwwkwwwwk.",
          ".kwkkkwwwkkkkwk.", ".kwwwwwwwwwwwwk.", ".kwwwwwwwwwwwwk.", ".kkkkkkkkkkkkkk.", "................"}},
        {Command::ZoomFirstLevel + 2,
         {"................", ".kkkkkkkkkkkkkk.", ".kwwwwwwwwwwwwk.", ".kwwwwwwwwwwwwk.", ".kwwkwwwwwwwkwk.",
          ".kwkkwwwwwwkkwk.", ".kwwkwwkwwkwkwk.", ".kwwkwwwwkwwkwk.", ".kwwkwwkwkkkkkk.", ".kwwkwwwwwwwkwk.",
          ".kwkkkwwwwwwkwk.", ".kwwwwwwwwwwwwk.", ".kwwwwwwwwwwwwk.", ".kkkkkkkkkkkkkk.", "................"}},
        {Command::ZoomFirstLevel + 3,
         {"................", ".kkkkkkkkkkkkkk.", ".kwwwwwwwwwwwwk.", ".kwwwwwwwwwwwwk.", ".kwwkwwwwwkkwwk.",
          ".kwkkwwwwkwwkwk.", ".kwwkwwkwkwwkwk.", ".kwwkwwwwwkkwwk.", ".kwwkwwkwkwwkwk.", ".kwwkwwwwkwwkwk.",
          ".kwkkkwwwwkkwwk.", ".kwwwwwwwwwwwwk.", ".kwwwwwwwwwwwwk.", ".kkkkkkkkkkkkkk.", "................"}},
        {Command::ShowObjects,
         {"......k.........", "......kRRR......", "......kRRRRR....", "......kRRRRRRR..", "......kRRRRR....",
          "......kRRR......", "......k.........", "......k.........", "......k.........", "......k.........",
          "..GGGGkGGGGGG...", ".GGLGGkGGGLGGG..", "GGGGGGGGGGGGGGG.", ".GGGGLGGGGGLGG..", "..GGGGGGGGGGG..."}},
        {Command::ObjectList,
         {".kkkkkkkkkkkk...", ".kwwwwwwwwwwk...", ".kwRRwkkkkkwk...", ".kwRRwwwwwwwk...", ".kwwwwwwwwwwk...",
          ".kwBBwkkkkwwk...", ".kwBBwwwwwwwk...", ".kwwwwwwwwwwk...", ".kwGGwkkkkkwk...", ".kwGGwwwwwwwk...",
          ".kwwwwwwwwwwk...", ".kwyywkkkwwwk...", ".kwyywwwwwwwk...", ".kwwwwwwwwwwk...", ".kkkkkkkkkkkk..."}},
        {Command::MapInfo,
         {".....kkkkk......", "...kkwwwwwkk....", "..kwwwwBwwwwk...", ".kwwwwBBBwwwwk..", ".kwwwwwBwwwwwk..",
          "kwwwwwwwwwwwwwk.", "kwwwwBBBBwwwwwk.", "kwwwwwBBBwwwwwk.", "kwwwwwBBBwwwwwk.", "kwwwwwBBBwwwwwk.",
          ".kwwwwBBBwwwwk..", ".kwwwBBBBBwwwk..", "..kwwwwwwwwwk...", "...kkwwwwwkk....", ".....kkkkk......"}},
    };
    return pictures;
}
// clang-format on

} // namespace

QPixmap MapToolbarPicture(int command)
{
    // A command with no picture here, a separator (0) included, gets a null pixmap.
    const auto found = Pictures().find(command);
    if (found == Pictures().end())
        return {};
    // ARGB32 keeps the alpha of the transparent face. Every pixel is written below, so none of the
    // image's initial contents remains.
    QImage image(kToolbarImageWidth, kToolbarImageHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kToolbarImageHeight; ++y) {
        for (int x = 0; x < kToolbarImageWidth; ++x)
            image.setPixelColor(x, y, ColourOf(found->second[y][x]));
    }
    // The pixmap is drawn afresh on each call; nothing is kept between calls.
    return QPixmap::fromImage(image);
}
