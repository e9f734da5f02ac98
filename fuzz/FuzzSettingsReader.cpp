// Any bytes as a settings file: every lookup gives a trimmed one-line value, and the settings
// written from what was applied read back the same; values of our own lines, whatever they hold,
// read back as written and never change the five settings before them.
#include "core/SettingsFile.h"
#include "core/WordZoom.h"
#include "fuzz/FuzzSupport.h"

#include <optional>

using namespace glyphora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::AsText(data, size);
    static const char* const kKeys[] = {"Library", "Direction", "Dictionary Name", "Show About",
                                        "Show Dictionary Info"};
    for (const char* key : kKeys) {
        bool complete = false;
        const std::string value = FindSettingValue(text, key, &complete);
        fuzz::Require(value.find_first_of("\r\n") == std::string::npos,
                      "a value ends at its line end");
        fuzz::Require(value.empty() || (value.front() != ' ' && value.back() != ' '),
                      "a value has no blanks around it");
        if (!complete)
            fuzz::Require(value.empty(), "an incomplete key has no value");
    }

    ProgramSettings settings;
    settings.DictionaryName = FindSettingValue(text, "Dictionary Name");
    if (settings.DictionaryName.find('\r') != std::string::npos ||
        settings.DictionaryName.find('\n') != std::string::npos)
        return 0; // a name with line breaks cannot stand on one settings line
    settings.LibraryIsBasic = size % 2 == 0;
    settings.ShowAbout = size % 3 == 0;
    settings.WordZoom = ZoomFromSetting(std::to_string(size % 500));
    const std::string written = SettingsText(settings);
    const std::string& name = settings.DictionaryName;
    const bool trimmed = name.empty() || (name.front() != ' ' && name.back() != ' ');
    if (trimmed)
        fuzz::Require(FindSettingValue(written, "Dictionary Name") == name,
                      "the dictionary name reads back");
    fuzz::Require(FindSettingValue(written, "Library") ==
                      (settings.LibraryIsBasic ? "Basic" : "Extended"),
                  "the library reads back");
    fuzz::Require(ZoomFromSetting(FindSettingValue(written, "\r\nWord Zoom")) == settings.WordZoom,
                  "the zoom reads back, whatever the dictionary is called");

    // The input's own lines (or, where it has none, its whole text) become remembered values.
    const auto own = [&text](const char* key) {
        const std::optional<std::string> value = FindSettingLine(text, key);
        if (value)
            fuzz::Require(value->find_first_of("\r\n") == std::string::npos &&
                              (value->empty() || (value->front() != ' ' && value->back() != ' ')),
                          "a line of our own gives a trimmed one-line value");
        return value ? *value : text;
    };
    settings.Remembered.DictionaryPath = own("Dictionary Path");
    settings.Remembered.MainWindowGeometry = own("Main Window");
    settings.Remembered.RecentDictionaries = {own("Recent Dictionary 1")};
    const std::string withOwn = SettingsText(settings);
    for (const char* key : kKeys)
        fuzz::Require(FindSettingValue(withOwn, key) == FindSettingValue(written, key),
                      "our own lines leave the five settings as they were");
    const auto readsBack = [&withOwn](const char* key, const std::string& value) {
        const bool oneTrimmedLine = !value.empty() &&
                                    value.find_first_of("\r\n") == std::string::npos &&
                                    value.front() != ' ' && value.back() != ' ' &&
                                    value.front() != '\t' && value.back() != '\t';
        if (oneTrimmedLine)
            fuzz::Require(FindSettingLine(withOwn, key) == value, "a value of our own reads back");
    };
    readsBack("Dictionary Path", settings.Remembered.DictionaryPath);
    readsBack("Main Window", settings.Remembered.MainWindowGeometry);
    readsBack("Recent Dictionary 1", settings.Remembered.RecentDictionaries[0]);
    return 0;
}
