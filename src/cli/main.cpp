// kovrantel-convert: converts a value on the command line with the program's
// catalogue, engine and layout. Qt Core only, so that it starts fast.
#include "core/cli/convertcli.h"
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

// Lines of standard input, read in large blocks; the answers so far are
// flushed before each read can wait, so a program at the other end of a
// pipe sees every answer before it writes the next question.
class LineReader {
public:
    bool Next(QString &line)
    {
        while (true) {
            const qsizetype end = buffer.indexOf('\n', from);
            if (end >= 0) {
                Take(end, end + 1, line);
                return true;
            }
            if (done) {
                if (from >= buffer.size())
                    return false;
                Take(buffer.size(), buffer.size(), line);
                return true;
            }
            buffer.remove(0, from);
            from = 0;
            if (!Flush())
                return false;
            char block[1 << 16];
            const ssize_t n = ::read(STDIN_FILENO, block, sizeof block);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                done = true;
            else
                buffer.append(block, n);
        }
    }

private:
    void Take(qsizetype end, qsizetype next, QString &line)
    {
        qsizetype stop = end;
        if (stop > from && buffer[stop - 1] == '\r')
            --stop;
        line = QString::fromUtf8(buffer.constData() + from, stop - from);
        from = next;
    }

    QByteArray buffer;
    qsizetype from = 0;
    bool done = false;
};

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

    LineReader reader;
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
