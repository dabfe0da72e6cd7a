/*
 * Runs a table of command lines through ParseShellSwitches and checks the form it recognises and
 * the file, printer and restart identifier it takes from them. Switch words start with a slash or
 * a single dash and, apart from p and pt, ignore case. Anything else is left as None for the
 * ordinary command line to handle. For rows marked as errors only the presence of an error text is
 * checked, so their other fields are not compared.
 */
#include "core/desktop/ShellSwitches.h"

#include <gtest/gtest.h>

namespace {

using Form = ShellSwitches::Form;

TEST(ShellSwitches, WordsAndTheirArguments)
{
    // The /pt row takes the file and then the printer, and accepts a driver and a port after them;
    // /pt with only a printer is an error.
    const struct {
        QStringList arguments;
        Form form;
        QString file;
        QString printer;
        QString restartId;
        bool error;
    } cases[] = {
        {{"/p", "a.mp2"}, Form::Print, "a.mp2", {}, {}, false},
        {{"-p", "a.mp2"}, Form::Print, "a.mp2", {}, {}, false},
        {{"a.mp2", "/p"}, Form::Print, "a.mp2", {}, {}, false},
        {{"/pt", "a.mp2", "Office", "driver", "port"}, Form::PrintTo, "a.mp2", "Office", {}, false},
        {{"/register"}, Form::Register, {}, {}, {}, false},
        {{"-RegServer"}, Form::Register, {}, {}, {}, false},
        {{"/REGISTERPERUSER"}, Form::Register, {}, {}, {}, false},
        {{"/RegserverPerUser"}, Form::Register, {}, {}, {}, false},
        {{"/Unregister"}, Form::Unregister, {}, {}, {}, false},
        {{"-unregserver"}, Form::Unregister, {}, {}, {}, false},
        {{"/UnregisterPerUser"}, Form::Unregister, {}, {}, {}, false},
        {{"/UnregserverPerUser"}, Form::Unregister, {}, {}, {}, false},
        {{"/DDE"}, Form::Dde, {}, {}, {}, false},
        {{"/restartbyrestartmanager:4F2A"}, Form::Restart, {}, {}, "4F2A", false},
        // "p" and "pt" match exactly; paths and other switches are the ordinary command line's.
        {{"/P", "a.mp2"}, Form::None, {}, {}, {}, false},
        {{"/PT", "a.mp2"}, Form::None, {}, {}, {}, false},
        {{"/home/a.mp2"}, Form::None, {}, {}, {}, false},
        {{"--register"}, Form::None, {}, {}, {}, false},
        {{"--stats", "a.mp2"}, Form::None, {}, {}, {}, false},
        {{}, Form::None, {}, {}, {}, false},
        // Missing or extra arguments, and two forms at once.
        {{"/p"}, Form::Print, {}, {}, {}, true},
        {{"/p", "a.mp2", "b.mp2"}, Form::Print, {}, {}, {}, true},
        {{"/pt", "a.mp2", "Office"}, Form::PrintTo, {}, {}, {}, true},
        {{"/Register", "a.mp2"}, Form::Register, {}, {}, {}, true},
        {{"/dde", "/p", "a.mp2"}, Form::Print, {}, {}, {}, true},
    };
    for (const auto& c : cases) {
        const ShellSwitches parsed = ParseShellSwitches(c.arguments);
        const std::string line = c.arguments.join(' ').toStdString();
        // An error row must give a non-empty error text and any other row an empty one; the joined
        // arguments are printed so a failure names its case.
        EXPECT_EQ(parsed.error.isEmpty(), !c.error) << line << ": " << parsed.error.toStdString();
        if (c.error)
            continue;
        EXPECT_EQ(parsed.form, c.form) << line;
        EXPECT_EQ(parsed.file, c.file) << line;
        EXPECT_EQ(parsed.printer, c.printer) << line;
        EXPECT_EQ(parsed.restartId, c.restartId) << line;
    }
}

} // namespace
