#include "ui/window/RecentFileList.h"

#include "core/platform/FilePaths.h"

#include <QDir>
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
    const QString absolute = AbsolutePath(path);
    const qsizetype listed = IndexOfFile(entries_, absolute);
    if (listed >= 0)
        entries_.removeAt(listed);
    entries_.prepend(absolute);
    if (IndexOfFile(openedSinceSync_, absolute) < 0)
        openedSinceSync_.append(absolute);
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
    const QStringList loaded = ReadEntries(settings);
    synced_ = loaded;
    openedSinceSync_.clear();
    if (loaded != entries_) {
        entries_ = loaded;
        emit changed();
    }
}

void RecentFileList::Save(QSettings& settings)
{
    settings.sync(); // what another window may have saved meanwhile
    const QStringList stored = ReadEntries(settings);
    if (stored != synced_)
        entries_ = MergedWith(stored);

    settings.beginGroup(kSettingsGroup);
    // The group holds nothing but the list, so clearing it is what drops the
    // values a longer list left behind.
    settings.remove(QString());
    for (qsizetype index = 0; index < entries_.size(); ++index) {
        // A name that is not UTF-8 would not survive as text: its bytes go.
        const QString& path = entries_[index];
        settings.setValue(SettingsKey(index), HasForeignBytes(path) ? QVariant(PathToNative(path)) : QVariant(path));
    }
    settings.endGroup();
    synced_ = entries_;
    openedSinceSync_.clear();
}

QStringList RecentFileList::ReadEntries(QSettings& settings) const
{
    QStringList entries;
    settings.beginGroup(kSettingsGroup);
    for (qsizetype index = 0; index < capacity_; ++index) {
        const QVariant value = settings.value(SettingsKey(index));
        QString path;
        if (value.typeId() == QMetaType::QString)
            path = value.toString();
        else if (value.typeId() == QMetaType::QByteArray)
            path = PathFromNative(value.toByteArray());
        if (QDir::isAbsolutePath(path) && IndexOfFile(entries, path) < 0)
            entries.append(path);
    }
    settings.endGroup();
    return entries;
}

// The files this window opened since it last read or wrote the list come
// first, then those the other window added, then the rest of this window's
// list. What this window dropped stays dropped; nothing the other one opened
// is lost.
QStringList RecentFileList::MergedWith(const QStringList& stored) const
{
    QStringList merged;
    const auto append = [&](const QString& path) {
        if (IndexOfFile(merged, path) < 0 && merged.size() < capacity_)
            merged.append(path);
    };
    for (const QString& path : entries_) {
        if (IndexOfFile(openedSinceSync_, path) >= 0)
            append(path);
    }
    for (const QString& path : stored) {
        if (IndexOfFile(synced_, path) < 0)
            append(path);
    }
    for (const QString& path : entries_)
        append(path);
    return merged;
}

QString RecentFileList::MenuText(int index, const QString& path, int maxLength)
{
    QString shown = AbbreviatePath(QDir::toNativeSeparators(DisplayPath(path)), maxLength);
    // A lone "&" would make the next character a second mnemonic.
    shown.replace(u'&', QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(QString::number(index + 1), shown);
}
