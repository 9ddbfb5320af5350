// kovrantel-convert: converts a value on the command line with the program's
// catalogue, engine and layout. Qt Core only, so that it starts fast.
#include "core/cli/convertcli.h"
#include "core/cli/linereader.h"
#include "core/text/locale.h"

#include <QLocale>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

int writeError = 0; // errno of the first failed write to standard output

bool Write(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size()))
        return true;
    if (stream == stdout && writeError == 0)
        writeError = errno ? errno : EIO;
    return false;
}

bool Flush()
{
    if (std::fflush(stdout) == 0)
        return true;
    if (writeError == 0)
        writeError = errno ? errno : EIO;
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    // A closed pipe is reported as a failed write, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    kovr::CliSetting setting;
    setting.Sep = kovr::SystemSeparators();
    setting.Russian = QLocale::system().language() == QLocale::Russian;
    setting.InputIsTerminal = ::isatty(STDIN_FILENO) != 0;

    // The answers so far are flushed before each read can wait, so a program
    // at the other end of a pipe sees every answer before it writes the next
    // question.
    kovr::LineReader reader(
        [](char *block, qint64 most) {
            while (true) {
                const ssize_t n = ::read(STDIN_FILENO, block, size_t(most));
                if (n >= 0 || errno != EINTR)
                    return qint64(n);
            }
        },
        [] { return Flush(); }, kovr::CliLineBytes(setting));
    kovr::CliStreams streams;
    streams.ReadLine = [&reader](QString &line) { return reader.Next(line); };
    streams.Write = [](const QString &text) { return Write(stdout, text); };
    streams.WriteErr = [](const QString &text) {
        Flush(); // keeps the reason next to its line on a shared terminal
        Write(stderr, text);
    };
    const kovr::CliOutput out = kovr::RunConvertCli(args, setting, streams);
    Write(stdout, out.Out);
    Write(stderr, out.Err);
    if (!Flush() || writeError != 0) {
        Write(stderr, kovr::WriteFailureMessage(writeError, setting.Russian));
        return 1;
    }
    return out.Exit;
}
