#include "framework/RecentFileList.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

#include <algorithm>

namespace {

const QString kSettingsGroup = QStringLiteral("Recent File List");

#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseSensitive;
#endif

// File1 is the newest entry.
QString SettingsKey(qsizetype index) { return QStringLiteral("File%1").arg(index + 1); }

// A file can be reached through a symbolic link or a path with "..", so one
// that exists is known by its canonical path; one that is gone can only be
// known by its absolute path.
QString FileIdentity(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

qsizetype IndexOfFile(const QStringList& paths, const QString& path)
{
    const QString identity = FileIdentity(path);
    const auto found = std::find_if(paths.cbegin(), paths.cend(), [&](const QString& listed) {
        return FileIdentity(listed).compare(identity, kFileNameCase) == 0;
    });
    return found == paths.cend() ? -1 : found - paths.cbegin();
}

// Where the first folder of `path` begins: after "/", after a drive such as
// "C:\", or after the server of a network path "\\server\".
qsizetype RootLength(const QString& path, QChar separator)
{
    if (path.startsWith(QString(2, separator))) {
        const qsizetype serverEnd = path.indexOf(separator, 2);
        return serverEnd < 0 ? path.size() : serverEnd + 1;
    }
    if (path.size() > 2 && path[1] == u':' && path[2] == separator)
        return 3;
    return path.startsWith(separator) ? 1 : 0;
}

// Keeps where the path starts (its root and first folder) and where it ends
// (as many of the last folders as fit, and the file name) and elides the
// middle, so that both the place and the file stay recognisable.
QString AbbreviatePath(const QString& path, int maxLength)
{
    if (path.size() <= maxLength)
        return path;
    const QChar separator = QDir::separator();
    const QString fileName = path.mid(path.lastIndexOf(separator) + 1);
    const qsizetype headEnd = path.indexOf(separator, RootLength(path, separator));
    if (headEnd < 0)
        return fileName;
    const QString elidedHead = path.left(headEnd) + separator + QStringLiteral("...");
    for (qsizetype tail = path.indexOf(separator, headEnd + 1); tail >= 0; tail = path.indexOf(separator, tail + 1)) {
        const QString abbreviated = elidedHead + path.mid(tail);
        if (abbreviated.size() <= maxLength)
            return abbreviated;
    }
    return fileName;
}

} // namespace

RecentFileList::RecentFileList(int capacity, QObject* parent) : QObject(parent), capacity_(std::max(capacity, 0)) {}

void RecentFileList::Add(const QString& path)
{
    if (path.isEmpty())
        return;
    const QStringList before = entries_;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const qsizetype listed = IndexOfFile(entries_, absolute);
    if (listed >= 0)
        entries_.removeAt(listed);
    entries_.prepend(absolute);
    while (entries_.size() > capacity_)
        entries_.removeLast();
    if (entries_ != before)
        emit changed();
}

void RecentFileList::Remove(int index)
{
    if (index < 0 || index >= entries_.size())
        return;
    entries_.removeAt(index);
    emit changed();
}

void RecentFileList::Load(QSettings& settings)
{
    QStringList loaded;
    settings.beginGroup(kSettingsGroup);
    for (qsizetype index = 0; index < capacity_; ++index) {
        const QVariant value = settings.value(SettingsKey(index));
        if (value.typeId() != QMetaType::QString)
            continue;
        const QString path = value.toString();
        if (QDir::isAbsolutePath(path) && IndexOfFile(loaded, path) < 0)
            loaded.append(path);
    }
    settings.endGroup();
    if (loaded != entries_) {
        entries_ = loaded;
        emit changed();
    }
}

void RecentFileList::Save(QSettings& settings) const
{
    settings.beginGroup(kSettingsGroup);
    // The group holds nothing but the list, so clearing it is what drops the
    // values a longer list left behind.
    settings.remove(QString());
    for (qsizetype index = 0; index < entries_.size(); ++index)
        settings.setValue(SettingsKey(index), entries_[index]);
    settings.endGroup();
}

QString RecentFileList::MenuText(int index, const QString& path, int maxLength)
{
    QString shown = AbbreviatePath(QDir::toNativeSeparators(path), maxLength);
    // A lone "&" would make the next character a second mnemonic.
    shown.replace(u'&', QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(QString::number(index + 1), shown);
}
