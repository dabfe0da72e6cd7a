#pragma once

#include <QFileDevice>
#include <QString>

class QIODevice;
class QImageReader;
class QImageWriter;

// Our own Russian texts for every file error the program can meet, in the
// window and on the command line alike. Neither the system's texts
// (strerror) nor Qt's ("Unknown error") ever reach the user.
namespace FileErrors {

// The text for a system error number (errno), by class: ENOENT, EACCES and
// EPERM, ELOOP, EISDIR, ENOTDIR, ENAMETOOLONG, EROFS, ENOSPC and EDQUOT, ...
// A number without a class of its own gets a text that gives the number.
QString SystemErrorText(int errorNumber);

// The text for what went wrong on `device`. Qt keeps no error number, only
// its own English text for it (qt_error_string); that text is traced back to
// its number. What has no number is told by the kind of failure: a file's
// QFileDevice::FileError, else `fallback`.
QString DeviceErrorText(const QIODevice& device, QFileDevice::FileError fallback = QFileDevice::UnspecifiedError);

// The same from the parts Qt gives: the kind of failure and Qt's text for it
// (the file's name completes some of QSaveFile's texts).
QString QtFileErrorText(QFileDevice::FileError kind, const QString& qtText, const QString& fileName = {});

// The text for a QFileDevice::FileError that carries no system error.
QString FileErrorClassText(QFileDevice::FileError error);

// Why a picture could not be decoded: the device's error if reading failed,
// else what the decoder found.
QString ImageReaderErrorText(const QImageReader& reader);

// Why a picture could not be encoded: the device's error if writing failed
// (a full disk, say), else what the encoder found.
QString ImageWriterErrorText(const QImageWriter& writer);

// An encoder's failure that is not the device's.
QString EncodingFailedText();

// The text for a system error met when listing a folder: no permission is
// told as a folder's, the rest as SystemErrorText.
QString FolderErrorText(int errorNumber);

// The system error number whose Qt text is `text`, or 0.
int ErrorNumberOfQtText(const QString& text);

} // namespace FileErrors
