// Every file error the program can meet reaches the user in our Russian
// words, whether the system, a Qt file or an image codec reports it.

#include "core/platform/FileErrors.h"
#include "core/image/PngBandWriter.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// Pairs errno values with the Russian texts they must produce. Several numbers share one text,
// such as ENOSPC and EDQUOT, or EMFILE and ENFILE.
const struct {
    int number;
    const char* text;
} kSystemErrors[] = {
    {ENOENT, "Нет такого файла или папки."},
    {EACCES, "Нет прав на доступ к файлу."},
    {EPERM, "Нет прав на доступ к файлу."},
    {ELOOP, "Слишком много символических ссылок подряд: возможно, они ссылаются по кругу."},
    {EISDIR, "Это папка, а не файл."},
    {ENOTDIR, "Часть пути не является папкой."},
    {ENAMETOOLONG, "Слишком длинное имя файла или путь."},
    {EROFS, "Диск доступен только для чтения."},
    {ENOSPC, "На диске не хватает места."},
    {EDQUOT, "На диске не хватает места."},
    {EFBIG, "Файл слишком велик."},
    {EMFILE, "Открыто слишком много файлов."},
    {ENFILE, "Открыто слишком много файлов."},
    {EIO, "Ошибка ввода-вывода: диск или носитель неисправен."},
    {EBUSY, "Файл занят."},
    {ENXIO, "Устройство недоступно."},
    {ENOMEM, "Не хватает памяти."},
    {EINVAL, "Недопустимое имя файла или действие с ним."},
    {ESTALE, "Файл на сетевом диске больше недоступен."},
};

TEST(FileErrors, EachSystemErrorClassHasItsText)
{
    // Each number is checked twice: once directly, and once through the English message Qt would
    // hold for that number.
    for (const auto& error : kSystemErrors) {
        EXPECT_EQ(FileErrors::SystemErrorText(error.number), QString::fromUtf8(error.text)) << error.number;
        // A Qt file keeps only its English text of the number; it is traced back.
        EXPECT_EQ(FileErrors::QtFileErrorText(QFileDevice::OpenError, qt_error_string(error.number)),
                  QString::fromUtf8(error.text))
            << error.number;
    }
    // A number without a class of its own is given as a number, never in English.
    EXPECT_EQ(FileErrors::SystemErrorText(EHOSTDOWN), QStringLiteral("Системная ошибка номер %1.").arg(EHOSTDOWN));
    // Qt's English text for EHOSTDOWN matches no class, so the text falls back to the one for the
    // OpenError kind, not to the numbered system text.
    EXPECT_EQ(FileErrors::QtFileErrorText(QFileDevice::OpenError, qt_error_string(EHOSTDOWN)),
              "Не удалось открыть файл.");
}

TEST(FileErrors, QtFileErrorsWithoutANumberAreToldByTheirKind)
{
    // A Qt file error's English text is matched first. "Unknown error" or an empty text falls back
    // to the error kind, and a known phrase such as a directory or a not-writable file gives its
    // own class.
    const struct {
        QFileDevice::FileError error;
        QString qtText;
        QString text;
    } cases[] = {
        {QFileDevice::WriteError, "Unknown error", "Не удалось записать файл."},
        {QFileDevice::ReadError, "Unknown error", "Не удалось прочитать файл."},
        {QFileDevice::ResourceError, "", "Не хватает ресурсов системы: места на диске, памяти или открытых файлов."},
        {QFileDevice::RenameError, "Unknown error", "Не удалось переименовать файл."},
        {QFileDevice::AbortError, "Writing canceled by application", "Работа с файлом прервана."},
        {QFileDevice::WriteError, "Filename refers to a directory", "Это папка, а не файл."},
        {QFileDevice::WriteError, "Existing file /tmp/x.png is not writable", "Нет прав на доступ к файлу."},
    };
    // The path is passed along because the last case's Qt text embeds "/tmp/x.png", and the
    // message must still be recognised with the path inside it.
    for (const auto& c : cases)
        EXPECT_EQ(FileErrors::QtFileErrorText(c.error, c.qtText, "/tmp/x.png"), c.text) << c.qtText.toStdString();
}

