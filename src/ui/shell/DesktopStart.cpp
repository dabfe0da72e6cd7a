#include "ui/shell/DesktopStart.h"

#include "FileType.h"
#include "ResourceIds.h"
#include "Resources.h"
#include "core/desktop/ProgramName.h"
#include "core/desktop/ShellRegistration.h"
#include "core/desktop/ShellSwitches.h"
#include "core/document/HeadlessSession.h"
#include "core/platform/ExitStatus.h"
#include "core/platform/FilePaths.h"
#include "core/render/MapPrintout.h"
#include "core/render/TerrainAtlasSource.h"
#include "core/render/TileAtlas.h"
#include "ui/print/DocumentPrinter.h"
#include "ui/shell/SettingsFile.h"
#include "ui/shell/SingleInstance.h"
#include "ui/shell/VelmoraApp.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTextStream>

#include <memory>
#include <optional>

namespace {

using Form = ShellSwitches::Form;

// Qt would abort without a display; say so in words instead.
bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// The application object each form needs: widgets where a display shows
// them, an off-screen one for printing without a display, the core otherwise.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv, Form form)
{
    const bool printing = form == Form::Print || form == Form::PrintTo;
    if (form == Form::Register || (!HasDisplay() && !printing))
        return std::make_unique<QCoreApplication>(argc, argv);
    if (!HasDisplay())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(argc, argv);
}

ShellRegistration Registration(CacheToolRunner cacheTools = WaitingCacheTools())
{
    LoadPictures();
    return {VelmoraFileType(QCoreApplication::applicationFilePath()),
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), std::move(cacheTools)};
}

// The data folder of the prefix the program is installed in (bin/velmora,
// share/...), where the package puts the registration.
QString PrefixDataFolder()
{
    return QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/../share")).canonicalFilePath();
}

// Installed with its registration, the package's files are the registration:
// a copy in the user's folder would hide them and outlive the package. A
// program run from a build or an unpacked folder registers for the user.
// The desktop's caches are brought up to date by `cacheTools`.
QStringList RegisterForTheUser(const CacheToolRunner& cacheTools)
{
    const QString prefixData = PrefixDataFolder();
    QStringList dataFolders;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        dataFolders += QFileInfo(folder).canonicalFilePath();
    const bool installed =
        !prefixData.isEmpty() && dataFolders.contains(prefixData)
        && ShellRegistration(VelmoraFileType(QString::fromLatin1(kInstalledProgram)), prefixData).HoldsDesktopEntry();
    if (!installed)
        return Registration(cacheTools).Register();
    // Installed into the user's own data folder, the registration there is the package's.
    if (prefixData != dataFolders.value(0))
        Registration(cacheTools).RemoveCopies();
    return {};
}

// The settings file (a link in its place: the link), and the maker's folder
// if nothing else is left in it. Anything else in its place is not ours.
bool RemoveSettings()
{
    const QString path =
        SettingsFile::ProfilePath(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    const QFileInfo profile(path);
    if (profile.isSymLink() || profile.isFile()) {
        if (!QFile::remove(path))
            return false;
    } else if (profile.exists()) {
        return false;
    }
    QDir().rmdir(QFileInfo(path).path());
    return true;
}

void Tell(const QString& message)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QMessageBox::information(nullptr, LoadString(StringId::AppName), message);
    else
        QTextStream(stderr) << "velmora: " << message << Qt::endl;
}

int Unregister()
{
    const bool registrationRemoved = Registration().Unregister();
    const bool removed = RemoveSettings() && registrationRemoved;
    Tell(removed ? QCoreApplication::translate("DesktopStart",
                                               "Удалены записи системного реестра и файл INI (если он существовал).")
                 : QCoreApplication::translate("DesktopStart",
                                               "Не все записи системного реестра (или файла INI) были удалены."));
    return removed ? kExitOk : kExitFailed;
}

