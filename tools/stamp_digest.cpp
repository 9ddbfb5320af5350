// stamp-digest FILE: appends or renews the digest trailer that the program
// checks at start. Run by the build after linking the program, and by the
// install step after stripping it.
// stamp-digest --check FILE: exit 0 when the file's trailer matches it.
#include "core/diagnostics/integrity.h"

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--check") == 0)
        return kovr::CheckDigest(QString::fromLocal8Bit(argv[2])) == kovr::IntegrityResult::Intact ? 0 : 1;
    if (argc != 2) {
        std::fputs("usage: stamp-digest [--check] FILE\n", stderr);
        return 2;
    }
    if (!kovr::StampDigest(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "stamp-digest: cannot stamp %s\n", argv[1]);
        return 1;
    }
    return 0;
}
