#include "core/desktop/ShellRegistration.h"

#include "core/platform/Exceptions.h"
#include "core/platform/ReadOnlyFile.h"
#include "core/platform/SafeWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

struct UserText {
    Q_DECLARE_TR_FUNCTIONS(ShellRegistration)
};

// One argument of a desktop entry's Exec line: quoted when it holds a
// character the desktop would split or expand, with its own quoting escaped,
// then escaped again as a desktop entry's string value.
QString ExecArgument(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString quoted = argument;
    quoted.replace('%', QStringLiteral("%%"));
    if (std::any_of(argument.begin(), argument.end(), [](QChar c) { return reserved.contains(c); })) {
        for (const QChar c : {QChar('\\'), QChar('"'), QChar('`'), QChar('$')})
            quoted.replace(c, QString('\\') + c);
        quoted = '"' + quoted + '"';
    }
    return quoted.replace('\\', QStringLiteral("\\\\"));
}

QString IconName(const QString& mimeType) { return QString(mimeType).replace('/', '-'); }

// The magic rule: the value documents begin with, and within it each size
// of the header below 65536 (its two high bytes zero), so that a stranger's
// file that happens to begin with the value is not taken for a document.
QString MagicMatches(const FileTypeDescription& d)
{
    QStringList matches{QStringLiteral("type=\"little32\" offset=\"0\" value=\"%1\"").arg(d.magic)};
    for (const int offset : d.sizeOffsets)
        matches += QStringLiteral("type=\"little32\" offset=\"%1\" value=\"0\" mask=\"0xffff0000\"").arg(offset);
    QString opening;
    QString closing;
    for (qsizetype depth = 0; depth < matches.size(); ++depth) {
        const QString indent(6 + 2 * depth, ' ');
        const bool innermost = depth + 1 == matches.size();
        opening += indent + QStringLiteral("<match ") + matches[depth] + (innermost ? "/>\n" : ">\n");
        if (!innermost)
            closing.prepend(indent + QStringLiteral("</match>\n"));
    }
    return opening + closing;
}

// A string value of a desktop entry, with the characters the format
// escapes escaped, and back.
QString DesktopString(QString value)
{
    return value.replace('\\', QStringLiteral("\\\\"))
        .replace('\n', QStringLiteral("\\n"))
        .replace('\t', QStringLiteral("\\t"))
        .replace('\r', QStringLiteral("\\r"));
}

QString FromDesktopString(const QString& value)
{
    static const QMap<QChar, QChar> escaped{{'\\', '\\'}, {'n', '\n'}, {'t', '\t'}, {'r', '\r'}, {'s', ' '}};
    QString plain;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() && escaped.contains(value[i + 1]))
            plain += escaped.value(value[++i]);
        else
            plain += value[i];
    }
    return plain;
}

// The value of the first `key=` line of a desktop entry, or empty.
QString DesktopValue(const QByteArray& entry, const QByteArray& key)
{
    const QByteArray start = '\n' + key + '=';
    const qsizetype at = entry.indexOf(start);
    if (at < 0)
        return {};
    const qsizetype from = at + start.size();
    const qsizetype end = entry.indexOf('\n', from);
    return FromDesktopString(QString::fromUtf8(entry.mid(from, end < 0 ? -1 : end - from)));
}

// The contents of a regular file, as far as `limit` bytes and one more;
// empty when there is no regular file to read.
QByteArray ReadRegularFile(const QString& path, qint64 limit)
{
    QFile file;
    try {
        OpenRegularFileForReading(file, path);
    } catch (const CFileException&) {
        return {};
    }
    return file.read(limit + 1);
}

// Whether the file at `target` holds `contents` already. Read only as far as
// telling needs, and only from a regular file.
bool Holds(const WriteTarget& target, const QByteArray& contents)
{
    return !target.identity.isEmpty() && ReadRegularFile(target.path, contents.size()) == contents;
}

// A file that is not ours (see WriteRule::ProgramFile) is never written.
// Returns what went wrong, or an empty string.
QString WriteIfChanged(const QString& path, const QByteArray& contents, bool& changed)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return UserText::tr("Не удалось создать папку.");
    const WriteTarget target = CheckWriteTarget(path, WriteRule::ProgramFile);
    if (!target.refusal.isEmpty())
        return target.refusal;
    if (Holds(target, contents))
        return {};
    changed = true;
    return WriteAside(target, WriteRule::ProgramFile, BytesWriter(contents));
}