int PrintMap(const ShellSwitches& shell)
{
    QTextStream errors(stderr);
    HeadlessSession session(errors);
    const CH2Map* map = session.OpenMap(shell.file);
    if (!map)
        return kExitFailed;
    QImage terrainImage;
    const QImage atlas = BuildTileAtlas(CurrentTerrainAtlas().path, terrainImage);
    DocumentPrinter printer;
    const QString title = MapPageTitle(*map, shell.file);
    printer.Printer().setDocName(title);
    QString failure;
    if (shell.form == Form::PrintTo && !printer.SelectPrinter(shell.printer))
        failure = QCoreApplication::translate("DesktopStart", "принтер «%1» не найден.").arg(shell.printer);
    else if (!printer.HasPrinter())
        failure =
            QCoreApplication::translate("DesktopStart", "принтер по умолчанию не задан: напечатать карту не на чем.");
    else if (!printer.PrintDirect([&](QPainter& painter, const QRect& printable) {
                 DrawMapPage(painter, printable, *map, atlas, nullptr, title);
             }))
        failure = QCoreApplication::translate("DesktopStart", "принтер «%1» не принял карту.")
                      .arg(printer.Printer().printerName());
    if (failure.isEmpty())
        return kExitOk;
    errors << "velmora: " << failure << Qt::endl;
    return kExitFailed;
}

// The socket on which the first start listens, among the user's own
// run-time files.
QString SocketPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/velmora.socket");
}

// A start with a file hands it to the first start's window, if one answers;
// otherwise this start opens its own window, and listens if no other does.
int RunWindow(const ShellSwitches& shell, const QString& startMap, const TextChoices& texts)
{
    CVelmoraApp velmora;
    QString start = startMap;
    if (shell.form == Form::Restart && !velmora.LastOpenMap().isEmpty())
        start = velmora.LastOpenMap();

    SingleInstance instance(SocketPath());
    {
        // Two starts at the same moment decide one after the other.
        QLockFile lock(SocketPath() + QStringLiteral(".lock"));
        lock.tryLock(2 * int(SingleInstance::kAnswerTime.count()));
        if (!start.isEmpty() && instance.HandOver(AbsolutePath(start)))
            return kExitOk;
        if (!instance.Listen() && shell.form == Form::Dde)
            return kExitOk; // another start waits for the desktop already
    }
    QObject::connect(&instance, &SingleInstance::pathReceived, &velmora, &CVelmoraApp::OpenFromShell);

    if (shell.form == Form::Dde)
        velmora.StartHidden();
    if (!velmora.InitInstance(start, texts))
        return kExitFailed;
    return QApplication::exec();
}

// Registers the file type, then carries out a switch that needs no window,
// telling what happens in `language` (the window installs its own). Returns
// the exit status, or nothing when the window is to open.
std::optional<int> CarryOutShellSwitch(const ShellSwitches& shell, Language language)
{
    ProgramLanguage texts;
    if (const QString problem = texts.Install(language); !problem.isEmpty())
        QTextStream(stderr) << "velmora: " << problem << Qt::endl;
    // Unregistering would only take back what registering writes. Only a
    // registration that is the whole command waits for the desktop's caches;
    // any other start goes on at once.
    if (shell.form != Form::Unregister) {
        const CacheToolRunner cacheTools = shell.form == Form::Register ? WaitingCacheTools() : DetachedCacheTools();
        for (const QString& problem : RegisterForTheUser(cacheTools))
            QTextStream(stderr) << "velmora: " << problem << Qt::endl;
    }

    switch (shell.form) {
    case Form::Register:
        return kExitOk;
    case Form::Unregister:
        return Unregister();
    case Form::Print:
    case Form::PrintTo:
        return PrintMap(shell);
    case Form::None:
    case Form::Dde:
    case Form::Restart:
        break;
    }
    if (!HasDisplay()) {
        QTextStream(stderr) << "velmora: "
                            << QCoreApplication::translate(
                                   "DesktopStart",
                                   "нет дисплея, окно открыть негде. Статистика карты: velmora --stats ФАЙЛ")
                            << Qt::endl;
        return kExitFailed;
    }
    return std::nullopt;
}

} // namespace

int RunDesktop(int& argc, char** argv, const ShellSwitches& shell, const QString& startMap, const TextChoices& texts)
{
    if (!shell.error.isEmpty()) {
        QTextStream(stderr) << "velmora: " << shell.error << Qt::endl;
        return kExitUsage;
    }
    const std::unique_ptr<QCoreApplication> app = MakeApplication(argc, argv, shell.form);
    NameTheApplication();
    if (const std::optional<int> status = CarryOutShellSwitch(shell, texts.language.value_or(Language::Russian)))
        return *status;
    return RunWindow(shell, startMap, texts);
}
