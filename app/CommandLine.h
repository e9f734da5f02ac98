// The program's command line: --help, --version and wrong options are answered on the
// terminal; what is not an option is the dictionary to open.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QCoreApplication;

namespace glyphora {

/// Before the windows can start: when the arguments hold options, reads them without a display
/// (which a terminal over ssh may lack) and answers --help and --version, or a wrong option, on
/// the terminal, ending the program. Returns when the program is to start its windows.
/// `speakTheLanguage` installs the translations once the arguments' application exists.
void AnswerOnTheTerminal(int argc, char* argv[], const std::function<void()>& speakTheLanguage);

/// Reads the application's arguments (Qt's own options already taken out by QApplication),
/// ending the program as AnswerOnTheTerminal does. Returns the words of the dictionary path as
/// given, in the 8-bit text of the file system.
std::vector<std::string> ReadCommandLine(const QCoreApplication& application);

} // namespace glyphora
