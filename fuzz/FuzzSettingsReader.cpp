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

    static DictionaryStore store; // the word table is large; only the settings matter here
    store.DictionaryName = FindSettingValue(text, "Dictionary Name");
    if (store.DictionaryName.find('\r') != std::string::npos ||
        store.DictionaryName.find('\n') != std::string::npos)
        return 0; // a name with line breaks cannot stand on one settings line
    store.LibraryIsBasic = size % 2 == 0;
    store.ShowAbout = size % 3 == 0;
    store.WordZoom = ZoomFromSetting(std::to_string(size % 500));
    const std::string written = SettingsText(store);
    const std::string& name = store.DictionaryName;
    const bool trimmed = name.empty() || (name.front() != ' ' && name.back() != ' ');
    if (trimmed)
        fuzz::Require(FindSettingValue(written, "Dictionary Name") == name,
                      "the dictionary name reads back");
    fuzz::Require(FindSettingValue(written, "Library") ==
                      (store.LibraryIsBasic ? "Basic" : "Extended"),
                  "the library reads back");
    fuzz::Require(ZoomFromSetting(FindSettingValue(written, "\r\nWord Zoom")) == store.WordZoom,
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
    store.Remembered.DictionaryPath = own("Dictionary Path");
    store.Remembered.MainWindowGeometry = own("Main Window");
    store.Remembered.RecentDictionaries = {own("Recent Dictionary 1")};
    const std::string withOwn = SettingsText(store);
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
    readsBack("Dictionary Path", store.Remembered.DictionaryPath);
    readsBack("Main Window", store.Remembered.MainWindowGeometry);
    readsBack("Recent Dictionary 1", store.Remembered.RecentDictionaries[0]);
    return 0;
}
