// glyphora-cli: dictionary maintenance from the command line.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: glyphora-cli COMMAND [ARGS]\n");
        return 2;
    }
    std::fprintf(stderr, "glyphora-cli: unknown command '%s'\n", argv[1]);
    return 2;
}
