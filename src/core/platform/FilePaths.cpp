/*
 * Moves file names between the system's raw bytes and QStrings without loss. PathFromNative keeps
 * each valid UTF-8 sequence as its character and each other byte b as the single QChar U+DC00+b,
 * and PathToNative reverses that. HasForeignBytes and DisplayPath find such escaped bytes.
 * AbsolutePath and FileIdentity give a path an absolute, comparable form, and ResolveLossyPath
 * maps a path whose bytes Qt replaced with U+FFFD back to the file on disk by listing its folders.
 */
#include "core/platform/FilePaths.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <dirent.h>
#include <memory>
#include <unistd.h>

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// Only bytes 0x80..0xFF can be invalid UTF-8, since each byte below 0x80 is a sequence of its own,
// so escapes occupy U+DC80..U+DCFF.
bool IsEscapedByte(QChar c) { return c.unicode() >= kEscapeBase + 0x80 && c.unicode() <= kEscapeBase + 0xFF; }

// The length of the valid UTF-8 sequence at `at`, or 0 where there is none
// (a stray byte, a truncated or overlong sequence, a surrogate, beyond U+10FFFF).
int Utf8SequenceLength(const QByteArray& bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    char32_t minimum = 0;
    char32_t code = 0;
    if (lead < 0x80)
        return 1;
    // The lead byte gives the length and the smallest code that length may carry: C0 80 decodes to
    // 0, below 0x80, so this overlong form is rejected.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Rejecting encoded surrogates means no decoded character can equal an escaped byte, which
    // keeps the escape form unambiguous.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

QString CurrentDirectory()
{
    // getcwd with a null buffer allocates its result, freed by the unique_ptr; if it fails, Qt's
    // currentPath is used.
    const std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
    return cwd ? PathFromNative(QByteArray(cwd.get())) : QDir::currentPath();
}

} // namespace

QString PathFromNative(const QByteArray& bytes)
{
    QString path;
    path.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        const int length = Utf8SequenceLength(bytes, at);
        if (length == 0) {
            // A byte 0xC0 that starts no valid sequence becomes U+DCC0.
            path += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(bytes[at])));
            ++at;
        } else {
            path += QString::fromUtf8(bytes.constData() + at, length);
            at += length;
        }
    }
    return path;
}

QByteArray PathToNative(const QString& path)
{
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype runStart = 0;
    // Runs of ordinary characters between escapes are encoded as UTF-8 in one piece.
    const auto flushRun = [&](qsizetype end) { bytes += path.mid(runStart, end - runStart).toUtf8(); };
    for (qsizetype i = 0; i < path.size(); ++i) {
        // A low surrogate that ends a pair is part of a real character.
        const bool paired = i > 0 && path[i - 1].isHighSurrogate();
        if (IsEscapedByte(path[i]) && !paired) {
            flushRun(i);
            // U+DCC0 minus U+DC00 gives back the byte 0xC0.
            bytes += static_cast<char>(path[i].unicode() - kEscapeBase);
            runStart = i + 1;
        }
    }
    flushRun(path.size());
    return bytes;
}

bool HasForeignBytes(const QString& path)
{
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (IsEscapedByte(path[i]) && !(i > 0 && path[i - 1].isHighSurrogate()))
            return true;
    }
    return false;
}

QString AbsolutePath(const QString& path)
{
    if (path.isEmpty())
        return {};
    // The current directory comes in escaped form, so its foreign bytes survive; cleanPath then
    // resolves "." and ".." as text.
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : CurrentDirectory() + u'/' + path);
}

QString FileIdentity(const QString& path)
{
    // realpath needs the native bytes and allocates its result; it fails for a file that does not
    // exist, which falls back to the textual absolute path.
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(PathToNative(path).constData(), nullptr),
                                                               &std::free);
    return resolved ? PathFromNative(QByteArray(resolved.get())) : AbsolutePath(path);
}

QString DisplayPath(const QString& path)
{
    if (!HasForeignBytes(path))
        return path;
    QString shown = path;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (IsEscapedByte(shown[i]) && !(i > 0 && shown[i - 1].isHighSurrogate()))
            shown[i] = QChar(QChar::ReplacementCharacter);
    }
    return shown;
}

QString ResolveLossyPath(const QString& path)
{
    constexpr QChar kReplacement(0xFFFD);
    const qsizetype slash = path.lastIndexOf(u'/');
    // Nothing to resolve when there is no U+FFFD, no folder part, or the path already names an
    // existing file.
    if (!path.contains(kReplacement) || slash < 0 || ::access(PathToNative(path).constData(), F_OK) == 0)
        return path;
    // The folder may be mangled as well, so it is resolved first, recursively up to the root.
    const QString folder = slash == 0 ? QStringLiteral("/") : ResolveLossyPath(path.left(slash));
    const QString name = path.mid(slash + 1);
    const std::unique_ptr<DIR, DirCloser> dir(::opendir(PathToNative(folder).constData()));
    if (!dir)
        return path;
    QString found;
    int matches = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        // What Qt made of this entry's name is what the dialog showed.
        if (QString::fromUtf8(entry->d_name) == name) {
            found = PathFromNative(QByteArray(entry->d_name));
            ++matches;
        }
    }
    // No entry, or several that decode to the same name, leaves the file unknown, so the path
    // comes back unchanged.
    if (matches != 1)
        return path;
    // The root "/" already ends with a slash.
    return folder.endsWith(u'/') ? folder + found : folder + u'/' + found;
}
