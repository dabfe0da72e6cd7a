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
    const QString program = ProgramName(argc > 0 ? argv[0] : nullptr);
    const ShellSwitches shell = ParseShellSwitches(arguments);
    // Read before any application exists, so its texts are Russian: enough to
    // choose the road and the language.
    const CommandLine asked =
        shell.form == ShellSwitches::Form::None ? ParseCommandLine(arguments, program) : CommandLine{};
    if (asked.action == CommandLine::Action::Window && asked.error.isEmpty())
        return RunDesktop(argc, argv, shell, asked.files.value(0), asked.texts);

    QCoreApplication app(argc, argv);
    NameTheApplication();
    QTextStream out(stdout);
    QTextStream errors(stderr);
    ProgramLanguage language;
    if (const QString problem = language.Install(asked.texts.language.value_or(Language::Russian)); !problem.isEmpty())
        errors << "velmora: " << problem << Qt::endl;
    if (asked.texts.mapTexts)
        ChooseMapTextEncoding(*asked.texts.mapTexts);
    qInstallMessageHandler(&KeepQtQuiet);
#ifdef SIGXFSZ
    // A file-size limit fails the write (told as "Файл слишком велик.")
    // instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // Read again, now that the help and the errors can be made in the
    // language asked for.
    return RunHeadless(ParseCommandLine(arguments, program), out, errors);
}
