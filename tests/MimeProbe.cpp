// velmora_mime_probe FILE...: prints the MIME type the desktop's database
// gives each file, one a line. A process of its own, so that the database
// is read from the environment it is started with.

#include <QCoreApplication>
#include <QMimeDatabase>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QMimeDatabase database;
    QTextStream out(stdout);
    for (const QString& file : QCoreApplication::arguments().mid(1))
        out << database.mimeTypeForFile(file).name() << '\n';
    return 0;
}
