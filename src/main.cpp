#include "cli/CommandLine.h"
#include "cli/HeadlessCommands.h"
#include "core/desktop/ProgramName.h"
#include "core/desktop/ShellSwitches.h"
#include "core/platform/FilePaths.h"
#include "core/platform/Translations.h"
#include "ui/shell/DesktopStart.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <csignal>

namespace {

QStringList Arguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments += PathFromNative(argv[i]); // file names need not be UTF-8
    return arguments;
}

// The file name the program was started by, for its help.
QString ProgramName(const char* argv0) { return argv0 ? QFileInfo(QFile::decodeName(argv0)).fileName() : QString(); }

// On the command line, Qt's own diagnostics (libpng's "Read Error", ...) are
// not for the user: every failure is told once, in our words.
void KeepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        QTextStream(stderr) << message << Qt::endl;
}

} // namespace

int main(int argc, char* argv[])
{
    const QStringList arguments = Arguments(argc, argv);
    const ShellSwitches shell = ParseShellSwitches(arguments);
    const CommandLine commandLine = shell.form == ShellSwitches::Form::None
                                        ? ParseCommandLine(arguments, ProgramName(argc > 0 ? argv[0] : nullptr))
                                        : CommandLine{};
    if (commandLine.action != CommandLine::Action::Window || !commandLine.error.isEmpty()) {
        QCoreApplication app(argc, argv);
        NameTheApplication();
        ProgramLanguage language;
        language.Install(Language::Russian);
        qInstallMessageHandler(&KeepQtQuiet);
#ifdef SIGXFSZ
        // A file-size limit fails the write (told as "Файл слишком велик.")
        // instead of killing the program.
        std::signal(SIGXFSZ, SIG_IGN);
#endif
        QTextStream out(stdout);
        QTextStream errors(stderr);
        return RunHeadless(commandLine, out, errors);
    }
    return RunDesktop(argc, argv, shell, commandLine.files.value(0), commandLine.texts);
}
