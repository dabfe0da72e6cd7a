#include "core/platform/FileErrors.h"

#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include <cerrno>

namespace FileErrors {

namespace {

struct ErrorClass {
    int number;
    const char* text; // UTF-8
};

// Each class of system error and its text. Numbers that mean the same to the
// user share a text.
const ErrorClass kErrorClasses[] = {
    {ENOENT, "Нет такого файла или папки."},
    {EACCES, "Нет прав на доступ к файлу."},
    {EPERM, "Нет прав на доступ к файлу."},
    {ELOOP, "Слишком много символических ссылок подряд: возможно, они ссылаются по кругу."},
    {EISDIR, "Это папка, а не файл."},
    {ENOTDIR, "Часть пути не является папкой."},
    {ENAMETOOLONG, "Слишком длинное имя файла или путь."},
    {EROFS, "Диск доступен только для чтения."},
    {ENOSPC, "На диске не хватает места."},
#ifdef EDQUOT
    {EDQUOT, "На диске не хватает места."},
#endif
    {EFBIG, "Файл слишком велик."},
    {EOVERFLOW, "Файл слишком велик."},
    {EMFILE, "Открыто слишком много файлов."},
    {ENFILE, "Открыто слишком много файлов."},
    {EIO, "Ошибка ввода-вывода: диск или носитель неисправен."},
    {EBUSY, "Файл занят."},
    {ETXTBSY, "Файл занят."},
    {EEXIST, "Такой файл уже есть."},
    {ENXIO, "Устройство недоступно."},
    {ENODEV, "Устройство недоступно."},
    {ENOMEM, "Не хватает памяти."},
    {EAGAIN, "Файл временно недоступен."},
    {EINTR, "Действие с файлом прервано."},
    {EINVAL, "Недопустимое имя файла или действие с ним."},
    {EXDEV, "Файл нельзя перенести на другой диск."},
#ifdef ESTALE
    {ESTALE, "Файл на сетевом диске больше недоступен."},
#endif
};

QString SaveFileText(const char* source) { return QSaveFile::tr(source); }

} // namespace

QString SystemErrorText(int errorNumber)
{
    for (const ErrorClass& error : kErrorClasses) {
        if (error.number == errorNumber)
            return QString::fromUtf8(error.text);
    }
    return QStringLiteral("Системная ошибка номер %1.").arg(errorNumber);
}

QString FolderErrorText(int errorNumber)
{
    if (errorNumber == EACCES || errorNumber == EPERM)
        return QStringLiteral("Нет прав на чтение папки.");
    return SystemErrorText(errorNumber);
}

int ErrorNumberOfQtText(const QString& text)
{
    if (text.isEmpty())
        return 0;
    for (const ErrorClass& error : kErrorClasses) {
        if (qt_error_string(error.number) == text)
            return error.number;
    }
    return 0;
}

QString FileErrorClassText(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::NoError:
    case QFileDevice::UnspecifiedError:
        break;
    case QFileDevice::ReadError:
        return QStringLiteral("Не удалось прочитать файл.");
    case QFileDevice::WriteError:
        return QStringLiteral("Не удалось записать файл.");
    case QFileDevice::FatalError:
        return QStringLiteral("Неустранимая ошибка при работе с файлом.");
    case QFileDevice::ResourceError:
        return QStringLiteral("Не хватает ресурсов системы: места на диске, памяти или открытых файлов.");
    case QFileDevice::OpenError:
        return QStringLiteral("Не удалось открыть файл.");
    case QFileDevice::AbortError:
        return QStringLiteral("Работа с файлом прервана.");
    case QFileDevice::TimeOutError:
        return QStringLiteral("Время ожидания истекло.");
    case QFileDevice::RemoveError:
        return QStringLiteral("Не удалось удалить файл.");
    case QFileDevice::RenameError:
        return QStringLiteral("Не удалось переименовать файл.");
    case QFileDevice::PositionError:
        return QStringLiteral("Не удалось перейти к нужному месту в файле.");
    case QFileDevice::ResizeError:
        return QStringLiteral("Не удалось изменить размер файла.");
    case QFileDevice::PermissionsError:
        return QStringLiteral("Не удалось изменить права доступа к файлу.");
    case QFileDevice::CopyError:
        return QStringLiteral("Не удалось скопировать файл.");
    }
    return QStringLiteral("Ошибка при работе с файлом.");
}

QString QtFileErrorText(QFileDevice::FileError kind, const QString& qtText, const QString& fileName)
{
    if (const int number = ErrorNumberOfQtText(qtText))
        return SystemErrorText(number);
    // QSaveFile's own refusals, which carry no system error.
    if (qtText == SaveFileText("Filename refers to a directory"))
        return SystemErrorText(EISDIR);
    if (qtText == SaveFileText("Existing file %1 is not writable").arg(fileName))
        return SystemErrorText(EACCES);
    return FileErrorClassText(kind);
}

QString DeviceErrorText(const QIODevice& device, QFileDevice::FileError fallback)
{
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    const QFileDevice::FileError kind = file && file->error() != QFileDevice::NoError ? file->error() : fallback;
    return QtFileErrorText(kind, device.errorString(), file ? file->fileName() : QString());
}

QString ImageReaderErrorText(const QImageReader& reader)
{
    const QIODevice* device = reader.device();
    const auto* file = qobject_cast<const QFileDevice*>(device);
    if (reader.error() == QImageReader::DeviceError || (file && file->error() != QFileDevice::NoError))
        return device ? DeviceErrorText(*device, QFileDevice::ReadError) : FileErrorClassText(QFileDevice::ReadError);
    switch (reader.error()) {
    case QImageReader::FileNotFoundError:
        return SystemErrorText(ENOENT);
    case QImageReader::UnsupportedFormatError:
        return QStringLiteral("Это не картинка, или её формат не поддерживается.");
    case QImageReader::InvalidDataError:
        return QStringLiteral("Картинка повреждена или обрезана.");
    case QImageReader::DeviceError:
    case QImageReader::UnknownError:
        break;
    }
    return QStringLiteral("Картинку не удалось прочитать целиком.");
}

QString ImageWriterErrorText(const QImageWriter& writer)
{
    const QIODevice* device = writer.device();
    const auto* file = qobject_cast<const QFileDevice*>(device);
    if (writer.error() == QImageWriter::DeviceError || (file && file->error() != QFileDevice::NoError))
        return device ? DeviceErrorText(*device, QFileDevice::WriteError) : FileErrorClassText(QFileDevice::WriteError);
    switch (writer.error()) {
    case QImageWriter::UnsupportedFormatError:
        return QStringLiteral("Картинку в таком формате записать нельзя.");
    case QImageWriter::InvalidImageError:
        return QStringLiteral("Картинка пуста: записывать нечего.");
    case QImageWriter::DeviceError:
    case QImageWriter::UnknownError:
        break;
    }
    return EncodingFailedText();
}

QString EncodingFailedText() { return QStringLiteral("Не удалось закодировать картинку."); }

} // namespace FileErrors
