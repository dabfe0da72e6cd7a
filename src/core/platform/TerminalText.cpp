#include "core/platform/TerminalText.h"

#include "core/platform/FilePaths.h"

namespace {

bool IsControl(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

QString Escape(char16_t c)
{
    switch (c) {
    case u'\n':
        return QStringLiteral("\\n");
    case u'\r':
        return QStringLiteral("\\r");
    case u'\t':
        return QStringLiteral("\\t");
    default:
        break;
    }
    const QString hex = QString::number(c, 16).toUpper();
    return c < 0x80 ? QStringLiteral("\\x") + hex.rightJustified(2, u'0')
                    : QStringLiteral("\\u") + hex.rightJustified(4, u'0');
}

} // namespace

QString TerminalText(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (IsControl(c.unicode()))
            shown += Escape(c.unicode());
        else
            shown += c;
    }
    return shown;
}

QString FileFailureLine(const QString& path, const QString& message)
{
    return QStringLiteral("velmora: ") + TerminalText(DisplayPath(path) + QStringLiteral(": ") + message);
}
