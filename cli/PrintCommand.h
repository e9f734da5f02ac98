// The print command joins glyphora-cli only in builds with the windows (GLYPHORA_GUI), since it
// prints through Qt; the command table lists it through this macro.
#pragma once

#ifdef GLYPHORA_CLI_PRINT
#define GLYPHORA_CLI_PRINT_COMMAND(X)                                                              \
    X(print, RunPrint,                                                                             \
      "print FILE -o OUT.pdf [--from N] [--to N] [--one-column] [--spacing PERCENT] "              \
      "[--left-margin TWIPS] [--top-margin TWIPS] "                                                \
      "[--fields glyphs,transliteration,meaning,comment,gardiner]")
#else
#define GLYPHORA_CLI_PRINT_COMMAND(X)
#endif
