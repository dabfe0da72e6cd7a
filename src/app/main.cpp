#include "app/CommandLine.h"
#include "app/HeadlessCommands.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral("0.1"));
    QTextStream out(stdout);
    QTextStream errors(stderr);
    return RunHeadless(ParseCommandLine(app.arguments().mid(1)), out, errors);
}
