// Printing the map: the page printed to a PDF file holds the map's picture,
// fitted to the page; the preview keeps its page count between runs.

#include "MapFixtures.h"
#include "ObjectFixtures.h"
#include "TestFiles.h"

#include "ResourceIds.h"
#include "core/map/AtlasGeometry.h"
#include "core/map/MapObjects.h"
#include "core/render/MapPrintout.h"
#include "core/render/PageFit.h"
#include "core/render/TileAtlas.h"
#include "ui/print/DocumentPrinter.h"
#include "ui/print/PrintPreview.h"
#include "ui/shell/VelmoraApp.h"
#include "ui/window/MainFrame.h"

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QPicture>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// The images a PDF file holds, as Qt's PDF writer stores a lossless image:
// 8-bit RGB, deflated.
QList<QImage> PdfImages(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QList<QImage> images;
    static const QRegularExpression header(
        R"(/Subtype /Image\s*/Width (\d+)\s*/Height (\d+)[^>]*/ColorSpace /DeviceRGB[^>]*>>\s*stream\r?\n)");
    // Read as Latin-1, every byte becomes one character, so capturedEnd is a byte offset into pdf.
    for (auto match = header.globalMatch(QString::fromLatin1(pdf)); match.hasNext();) {
        const auto m = match.next();
        const int width = m.captured(1).toInt();
        const int height = m.captured(2).toInt();
        const qsizetype start = m.capturedEnd();
        // The image data runs from just after "stream" and its line break up to "endstream".
        const QByteArray deflated = pdf.mid(start, pdf.indexOf("endstream", start) - start);
        // qUncompress wants the expected size first, big-endian.
        QByteArray sized(4, '\0');
        // The size prefix is width * height * 3 bytes. A 100 x 50 image, for example, needs 15000.
        qToBigEndian<quint32>(quint32(width * height * 3), sized.data());
        const QByteArray rgb = qUncompress(sized + deflated);
        // Output shorter than width * height * 3 is reported and skipped. Output that is longer is
        // accepted.
        if (rgb.size() < width * height * 3) {
            ADD_FAILURE() << "image data cut short";
            continue;
        }
        // The QImage wraps rgb's buffer with a stride of width * 3 bytes. convertToFormat returns
        // a separate image, which outlives rgb.
        images +=
            QImage(reinterpret_cast<const uchar*>(rgb.constData()), width, height, width * 3, QImage::Format_RGB888)
                .convertToFormat(QImage::Format_RGB32);
    }
    return images;
}