// Takes away a file of ours; what is not ours stays, and counts as not removed.
bool RemoveIfOurs(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    return CheckWriteTarget(path, WriteRule::ProgramFile).refusal.isEmpty() && QFile::remove(path);
}

// The folder below the data directory that `file` (a path below it) lies in,
// whose cache covers it.
QString TopFolder(const QString& file) { return file.section('/', 0, 0); }

} // namespace

ShellRegistration::ShellRegistration(FileTypeDescription description, QString dataHome, CacheToolRunner cacheTools)
    : d_(std::move(description)), dataHome_(std::move(dataHome)), cacheTools_(std::move(cacheTools))
{}

QStringList ShellRegistration::Register() const
{
    QStringList problems;
    QSet<QString> changed;
    if (!QFileInfo::exists(dataHome_ + QStringLiteral("/mime/mime.cache")))
        changed += QStringLiteral("mime");
    const QMap<QString, QByteArray> files = Files();
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString path = dataHome_ + '/' + it.key();
        bool written = false;
        if (const QString problem = WriteIfChanged(path, it.value(), written); !problem.isEmpty())
            problems += UserText::tr("Файл %1 не записан: %2").arg(QDir::toNativeSeparators(path), problem);
        if (written)
            changed += TopFolder(it.key());
    }
    changed += RemoveFormerCopies();
    UpdateCaches(changed);
    return problems;
}

bool ShellRegistration::Unregister() const
{
    bool removed = true;
    QSet<QString> changed;
    for (const QString& file : Files().keys()) {
        const QString path = dataHome_ + '/' + file;
        const bool existed = QFileInfo::exists(path);
        removed = RemoveIfOurs(path) && removed;
        if (existed && !QFileInfo::exists(path))
            changed += TopFolder(file);
    }
    changed += RemoveFormerCopies();
    UpdateCaches(changed);
    return removed;
}

void ShellRegistration::RemoveCopies() const { UpdateCaches(RemoveCopiesOf(Files().keys()) + RemoveFormerCopies()); }

QSet<QString> ShellRegistration::RemoveCopiesOf(const QStringList& files) const
{
    QSet<QString> changed;
    for (const QString& file : files) {
        if (IsCopy(file) && RemoveIfOurs(dataHome_ + '/' + file))
            changed += TopFolder(file);
    }
    return changed;
}

// A file that this registration writes as well (a document icon of the
// same name) is this registration's, whatever the former one wrote there.
QSet<QString> ShellRegistration::RemoveFormerCopies() const
{
    const QMap<QString, QByteArray> current = Files();
    QSet<QString> changed;
    for (const FileTypeDescription& former : d_.formerly) {
        const ShellRegistration earlier(former, dataHome_);
        QStringList files = earlier.Files().keys();
        files.removeIf([&](const QString& file) { return current.contains(file); });
        changed += earlier.RemoveCopiesOf(files);
    }
    return changed;
}

bool ShellRegistration::HoldsDesktopEntry() const
{
    const QByteArray entry = DesktopEntry();
    return ReadRegularFile(QStringLiteral("%1/applications/%2.desktop").arg(dataHome_, d_.appId), entry.size())
           == entry;
}

// The desktop entry and the thumbnailer name the program they were written
// for: they are copies if they hold what is written for that program.
bool ShellRegistration::IsCopy(const QString& file) const
{
    const QByteArray contents = ReadRegularFile(dataHome_ + '/' + file, 1 << 16);
    if (contents.isEmpty())
        return false;
    const bool namesItsProgram =
        file.endsWith(QStringLiteral(".desktop")) || file.endsWith(QStringLiteral(".thumbnailer"));
    if (!namesItsProgram)
        return contents == Files().value(file);
    FileTypeDescription writer = d_;
    writer.program = DesktopValue(contents, "TryExec");
    const ShellRegistration registration(writer, dataHome_);
    return contents
           == (file.endsWith(QStringLiteral(".desktop")) ? registration.DesktopEntry()
                                                         : registration.ThumbnailerEntry());
}

