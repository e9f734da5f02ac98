// Reading the settings by key from anywhere in the file, and writing them in a fixed layout.
#include "core/SettingsFile.h"

#include "core/WordZoom.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <vector>

#include "core/DictionaryFile.h"

namespace glyphora {
namespace {

char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), Upper);
    return text;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string Trim(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

std::string::const_iterator FindKey(const std::string& text, const std::string& key) {
    return std::search(text.begin(), text.end(), key.begin(), key.end(),
                       [](char a, char b) { return Upper(a) == Upper(b); });
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// A line of our own after the five: its key, its value as written, and how a value read is
// applied. To remember one more setting, add its row here and its member to the settings.
struct OwnLine {
    std::string key;
    std::function<std::string(const ProgramSettings&)> value;
    std::function<void(ProgramSettings&, const std::string&)> apply;
};

const std::vector<OwnLine>& OwnLines() {
    static const std::vector<OwnLine> lines = [] {
        std::vector<OwnLine> rows{
            {"Dictionary Path",
             [](const ProgramSettings& s) { return s.Remembered.DictionaryPath; },
             [](ProgramSettings& s, const std::string& v) { s.Remembered.DictionaryPath = v; }},
            {"Main Window",
             [](const ProgramSettings& s) { return s.Remembered.MainWindowGeometry; },
             [](ProgramSettings& s, const std::string& v) { s.Remembered.MainWindowGeometry = v; }},
            {"Language", [](const ProgramSettings& s) { return s.Remembered.Language; },
             [](ProgramSettings& s, const std::string& v) { s.Remembered.Language = v; }},
            // Written only when it is not the yod files written before the choice meant.
            {"Transliteration Yod",
             [](const ProgramSettings& s) {
                 return s.Remembered.Yod == YodLetter::IWithHookAbove
                            ? std::string()
                            : std::string(YodName(s.Remembered.Yod));
             },
             [](ProgramSettings& s, const std::string& v) {
                 s.Remembered.Yod = YodNamed(v).value_or(YodLetter::IWithHookAbove);
             }},
            {"Group Typed Signs",
             [](const ProgramSettings& s) {
                 return std::string(s.Remembered.GroupTypedSigns ? "True" : "");
             },
             [](ProgramSettings& s, const std::string& v) {
                 s.Remembered.GroupTypedSigns = UpperCase(v) == "TRUE";
             }},
        };
        // One line each, so that a path may hold any character but a line end.
        for (std::size_t i = 0; i < static_cast<std::size_t>(kRecentDictionaries); ++i)
            rows.push_back({"Recent Dictionary " + std::to_string(i + 1),
                            [i](const ProgramSettings& s) {
                                const auto& recent = s.Remembered.RecentDictionaries;
                                return i < recent.size() ? recent[i] : std::string();
                            },
                            [](ProgramSettings& s, const std::string& v) {
                                auto& recent = s.Remembered.RecentDictionaries;
                                if (std::find(recent.begin(), recent.end(), v) == recent.end())
                                    recent.push_back(v);
                            }});
        return rows;
    }();
    return lines;
}

bool FitsOnOneLine(const std::string& value) {
    return value.find_first_of("\r\n") == std::string::npos;
}

void ApplyOwnLines(ProgramSettings& settings, const std::string& text) {
    settings.Remembered = {};
    for (const OwnLine& line : OwnLines())
        if (const auto value = FindSettingLine(text, line.key); value && !value->empty())
            line.apply(settings, *value);
}

} // namespace

std::optional<std::string> FindSettingLine(const std::string& text, const std::string& key) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::size_t p = start;
        while (p < end && IsBlank(text[p]))
            ++p;
        const bool keyHere =
            !key.empty() && end - p >= key.size() &&
            std::equal(key.begin(), key.end(), text.begin() + static_cast<std::ptrdiff_t>(p),
                       [](char a, char b) { return Upper(a) == Upper(b); });
        if (keyHere) {
            std::size_t q = p + key.size();
            while (q < end && IsBlank(text[q]))
                ++q;
            if (q < end && text[q] == '=') {
                const std::size_t valueEnd = end > q + 1 && text[end - 1] == '\r' ? end - 1 : end;
                return Trim(text.substr(q + 1, valueEnd - q - 1));
            }
        }
        start = end + 1;
    }
    return std::nullopt;
}

std::string ReadWholeFile(const std::string& path) {
    std::string content;
    if (ReadFileContents(path, content).status != ReadResult::Status::Ok)
        return "";
    return content;
}

std::string FindSettingValue(const std::string& text, const std::string& key, bool* complete) {
    if (complete)
        *complete = true;
    if (key.empty())
        return "";
    const auto match = FindKey(text, key);
    if (match == text.end())
        return "";
    const std::size_t equals = text.find('=', static_cast<std::size_t>(match - text.begin()));
    const std::size_t lineEnd =
        equals == std::string::npos ? equals : text.find_first_of("\r\n", equals);
    if (lineEnd == std::string::npos) {
        if (complete)
            *complete = false;
        return "";
    }
    return Trim(text.substr(equals + 1, lineEnd - equals - 1));
}

namespace {

// Why a settings file that exists gives no settings, or "" when it gives some.
std::string UnusableBecause(const ReadResult& read, const std::string& text) {
    if (read.status == ReadResult::Status::Failed)
        return "cannot be read (" + read.systemDescription + ")";
    if (HoldsBinaryData(text))
        return "holds binary data";
    for (const char* key :
         {"Library", "Direction", "Dictionary Name", "Show About", "Show Dictionary Info"})
        if (FindKey(text, key) != text.end())
            return "";
    return "holds none of the settings";
}

} // namespace

