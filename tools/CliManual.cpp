// glyphora-cli-manual OUT: writes the manual page of glyphora-cli (roff, section 1) from the
// command table, so that `man glyphora-cli` lists every command with its arguments and options
// exactly as `glyphora-cli COMMAND --help` does.
//
// Usage: glyphora-cli-manual OUT.1
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "cli/CliSupport.h"
#include "cli/CommandTable.h"

namespace {

using glyphora::cli::Command;

// Text as roff shows it literally: backslashes escaped, hyphens as minus signs (so that options
// can be searched for and copied), and no line that starts like a request.
std::string Roff(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\''))
        out.insert(0, "\\&");
    return out;
}

std::string Sentence(std::string_view summary) {
    std::string text(summary);
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text + ".";
}

void WriteCommand(std::ofstream& out, const Command& command) {
    out << ".SS " << Roff(command.name) << "\n";
    out << ".B glyphora\\-cli\n" << Roff(command.usage) << "\n.PP\n";
    out << Roff(Sentence(command.summary)) << "\n";
    std::string_view arguments = command.arguments;
    while (!arguments.empty()) {
        const std::size_t end = std::min(arguments.find('\n'), arguments.size());
        const std::string_view line = arguments.substr(0, end);
        if (const std::size_t tab = line.find('\t'); tab != std::string_view::npos)
            out << ".TP\n.B " << Roff(line.substr(0, tab)) << "\n"
                << Roff(line.substr(tab + 1)) << "\n";
        arguments.remove_prefix(std::min(end + 1, arguments.size()));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.1\n", argv[0]);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    const std::string version(glyphora::cli::ProgramVersion());
    out << ".TH GLYPHORA\\-CLI 1 \"\" \"Glyphora " << version << "\" \"User Commands\"\n"
        << ".SH NAME\n"
        << "glyphora\\-cli \\- Glyphora's dictionary files without the windows\n"
        << ".SH SYNOPSIS\n"
        << ".B glyphora\\-cli\n.I COMMAND\n.RI [ ARGUMENTS ...]\n.br\n"
        << ".B glyphora\\-cli\n.I COMMAND\n.B \\-\\-help\n.br\n"
        << ".B glyphora\\-cli \\-\\-version\n"
        << ".SH DESCRIPTION\n"
        << "glyphora\\-cli checks, inspects, converts and prints the dictionary files of "
           "Glyphora, the dictionary of Egyptian hieroglyphic words and flash\\-card trainer, "
           "reading and writing them exactly as the program does. It reads the glyph lists, "
           "sound values and pictures of the program folder it stands in. A command that "
           "writes a dictionary writes it whole to a new file and moves it into place, so that "
           "a failure never leaves half a file.\n"
        << ".SH COMMANDS\n";
    for (const Command& command : glyphora::cli::Commands())
        WriteCommand(out, command);
    out << ".SH EXIT STATUS\n"
        << ".TP\n.B 0\ndone\n"
        << ".TP\n.B 1\nbad input, or nothing found: a message on the error output names the file "
           "and the reason\n"
        << ".TP\n.B 2\nwrong usage: a message and the command's usage line on the error output\n"
        << ".SH SEE ALSO\n.BR glyphora (1)\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