QMap<QString, QByteArray> ShellRegistration::Files() const
{
    QMap<QString, QByteArray> files{
        {QStringLiteral("applications/%1.desktop").arg(d_.appId), DesktopEntry()},
        {QStringLiteral("mime/packages/%1.xml").arg(d_.appId), MimePackage()},
        {QStringLiteral("thumbnailers/%1.thumbnailer").arg(d_.appId), ThumbnailerEntry()},
    };
    const auto addIcons = [&](const QMap<int, QString>& pictures, const QString& context, const QString& name) {
        for (auto it = pictures.begin(); it != pictures.end(); ++it) {
            QFile picture(it.value());
            if (picture.open(QIODevice::ReadOnly))
                files.insert(IconPath(it.key(), context, name), picture.readAll());
        }
    };
    addIcons(d_.programIcons, QStringLiteral("apps"), d_.appId);
    addIcons(d_.documentIcons, QStringLiteral("mimetypes"), IconName(d_.mimeType));
    if (QFile picture(d_.scalableProgramIcon); !d_.scalableProgramIcon.isEmpty() && picture.open(QIODevice::ReadOnly))
        files.insert(QStringLiteral("icons/hicolor/scalable/apps/%1.svg").arg(d_.appId), picture.readAll());
    return files;
}

// TryExec hides the entry once the program is gone, so that a deleted
// build leaves no live association.
QByteArray ShellRegistration::DesktopEntry() const
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "GenericName=%2\n"
                          "GenericName[ru]=%3\n"
                          "Comment=%4\n"
                          "Comment[ru]=%5\n"
                          "Keywords=%6\n"
                          "Keywords[ru]=%7\n"
                          "TryExec=%8\n"
                          "Exec=%9 %f\n")
               .arg(d_.name, d_.genericName.english, d_.genericName.russian, d_.comment.english, d_.comment.russian,
                    d_.keywords.english, d_.keywords.russian, DesktopString(d_.program), ExecArgument(d_.program))
               .toUtf8()
           + QStringLiteral("Icon=%1\n"
                            "Terminal=false\n"
                            "MimeType=%2;\n"
                            "Categories=%3\n"
                            "StartupWMClass=%4\n")
                 .arg(d_.appId, d_.mimeType, d_.categories, d_.startupWmClass)
                 .toUtf8()
           + (d_.startupNotify ? QByteArrayLiteral("StartupNotify=true\n") : QByteArray());
}

QByteArray ShellRegistration::MimePackage() const
{
    QString globs;
    for (const QString& extension : d_.extensions)
        globs += QStringLiteral("    <glob pattern=\"*.%1\"/>\n").arg(extension);
    for (const QString& extension : d_.sharedExtensions)
        globs += QStringLiteral("    <glob pattern=\"*.%1\" weight=\"40\"/>\n").arg(extension);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                          "  <mime-type type=\"%1\">\n"
                          "    <comment>%2</comment>\n"
                          "    <comment xml:lang=\"ru\">%3</comment>\n"
                          "    <icon name=\"%4\"/>\n"
                          "%5"
                          "    <magic priority=\"%6\">\n"
                          "%7"
                          "    </magic>\n"
                          "  </mime-type>\n"
                          "</mime-info>\n")
        .arg(d_.mimeType, d_.typeComment.english.toHtmlEscaped(), d_.typeComment.russian.toHtmlEscaped(),
             IconName(d_.mimeType), globs, QString::number(d_.magicPriority), MagicMatches(d_))
        .toUtf8();
}

QByteArray ShellRegistration::ThumbnailerEntry() const
{
    return QStringLiteral("[Thumbnailer Entry]\n"
                          "TryExec=%1\n"
                          "Exec=%2 %3 %s %i %o\n"
                          "MimeType=%4;\n")
        .arg(DesktopString(d_.program), ExecArgument(d_.program), d_.thumbnailSwitch, d_.mimeType)
        .toUtf8();
}

QString ShellRegistration::IconPath(int size, const QString& context, const QString& name) const
{
    return QStringLiteral("icons/hicolor/%1x%1/%2/%3.png").arg(size).arg(context, name);
}

void ShellRegistration::UpdateCaches(const QSet<QString>& changed) const
{
    if (changed.contains(QStringLiteral("mime")))
        cacheTools_(QStringLiteral("update-mime-database"), dataHome_ + QStringLiteral("/mime"));
    if (changed.contains(QStringLiteral("applications")))
        cacheTools_(QStringLiteral("update-desktop-database"), dataHome_ + QStringLiteral("/applications"));
}
