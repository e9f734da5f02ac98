// The program folder of the main window tests and the driver of modal windows.
#include "tests/app/AppFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <fstream>
#include <sstream>

namespace glyphora::testing {

std::string Record(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i ? ",\"" : "\"") + fields[i] + "\"";
    return line + "\r\n";
}

std::string SettingsText::Text() const {
    const auto flag = [](bool value) { return value ? "True" : "False"; };
    return "Glyphora Settings: \r\n\r\nLibrary = " + library + "\r\nDirection = " + direction +
           "\r\nDictionary Name = " + dictionaryName + "\r\nShow About = " + flag(showAbout) +
           "\r\nShow Dictionary Info = " + flag(showInfo) +
           "\r\nWord Zoom = " + std::to_string(wordZoom) + "\r\n\r\n";
}

AppFixture::AppFixture() {
    const std::string list = "G17\r\nD21\r\nA1\r\nA2\r\n";
    folder.WriteFile("Lists/BasicList.csv", list);
    folder.WriteFile("Lists/Extendedlist.csv", list + "B1\r\n");
    folder.WriteFile("Lists/Phonetic.csv", "G17,m\r\nD21,r\r\n");
    std::string trans;
    for (int c = 31; c <= 255; ++c)
        trans += "\"\",\"\"\r\n";
    folder.WriteFile("Lists/Trans2Code.csv", trans);
    for (bool basic : {true, false}) {
        folder.WriteGlyph("A1", 20, 30, basic);
        folder.WriteGlyph("A2", 10, 30, basic);
        folder.WriteGlyph("G17", 16, 16, basic);
        folder.WriteGlyph("D21", 30, 10, basic);
    }
    WriteSettings({});
    WriteDictionary("Words.gld",
                    {Record({"L", "B", "A1(0,0) - A2(300,0) ", "A1-A2", "nfr", "good", "first"}),
                     Record({"L", "B", "G17(0,0) ", "G17", "m", "owl", "second"}),
                     Record({"R", "B", "D21(0,0) ", "D21", "r", "mouth", "third"})});
}

void AppFixture::WriteSettings(const SettingsText& settings) const {
    folder.WriteFile("System/Settings.gls", settings.Text());
}

void AppFixture::WriteDictionary(const std::string& name,
                                 const std::vector<std::string>& records) const {
    std::string text;
    for (const std::string& record : records)
        text += record;
    folder.WriteFile("Dictionaries/" + name, text);
}

std::string AppFixture::DictionaryPath(const std::string& name) const {
    return folder.Path() + "/Dictionaries/" + name;
}

std::string AppFixture::ReadFile(const std::string& relativePath) const {
    std::ifstream file(folder.Path() + "/" + relativePath, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

MainWindow& AppFixture::Create(std::vector<std::string> arguments) {
    main = std::make_unique<MainWindow>(folder.Path(), std::move(arguments), prompt, clock, random);
    return *main;
}

bool AppFixture::Start(std::vector<std::string> arguments) {
    return Create(std::move(arguments)).Start();
}

ModalScript::ModalScript() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
}

void ModalScript::Then(Step step) {
    if (!QApplication::activeModalWidget())
        last_ = nullptr; // a window handled before may be shown again
    steps_.push_back(std::move(step));
    timer_.start();
}

ModalScript::Step ModalScript::Click(const char* buttonName) {
    return
        [buttonName](QDialog& window) { window.findChild<QAbstractButton*>(buttonName)->click(); };
}

void ModalScript::Poll() {
    auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!window) {
        last_ = nullptr; // the same window shown again is a new showing
        return;
    }
    if (window == last_ || steps_.empty())
        return;
    last_ = window;
    windowsSeen.push_back(window->objectName().toStdString());
    const Step step = std::move(steps_.front());
    steps_.pop_front();
    if (steps_.empty())
        timer_.stop();
    step(*window);
}

} // namespace glyphora::testing
