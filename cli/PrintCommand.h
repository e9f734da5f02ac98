// The print command joins glyphora-cli only in builds with the windows (GLYPHORA_GUI), since it
// prints through Qt; the command table lists it through this macro.
#pragma once

#ifdef GLYPHORA_CLI_PRINT
#define GLYPHORA_CLI_PRINT_COMMAND(X)                                                              \
    X(print, RunPrint,                                                                             \
      "print FILE -o OUT.pdf [--from N] [--to N] [--one-column] [--spacing PERCENT] "              \
      "[--left-margin TWIPS] [--top-margin TWIPS] "                                                \
      "[--fields glyphs,transliteration,meaning,comment,gardiner] [--yod hook|glottal|ring] "      \
      "[--paper SIZE] [--glyph-size PERCENT] [--sheet [--blank COLUMN]]",                          \
      "print word cards, or a vocabulary sheet, into a PDF file, as Print Multiple does",          \
      "FILE\tthe dictionary printed\n"                                                             \
      "-o OUT.pdf\tthe PDF file written\n"                                                         \
      "--from N\tthe number of the first word printed (0 unless given)\n"                          \
      "--to N\tthe number of the last word printed (the dictionary's last unless given)\n"         \
      "--one-column\tone column of cards a page instead of two\n"                                  \
      "--spacing PERCENT\tthe line spacing, above 0 (the print options' unless given)\n"           \
      "--left-margin TWIPS\tthe left margin in twips, 1/1440 inch, from -32768 to 32767\n"         \
      "--top-margin TWIPS\tthe top margin in twips, from -32768 to 32767\n"                        \
      "--fields LIST\tthe parts of each card printed, separated by commas: glyphs, "               \
      "transliteration, meaning, comment and gardiner (all unless given)\n"                        \
      "--yod LETTER\tthe yod of the transliteration: hook (U+1EC9, unless given), glottal "        \
      "(U+A7BD) or ring (i and U+0357)\n"                                                          \
      "--paper SIZE\tthe paper: a4, letter, legal, a5 or another size's name (the desktop's "      \
      "paper, from its locale's LC_PAPER, unless given)\n"                                         \
      "--glyph-size PERCENT\tthe glyphs' size in percent of their size on screen, from 25 to 400 " \
      "(50 unless given)\n"                                                                        \
      "--sheet\ta vocabulary sheet instead of cards: a table of hieroglyphs, transliteration "     \
      "and meaning\n"                                                                              \
      "--blank COLUMN\tthe column of the sheet left empty for a test: hieroglyphs, "               \
      "transliteration or meaning\n")
#else
#define GLYPHORA_CLI_PRINT_COMMAND(X)
#endif
