// stamp-digest FILE: writes the digest that the program checks at start into
// its digest section (a trailer for a file that is not ELF). Run by the build
// after linking the program; stripping it afterwards keeps the digest valid.
// stamp-digest --check FILE: exit 0 when the file matches its digest.
#include "core/diagnostics/integrity.h"

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--check") == 0)
        return kovr::CheckDigest(QFile::decodeName(argv[2])) == kovr::IntegrityResult::Intact ? 0 : 1;
    if (argc != 2) {
        std::fputs("usage: stamp-digest [--check] FILE\n", stderr);
        return 2;
    }
    if (!kovr::StampDigest(QFile::decodeName(argv[1]))) {
        std::fprintf(stderr, "stamp-digest: cannot stamp %s\n", argv[1]);
        return 1;
    }
    return 0;
}
