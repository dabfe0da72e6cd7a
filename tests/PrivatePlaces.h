#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcessEnvironment>
#include <QString>

#include <utility>

// The folders a program finds through its environment, all under a folder of
// the test's own: the home folder (where the game is looked for in ~/Games and
// ~/.wine), the settings, data, cache and runtime folders (the socket), and
// the system-wide settings folders, so that no test reads or writes the
// user's files or picks up the machine's settings. The system-wide data stays
// the distribution's own (/usr/share), where the MIME types a test counts on
// are installed, and nothing else's (/usr/local, Flatpak, ...).
class PrivatePlaces {
public:
    // The folders are made under `root`, which outlives this object.
    explicit PrivatePlaces(const QString& root) : root_(root)
    {
        for (const auto& [variable, folder] : Variables())
            QDir().mkpath(folder);
        // Qt takes a runtime folder only if no one else may enter it.
        QFile::setPermissions(RuntimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString Home() const { return root_.filePath("home"); }
    QString ConfigHome() const { return root_.filePath("config"); }
    QString DataHome() const { return root_.filePath("data"); }
    QString RuntimeDir() const { return root_.filePath("runtime"); }

    void ApplyTo(QProcessEnvironment& environment) const
    {
        for (const auto& [variable, value] : Variables())
            environment.insert(variable, value);
        environment.insert("XDG_DATA_DIRS", kSystemData);
    }

    // For this process and every program it starts from now on.
    void ApplyToThisProcess() const
    {
        for (const auto& [variable, value] : Variables())
            qputenv(variable.toLatin1().constData(), QFile::encodeName(value));
        qputenv("XDG_DATA_DIRS", kSystemData);
    }

private:
    static constexpr const char* kSystemData = "/usr/share";

    QList<std::pair<QString, QString>> Variables() const
    {
        return {{"HOME", Home()},
                {"XDG_CONFIG_HOME", ConfigHome()},
                {"XDG_DATA_HOME", DataHome()},
                {"XDG_CACHE_HOME", root_.filePath("cache")},
                {"XDG_RUNTIME_DIR", RuntimeDir()},
                {"XDG_CONFIG_DIRS", root_.filePath("system-config")}};
    }

    QDir root_;
};