// The largest difference of one colour channel between the two pictures.
int LargestDifference(const QImage& a, const QImage& b)
{
    // Walks a's size, so b must be at least as large. The caller compares sizes first.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

QImage Atlas()
{
    // BuildTileAtlas fills terrainImage as well, but only the atlas it returns is kept.
    QImage terrainImage;
    return BuildTileAtlas(DefaultTerrainPath(), terrainImage);
}

QImage WholePicture(const CH2Map& map, const QImage& atlas)
{
    QImage picture(map.width * kTileSize, map.height * kTileSize, QImage::Format_RGB32);
    // The last two arguments are the last column and row, both included, so every tile is drawn.
    map.DrawTiles(picture, atlas, 0, 0, map.width - 1, map.height - 1);
    return picture;
}

TEST(Printing, ThePdfPageHoldsTheMapFittedToIt)
{
    const QImage atlas = Atlas();
    const struct {
        int width;
        int height;
        int resolution;
        QPageLayout::Orientation orientation;
        bool reduced;
    } cases[] = {
        // At 1200 dpi the page is larger than the map's picture: it goes whole.
        {10, 8, 1200, QPageLayout::Portrait, false},
        // At 72 dpi it is reduced to the page, across or down.
        {40, 30, 72, QPageLayout::Landscape, true},
        {30, 60, 72, QPageLayout::Portrait, true},
    };
    // Each case gets its own files and printer, so the PDFs never mix.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.resolution);
        const CH2Map map = MakeMap(c.width, c.height, GenerateTerrain(c.width, c.height, 5));
        TestFiles files;
        DocumentPrinter printer;
        printer.Printer().setOutputFormat(QPrinter::PdfFormat);
        printer.Printer().setOutputFileName(files.Path("page.pdf"));
        // The resolution sets the page's size in pixels. At 1200 dpi the page exceeds the map's
        // picture; at 72 dpi the picture must shrink.
        printer.Printer().setResolution(c.resolution);
        printer.Printer().setPageOrientation(c.orientation);
        ASSERT_TRUE(printer.PrintDirect(
            [&](QPainter& painter, const QRect& printable) { DrawMapFitted(painter, printable, map, atlas); }));

        const QList<QImage> images = PdfImages(files.Path("page.pdf"));
        ASSERT_FALSE(images.isEmpty());
        const QImage picture = WholePicture(map, atlas);
        QImage expected = picture;
        if (c.reduced) {
            const QRect page(0, 0, printer.Printer().width(), printer.Printer().height());
            const QSize fitted = FitToPage(picture.size(), page).size();
            // The fitted size touches the page on at least one side, across or down.
            EXPECT_TRUE(fitted.width() == page.width() || fitted.height() == page.height());
            // The PDF's image is allowed a difference of up to 8 per channel from a smooth
            // scaling. An image printed whole must match exactly.
            expected = picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        ASSERT_EQ(images.front().size(), expected.size());
        EXPECT_LE(LargestDifference(images.front(), expected), c.reduced ? 8 : 0);
    }
}

// The preview records the page and draws the recording later, whenever it
// repaints: the page must draw the same then as on paper.
TEST(Printing, APreviewPageEqualsThePrintedPage)
{
    const QImage atlas = Atlas();
    const CH2Map map = MakeMap(6, 4, GenerateTerrain(6, 4, 9));
    // The 6 x 4 map is enlarged on 400 x 300 and reduced on 90 x 70.
    for (const QSize page : {QSize(400, 300), QSize(90, 70)}) { // enlarged, reduced
        SCOPED_TRACE(testing::Message() << page.width() << "x" << page.height());
        const auto draw = [&](QPaintDevice& device) {
            QPainter painter(&device);
            DrawMapFitted(painter, QRect(QPoint(0, 0), page), map, atlas);
        };
        QImage printed(page, QImage::Format_RGB32);
        printed.fill(Qt::white);
        draw(printed);
        // The same drawing goes into a QPicture, which is replayed on white. It must give the very
        // pixels the direct drawing gave.
        QPicture recording;
        draw(recording);
        QImage replayed(page, QImage::Format_RGB32);
        replayed.fill(Qt::white);
        QPainter painter(&replayed);
        recording.play(&painter);
        painter.end();
        EXPECT_EQ(replayed, printed);
    }
}

// The page names the map above its picture and marks the objects as the
// view does; the PDF carries the name as its title.
TEST(Printing, ThePageNamesTheMapAndMarksItsObjects)
{
    const QImage atlas = Atlas();
    const std::shared_ptr<CH2Map> map = ReadWholeMap(EveryObjectMap().File());
    ASSERT_TRUE(map && map->objects);
    const QByteArray name("Alamar", 7); // with its terminating zero
    // The name, its zero included, goes at the start of header058.
    std::copy(name.begin(), name.end(), std::begin(map->header058));
    const QString title = MapPageTitle(*map, QStringLiteral("/maps/Every.mp2"));
    EXPECT_EQ(title, QStringLiteral("Alamar"));
    const QSize size(400, 300);
    const auto page = [&](const MapObjects* objects, const QString& heading) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawMapPage(painter, QRect(QPoint(0, 0), size), *map, atlas, objects, heading);
        return image;
    };
    // Returns the image's height when the page has no ink at all.
    const auto firstInkedRow = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return y;
            }
        }
        return image.height();
    };
    const QImage plain = page(nullptr, QString());
    const QImage named = page(nullptr, title);
    const QImage marked = page(map->objects.get(), title);
    // The name's line comes first, and the picture moves down below it.
    EXPECT_LT(firstInkedRow(named), firstInkedRow(plain));
    // The rows above the plain page's first ink differ: the heading's line is drawn there.
    EXPECT_NE(named.copy(0, 0, size.width(), firstInkedRow(plain)),
              plain.copy(0, 0, size.width(), firstInkedRow(plain)));
    // Passing the objects changes the page, since the markers are drawn on it.
    EXPECT_NE(marked, named);

    TestFiles files;
    DocumentPrinter printer;
    printer.Printer().setOutputFormat(QPrinter::PdfFormat);
    printer.Printer().setOutputFileName(files.Path("page.pdf"));
    printer.Printer().setDocName(title);
    ASSERT_TRUE(printer.PrintDirect([&](QPainter& painter, const QRect& printable) {
        DrawMapPage(painter, printable, *map, atlas, map->objects.get(), title);
    }));
    QFile pdf(files.Path("page.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    const qsizetype info = bytes.indexOf("/Title");
    ASSERT_GE(info, 0);
    // Written as text, in one byte or in two a letter.
    QByteArray wide;
    // The title's big-endian UTF-16 bytes: "A" becomes 0x00 0x41.
    for (const QChar letter : title)
        wide.append(char(letter.unicode() >> 8)).append(char(letter.unicode() & 0xFF));
    // Only the 100 bytes starting at "/Title" are searched.
    const QByteArray written = bytes.mid(info, 100);
    EXPECT_TRUE(written.contains(title.toLatin1()) || written.contains(wide)) << bytes.mid(info, 100).toStdString();
}

class PrintCommands : public ::testing::Test {
protected:
    // Each test clears the settings before its own Start, so values set in between are what the
    // application reads.
    PrintCommands() { QSettings("Tarvell", "Velmora").clear(); }

    void Start()
    {
        app = std::make_unique<CVelmoraApp>();
        ASSERT_TRUE(app->InitInstance());
    }

    ~PrintCommands() override
    {
        if (app)
            app->MainFrame().close();
    }

    // Runs the preview, doing `whileShown` in it before closing it with its
    // close button; returns the close button's text, tooltip and prompt.
    QString RunPreview(const std::function<void(PrintPreview&)>& whileShown)
    {
        QString tooltip;
        // The check is queued before the command is triggered. The preview runs modally, so the
        // queued lambda runs inside its event loop. If no preview is found, tooltip stays empty.
        QTimer::singleShot(0, [&] {
            auto* preview = qobject_cast<PrintPreview*>(QApplication::activeModalWidget());
            if (!preview) {
                ADD_FAILURE() << "no preview";
                return;
            }
            whileShown(*preview);
            auto* toolBar = preview->findChild<QToolBar*>();
            // The close button is taken to be the toolbar's last action.
            QAction* close = toolBar->actions().last();
            tooltip = close->text() + "|" + close->toolTip() + "|" + close->statusTip();
            for (QAction* button : toolBar->actions()) {
                if (button->isSeparator())
                    continue;
                // Every non-separator button must take Tab focus. It must also show an underlined
                // letter, the same mnemonic as its action's text.
                EXPECT_EQ(toolBar->widgetForAction(button)->focusPolicy(), Qt::StrongFocus) << "reached by Tab";
                const auto* shown = qobject_cast<QToolButton*>(toolBar->widgetForAction(button));
                EXPECT_FALSE(QKeySequence::mnemonic(shown->text()).isEmpty()) << "its letter underlined";
                EXPECT_EQ(QKeySequence::mnemonic(shown->text()), QKeySequence::mnemonic(button->text()))
                    << "and answering Alt";
            }
            close->trigger();
        });
        app->Commands().Action(Command::FilePrintPreview)->trigger();
        return tooltip;
    }

    std::unique_ptr<CVelmoraApp> app;
};

TEST_F(PrintCommands, PreviewStartsWithTheSavedPageCountAndSavesTheLastOne)
{
    // A saved count of 2 is set before the start. The first run expects 2 and picks 1; the second
    // expects the 1 just saved and picks 2.
    QSettings("Tarvell", "Velmora").setValue("Settings/PreviewPages", 2);
    Start();
    for (const auto& [expected, chosen] : {std::pair{2, 1}, std::pair{1, 2}}) {
        // The pair's values are copied into named captures, since a lambda cannot capture
        // structured bindings before C++20.
        const QString tooltip = RunPreview([&, expected = expected, chosen = chosen](PrintPreview& preview) {
            EXPECT_EQ(preview.PagesSideBySide(), expected);
            preview.SetPagesSideBySide(chosen);
        });
        EXPECT_EQ(tooltip, "&Закрыть|Отменить просмотр|Выход из режима предварительного просмотра");
        // After each run, the setting holds the count chosen in that run.
        EXPECT_EQ(QSettings("Tarvell", "Velmora").value("Settings/PreviewPages").toInt(), chosen);
    }
}

} // namespace
