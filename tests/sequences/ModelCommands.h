// What the program's shared commands must do, on the model: Store, leaving a word, the saves and
// the loads. Each one also plans the questions and windows the real program shows on the way.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tests/sequences/Session.h"

class QWidget;

namespace glyphora::testing {

/// The Store command.
void ModelStore(Expected& model);
/// The information window's OK with these texts in its boxes: a changed header is unsaved work,
/// and a step of the history unless `recorded` is false (the header of a new dictionary).
void ModelConfirmHeader(Expected& model, const HeaderTexts& boxes, bool recorded = true);
/// The word in progress is given up (the user answered No to keeping it).
void ModelAbandon(Expected& model);

/// Leaving the shown word (navigation and the commands that show another word): with work in
/// progress the question of `role` comes; Yes stores it (SaveItem: saves), No gives it up.
void ModelLeaveShownWord(Session& session, Role role, Answer answer);

/// The save command; `replace` answers the question about replacing a file the user did not
/// name. Returns true when the file was written.
bool ModelSave(Session& session, Answer replace);

/// How the user goes through the save-as road.
struct SaveAsChoice {
    std::optional<std::string> file;       ///< as typed in the save dialog; nullopt cancels it
    std::optional<std::string> headerName; ///< typed into the information window's first box
    bool closeInfo = false;                ///< the information window's close box instead of OK
    Answer replace = Answer::Yes;
};
/// Save As, or New dictionary when `newDictionary`. Returns true when saved.
bool ModelSaveAs(Session& session, const SaveAsChoice& choice, bool newDictionary);

/// LoadWords of a file of the model's disk, replacing the dictionary or merging into it.
void ModelLoad(Session& session, const std::string& file, bool merge);

/// The start of the program again after it ended, on the file the settings name.
void ExpectRestart(Session& session);

/// Answers the information window: types `name` into its first box unless nullopt, then OK, or
/// closes it with the close box.
std::function<void(QWidget&)> AnswerInfoWindow(std::optional<std::string> name, bool close);

} // namespace glyphora::testing
