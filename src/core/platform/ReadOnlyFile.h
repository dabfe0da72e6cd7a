#pragma once

class QFile;
class QString;

// Opens `path` into `file` for reading. Only a regular file is opened: a
// directory, a FIFO or a device would block or never end, so it fails like a
// file that is missing. Throws CFileException with the reason.
void OpenRegularFileForReading(QFile& file, const QString& path);
