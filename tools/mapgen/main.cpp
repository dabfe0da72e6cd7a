// velmora-mapgen: writes a sample map file.
//   velmora-mapgen [--width N] [--height N] [--seed N] OUT

#include "SampleMap.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSaveFile>

#include <cstdio>

namespace {

// Prints the message with the tool's name in front to standard error and returns `status` for main
// to return.
int Fail(const QString& message, int status)
{
    std::fprintf(stderr, "velmora-mapgen: %s\n", qPrintable(message));
    return status;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Writes a sample map file made from a seed.");
    parser.addHelpOption();
    parser.addOptions({
        {"width", "Tile columns (default 72).", "N", "72"},
        {"height", "Tile rows (default 72).", "N", "72"},
        {"seed", "Seed of the terrain (default 1).", "N", "1"},
    });
    parser.addPositionalArgument("OUT", "The map file to write.");
    // process() deals with --help and unknown options itself and exits before the checks below.
    parser.process(app);

    bool widthOk = false;
    bool heightOk = false;
    bool seedOk = false;
    // Missing options fall back to 72, 72 and 1. toInt and toUInt clear their ok flag on text that
    // is not a number, and toUInt also rejects a minus sign.
    const int width = parser.value("width").toInt(&widthOk);
    const int height = parser.value("height").toInt(&heightOk);
    const uint seed = parser.value("seed").toUInt(&seedOk);
    if (parser.positionalArguments().size() != 1)
        return Fail("give exactly one output file", 2);
    // Usage errors end with status 2; write failures end with 1.
    if (!widthOk || !heightOk || !seedOk || width < 1 || height < 1 || width > 4096 || height > 4096)
        return Fail("width and height must be 1 to 4096, seed a non-negative number", 2);

    QSaveFile out(parser.positionalArguments().first());
    // The map is built only once the file has opened. QSaveFile replaces OUT only on commit, so if
    // any step fails, the rest is skipped and the old file stays as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(MakeSampleMap(width, height, seed)) < 0 || !out.commit())
        return Fail(QString("cannot write %1: %2").arg(out.fileName(), out.errorString()), 1);
    return 0;
}
