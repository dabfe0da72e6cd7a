#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

class QSettings;

// The program's settings between runs, kept in the user's profile by the
// rules of the program's own files: read only from a regular file of a
// profile's size, so that a FIFO, a device or a folder in its place is never
// waited on; written aside and renamed over the real target when they change,
// never into a file that is not ours (see WriteRule::ProgramFile). QSettings
// works on a private copy in a folder of its own, so that nothing but this
// class ever opens the profile.
class SettingsFile : public QObject {
    Q_OBJECT
public:
    // A profile holds a few kilobytes; a larger one is damaged.
    static constexpr qint64 kSizeLimit = 1024 * 1024;
    // Changes that come in a burst are written once, this long after the
    // first (unless another delay is given).
    static constexpr std::chrono::milliseconds kWriteDelay{500};

    // The profile of a program by its maker's name and its own, in the
    // user's configuration folder, where QSettings would keep it.
    static QString ProfilePath(const QString& organization, const QString& application);

    // Reads the profile at `path`. A profile that is missing gives empty
    // settings; one that cannot be read or may not be written (see
    // Problem) gives empty settings that live for this run only.
    explicit SettingsFile(const QString& path, std::chrono::milliseconds writeDelay = kWriteDelay,
                          QObject* parent = nullptr);
    // Writes what changed since the last write.
    ~SettingsFile() override;

    QSettings& Settings() { return *settings_; }

    // Why the settings are not read from or written to the profile, in
    // words for the user; empty while they are.
    const QString& Problem() const { return problem_; }

    // Takes in what another instance of the program wrote to the profile
    // since, lets `change` write into the settings, then writes the profile if
    // it differs. Values set meanwhile win over the other instance's.
    // Returns Problem().
    QString Save(const std::function<void(QSettings&)>& change = {});

signals:
    // Save found the profile refused or failed to write it.
    void problemFound(const QString& problem);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Read();
    void TakeIntoCopy(const QByteArray& profile);
    void Refuse(const QString& reason);

    QString path_;
    QTemporaryDir copyFolder_;
    QString copyPath_;
    std::unique_ptr<QSettings> settings_;
    // The profile as last read or written here, to tell another instance's writes.
    QByteArray profile_;
    QString problem_;
    // The profile is neither read again nor written any more this run.
    bool refused_ = false;
    QTimer writeTimer_;
    // The copy's times are set apart for every profile taken in, so that
    // QSettings reads it again.
    int copiesTaken_ = 0;
};
