/*
 * Chooses between the console and the window. Any action other than opening the window, and any
 * error in the command line, runs headless on a plain QCoreApplication, so messages go to the
 * terminal. The window needs a display; without one the program says so and exits with a failure
 * rather than letting Qt abort. Otherwise CVelmoraApp is initialised and the event loop runs until
 * the window closes.
 */
#include "app/CommandLine.h"
#include "app/HeadlessCommands.h"
#include "app/VelmoraApp.h"
#include "framework/FilePaths.h"

#include <QApplication>
#include <QTextStream>

namespace {

QStringList Arguments(int argc, char* argv[])
{
    QStringList arguments;
    // argv[0], the program itself, is skipped.
    for (int i = 1; i < argc; ++i)
        arguments += PathFromNative(argv[i]); // file names need not be UTF-8
    return arguments;
}

// Qt would abort without a display; say so in words instead.
bool HasDisplay()
{
    // Any one of these variables is enough; QT_QPA_PLATFORM counts because it names the platform
    // to use.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Called right after each application object is created, so settings and messages use these names
// in both modes.
void NameTheApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvell"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral("0.1"));
}

} // namespace

int main(int argc, char* argv[])
{
    const CommandLine commandLine = ParseCommandLine(Arguments(argc, argv));
    // A bad command line meant for the window is still handled headless, so its error is printed
    // on the console.
    if (commandLine.action != CommandLine::Action::Window || !commandLine.error.isEmpty()) {
        QCoreApplication app(argc, argv);
        NameTheApplication();
        QTextStream out(stdout);
        QTextStream errors(stderr);
        return RunHeadless(commandLine, out, errors);
    }
    if (!HasDisplay()) {
        QTextStream(stderr) << "velmora: нет дисплея, окно открыть негде. Статистика карты: velmora --stats ФАЙЛ\n";
        return kExitFailed;
    }
    QApplication app(argc, argv);
    NameTheApplication();
    CVelmoraApp velmora;
    // A map given on the command line that cannot be opened ends the program with a failure before
    // the event loop starts.
    if (!velmora.InitInstance(commandLine))
        return kExitFailed;
    return QApplication::exec();
}