// A real full disk: /dev/full fails every write with ENOSPC.
TEST(FileErrors, AFullDiskSaysSo)
{
    QFile full(QStringLiteral("/dev/full"));
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    // The 64 KiB write may sit in QFile's buffer, so the flush is what is sure to hit the device
    // and record the failure.
    full.write(QByteArray(1 << 16, 'x'));
    full.flush();
    EXPECT_EQ(FileErrors::DeviceErrorText(full), "На диске не хватает места.");

    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QFile again(QStringLiteral("/dev/full"));
    // The device is unbuffered, so the image writer's own writes fail, and its error, not a later
    // flush, must carry ENOSPC.
    ASSERT_TRUE(again.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    QImageWriter writer(&again, "png");
    // The test passes whether the failure shows in write or only in the flush.
    EXPECT_FALSE(writer.write(picture) && again.flush());
    EXPECT_EQ(FileErrors::ImageWriterErrorText(writer), "На диске не хватает места.");
}

// Our own PNG writer, for RGB and palette pictures alike, says so too.
TEST(FileErrors, APngOnAFullDiskSaysSo)
{
    QImage rgb(300, 300, QImage::Format_RGB32);
    rgb.fill(Qt::green);
    QImage indexed(300, 300, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(1, 2, 3), qRgb(200, 100, 50)});
    indexed.fill(1);
    // Both the RGB32 and the Indexed8 picture go through WritePngImage. Each gets a fresh
    // /dev/full handle, so the first failure cannot affect the second.
    for (const QImage& picture : {rgb, indexed}) {
        QFile full(QStringLiteral("/dev/full"));
        ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        EXPECT_EQ(WritePngImage(picture, full), "На диске не хватает места.") << picture.format();
    }
    // A folder that cannot be read because of EACCES has its own wording. Other numbers, shown
    // here with ELOOP, give the ordinary system text.
    EXPECT_EQ(FileErrors::FolderErrorText(EACCES), "Нет прав на чтение папки.");
    EXPECT_EQ(FileErrors::FolderErrorText(ELOOP), FileErrors::SystemErrorText(ELOOP));
}

TEST(FileErrors, ImageCodecErrorsHaveOurTexts)
{
    QByteArray png;
    QBuffer pngBuffer(&png);
    pngBuffer.open(QIODevice::WriteOnly);
    // A valid 40×40 PNG is encoded in memory, so the first read case can cut its last 20 bytes and
    // get a truncated file.
    QImage(40, 40, QImage::Format_RGB32).save(&pngBuffer, "PNG");
    const struct {
        QByteArray bytes;
        QString text;
    } reads[] = {
        {png.left(png.size() - 20), "Картинка повреждена или обрезана."},
        {"not a picture at all", "Это не картинка, или её формат не поддерживается."},
    };
    for (const auto& c : reads) {
        // Copied because QBuffer needs a non-const QByteArray pointer, while the case table is
        // const.
        QByteArray bytes = c.bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        QImage image;
        EXPECT_FALSE(reader.read(&image));
        EXPECT_EQ(FileErrors::ImageReaderErrorText(reader), c.text);
    }

    QByteArray out;
    QBuffer outBuffer(&out);
    outBuffer.open(QIODevice::WriteOnly);
    QImageWriter empty(&outBuffer, "png");
    // A null QImage must fail to write and be reported as empty.
    EXPECT_FALSE(empty.write(QImage()));
    EXPECT_EQ(FileErrors::ImageWriterErrorText(empty), "Картинка пуста: записывать нечего.");
    QImageWriter wide(&outBuffer, "png");
    // This write fails in the codec, and its error must still map to one of our texts.
    EXPECT_FALSE(wide.write(QImage(1'000'001, 1, QImage::Format_Mono)));
    EXPECT_EQ(FileErrors::ImageWriterErrorText(wide), "Не удалось закодировать картинку.") << "never \"Unknown error\"";
}

} // namespace
