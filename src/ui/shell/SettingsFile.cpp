#include "ui/shell/SettingsFile.h"

#include "core/platform/Exceptions.h"
#include "core/platform/ReadOnlyFile.h"
#include "core/platform/SafeWrite.h"
#include "core/platform/WriteTarget.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <optional>

namespace {

// Two instances saving at once take turns; one that holds on longer than
// this does not stop the other.
constexpr int kLockWaitMilliseconds = 1000;

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString NotReadText(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("SettingsFile",
                                       "Настройки не прочитаны из %1. %2 Изменения этого сеанса не сохранятся.")
        .arg(Shown(path), reason);
}

// Why QSettings would not take in `profile` whole: a line it cannot parse,
// or text that is not UTF-8, which it would drop or write back changed. A
// profile taken in part is never written back: the rest would be lost.
// Empty when it takes in all of it.
QString Damage(const QByteArray& profile)
{
    const QString damaged = QCoreApplication::translate(
        "SettingsFile", "Файл повреждён: его не удалось разобрать целиком, и он оставлен как есть.");
    if (!profile.isValidUtf8())
        return damaged;
    QTemporaryFile probe;
    if (!probe.open() || probe.write(profile) != profile.size() || !probe.flush())
        return QCoreApplication::translate("SettingsFile", "Не удалось проверить файл: временный файл не записан.");
    QSettings parsed(probe.fileName(), QSettings::IniFormat);
    parsed.allKeys(); // QSettings parses some of the file only when asked for it
    return parsed.status() == QSettings::FormatError ? damaged : QString();
}

// The profile's bytes, read only from a regular file, opened without waiting,
// and only up to the limit; nothing, and why in `failure`, otherwise.
std::optional<QByteArray> ReadProfile(const QString& target, QString& failure)
{
    QFile file;
    try {
        OpenRegularFileForReading(file, target);
    } catch (const CFileException& error) {
        failure = error.reason();
        return std::nullopt;
    }
    QByteArray bytes = file.read(SettingsFile::kSizeLimit + 1);
    if (bytes.size() > SettingsFile::kSizeLimit) {
        failure = QCoreApplication::translate("SettingsFile", "Файл больше %1 КиБ: он повреждён и оставлен как есть.")
                      .arg(SettingsFile::kSizeLimit / 1024);
        return std::nullopt;
    }
    return bytes;
}

} // namespace

QString SettingsFile::ProfilePath(const QString& organization, const QString& application)
{
    return QStringLiteral("%1/%2/%3.conf")
        .arg(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), organization, application);
}

SettingsFile::SettingsFile(const QString& path, std::chrono::milliseconds writeDelay, QObject* parent)
    : QObject(parent), path_(path)
{
    writeTimer_.setSingleShot(true);
    writeTimer_.setInterval(writeDelay);
    connect(&writeTimer_, &QTimer::timeout, this, [this] { Save(); });
    copyPath_ = copyFolder_.isValid() ? copyFolder_.filePath(QStringLiteral("profile.conf")) : QString();
    Read();
    settings_ = std::make_unique<QSettings>(copyPath_, QSettings::IniFormat);
    settings_->installEventFilter(this);
    if (!copyFolder_.isValid()) {
        Refuse(NotReadText(path_, QCoreApplication::translate(
                                      "SettingsFile", "Не удалось создать временную папку для работы с ними.")));
    }
}

SettingsFile::~SettingsFile() { Save(); }

// What the profile holds goes into the copy before QSettings first reads it.
void SettingsFile::Read()
{
    const QFileInfo profile(path_);
    if (!profile.exists() && !profile.isSymLink())
        return;
    const WriteTarget target = CheckWriteTarget(path_, WriteRule::ProgramFile);
    if (!target.refusal.isEmpty()) {
        Refuse(NotReadText(path_, target.refusal));
        return;
    }
    QString failure;
    const std::optional<QByteArray> bytes = ReadProfile(target.path, failure);
    if (!bytes) {
        Refuse(NotReadText(path_, failure));
        return;
    }
    if (const QString damage = Damage(*bytes); !damage.isEmpty()) {
        Refuse(NotReadText(path_, damage));
        return;
    }
    profile_ = *bytes;
    TakeIntoCopy(*bytes);
}

void SettingsFile::TakeIntoCopy(const QByteArray& profile)
{
    QFile copy(copyPath_);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate) || copy.write(profile) != profile.size())
        return;
    // QSettings reads its file again only when the size or the time differs.
    copy.setFileTime(QDateTime::fromSecsSinceEpoch(++copiesTaken_), QFileDevice::FileModificationTime);
}

void SettingsFile::Refuse(const QString& reason)
{
    refused_ = true;
    problem_ = reason;
}

QString SettingsFile::Save(const std::function<void(QSettings&)>& change)
{
    writeTimer_.stop();
    if (refused_) {
        if (change)
            change(*settings_);
        settings_->sync();
        return problem_;
    }
    QDir().mkpath(QFileInfo(path_).path());
    QLockFile lock(path_ + QStringLiteral(".lock"));
    lock.tryLock(kLockWaitMilliseconds);

    const auto fail = [this](const QString& reason) {
        problem_ =
            QCoreApplication::translate("SettingsFile", "Настройки не записаны в %1. %2").arg(Shown(path_), reason);
        emit problemFound(problem_);
        return problem_;
    };
    const WriteTarget target = CheckWriteTarget(path_, WriteRule::ProgramFile);
    if (!target.refusal.isEmpty())
        return fail(target.refusal);
    QByteArray current;
    if (!target.identity.isEmpty()) {
        QString failure;
        const std::optional<QByteArray> bytes = ReadProfile(target.path, failure);
        if (!bytes)
            return fail(failure);
        current = *bytes;
    }
    if (current != profile_) { // another instance wrote it
        if (const QString damage = Damage(current); !damage.isEmpty())
            return fail(damage);
        TakeIntoCopy(current);
        profile_ = current;
        settings_->sync();
    }
    if (change)
        change(*settings_);
    settings_->sync();

    QFile copy(copyPath_);
    const QByteArray written = copy.open(QIODevice::ReadOnly) ? copy.readAll() : QByteArray();
    if (written == current) {
        problem_.clear();
        return {};
    }
    if (const QString failure = WriteAside(target, WriteRule::ProgramFile, BytesWriter(written)); !failure.isEmpty())
        return fail(failure);
    profile_ = written;
    problem_.clear();
    return {};
}

// QSettings asks to write its file after a change; the change is held and
// the profile written a moment later instead, so that a burst is one write.
bool SettingsFile::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != settings_.get() || event->type() != QEvent::UpdateRequest)
        return false;
    if (!writeTimer_.isActive())
        writeTimer_.start();
    return true;
}
