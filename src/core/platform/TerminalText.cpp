#include "core/platform/TerminalText.h"

#include "core/platform/FilePaths.h"

namespace {

// Control characters, and the format controls and separators that a terminal
// obeys or lays out on its own: right-to-left marks and overrides turn what
// follows around, so that a name can pass for another.
bool IsUnsafe(char32_t c)
{
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return true;
    switch (QChar::category(c)) {
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

QString Escape(char32_t c)
{
    switch (c) {
    case U'\n':
        return QStringLiteral("\\n");
    case U'\r':
        return QStringLiteral("\\r");
    case U'\t':
        return QStringLiteral("\\t");
    default:
        break;
    }
    const QString hex = QString::number(c, 16).toUpper();
    if (c < 0x80)
        return QStringLiteral("\\x") + hex.rightJustified(2, u'0');
    if (c <= 0xFFFF)
        return QStringLiteral("\\u") + hex.rightJustified(4, u'0');
    return QStringLiteral("\\U") + hex.rightJustified(8, u'0');
}

} // namespace

QString TerminalText(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (IsUnsafe(c))
            shown += Escape(c);
        else
            shown += QStringView(text).sliced(i, pair ? 2 : 1);
        i += pair ? 1 : 0;
    }
    return shown;
}

QString FileFailureLine(const QString& path, const QString& message)
{
    return QStringLiteral("velmora: ") + TerminalText(DisplayPath(path) + QStringLiteral(": ") + message);
}
