#pragma once
// Lines of a byte stream read in large blocks. A line longer than the limit
// keeps only its first bytes, the rest skipped as it is read: a line of any
// length costs no more memory than the limit and one block, and time linear
// in its length.

#include <QByteArray>
#include <QString>
#include <functional>

namespace kovr {

class LineReader {
public:
    // Bytes read into the block, 0 at the end of the stream, negative on an error.
    using Read = std::function<qint64(char *block, qint64 most)>;
    // Called before each read that may wait; false ends the lines.
    using BeforeRead = std::function<bool()>;

    LineReader(Read read, BeforeRead beforeRead, qsizetype limit);

    // The next line without its end ("\n" or "\r\n"), decoded from UTF-8;
    // false at the end of the stream.
    bool Next(QString &line);

private:
    Read read;
    BeforeRead beforeRead;
    qsizetype limit;
    QByteArray block;
    qsizetype at = 0, filled = 0;
    QByteArray kept;      // the current line's bytes, up to the limit
    bool pending = false; // bytes of a line not yet handed out
    bool cut = false;     // the current line passed the limit
    bool done = false;
};

} // namespace kovr
