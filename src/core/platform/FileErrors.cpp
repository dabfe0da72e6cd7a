/*
 * Turns errno numbers, Qt file-device errors and image reader or writer errors into the program's
 * own translatable texts. kErrorClasses is the one table: SystemErrorText looks a number up in it,
 * and ErrorNumberOfQtText compares Qt's text with qt_error_string of each number in it to recover
 * the errno Qt did not keep. QtFileErrorText and DeviceErrorText try that number first, then
 * QSaveFile's own messages, then the FileError kind. The image functions send device failures down
 * that path and name decoder or encoder failures themselves.
 */
#include "core/platform/FileErrors.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include <cerrno>

namespace {

// Gives tr() the context FileErrors, the same context the table's QT_TRANSLATE_NOOP marks use, so
// the table's texts find their translations.
struct UserText {
    Q_DECLARE_TR_FUNCTIONS(FileErrors)
};

} // namespace

namespace FileErrors {

namespace {

// text is stored untranslated; it is translated by tr() at each lookup, so a change of language
// takes effect without rebuilding the table.
struct ErrorClass {
    int number;
    const char* text; // UTF-8
};

// Each class of system error and its text. Numbers that mean the same to the
// user share a text.
const ErrorClass kErrorClasses[] = {
    {ENOENT, QT_TRANSLATE_NOOP("FileErrors", "Нет такого файла или папки.")},
    {EACCES, QT_TRANSLATE_NOOP("FileErrors", "Нет прав на доступ к файлу.")},
    {EPERM, QT_TRANSLATE_NOOP("FileErrors", "Нет прав на доступ к файлу.")},
    {ELOOP,
     QT_TRANSLATE_NOOP("FileErrors", "Слишком много символических ссылок подряд: возможно, они ссылаются по кругу.")},
    {EISDIR, QT_TRANSLATE_NOOP("FileErrors", "Это папка, а не файл.")},
    {ENOTDIR, QT_TRANSLATE_NOOP("FileErrors", "Часть пути не является папкой.")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("FileErrors", "Слишком длинное имя файла или путь.")},
    {EROFS, QT_TRANSLATE_NOOP("FileErrors", "Диск доступен только для чтения.")},
    {ENOSPC, QT_TRANSLATE_NOOP("FileErrors", "На диске не хватает места.")},
#ifdef EDQUOT
    {EDQUOT, QT_TRANSLATE_NOOP("FileErrors", "На диске не хватает места.")},
#endif
    {EFBIG, QT_TRANSLATE_NOOP("FileErrors", "Файл слишком велик.")},
    {EOVERFLOW, QT_TRANSLATE_NOOP("FileErrors", "Файл слишком велик.")},
    {EMFILE, QT_TRANSLATE_NOOP("FileErrors", "Открыто слишком много файлов.")},
    {ENFILE, QT_TRANSLATE_NOOP("FileErrors", "Открыто слишком много файлов.")},
    {EIO, QT_TRANSLATE_NOOP("FileErrors", "Ошибка ввода-вывода: диск или носитель неисправен.")},
    {EBUSY, QT_TRANSLATE_NOOP("FileErrors", "Файл занят.")},
    {ETXTBSY, QT_TRANSLATE_NOOP("FileErrors", "Файл занят.")},
    {EEXIST, QT_TRANSLATE_NOOP("FileErrors", "Такой файл уже есть.")},
    {ENXIO, QT_TRANSLATE_NOOP("FileErrors", "Устройство недоступно.")},
    {ENODEV, QT_TRANSLATE_NOOP("FileErrors", "Устройство недоступно.")},
    {ENOMEM, QT_TRANSLATE_NOOP("FileErrors", "Не хватает памяти.")},
    {EAGAIN, QT_TRANSLATE_NOOP("FileErrors", "Файл временно недоступен.")},
    {EINTR, QT_TRANSLATE_NOOP("FileErrors", "Действие с файлом прервано.")},
    {EINVAL, QT_TRANSLATE_NOOP("FileErrors", "Недопустимое имя файла или действие с ним.")},
    {EXDEV, QT_TRANSLATE_NOOP("FileErrors", "Файл нельзя перенести на другой диск.")},
#ifdef ESTALE
    {ESTALE, QT_TRANSLATE_NOOP("FileErrors", "Файл на сетевом диске больше недоступен.")},
#endif
};

// Translates in QSaveFile's own context, so the comparison matches QSaveFile's message in whatever
// language it was produced.
QString SaveFileText(const char* source) { return QSaveFile::tr(source); }

} // namespace

QString SystemErrorText(int errorNumber)
{
    // Linear search; the first matching entry wins. A number in no entry gets the generic text
    // with the number filled in.
    for (const ErrorClass& error : kErrorClasses) {
        if (error.number == errorNumber)
            return UserText::tr(error.text);
    }
    return UserText::tr("Системная ошибка номер %1.").arg(errorNumber);
}

QString FolderErrorText(int errorNumber)
{
    // A denied folder gets its own wording; every other number goes through SystemErrorText.
    if (errorNumber == EACCES || errorNumber == EPERM)
        return UserText::tr("Нет прав на чтение папки.");
    return SystemErrorText(errorNumber);
}

int ErrorNumberOfQtText(const QString& text)
{
    // 0 stands for "no number" both here and in the callers that test the result.
    if (text.isEmpty())
        return 0;
    for (const ErrorClass& error : kErrorClasses) {
        // Only numbers in the table can be recovered; Qt's text for any other errno gives 0.
        if (qt_error_string(error.number) == text)
            return error.number;
    }
    return 0;
}

QString FileErrorClassText(QFileDevice::FileError error)
{
    switch (error) {
    // Neither kind has a text of its own; both fall to the generic text after the switch.
    case QFileDevice::NoError:
    case QFileDevice::UnspecifiedError:
        break;
    case QFileDevice::ReadError:
        return UserText::tr("Не удалось прочитать файл.");
    case QFileDevice::WriteError:
        return UserText::tr("Не удалось записать файл.");
    case QFileDevice::FatalError:
        return UserText::tr("Неустранимая ошибка при работе с файлом.");
    case QFileDevice::ResourceError:
        return UserText::tr("Не хватает ресурсов системы: места на диске, памяти или открытых файлов.");
    case QFileDevice::OpenError:
        return UserText::tr("Не удалось открыть файл.");
    case QFileDevice::AbortError:
        return UserText::tr("Работа с файлом прервана.");
    case QFileDevice::TimeOutError:
        return UserText::tr("Время ожидания истекло.");
    case QFileDevice::RemoveError:
        return UserText::tr("Не удалось удалить файл.");
    case QFileDevice::RenameError:
        return UserText::tr("Не удалось переименовать файл.");
    case QFileDevice::PositionError:
        return UserText::tr("Не удалось перейти к нужному месту в файле.");
    case QFileDevice::ResizeError:
        return UserText::tr("Не удалось изменить размер файла.");
    case QFileDevice::PermissionsError:
        return UserText::tr("Не удалось изменить права доступа к файлу.");
    case QFileDevice::CopyError:
        return UserText::tr("Не удалось скопировать файл.");
    }
    return UserText::tr("Ошибка при работе с файлом.");
}

QString QtFileErrorText(QFileDevice::FileError kind, const QString& qtText, const QString& fileName)
{
    // A recovered errno outranks the kind, since it says more precisely what failed.
    if (const int number = ErrorNumberOfQtText(qtText))
        return SystemErrorText(number);
    // QSaveFile's own refusals, which carry no system error.
    if (qtText == SaveFileText("Filename refers to a directory"))
        return SystemErrorText(EISDIR);
    // This message embeds the file name, so it is rebuilt with fileName before comparing; an empty
    // fileName will not match a message that names a file.
    if (qtText == SaveFileText("Existing file %1 is not writable").arg(fileName))
        return SystemErrorText(EACCES);
    // Neither an errno nor a known QSaveFile refusal: the text follows the kind of failure.
    return FileErrorClassText(kind);
}

QString DeviceErrorText(const QIODevice& device, QFileDevice::FileError fallback)
{
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    // Only a QFileDevice has an error kind; for any other device, or a file that reports NoError,
    // the caller's fallback is used.
    const QFileDevice::FileError kind = file && file->error() != QFileDevice::NoError ? file->error() : fallback;
    return QtFileErrorText(kind, device.errorString(), file ? file->fileName() : QString());
}

QString ImageReaderErrorText(const QImageReader& reader)
{
    const QIODevice* device = reader.device();
    const auto* file = qobject_cast<const QFileDevice*>(device);
    // A device failure, or any error recorded on the file, is told as the device's, even when the
    // reader's own code differs.
    if (reader.error() == QImageReader::DeviceError || (file && file->error() != QFileDevice::NoError))
        return device ? DeviceErrorText(*device, QFileDevice::ReadError) : FileErrorClassText(QFileDevice::ReadError);
    switch (reader.error()) {
    case QImageReader::FileNotFoundError:
        // A missing file gets the same text as the system's ENOENT.
        return SystemErrorText(ENOENT);
    case QImageReader::UnsupportedFormatError:
        return UserText::tr("Это не картинка, или её формат не поддерживается.");
    case QImageReader::InvalidDataError:
        return UserText::tr("Картинка повреждена или обрезана.");
    case QImageReader::DeviceError:
    // DeviceError was handled above; it and UnknownError fall to the generic text for a picture
    // not read whole.
    case QImageReader::UnknownError:
        break;
    }
    return UserText::tr("Картинку не удалось прочитать целиком.");
}

QString ImageWriterErrorText(const QImageWriter& writer)
{
    const QIODevice* device = writer.device();
    const auto* file = qobject_cast<const QFileDevice*>(device);
    // Same order as for reading: the device's failure comes before the encoder's own code.
    if (writer.error() == QImageWriter::DeviceError || (file && file->error() != QFileDevice::NoError))
        return device ? DeviceErrorText(*device, QFileDevice::WriteError) : FileErrorClassText(QFileDevice::WriteError);
    switch (writer.error()) {
    case QImageWriter::UnsupportedFormatError:
        return UserText::tr("Картинку в таком формате записать нельзя.");
    case QImageWriter::InvalidImageError:
        return UserText::tr("Картинка пуста: записывать нечего.");
    case QImageWriter::DeviceError:
    case QImageWriter::UnknownError:
        break;
    }
    // UnknownError and DeviceError end here with the text EncodingFailedText also returns.
    return EncodingFailedText();
}

QString EncodingFailedText() { return UserText::tr("Не удалось закодировать картинку."); }

} // namespace FileErrors
