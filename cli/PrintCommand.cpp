// glyphora-cli print: word cards of a dictionary into a PDF file, as Print Multiple prints them.
#include <QGuiApplication>
#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <sstream>

#include "cli/CliSupport.h"
#include "cli/RuntimeFolder.h"
#include "core/ExportTarget.h"
#include "core/TextCounts.h"
#include "print/CardPrinter.h"
#include "print/NumericValue.h"
#include "print/Paper.h"
#include "print/PrintFonts.h"
#include "print/PrintPictures.h"
#include "print/PrintQuality.h"
#include "print/PrintWords.h"
#include "print/PrinterSurface.h"
#include "print/RecordCard.h"

namespace glyphora::cli {

namespace {

constexpr std::string_view kCommand = "print";

bool SetFields(PrintSettings& s, const std::string& list) {
    const std::pair<const char*, bool PrintSettings::*> fields[] = {
        {"glyphs", &PrintSettings::PrintGlyphs},
        {"transliteration", &PrintSettings::PrintTransliteration},
        {"meaning", &PrintSettings::PrintMeaning},
        {"comment", &PrintSettings::PrintComment},
        {"gardiner", &PrintSettings::PrintGardiner}};
    for (const auto& [name, field] : fields)
        s.*field = false;
    std::istringstream names(list);
    std::string name;
    while (std::getline(names, name, ',')) {
        const auto chosen = std::find_if(std::begin(fields), std::end(fields),
                                         [&](const auto& field) { return name == field.first; });
        if (chosen == std::end(fields))
            return false;
        s.*(chosen->second) = true;
    }
    return true;
}

} // namespace

int RunPrint(const Args& args) {
    const auto options =
        ParseOptions(kCommand, args,
                     {"-o", "--from", "--to", "--spacing", "--left-margin", "--top-margin",
                      "--fields", "--yod", "--paper", "--glyph-size", "--blank"},
                     1, {"--one-column", "--sheet"});
    if (!options)
        return kExitUsage;
    const auto value = [&](std::string_view name) -> const std::string* {
        const auto found = options->values.find(name);
        return found == options->values.end() ? nullptr : &found->second;
    };
    if (!value("-o"))
        return UsageError(kCommand, "the output file is missing (-o OUT.pdf)");

    PrintSettings settings = FirstShownOptions();
    settings.TwoColumns = !value("--one-column");
    settings.Layout = value("--sheet") ? PrintLayout::Sheet : PrintLayout::Cards;
    if (const std::string* blank = value("--blank")) {
        const std::pair<const char*, SheetColumn> columns[] = {
            {"hieroglyphs", SheetColumn::Hieroglyphs},
            {"transliteration", SheetColumn::Transliteration},
            {"meaning", SheetColumn::Meaning}};
        const auto column = std::find_if(std::begin(columns), std::end(columns),
                                         [&](const auto& c) { return *blank == c.first; });
        if (column == std::end(columns) || settings.Layout != PrintLayout::Sheet)
            return UsageError(kCommand, "--blank takes hieroglyphs, transliteration or meaning, "
                                        "with --sheet");
        settings.HiddenColumn = column->second;
    }
    if (const std::string* spacing = value("--spacing")) {
        const auto number = glyphora::ParseNumber(*spacing);
        if (!number || *number <= 0 || *number > FLT_MAX)
            return UsageError(kCommand, "--spacing must be a number above 0");
        settings.LineSpacing = static_cast<float>(*number);
    }
    for (const auto& [option, margin] :
         {std::pair{"--left-margin", 0}, std::pair{"--top-margin", 1}})
        if (const std::string* text = value(option)) {
            const auto twips = ParseNumber(*text, -32768, 32767);
            if (!twips)
                return UsageError(kCommand, std::string(option) +
                                                " must be a whole number of twips from -32768 "
                                                "to 32767");
            if (margin == 0)
                settings.LeftMargin = *text;
            else
                settings.TopMargin = static_cast<short>(*twips);
        }
    if (const std::string* fields = value("--fields"); fields && !SetFields(settings, *fields))
        return UsageError(kCommand, "--fields takes a list of glyphs, transliteration, meaning, "
                                    "comment and gardiner separated by commas");
    if (const std::string* text = value("--glyph-size")) {
        const auto percent = ParseNumber(*text, kSmallestGlyphSize, kLargestGlyphSize);
        if (!percent)
            return UsageError(kCommand, "--glyph-size must be a whole number of percent from " +
                                            std::to_string(kSmallestGlyphSize) + " to " +
                                            std::to_string(kLargestGlyphSize));
        settings.GlyphSize = static_cast<int>(*percent);
    }
    if (const std::string* paper = value("--paper")) {
        if (!PaperNamed(*paper))
            return UsageError(kCommand, "unknown paper '" + *paper +
                                            "' (a4, letter, legal, a5, or another size's name)");
        settings.Paper = *paper;
    }
    YodLetter yod = YodLetter::IWithHookAbove;
    if (const std::string* name = value("--yod")) {
        const auto letter = YodNamed(*name);
        if (!letter)
            return UsageError(kCommand, "unknown yod '" + *name + "' (hook, glottal or ring)");
        yod = *letter;
    }

    const std::string& path = options->positional[0];
    if (const auto problem = ExportTargetProblem(*value("-o"), path)) {
        std::fprintf(stderr, "glyphora-cli: %s\n", problem->c_str());
        return kExitBadInput;
    }
    Dictionary dictionary;
    if (!LoadIntoDictionary(dictionary, path))
        return kExitBadInput;
    if (dictionary.WordCount() < 0)
        return InputError(path, "holds no word to print");
    const long long last = dictionary.WordCount();
    long long first = 0;
    long long to = last;
    for (const auto& [option, row] : {std::pair{"--from", &first}, std::pair{"--to", &to}})
        if (const std::string* text = value(option)) {
            const auto number = ParseNumber(*text, 0, last);
            if (!number)
                return UsageError(kCommand, std::string(option) +
                                                " must be a word number from 0 to " +
                                                std::to_string(last));
            *row = *number;
        }
    if (first > to)
        return UsageError(kCommand, "--from must not be after --to");

    // Printing needs Qt's fonts and painting, but no screen.
    int qtArgc = 3;
    char programName[] = "glyphora-cli";
    char platformOption[] = "-platform";
    char platform[] = "offscreen";
    char* qtArgv[] = {programName, platformOption, platform, nullptr};
    const RuntimeFolder runtime;
    QGuiApplication application(qtArgc, qtArgv);
    const std::string appFolder =
        QCoreApplication::applicationDirPath().toLocal8Bit().toStdString();
    LoadTransliterationFont(appFolder);
    // Pictures held within a fixed budget, so that a print of any length stays in bounds.
    PrintPictures pictures(appFolder);
    UnicodeTables tables;
    std::string tablesError;
    const bool haveTables = LoadUnicodeTables(tables, appFolder, tablesError);
    if (!haveTables)
        std::fprintf(stderr, "glyphora-cli: %s; transliterations print in MdC letters\n",
                     tablesError.c_str());
    const CardPictureOf pictureOf = [&pictures](bool basic, bool left, const std::string& code) {
        return pictures.Picture(basic, left, code);
    };

    // The document replaces the output file only once every page of it was written.
    const std::string out = *value("-o");
    std::string error;
    PrintTarget target;
    target.pdfPath = QString::fromLocal8Bit(out.c_str());
    target.paper = settings.Paper;
    auto document = PrinterSurface::Open(target, kHighQuality, error);
    if (!document) {
        std::fprintf(stderr, "glyphora-cli: %s\n", error.c_str());
        return kExitBadInput;
    }
    if (const auto problem =
            NoRoomForACard(settings, document->PageWidth(), document->PageHeight())) {
        document.reset(); // discards the unfinished document: the output stays as it was
        return UsageError(kCommand, problem->message);
    }
    CardPrinter cards(*document);
    const int pages = PrintWords(
        *document, cards, static_cast<int>(first), static_cast<int>(to), settings, [&](int row) {
            return RecordCard(dictionary.Word(row), pictureOf, haveTables ? &tables : nullptr, yod);
        });
    if (!document->EndDocument()) {
        const std::string failure = document->FailureMessage();
        std::fprintf(stderr, "glyphora-cli: %s\n",
                     failure.empty() ? ("Could not save " + out).c_str() : failure.c_str());
        return kExitBadInput;
    }
    std::printf("printed %s on %s to %s\n", Counted(to - first + 1, "word").c_str(),
                Counted(pages, "page").c_str(), out.c_str());
    return kExitOk;
}

} // namespace glyphora::cli
