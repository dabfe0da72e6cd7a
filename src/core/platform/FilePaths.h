#pragma once

#include <QByteArray>
#include <QString>

// File names as the system has them. On Linux a name is a string of bytes
// that need not be UTF-8 (old Russian map collections are named in code page
// 1251 or 866), while Qt decodes names as UTF-8 and loses what is not. Paths
// therefore travel through the program as QStrings in which every byte that
// is not part of valid UTF-8 is kept as the lone surrogate U+DC00 + byte, a
// form no decoded name can take, and turn back into the very same bytes for
// the system. Qt's own file classes cannot open such a path: files are opened
// with the bytes of PathToNative.

QString PathFromNative(const QByteArray& bytes);
QByteArray PathToNative(const QString& path);

// Whether the path holds bytes that are not UTF-8.
bool HasForeignBytes(const QString& path);

// The path made absolute against the current directory, ".." and "."
// resolved as text.
QString AbsolutePath(const QString& path);

// One name per file: the canonical path (links and ".." followed) while the
// file exists, else the cleaned absolute path.
QString FileIdentity(const QString& path);

// The path as the desktop shows it: each byte that is not part of valid
// UTF-8 as U+FFFD, so that a name in an old code page is never shown as the
// name of another file (the UTF-8 name its letters would read as).
QString DisplayPath(const QString& path);

// A path that Qt's own file dialog returned, where a name that is not UTF-8
// came back with U+FFFD in place of its bytes: the existing file it stands
// for, if exactly one does; otherwise the path as it was.
QString ResolveLossyPath(const QString& path);
