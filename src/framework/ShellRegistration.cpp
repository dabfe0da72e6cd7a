/*
 * Registers the program with a freedesktop-style desktop under a data folder. Files builds in
 * memory a desktop entry, a MIME package, a thumbnailer entry and icon copies. Register writes
 * each file only when its bytes differ, and Unregister removes only the files that
 * CheckWriteTarget accepts. Problems are gathered rather than thrown, so one failed file does not
 * stop the rest.
 */
#include "framework/ShellRegistration.h"

#include "framework/Exceptions.h"
#include "framework/ReadOnlyFile.h"
#include "framework/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

namespace {

// One argument of a desktop entry's Exec line: quoted when it holds a
// character the desktop would split or expand, with its own quoting escaped,
// then escaped again as a desktop entry's string value.
QString ExecArgument(const QString& argument)
{
    // These are the characters the Exec rules reserve; any one of them forces the argument into
    // double quotes.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString quoted = argument;
    // A literal % is doubled first, because Exec reads % as the start of a field code such as %f.
    quoted.replace('%', QStringLiteral("%%"));
    if (std::any_of(argument.begin(), argument.end(), [](QChar c) { return reserved.contains(c); })) {
        // Inside the double quotes, only these four characters are escaped with a backslash.
        for (const QChar c : {QChar('\\'), QChar('"'), QChar('`'), QChar('$')})
            quoted.replace(c, QString('\\') + c);
        quoted = '"' + quoted + '"';
    }
    // Every backslash is doubled as the desktop file's own string escaping, on top of the Exec
    // quoting; for example, x"y becomes "x\\"y".
    return quoted.replace('\\', QStringLiteral("\\\\"));
}

// For example, application/x-demo becomes application-x-demo. The MIME package and the document
// icons both use this one name.
QString IconName(const QString& mimeType) { return QString(mimeType).replace('/', '-'); }

// Whether the file at `target` holds `contents` already. Read only as far as
// telling needs, and only from a regular file.
bool Holds(const WriteTarget& target, const QByteArray& contents)
{
    // Without an identity from CheckWriteTarget, the file counts as differing and is written.
    if (target.identity.isEmpty())
        return false;
    QFile existing;
    try {
        OpenRegularFileForReading(existing, target.path);
    } catch (const CFileException&) {
        return false;
    }
    // Reading one byte more than the new contents makes a longer file compare unequal, without
    // reading all of it.
    return existing.read(contents.size() + 1) == contents;
}

// A file that is not ours (see WriteRule::ProgramFile) is never written.
// Returns what went wrong, or an empty string.
QString WriteIfChanged(const QString& path, const QByteArray& contents, bool& changed)
{
    // QSaveFile cannot create its temporary file in a folder that is missing, so the folder is
    // made first.
    if (!QDir().mkpath(QFileInfo(path).path()))
        return QStringLiteral("Не удалось создать папку.");
    const WriteTarget target = CheckWriteTarget(path, WriteRule::ProgramFile);
    if (!target.refusal.isEmpty())
        return target.refusal;
    if (Holds(target, contents))
        return {};
    // changed is only ever set here, never cleared. It ends true if any one file is written, even
    // when that write then fails.
    changed = true;
    return WriteAside(target, WriteRule::ProgramFile, BytesWriter(contents));
}

// Takes away a file of ours; what is not ours stays, and counts as not removed.
bool RemoveIfOurs(const QString& path)
{
    const QFileInfo info(path);
    // A dangling symbolic link reports that it does not exist, yet it is still there to remove;
    // hence the second test.
    if (!info.exists() && !info.isSymLink())
        return true;
    return CheckWriteTarget(path, WriteRule::ProgramFile).refusal.isEmpty() && QFile::remove(path);
}

// Runs a cache tool if the system has it; a missing tool or its failure
// changes nothing for the program.
void RunTool(const QString& tool, const QString& directory)
{
    const QString path = QStandardPaths::findExecutable(tool);
    if (path.isEmpty() || !QFileInfo(directory).isDir())
        return;
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice()); // its complaints about other files are not ours
    process.start(path, {directory});
    // Waits at most ten seconds; the tool's result and exit code are ignored.
    process.waitForFinished(10000);
}

} // namespace

ShellRegistration::ShellRegistration(FileTypeDescription description, QString dataHome)
    : d_(std::move(description)), dataHome_(std::move(dataHome))
{}

QStringList ShellRegistration::Register() const
{
    QStringList problems;
    // When there is no MIME cache at all, the tools run even if every file already matched.
    bool changed = !QFileInfo::exists(dataHome_ + QStringLiteral("/mime/mime.cache"));
    const QMap<QString, QByteArray> files = Files();
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString path = dataHome_ + '/' + it.key();
        // Each file is still tried after another has failed. Its path is shown with the platform's
        // separators.
        if (const QString problem = WriteIfChanged(path, it.value(), changed); !problem.isEmpty())
            problems += QStringLiteral("Файл %1 не записан: %2").arg(QDir::toNativeSeparators(path), problem);
    }
    if (changed)
        UpdateCaches();
    return problems;
}

