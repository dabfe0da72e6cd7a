/*
 * Reads the command line for one shell switch, a word after "/" or "-" that names a form. Every
 * other argument is kept, in order, as a plain argument, and the form must get exactly the number
 * of plain arguments it takes. The result holds the form, any error text for the user, the restart
 * id, and the file, printer, driver and port.
 */
#include "core/desktop/ShellSwitches.h"

#include <QCoreApplication>

namespace {

struct UserText {
    Q_DECLARE_TR_FUNCTIONS(ShellSwitches)
};

using Form = ShellSwitches::Form;

// The text after this prefix becomes the restart id: "/RestartByRestartManager:abc" gives "abc".
const QString kRestartWord = QStringLiteral("RestartByRestartManager:");

bool IsOneOf(const QString& word, const QStringList& words) { return words.contains(word, Qt::CaseInsensitive); }

// The form a switch word asks for; Form::None for any other word.
Form FormOf(const QString& word)
{
    // Only "p" and "pt" must be lower case; the other words are compared without case.
    if (word == QLatin1String("p"))
        return Form::Print;
    if (word == QLatin1String("pt"))
        return Form::PrintTo;
    if (IsOneOf(word, {"Register", "Regserver", "RegisterPerUser", "RegserverPerUser"}))
        return Form::Register;
    if (IsOneOf(word, {"Unregister", "Unregserver", "UnregisterPerUser", "UnregserverPerUser"}))
        return Form::Unregister;
    if (IsOneOf(word, {"dde"}))
        return Form::Dde;
    if (word.startsWith(kRestartWord, Qt::CaseInsensitive))
        return Form::Restart;
    return Form::None;
}

// How many plain arguments each form takes.
int PlainArgumentCount(Form form)
{
    switch (form) {
    case Form::Print:
        return 1;
    case Form::PrintTo:
        return 4;
    default:
        return 0;
    }
}

} // namespace

ShellSwitches ParseShellSwitches(const QStringList& arguments)
{
    ShellSwitches result;
    QStringList plain;
    for (const QString& argument : arguments) {
        // A lone "/" or "-" is plain, and so is "/home/a.map", whose word names no form.
        const bool isSwitch = argument.size() > 1 && (argument[0] == '/' || argument[0] == '-');
        const Form form = isSwitch ? FormOf(argument.mid(1)) : Form::None;
        if (form == Form::None) {
            plain += argument;
            continue;
        }
        // The same switch given twice is accepted; a later restart switch replaces the id.
        if (result.form != Form::None && result.form != form) {
            result.error = UserText::tr("Можно задать только один из ключей /p, /pt, /Register, /Unregister, "
                                        "/dde, /RestartByRestartManager.");
            return result;
        }
        result.form = form;
        if (form == Form::Restart)
            result.restartId = argument.mid(1 + kRestartWord.size());
    }
    // With no switch, the plain arguments are left unused and nothing else is set.
    if (result.form == Form::None)
        return result;
    if (plain.size() != PlainArgumentCount(result.form)) {
        result.error = result.form == Form::Print ? UserText::tr("После /p нужен один файл карты.")
                       : result.form == Form::PrintTo
                           ? UserText::tr("После /pt нужны файл карты, принтер, драйвер и порт.")
                           : UserText::tr("Этот ключ не принимает других аргументов.");
        return result;
    }
    // For /p, value() gives empty strings past the end, so printer, driver and port stay empty.
    result.file = plain.value(0);
    result.printer = plain.value(1);
    result.driver = plain.value(2);
    result.port = plain.value(3);
    return result;
}