SettingsRead ApplySettings(ProgramSettings& settings, const std::string& path, Prompter& prompt) {
    settings.LibraryIsBasic = true;
    settings.DirectionIsLeft = true;
    settings.DictionaryName = "Words.gld";
    settings.ShowAbout = true;
    settings.ShowDictionaryInfo = true;
    settings.WordZoom = kNormalZoom;

    settings.Remembered = {};

    std::string text;
    const ReadResult read = ReadFileContents(path, text);
    if (read.status == ReadResult::Status::NotFound ||
        (read.status == ReadResult::Status::Ok && text.empty())) {
        prompt.Message("Settings file not found, applying default settings", "Settings not found",
                       Buttons::OK, Icon::Warning);
        return read.status == ReadResult::Status::NotFound ? SettingsRead::NotFound
                                                           : SettingsRead::Unreadable;
    }
    if (const std::string reason = UnusableBecause(read, text); !reason.empty()) {
        prompt.Message("The settings file '" + path + "' " + reason + ", applying default settings",
                       "Settings not read", Buttons::OK, Icon::Warning);
        return SettingsRead::Unreadable;
    }
    ApplyOwnLines(settings, text);

    // In this order; a key without "=" or a line end stops the reading, later keys keep
    // their defaults.
    bool complete = true;
    std::string value = FindSettingValue(text, "Library", &complete);
    if (!complete)
        return SettingsRead::Applied;
    if (UpperCase(value) == "EXTENDED")
        settings.LibraryIsBasic = false;

    value = FindSettingValue(text, "Direction", &complete);
    if (!complete)
        return SettingsRead::Applied;
    if (UpperCase(value) == "RIGHT")
        settings.DirectionIsLeft = false;

    value = FindSettingValue(text, "Dictionary Name", &complete);
    if (!complete)
        return SettingsRead::Applied;
    settings.DictionaryName = value;

    value = UpperCase(FindSettingValue(text, "Show About", &complete));
    if (!complete)
        return SettingsRead::Applied;
    if (value == "FALSE" || value == "NO")
        settings.ShowAbout = false;

    value = UpperCase(FindSettingValue(text, "Show Dictionary Info", &complete));
    if (!complete)
        return SettingsRead::Applied;
    if (value == "NO" || value == "FALSE")
        settings.ShowDictionaryInfo = false;

    // Files written before the word display had a zoom have no such line: it stays normal. The
    // key is looked for at the start of a line (after LF or CR LF), so that a dictionary named
    // after it is no zoom.
    settings.WordZoom = ZoomFromSetting(FindSettingValue(text, "\nWord Zoom"));
    return SettingsRead::Applied;
}

std::optional<std::string> DictionaryPathFromSettings(const std::string& name,
                                                      const std::string& dictionariesFolder,
                                                      const std::string& appFolder) {
    namespace fs = std::filesystem;
    if (name.empty() || name.back() == '/' || std::any_of(name.begin(), name.end(), [](char c) {
            return static_cast<unsigned char>(c) < 32 || c == 127;
        }))
        return std::nullopt;
    const fs::path given(name);
    if (given.is_relative())
        for (const fs::path& part : given)
            if (part == "..")
                return std::nullopt;
    const std::string path = given.is_absolute() ? name : dictionariesFolder + name;

    std::error_code error;
    if (fs::is_directory(path, error))
        return std::nullopt;
    // Where the name really leads, links followed: the program's lists, pictures, settings and
    // binaries are no dictionary, and a save would overwrite them.
    const auto real = [](const std::string& p) {
        std::error_code ignored;
        return fs::weakly_canonical(p, ignored).lexically_normal();
    };
    const auto inside = [](const fs::path& file, const fs::path& folder) {
        const fs::path relative = file.lexically_relative(folder);
        return !relative.empty() && *relative.begin() != "..";
    };
    const fs::path file = real(path);
    if (!appFolder.empty() && inside(file, real(appFolder)) &&
        !inside(file, real(dictionariesFolder)))
        return std::nullopt;
    return path;
}

std::string SettingsText(const ProgramSettings& settings) {
    std::string text = "Glyphora Settings: \r\n\r\n";
    text += std::string("Library = ") + (settings.LibraryIsBasic ? "Basic" : "Extended") + "\r\n";
    text += std::string("Direction = ") + (settings.DirectionIsLeft ? "Left" : "Right") + "\r\n";
    text += "Dictionary Name = " + settings.DictionaryName + "\r\n";
    text += std::string("Show About = ") + TrueFalse(settings.ShowAbout) + "\r\n";
    text +=
        std::string("Show Dictionary Info = ") + TrueFalse(settings.ShowDictionaryInfo) + "\r\n";
    text += "Word Zoom = " + std::to_string(settings.WordZoom) + "\r\n";
    // Ours follow the five and the zoom; an empty one is left out.
    for (const OwnLine& line : OwnLines())
        if (const std::string value = line.value(settings); !value.empty() && FitsOnOneLine(value))
            text += line.key + " = " + value + "\r\n";
    text += "\r\n";
    return text;
}

bool WriteSettings(const ProgramSettings& settings, const std::string& path,
                   const WriteFaults& faults) {
    const std::string text = SettingsText(settings);
    if (WriteFileAtomically(path, text, faults).status == WriteResult::Status::Ok)
        return true;
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return false;
    const std::string folder = path.substr(0, slash);
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0 || ::mkdir(folder.c_str(), 0777) != 0)
        return false;
    return WriteFileAtomically(path, text, faults).status == WriteResult::Status::Ok;
}

} // namespace glyphora
