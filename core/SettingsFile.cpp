// Reading the settings by key from anywhere in the file, and writing them in a fixed layout.
#include "core/SettingsFile.h"

#include "core/WordZoom.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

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

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace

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
    const auto match = std::search(text.begin(), text.end(), key.begin(), key.end(),
                                   [](char a, char b) { return Upper(a) == Upper(b); });
    if (match == text.end())
        return "";
    const std::size_t equals = text.find('=', static_cast<std::size_t>(match - text.begin()));
    const std::size_t lineEnd = equals == std::string::npos ? equals : text.find("\r\n", equals);
    if (lineEnd == std::string::npos) {
        if (complete)
            *complete = false;
        return "";
    }
    return Trim(text.substr(equals + 1, lineEnd - equals - 1));
}

void ApplySettings(DictionaryStore& store, const std::string& path, Prompter& prompt) {
    store.LibraryIsBasic = true;
    store.DirectionIsLeft = true;
    store.DictionaryName = "Words.gld";
    store.ShowAbout = true;
    store.ShowDictionaryInfo = true;
    store.WordZoom = kNormalZoom;

    const std::string text = ReadWholeFile(path);
    if (text.empty()) {
        prompt.Message("Settings file not found, applying default settings", "Settings not found",
                       Buttons::OK, Icon::Warning);
        return;
    }

    // In this order; a key without "=" or CR LF stops the reading, later keys keep defaults.
    bool complete = true;
    std::string value = FindSettingValue(text, "Library", &complete);
    if (!complete)
        return;
    if (UpperCase(value) == "EXTENDED")
        store.LibraryIsBasic = false;

    value = FindSettingValue(text, "Direction", &complete);
    if (!complete)
        return;
    if (UpperCase(value) == "RIGHT")
        store.DirectionIsLeft = false;

    value = FindSettingValue(text, "Dictionary Name", &complete);
    if (!complete)
        return;
    store.DictionaryName = value;

    value = UpperCase(FindSettingValue(text, "Show About", &complete));
    if (!complete)
        return;
    if (value == "FALSE" || value == "NO")
        store.ShowAbout = false;

    value = UpperCase(FindSettingValue(text, "Show Dictionary Info", &complete));
    if (!complete)
        return;
    if (value == "NO" || value == "FALSE")
        store.ShowDictionaryInfo = false;

    // Files written before the word display had a zoom have no such line: it stays normal. The
    // key is looked for at the start of a line, so that a dictionary named after it is no zoom.
    store.WordZoom = ZoomFromSetting(FindSettingValue(text, "\r\nWord Zoom"));
}

std::string SettingsText(const DictionaryStore& store) {
    std::string text = "Glyphora Settings: \r\n\r\n";
    text += std::string("Library = ") + (store.LibraryIsBasic ? "Basic" : "Extended") + "\r\n";
    text += std::string("Direction = ") + (store.DirectionIsLeft ? "Left" : "Right") + "\r\n";
    text += "Dictionary Name = " + store.DictionaryName + "\r\n";
    text += std::string("Show About = ") + TrueFalse(store.ShowAbout) + "\r\n";
    text += std::string("Show Dictionary Info = ") + TrueFalse(store.ShowDictionaryInfo) + "\r\n";
    text += "Word Zoom = " + std::to_string(store.WordZoom) + "\r\n";
    text += "\r\n";
    return text;
}

bool WriteSettings(const DictionaryStore& store, const std::string& path,
                   const WriteFaults& faults) {
    const std::string text = SettingsText(store);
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
