// The editor's yes/no questions and warnings: modal to the main window, under
// the program's caption, and blocking its mouse while they stand. Texts are
// code page 932.
#pragma once

#include <string>
#include <string_view>

#include "formats/editor_files.h"
#include "gui/editor_session.h"
#include "gui/message_box.h"

// A question or file dialog of the session stands open for as long as this
// lives; the windows show what they drew before it opens.
class QuestionOpen {
  public:
    explicit QuestionOpen(EditorSession& session) : session_(session), shown_(session.shows) {
        ++session_.questionsOpen;
    }
    ~QuestionOpen() { --session_.questionsOpen; }
    QuestionOpen(const QuestionOpen&) = delete;
    QuestionOpen& operator=(const QuestionOpen&) = delete;

  private:
    EditorSession& session_;
    const WindowShows::Modal shown_;
};

// True when the answer was Yes.
bool AskQuestion(EditorSession& session, std::string_view text);
// Yes, No or Cancel.
MessageBoxAnswer AskQuestionWithCancel(EditorSession& session, std::string_view text);
// Yes, No, or Action for a third button named action.
MessageBoxAnswer AskQuestionWithAction(EditorSession& session, std::string_view text,
                                       std::string_view action);
// The same, for a Yes that writes over another program's file or the user's
// work: No is the default, so that Enter keeps it.
bool AskCautiousQuestion(EditorSession& session, std::string_view text);
MessageBoxAnswer AskCautiousQuestionWithAction(EditorSession& session, std::string_view text,
                                               std::string_view action);
// details, when given, lie behind the box's details button.
void ShowWarning(EditorSession& session, std::string_view text, std::string_view details = {});

// True when the file operation was done; otherwise its one warning has been
// shown, with the file and the cause behind the details button.
bool FileOperationDone(EditorSession& session, const EditorFileResult& result);

// The last part of a path, as the questions name a file.
std::string NameInQuestion(std::string_view path);
