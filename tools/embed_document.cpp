// Turns a reference document kept in UTF-8 into the byte array the program
// holds: lines ended by CR LF, text in code page 1251, and with --tail a
// line break and a zero byte after the document, as the rich-text
// documents carry them. Rich text writes its 8-bit letters as escapes.
//   embed-document <source> <output.cpp> <symbol> [--tail]
#include "core/text/helpers.h"

#include <QFile>
#include <QString>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: embed-document <source> <output.cpp> <symbol> [--tail]\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QString text = QString::fromUtf8(in.readAll());
    text.remove(u'\r');
    while (text.endsWith(u'\n'))
        text.chop(1);
    text.replace(u'\n', QStringLiteral("\r\n"));
    const bool rtf = QByteArray(argv[1]).endsWith(".rtf");
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const unsigned char b = kovr::ToCp1251(text[i]);
        if (b == '?' && text[i] != u'?') {
            std::fprintf(stderr, "%s: character U+%04X at %lld has no byte in code page 1251\n", argv[1],
                         unsigned(text[i].unicode()), static_cast<long long>(i));
            return 1;
        }
        // Rich text keeps to 7 bits, its 8-bit letters as \'xx escapes.
        if (rtf && b >= 0x80)
            bytes.append("\\'").append(QByteArray::number(b, 16).rightJustified(2, '0'));
        else
            bytes.append(char(b));
    }
    if (argc > 4 && QByteArray(argv[4]) == "--tail")
        bytes.append("\r\n", 2).append('\0');

    QByteArray out = "// Generated from " + QByteArray(argv[1]) + "; edit that file.\n#include <cstddef>\n\n";
    out += "namespace kovr::docs {\nextern const unsigned char " + QByteArray(argv[3]) + "[] = {";
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out += (i % 16 ? " " : "\n    ") + QByteArray::number(static_cast<unsigned char>(bytes[i])) + ",";
    out += "\n};\nextern const std::size_t " + QByteArray(argv[3]) + "_size = " + QByteArray::number(bytes.size()) +
           ";\n}\n";
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
