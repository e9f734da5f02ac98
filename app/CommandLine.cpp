// The command line through Qt's parser, which also writes the help and version texts.
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <string_view>

namespace glyphora {

namespace {

// The options every Qt program takes (QApplication reads them itself): accepted here, so that
// reading the command line before QApplication does not refuse them. Those that take a value
// come first.
constexpr const char* kQtOptionsWithValue[] = {"platform",
                                               "platformpluginpath",
                                               "platformtheme",
                                               "plugin",
                                               "qwindowgeometry",
                                               "qwindowicon",
                                               "qwindowtitle",
                                               "session",
                                               "style",
                                               "stylesheet",
                                               "display",
                                               "geometry",
                                               "title",
                                               "name",
                                               "visual",
                                               "ncols",
                                               "cmap",
                                               "fn",
                                               "font",
                                               "bg",
                                               "background",
                                               "fg",
                                               "foreground",
                                               "btn",
                                               "button",
                                               "im",
                                               "inputstyle",
                                               "qmljsdebugger"};
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Parses and answers: help, version and errors end the program.
std::vector<std::string> Parse(const QCoreApplication& application) {
    QCommandLineParser parser;
    // "-platform" is one option, as Qt itself reads it, not eight letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "A dictionary of Egyptian hieroglyphic words and a flash-card trainer."));
    parser.addHelpOption();
    parser.addVersionOption();
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(name, QString(), "value");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument(
        QCoreApplication::translate("CommandLine", "dictionary"),
        QCoreApplication::translate("CommandLine",
                                    "The dictionary file (.gld, or .csv in the same layout) to "
                                    "open instead of the one open when the program last ended; "
                                    "after --, a path that begins with a dash."),
        QCoreApplication::translate("CommandLine", "[dictionary]"));
    parser.process(application);
    std::vector<std::string> words;
    for (const QString& word : parser.positionalArguments())
        words.push_back(word.toLocal8Bit().toStdString());
    return words;
}

} // namespace

void AnswerOnTheTerminal(int argc, char* argv[], const std::function<void()>& speakTheLanguage) {
    bool options = false;
    for (int i = 1; i < argc && !options; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            break;
        options = argument.size() > 1 && argument[0] == '-';
    }
    if (!options)
        return;
    const QCoreApplication terminal(argc, argv);
    speakTheLanguage();
    Parse(terminal);
}

std::vector<std::string> ReadCommandLine(const QCoreApplication& application) {
    return Parse(application);
}

} // namespace glyphora
