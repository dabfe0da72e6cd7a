#pragma once

#include <QString>
#include <QStringList>

// The switches through which the desktop and the system start the program:
// printing, registration, the hidden wait for files to open, and the restart
// after a crash. A switch is "/" or "-" and a word; "p" and "pt" must match
// exactly, the other words in any letter case.
struct ShellSwitches {
    enum class Form {
        None,       // no such switch: the ordinary command line
        Print,      // "/p MAP": print the map on the default printer
        PrintTo,    // "/pt MAP PRINTER DRIVER PORT": print it on PRINTER
        Register,   // "/Register" and its three other spellings
        Unregister, // "/Unregister" and its three other spellings
        Dde,        // "/dde": wait hidden for maps to open
        Restart,    // "/RestartByRestartManager:ID": reopen the last map
    };

    Form form = Form::None;
    QString file;
    QString printer;
    QString driver; // accepted and not used: the printer's name is enough here
    QString port;   // likewise
    QString restartId;
    QString error; // set when the switch's arguments make no sense
};

ShellSwitches ParseShellSwitches(const QStringList& arguments);
