// kovrantel-convert: converts a value on the command line with the program's
// catalogue, engine and layout. Qt Core only, so that it starts fast.
#include "core/cli/convertcli.h"
#include "core/text/locale.h"

#include <QLocale>
#include <cstdio>

namespace {

void Write(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    kovr::CliSetting setting;
    setting.Sep = kovr::SystemSeparators();
    setting.Russian = QLocale::system().language() == QLocale::Russian;
    const kovr::CliOutput out = kovr::RunConvertCli(args, setting);
    Write(stdout, out.Out);
    Write(stderr, out.Err);
    return out.Exit;
}