bool ShellRegistration::Unregister() const
{
    bool removed = true;
    for (const QString& file : Files().keys()) {
        // removed stands on the right of &&, so every file is still attempted after one has
        // failed.
        removed = RemoveIfOurs(dataHome_ + '/' + file) && removed;
    }
    UpdateCaches();
    return removed;
}

QMap<QString, QByteArray> ShellRegistration::Files() const
{
    // These paths are relative to the data folder. The QMap keeps them sorted, so Register goes
    // through them in path order.
    QMap<QString, QByteArray> files{
        {QStringLiteral("applications/%1.desktop").arg(d_.appId), DesktopEntry()},
        {QStringLiteral("mime/packages/%1.xml").arg(d_.appId), MimePackage()},
        {QStringLiteral("thumbnailers/%1.thumbnailer").arg(d_.appId), ThumbnailerEntry()},
    };
    const auto addIcons = [&](const QMap<int, QString>& pictures, const QString& context, const QString& name) {
        for (auto it = pictures.begin(); it != pictures.end(); ++it) {
            QFile picture(it.value());
            // An icon that cannot be opened is skipped silently: it is neither registered nor
            // reported as a problem.
            if (picture.open(QIODevice::ReadOnly))
                files.insert(IconPath(it.key(), context, name), picture.readAll());
        }
    };
    addIcons(d_.programIcons, QStringLiteral("apps"), d_.appId);
    addIcons(d_.documentIcons, QStringLiteral("mimetypes"), IconName(d_.mimeType));
    return files;
}

QStringList ShellRegistration::ClaimedExtensions() const
{
    const QMimeDatabase database;
    QStringList claimed;
    for (const QString& extension : d_.extensions) {
        const QList<QMimeType> owners = database.mimeTypesForFileName(QStringLiteral("x.") + extension);
        // An extension is claimed only when every type the database knows for it is ours.
        // std::all_of is true for an empty list, so an extension with no known type is claimed as
        // well.
        if (std::all_of(owners.begin(), owners.end(),
                        [this](const QMimeType& type) { return type.name() == d_.mimeType; }))
            claimed += extension;
    }
    return claimed;
}

QByteArray ShellRegistration::DesktopEntry() const
{
    const QString program = ExecArgument(d_.program);
    QString entry = QStringLiteral("[Desktop Entry]\n"
                                   "Type=Application\n"
                                   "Name=%1\n"
                                   "Comment=%2\n"
                                   "Exec=%3 %f\n"
                                   "Icon=%4\n"
                                   "Terminal=false\n"
                                   "MimeType=%5;\n"
                                   "Categories=%6\n"
                                   "StartupWMClass=%7\n"
                                   "Actions=Print;\n"
                                   "\n"
                                   "[Desktop Action Print]\n"
                                   "Name=%8\n"
                                   "Exec=%3 %9 %f\n")
                        .arg(d_.name, d_.comment, program, d_.appId, d_.mimeType, d_.categories, d_.startupWmClass,
                             d_.printActionName, d_.printSwitch);
    return entry.toUtf8();
}

// The magic rule's priority is low, so that any other type that recognises
// the same bytes wins.
QByteArray ShellRegistration::MimePackage() const
{
    // Globs come only from claimed extensions, so an extension that belongs to another type is not
    // taken over.
    QString globs;
    for (const QString& extension : ClaimedExtensions())
        globs += QStringLiteral("    <glob pattern=\"*.%1\"/>\n").arg(extension);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                          "  <mime-type type=\"%1\">\n"
                          "    <comment>%2</comment>\n"
                          "    <icon name=\"%3\"/>\n"
                          "%4"
                          "    <magic priority=\"10\">\n"
                          "      <match type=\"little32\" offset=\"0\" value=\"%5\"/>\n"
                          "    </magic>\n"
                          "  </mime-type>\n"
                          "</mime-info>\n")
        .arg(d_.mimeType, d_.typeComment.toHtmlEscaped(), IconName(d_.mimeType), globs)
        .arg(d_.magic)
        .toUtf8();
}

QByteArray ShellRegistration::ThumbnailerEntry() const
{
    // TryExec gets the plain path, which the desktop checks for an executable, while Exec gets the
    // quoted form. %s, %i and %o are the thumbnail size, the input and the output.
    return QStringLiteral("[Thumbnailer Entry]\n"
                          "TryExec=%1\n"
                          "Exec=%2 %3 %s %i %o\n"
                          "MimeType=%4;\n")
        .arg(d_.program, ExecArgument(d_.program), d_.thumbnailSwitch, d_.mimeType)
        .toUtf8();
}

QString ShellRegistration::IconPath(int size, const QString& context, const QString& name) const
{
    return QStringLiteral("icons/hicolor/%1x%1/%2/%3.png").arg(size).arg(context, name);
}

void ShellRegistration::UpdateCaches() const
{
    // Each tool runs on the folder it indexes, and a missing folder skips that tool.
    RunTool(QStringLiteral("update-mime-database"), dataHome_ + QStringLiteral("/mime"));
    RunTool(QStringLiteral("update-desktop-database"), dataHome_ + QStringLiteral("/applications"));
}
